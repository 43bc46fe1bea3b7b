/*
 * Answers each call of the page from the one loaded image and returns JSON text or raw bytes. Load
 * stores the bytes as a file and fills the summary that the later calls read: lookups, status
 * line, checks and saving. Save and Patch both pass through Prepare, which either yields the texts
 * to write or the answer to give back instead. Their output waits in a buffer that the page
 * fetches separately, so it must be read before the next save or patch clears it. Lookups and
 * Status also work before a load, on an empty summary, while saving needs a file.
 */
#include "web/page_session.h"

#include <filesystem>

#include "edit/field_check.h"
#include "edit/field_text.h"
#include "edit/item_lookup.h"
#include "edit/save_report.h"
#include "edit/species_lookup.h"
#include "edit/species_names.h"
#include "edit/starter_file.h"
#include "edit/status_text.h"
#include "edit/suggestions.h"
#include "game/facts/species.h"
#include "image/starter_error.h"
#include "patch/patch_file.h"
#include "web/json_text.h"

namespace tavirn {

namespace {

// The answer for a failure tied to no field, so it carries no list of field indices.
std::string Failure(const std::string& message) {
  return JsonObject().Add("ok", false).Add("message", message).Text();
}

std::string Offered(const OfferedOption& option) {
  return JsonObject().Add("offered", option.offered).Add("reason", option.reason).Text();
}

// Bytes as lower-case hexadecimal digits.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (std::uint8_t byte : bytes) {
    // The high half goes first, so 0x9B becomes "9b".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

// Held bytes as [{"at":offset,"bytes":"hex"}, ...].
std::string HeldJson(const std::vector<HeldBytes>& held) {
  std::vector<std::string> parts;
  for (const HeldBytes& part : held) {
    parts.push_back(JsonObject()
                        .Add("at", static_cast<long long>(part.offset))
                        .Add("bytes", Hex(part.bytes))
                        .Text());
  }
  return JsonList(parts);
}

// The bytes that differ, as [[offset, value], ...].
std::string ChangesJson(const std::vector<std::uint8_t>& before,
                        const std::vector<std::uint8_t>& after) {
  std::vector<std::string> changes;
  // Stops at the end of the shorter image, so a difference in length is not reported. Before
  // {1,2,3} and after {1,5,3} give [[1,5]]: offset 1 now holds 5, in decimal.
  for (std::size_t at = 0; at < before.size() && at < after.size(); ++at) {
    if (before[at] != after[at]) {
      changes.push_back(JsonList({std::to_string(at), std::to_string(after[at])}));
    }
  }
  return JsonList(changes);
}

// The page's fields, three a slot, as the library's texts.
constexpr std::size_t kFieldsOfSlot = 3;

StarterTexts TextsOf(const std::vector<std::string>& fields) {
  StarterTexts texts;
  // A list shorter than nine reads as empty texts instead of running past its end. Slot 1's item
  // is at 3 * 1 + 2 = 5.
  auto field = [&](std::size_t slot, std::size_t which) {
    const std::size_t at = kFieldsOfSlot * slot + which;
    return at < fields.size() ? fields[at] : "";
  };
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    texts.slots[i] = {field(i, 0), field(i, 1), field(i, 2)};
  }
  return texts;
}

// The index of `field` among the page's fields.
std::size_t IndexOf(const FieldRef& field) {
  // The inverse of the layout TextsOf reads, so the values of `kind` must keep the order species,
  // level, item. Slot 2 with kind 1 gives 3 * 2 + 1 = 7, the last level field.
  return kFieldsOfSlot * field.slot + static_cast<std::size_t>(field.kind);
}

// A refusal: its words, and where fields refused, the index of each.
std::string Refusal(const Wording& message, const FieldCheck& fields) {
  JsonObject refusal;
  refusal.Add("ok", false).Add("message", message.For(Audience::kWindow));
  // With no bad field the refusal concerns the image itself, and the "fields" key is left out
  // altogether.
  if (fields.ok()) return refusal.Text();
  std::vector<std::string> indices;
  for (const FieldRef& field : fields.Fields()) indices.push_back(std::to_string(IndexOf(field)));
  return refusal.Raw("fields", JsonList(indices)).Text();
}

}  // namespace

