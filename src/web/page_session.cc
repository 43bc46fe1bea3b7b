#include "web/page_session.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "edit/field_text.h"
#include "edit/save_report.h"
#include "edit/species_lookup.h"
#include "edit/species_names.h"
#include "edit/starter_file.h"
#include "edit/status_text.h"
#include "game/facts/species.h"
#include "image/starter_error.h"
#include "patch/patch_file.h"
#include "web/json_text.h"

namespace tavirn {

namespace {

namespace fs = std::filesystem;

// The file name the person knows, as the session keeps it: its last part,
// and a plain name in place of one that names no file.
std::string SafeName(const std::string& name) {
  std::string last = fs::path(name).filename().string();
  if (last.empty() || last == "." || last == "..") last = "image.gbc";
  return last;
}

// The files of the session's folder, whole, by the C library: the streams
// of C++ would add much to what the page loads.
// Held bytes as [{"at":offset,"bytes":"hex"}, ...].
std::string HeldJson(const std::vector<HeldBytes>& held) {
  static const char kDigits[] = "0123456789abcdef";
  std::string json = "[";
  for (const HeldBytes& part : held) {
    std::string hex;
    hex.reserve(2 * part.bytes.size());
    for (std::uint8_t byte : part.bytes) {
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 0xF];
    }
    if (json.size() > 1) json += ",";
    json += JsonObject().Add("at", static_cast<long long>(part.offset)).Add("bytes", hex).Text();
  }
  return json + "]";
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::uint8_t buffer[1 << 14];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(file);
  }
  return bytes;
}

// False when the file could not be written whole. One write for all of
// it: the browser's files in memory grow with every write.
bool WriteAll(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && done == bytes.size();
}

std::string Failure(const std::string& message) {
  return JsonObject().Add("ok", false).Add("message", message).Text();
}

