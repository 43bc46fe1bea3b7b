#include "edit/species_names.h"

#include <array>
#include <optional>

#include "edit/field_text.h"

namespace tavirn {

namespace {

// The list as shipped in assets/species-names.txt, compiled in at build time.
constexpr std::string_view kSpeciesList =
#include "species_names.inc"
    ;

// Parses the list once: lines of "HEX<tab>Name"; '#' starts a comment.
std::array<std::string_view, 256> BuildNames() {
  std::array<std::string_view, 256> names{};
  std::string_view rest = kSpeciesList;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
    if (std::optional<std::uint8_t> number = ParseSpecies(line.substr(0, tab))) {
      names[*number] = line.substr(tab + 1);
    }
  }
  return names;
}

}  // namespace

std::string_view SpeciesName(std::uint8_t species) {
  static const std::array<std::string_view, 256> names = BuildNames();
  return names[species];
}

SpeciesNote DescribeSpeciesText(std::string_view text) {
  if (text.empty()) return {SpeciesNote::Kind::kEmpty, ""};
  std::optional<std::uint8_t> species = ParseSpecies(text);
  if (!species) return {SpeciesNote::Kind::kInvalid, "capitals, 1 to FF"};
  std::string_view name = SpeciesName(*species);
  if (name.empty()) return {SpeciesNote::Kind::kNotASpecies, "not a species"};
  return {SpeciesNote::Kind::kName, std::string(name)};
}

}  // namespace tavirn