PageSession::PageSession(const std::string& folder) : files_(folder) {}

std::string PageSession::Load(const std::string& name, std::string_view bytes) {
  // Declared outside the try so that the handler can tell a failed Keep, which removes its own
  // folder, from a kept file that then failed inspection and still has to be dropped.
  std::optional<FilePath> kept;
  try {
    kept = files_.Keep(name, bytes);
    ImageSummary summary = InspectImage(*kept);
    // The former image goes only once the new one has been kept and inspected. Dropping it earlier
    // would leave nothing to fall back on when InspectImage throws.
    if (file_) files_.Drop(*file_);
    file_ = kept;
    // The pictures are tied to a file path, so they must be replaced together with the file; the
    // old ones point into a folder just dropped.
    pictures_ = FrontPictures(file_->path, summary.pictures);
    return Shown(summary);
  } catch (const StarterError& e) {
    if (kept) files_.Drop(*kept);
    return Failure(e.what());
  }
}

// Takes `summary` as the session's state and describes it for the page. Load uses the returned
// text, while Save calls this only to refresh the state. The summary is stored first because
// Status, called below, reads it, and `file_` must already be set for the same reason.
std::string PageSession::Shown(const ImageSummary& summary) {
  summary_ = summary;
  std::vector<std::string> fields;
  for (const SlotTexts& slot : summary.starters.slots) {
    fields.push_back(JsonString(slot.species));
    fields.push_back(JsonString(slot.level));
    fields.push_back(JsonString(slot.item.value_or("")));
  }
  const OfferedOptions offered = OptionsOffered(&summary.places);
  return JsonObject()
      .Add("ok", true)
      .Raw("fields", JsonList(fields))
      .Add("status", Status(false))
      .Add("found", summary.places.found())
      .Raw("lab", Offered(offered.lab))
      .Raw("rival", Offered(offered.rival))
      .Text();
}

std::uint8_t PageSession::FormOf(std::size_t slot) const {
  // A slot out of range gets form 0. That covers a negative number from the page too, which the
  // binding's cast to size_t turns into a huge one.
  return slot < kSlotCount ? summary_.places.FormByte(slot) : 0;
}

std::string PageSession::Slot(std::size_t slot_index, const std::string& typed) {
  JsonObject slot;
  const SpeciesLookup lookup = LookUpSpecies(typed, summary_.names);
  if (lookup.text.empty()) {
    // Empty text, or only spaces and tabs, is a field not filled in yet: no hint and no problem.
    // Other text that stands for no species gets both.
    const bool blank = typed.find_first_not_of(" \t") == std::string::npos;
    return slot.Add("species", "")
        .Add("note", blank ? "" : SpeciesTextHint(summary_.names.numbers()))
        .Add("problem", !blank)
        .Raw("picture", "null")
        .Text();
  }
  const SpeciesNote note = DescribeSpeciesText(lookup.text, summary_.names);
  slot.Add("species", lookup.text).Add("note", note.text).Add("problem", false);
  // The dereference relies on LookUpSpecies giving, when not empty, a text that ParseSpecies
  // accepts under the same numbering. Looking up with one set of names and parsing with another's
  // numbers would break that.
  const Species species = *ParseSpecies(lookup.text, summary_.names.numbers());
  const FrontPicture* front = file_ ? pictures_.Get(species, FormOf(slot_index)) : nullptr;
  if (front == nullptr) return slot.Raw("picture", "null").Text();
  // Only the size and label travel as JSON. The pixels come from Picture, which must resolve the
  // same text and slot in the same way for the size to fit them.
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
  if (lookup.text.empty() || !file_) return {};
  const FrontPicture* front =
      pictures_.Get(*ParseSpecies(lookup.text, summary_.names.numbers()), FormOf(slot));
  if (front == nullptr) return {};
  std::vector<std::uint8_t> rgba;
  rgba.reserve(front->picture.pixels.size() * 4);
  for (std::uint8_t index : front->picture.pixels) {
    // The mask keeps the index within 0 to 3 whatever the pixel byte holds, so 6 would pick colour
    // 2.
    const Rgb& colour = front->colours[index & 3];
    // Alpha is always 0xFF, so colour 0 is drawn opaque like the others.
    rgba.insert(rgba.end(), {colour.red, colour.green, colour.blue, 0xFF});
  }
  return rgba;
}