std::string Offered(bool offered, const std::string& reason) {
  return JsonObject().Add("offered", offered).Add("reason", offered ? "" : reason).Text();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace

PageSession::PageSession(const std::string& folder) : folder_(folder) {
  fs::create_directories(folder);
  fs::current_path(folder);
}

std::string PageSession::Load(const std::string& name, std::string_view bytes) {
  // Each image in a folder of its own, so that a load that fails leaves the
  // one loaded before as it was.
  const fs::path before = fs::current_path();
  const fs::path folder = fs::path(folder_) / ("load-" + std::to_string(++loads_));
  const std::string file = SafeName(name);
  fs::create_directory(folder);
  fs::current_path(folder);
  try {
    if (!WriteAll(file, bytes)) {
      throw StarterError("Could not keep " + Quoted(file) +
                         " in the page's memory. Close other pages, then load it again.");
    }
    ImageSummary summary = InspectImage(file);
    if (!name_.empty()) fs::remove_all(before);
    name_ = file;
    pictures_ = FrontPictures((folder / file).string(), summary.pictures);
    return Shown(summary);
  } catch (const StarterError& e) {
    fs::current_path(before);
    fs::remove_all(folder);
    return Failure(e.what());
  }
}

std::string PageSession::Shown(const ImageSummary& summary) {
  summary_ = summary;
  std::vector<std::string> fields;
  for (const SlotTexts& slot : summary.starters.slots) {
    fields.push_back(JsonString(slot.species));
    fields.push_back(JsonString(slot.level));
  }
  const bool lab = summary.places.found();
  const bool rival = lab && summary.places.rival.found;
  return JsonObject()
      .Add("ok", true)
      .Raw("fields", JsonList(fields))
      .Add("status", Status(false))
      .Add("found", lab)
      .Raw("lab", Offered(lab, LabUnavailableText()))
      .Raw("rival", Offered(rival, RivalUnavailableText(&summary.places)))
      .Text();
}

std::uint8_t PageSession::FormOf(std::size_t slot) const {
  return slot < kSlotCount ? summary_.places.FormByte(slot) : 0;
}

std::string PageSession::Slot(std::size_t slot_index, const std::string& typed) {
  JsonObject slot;
  const SpeciesLookup lookup = LookUpSpecies(typed, summary_.names);
  if (lookup.text.empty()) {
    const bool blank = typed.find_first_not_of(" \t") == std::string::npos;
    return slot.Add("species", "")
        .Add("note", blank ? "" : SpeciesTextHint(summary_.names.numbers()))
        .Add("problem", !blank)
        .Raw("picture", "null")
        .Text();
  }
  const SpeciesNote note = DescribeSpeciesText(lookup.text, summary_.names);
  slot.Add("species", lookup.text).Add("note", note.text).Add("problem", false);
  const Species species = *ParseSpecies(lookup.text, summary_.names.numbers());
  const FrontPicture* front = name_.empty() ? nullptr : pictures_.Get(species, FormOf(slot_index));
  if (front == nullptr) return slot.Raw("picture", "null").Text();
  return slot
      .Raw("picture", JsonObject()
                          .Add("width", static_cast<long long>(front->picture.width))
                          .Add("height", static_cast<long long>(front->picture.height))
                          .Add("label", summary_.names.Name(species))
                          .Text())
      .Text();
}

std::vector<std::uint8_t> PageSession::Picture(std::size_t slot, const std::string& typed) {
  const SpeciesLookup lookup = LookUpSpecies(typed, summary_.names);
  if (lookup.text.empty() || name_.empty()) return {};
  const FrontPicture* front =
      pictures_.Get(*ParseSpecies(lookup.text, summary_.names.numbers()), FormOf(slot));
  if (front == nullptr) return {};
  std::vector<std::uint8_t> rgba;
  rgba.reserve(front->picture.pixels.size() * 4);
  for (std::uint8_t index : front->picture.pixels) {
    const Rgb& colour = front->colours[index & 3];
    rgba.insert(rgba.end(), {colour.red, colour.green, colour.blue, 0xFF});
  }
  return rgba;
}

std::string PageSession::Names() const {
  std::vector<std::string> names;
  const SpeciesNames& image_names = summary_.names;
  for (Species species = 1; species <= image_names.numbers().most; ++species) {
    const std::string_view own = image_names.Name(species);
    if (own.empty()) continue;
    names.push_back(JsonList({JsonString(FormatSpecies(species)), JsonString(own),
                              JsonString(image_names.English(species))}));
  }
  return JsonList(names);
}

std::string PageSession::Status(bool unsaved) const {
  StatusFacts facts;
  facts.file_name = name_;
  facts.header = summary_.header;
  facts.language = summary_.language;
  facts.places = summary_.places;
  facts.unsaved = unsaved && !name_.empty();
  facts.lab_notes = LabDisagreements(summary_.lab);
  facts.menu = false;
  return StatusText(facts);
}

std::optional<StarterTexts> PageSession::Texts(const std::vector<std::string>& fields,
                                               std::string& refusal) const {
  StarterTexts texts;
  std::array<std::optional<SpeciesLookup>, kSlotCount> refused;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const std::string typed = 2 * i < fields.size() ? fields[2 * i] : "";
    SpeciesLookup lookup = LookUpSpecies(typed, summary_.names);
    texts.slots[i].species = lookup.text.empty() ? typed : lookup.text;
    texts.slots[i].level = 2 * i + 1 < fields.size() ? fields[2 * i + 1] : "";
    if (lookup.text.empty() && !typed.empty()) refused[i] = std::move(lookup);
  }
  try {
    ParseStarterTexts(texts, summary_.places.numbers());
    return texts;
  } catch (const StarterError& e) {
    // The window's lines, but for a species the page takes in more forms
    // than the window: why the library's look-up refused it.
    std::vector<std::string> lines = Lines(e.what());
    std::vector<std::string> indices;
    for (std::size_t k = 0; k < e.fields().size() && k < lines.size(); ++k) {
      const FieldRef& field = e.fields()[k];
      indices.push_back(std::to_string(2 * field.slot + (field.kind == FieldKind::kLevel ? 1 : 0)));
      if (field.kind == FieldKind::kSpecies && refused[field.slot]) {
        lines[k] =
            SlotCaption(field.slot) + " species: " +
            SpeciesLookupMistake(fields[2 * field.slot], *refused[field.slot], summary_.names);
      }
    }
    std::string message;
    for (const std::string& line : lines) message += (message.empty() ? "" : "\n") + line;
    refusal = JsonObject()
                  .Add("ok", false)
                  .Add("message", FieldsRefusal(message))
                  .Raw("fields", JsonList(indices))
                  .Text();
    return std::nullopt;
  }
}

std::string PageSession::InPlaceJson(const StarterPlaces& relied_on, const SaveOptions& options,
                                     const std::vector<std::uint8_t>& before,
                                     const std::vector<std::uint8_t>& after) const {
  std::string changes = "[";
  for (std::size_t at = 0; at < before.size() && at < after.size(); ++at) {
    if (before[at] == after[at]) continue;
    if (changes.size() > 1) changes += ",";
    changes += '[';
    changes += std::to_string(at);
    changes += ',';
    changes += std::to_string(after[at]);
    changes += ']';
  }
  changes += "]";
  return JsonObject()
      .Raw("held", HeldJson(relied_on.held))
      .Raw("rivalHeld",
           HeldJson(options.update_rival ? relied_on.rival.held : std::vector<HeldBytes>{}))
      .Add("changedMessage", ChangedSinceLoadText(name_).For(Audience::kWindow))
      .Add("rivalChangedMessage", RivalChangedText(name_).For(Audience::kWindow))
      .Raw("changes", changes)
      .Text();
}

