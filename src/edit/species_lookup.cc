#include "edit/species_lookup.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "edit/field_text.h"

namespace tavirn {

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A name as compared: small letters, without spaces and the marks . - '.
std::string Key(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c != ' ' && c != '.' && c != '-' && c != '\'') key += AsciiLower(c);
  }
  return key;
}

// How many single-byte changes turn `a` into `b`.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1 : 0)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

constexpr std::size_t kClosestShown = 3;

}  // namespace

SpeciesLookup LookUpSpecies(std::string_view typed, const SpeciesNames& names) {
  SpeciesLookup lookup;
  if (!typed.empty() && std::all_of(typed.begin(), typed.end(), IsHexDigit)) {
    for (char c : typed) lookup.text += AsciiUpper(c);
    return lookup;
  }
  const std::string key = Key(typed);
  // Each species' distance: the nearer of its two names.
  std::vector<std::pair<std::size_t, std::uint8_t>> by_distance;
  for (int n = 1; n <= 0xFF; ++n) {
    const auto species = static_cast<std::uint8_t>(n);
    std::string_view own = names.Name(species);
    std::string_view english = SpeciesName(species);
    if (own.empty() && english.empty()) continue;
    const std::size_t distance = std::min(own.empty() ? SIZE_MAX : Distance(key, Key(own)),
                                          english.empty() ? SIZE_MAX : Distance(key, Key(english)));
    if (distance == 0) lookup.candidates.push_back(species);
    by_distance.push_back({distance, species});
  }
  if (lookup.candidates.size() == 1) {
    lookup.text = FormatSpecies(lookup.candidates.front());
    lookup.candidates.clear();
    return lookup;
  }
  lookup.several = !lookup.candidates.empty();
  if (lookup.candidates.empty()) {
    std::stable_sort(by_distance.begin(), by_distance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < by_distance.size() && i < kClosestShown; ++i) {
      lookup.candidates.push_back(by_distance[i].second);
    }
  }
  return lookup;
}

std::string ListSpecies(const std::vector<std::uint8_t>& species, const SpeciesNames& names) {
  std::string list;
  for (std::size_t i = 0; i < species.size(); ++i) {
    if (i > 0) list += i + 1 == species.size() ? " and " : ", ";
    const std::string_view own = names.Name(species[i]);
    const std::string_view english = SpeciesName(species[i]);
    list += std::string(own);
    if (english != own) list += " / " + std::string(english);
    list += " (" + FormatSpecies(species[i]) + ")";
  }
  return list;
}

}  // namespace tavirn