std::string PageSession::Item(const std::string& typed) const {
  const ItemNote note = DescribeItemText(typed, summary_.items);
  return JsonObject()
      .Add("item", ItemText(typed, summary_.items))
      .Add("note", note.text)
      .Add("problem", note.problem)
      .Text();
}

namespace {

// Suggestions as [["9B","Feurigel","Cyndaquil"], ...].
std::string SuggestionsJson(const std::vector<Suggestion>& suggestions) {
  // The page tells the three texts apart by position alone: number, the image's own name, English
  // name.
  std::vector<std::string> list;
  for (const Suggestion& one : suggestions) {
    list.push_back(
        JsonList({JsonString(one.number), JsonString(one.own), JsonString(one.english)}));
  }
  return JsonList(list);
}

}  // namespace

std::string PageSession::ItemNameList() const {
  return SuggestionsJson(ItemSuggestions(summary_.items));
}

std::string PageSession::Names() const {
  return SuggestionsJson(SpeciesSuggestions(summary_.names));
}

std::string PageSession::Status(bool unsaved) const {
  StatusFacts facts;
  facts.file_name = file_ ? file_->shown : "";
  facts.header = summary_.header;
  facts.language = summary_.language;
  facts.places = summary_.places;
  // Without an image there is nothing to save, so typed text does not count as unsaved changes.
  facts.unsaved = unsaved && file_;
  facts.lab_notes = LabDisagreements(summary_.lab);
  facts.menu = false;
  return StatusText(facts);
}

std::string PageSession::Check(const std::vector<std::string>& fields) const {
  FieldCheck check = CheckTypedFields(TextsOf(fields), summary_.names, summary_.items);
  // Before a load only the texts can be judged, against the empty summary; the checks that concern
  // the image are skipped.
  if (!file_) {
    if (check.ok()) return JsonObject().Add("ok", true).Text();
    return Refusal(FieldsRefusal(check.Lines().For(Audience::kWindow)), check);
  }
  // `check` is moved from here on, so a refusal must take its fields from `step`. A step that
  // would ask the person still counts as ok, since only Save and Patch put the question.
  const SaveStep step = CheckBeforeSave(file_->shown, summary_.places, std::move(check));
  if (step.next == SaveStep::Next::kRefuse) return Refusal(step.message, step.fields);
  return JsonObject().Add("ok", true).Text();
}

std::optional<StarterTexts> PageSession::Prepare(const std::vector<std::string>& fields,
                                                 bool agreed, bool patch,
                                                 std::string& answer) const {
  // The order matters: no image, then a refusal, then the question. As refusals come before
  // `agreed` is looked at, agreeing never gets bad fields written.
  if (!file_) {
    answer = Failure("Choose Load to open a Gold, Silver or Crystal image.");
    return std::nullopt;
  }
  const SaveStep step =
      CheckBeforeSave(file_->shown, summary_.places,
                      CheckTypedFields(TextsOf(fields), summary_.names, summary_.items));
  if (step.next == SaveStep::Next::kRefuse) {
    answer = Refusal(step.message, step.fields);
    return std::nullopt;
  }
  if (step.next == SaveStep::Next::kAsk && !agreed) {
    answer = JsonObject().Add("ok", false).Add("ask", NotFoundQuestion(file_->shown, patch)).Text();
    return std::nullopt;
  }
  // The texts come from the checked step, not straight from the page's fields.
  return step.fields.texts;
}