std::string PageSession::Check(const std::vector<std::string>& fields) const {
  // An image that cannot be changed is refused whatever the fields say.
  if (!name_.empty() && !summary_.places.changeable()) {
    try {
      CheckChangeable(name_, summary_.places);
    } catch (const StarterError& e) {
      return Failure(e.what());
    }
  }
  std::string refusal;
  return Texts(fields, refusal) ? JsonObject().Add("ok", true).Text() : refusal;
}

SaveOptions PageSession::Options(bool update_lab, bool update_rival) const {
  SaveOptions options;
  // As the window's menu: an option offered only where it can be kept.
  options.update_lab = update_lab && summary_.places.found();
  options.update_rival = update_rival && summary_.places.found() && summary_.places.rival.found;
  options.write_when_not_found = !summary_.places.found();
  return options;
}

std::optional<StarterTexts> PageSession::Prepare(const std::vector<std::string>& fields,
                                                 bool agreed, bool patch, std::string& answer) {
  bytes_.clear();
  if (name_.empty()) {
    answer = Failure("Choose Load to open a Gold, Silver or Crystal image.");
    return std::nullopt;
  }
  try {
    CheckChangeable(name_, summary_.places);
  } catch (const StarterError& e) {
    answer = Failure(e.what());
    return std::nullopt;
  }
  std::optional<StarterTexts> texts = Texts(fields, answer);
  if (texts && !summary_.places.found() && !agreed) {
    answer = JsonObject().Add("ok", false).Add("ask", NotFoundQuestion(name_, patch)).Text();
    return std::nullopt;
  }
  return texts;
}

std::string PageSession::Save(const std::vector<std::string>& fields, bool update_lab,
                              bool update_rival, bool agreed) {
  std::string refusal;
  const std::optional<StarterTexts> texts = Prepare(fields, agreed, false, refusal);
  if (!texts) return refusal;
  const SaveOptions options = Options(update_lab, update_rival);
  // What the load read and the save relies on, for a write into the file
  // the person chose, which the page checks first as a save here does.
  const StarterPlaces relied_on = summary_.places;
  const std::vector<std::uint8_t> before = ReadAll(name_);
  std::size_t written = 0;
  try {
    written = SaveStarters(name_, *texts, summary_.places, options);
  } catch (const StarterError& e) {
    return Failure(e.what());
  }
  bytes_ = ReadAll(name_);
  // What the lab shows may have changed with the save; the file says.
  try {
    Shown(InspectImage(name_));
  } catch (const StarterError&) {
    // The save itself succeeded; keep what was known.
  }
  return JsonObject()
      .Add("ok", true)
      .Add("message",
           SaveReport(name_, written, options, ParseStarterTexts(*texts, summary_.places.numbers()),
                      summary_.places))
      .Add("status", Status(false))
      .Add("changed", static_cast<long long>(written))
      .Raw("inPlace", InPlaceJson(relied_on, options, before, bytes_))
      .Text();
}

std::string PageSession::Patch(const std::vector<std::string>& fields, bool update_lab,
                               bool update_rival, bool agreed, const std::string& format) {
  std::string refusal;
  const std::optional<StarterTexts> texts = Prepare(fields, agreed, true, refusal);
  if (!texts) return refusal;
  const SaveOptions options = Options(update_lab, update_rival);
  const std::string patch = fs::path(name_).stem().string() + (format == "ips" ? ".ips" : ".bps");
  std::size_t changed = 0;
  try {
    changed = SaveStarterPatch(name_, *texts, summary_.places, options, patch);
  } catch (const StarterError& e) {
    return Failure(e.what());
  }
  if (changed > 0) {
    bytes_ = ReadAll(patch);
    fs::remove(patch);
  }
  return JsonObject()
      .Add("ok", true)
      .Add("message",
           PatchReport(patch, name_, changed, options,
                       ParseStarterTexts(*texts, summary_.places.numbers()), summary_.places))
      .Add("name", patch)
      .Add("changed", static_cast<long long>(changed))
      .Text();
}

}  // namespace tavirn