std::string PageSession::InPlaceJson(const StarterPlaces& relied_on, const SaveOptions& options,
                                     const std::vector<std::uint8_t>& before,
                                     const std::vector<std::uint8_t>& after) const {
  // The held bytes come from `relied_on`, the places as they were before the save, because
  // `summary_` may have been refreshed by now. Without the rival's option its list is "[]",
  // leaving nothing of the rival's to compare.
  return JsonObject()
      .Raw("held", HeldJson(relied_on.held))
      .Raw("rivalHeld",
           HeldJson(options.update_rival ? relied_on.rival.held : std::vector<HeldBytes>{}))
      .Add("changedMessage", ChangedSinceLoadText(file_->shown).For(Audience::kWindow))
      .Add("rivalChangedMessage", RivalChangedText(file_->shown).For(Audience::kWindow))
      .Raw("changes", ChangesJson(before, after))
      .Text();
}

std::string PageSession::Save(const std::vector<std::string>& fields, bool update_lab,
                              bool update_rival, bool agreed) {
  // Cleared before any check, so that after a refusal or failure Bytes() is empty rather than
  // holding an earlier result.
  bytes_.clear();
  std::string refusal;
  const std::optional<StarterTexts> texts = Prepare(fields, agreed, false, refusal);
  if (!texts) return refusal;
  const SaveOptions options = ChosenOptions(summary_.places, update_lab, update_rival);
  // What the load read and the save relies on, for a write into the file
  // the person chose, which the page checks first as a save here does.
  const StarterPlaces relied_on = summary_.places;
  // Must be read before SaveStarters, which writes into this same file; afterwards the old bytes
  // are gone and no list of changes could be made.
  const std::vector<std::uint8_t> before = PageFiles::ReadAll(file_->path);
  std::size_t written = 0;
  try {
    written = SaveStarters(*file_, *texts, summary_.places, options);
  } catch (const StarterError& e) {
    return Failure(e.what());
  }
  bytes_ = PageFiles::ReadAll(file_->path);
  // What the lab shows may have changed with the save; the file says.
  try {
    // Called for its effect on `summary_`; the JSON it returns is dropped. The report and status
    // below therefore describe the image as it is after the save.
    Shown(InspectImage(*file_));
  } catch (const StarterError&) {
    // The save itself succeeded; keep what was known.
  }
  return JsonObject()
      .Add("ok", true)
      .Add("message",
           SaveReport(file_->shown, written, options,
                      ParseStarterTexts(*texts, summary_.places.numbers(), summary_.items),
                      summary_.places))
      .Add("status", Status(false))
      .Add("changed", static_cast<long long>(written))
      .Raw("inPlace", InPlaceJson(relied_on, options, before, bytes_))
      .Text();
}

std::string PageSession::Patch(const std::vector<std::string>& fields, bool update_lab,
                               bool update_rival, bool agreed, const std::string& format) {
  bytes_.clear();
  std::string refusal;
  const std::optional<StarterTexts> texts = Prepare(fields, agreed, true, refusal);
  if (!texts) return refusal;
  const SaveOptions options = ChosenOptions(summary_.places, update_lab, update_rival);
  // "gold.gbc" gives "gold.ips" for "ips" and "gold.bps" for any other format. SaveStarterPatch is
  // not passed the format itself, so this extension is all that carries the choice to it.
  const FilePath patch =
      PageFiles::Beside(*file_, std::filesystem::path(file_->shown).stem().string() +
                                    (format == "ips" ? ".ips" : ".bps"));
  std::size_t changed = 0;
  try {
    changed = SaveStarterPatch(*file_, *texts, summary_.places, options, patch);
  } catch (const StarterError& e) {
    return Failure(e.what());
  }
  // With no change `bytes_` stays empty from the clearing above. Otherwise the patch is read into
  // memory and its file removed, so patches do not pile up beside the image.
  if (changed > 0) {
    bytes_ = PageFiles::ReadAll(patch.path);
    std::filesystem::remove(patch.path);
  }
  // The image file is not inspected again, unlike after a save, and the answer has no "status":
  // the page's edits remain unsaved in the image.
  return JsonObject()
      .Add("ok", true)
      .Add("message",
           PatchReport(patch.shown, file_->shown, changed, options,
                       ParseStarterTexts(*texts, summary_.places.numbers(), summary_.items),
                       summary_.places))
      .Add("name", patch.shown)
      .Add("changed", static_cast<long long>(changed))
      .Text();
}

}  // namespace tavirn
