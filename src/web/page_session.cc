/*
 * Turns each call of the page into library calls and answers in JSON text, or for a picture in raw
 * pixels. Load fills file_, summary_ and pictures_, which the later calls read. A save takes up to
 * three calls: Save plans it into pending_, Recheck may fit the plan to the bytes the page read
 * from the chosen file, and Commit takes the plan out, writes the session's own copy and refreshes
 * summary_. Patch shares Prepare with Save but writes at once and leaves pending_ alone. Save,
 * Commit and Patch empty bytes_ first, so a refused call does not leave an earlier result there.
 */
#include "web/page_session.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "edit/field_check.h"
#include "edit/field_text.h"
#include "edit/item_lookup.h"
#include "edit/save_report.h"
#include "edit/species_lookup.h"
#include "edit/species_names.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "edit/starter_save.h"
#include "edit/status_text.h"
#include "edit/suggestions.h"
#include "game/facts/species.h"
#include "image/message_words.h"
#include "patch/patch_file.h"
#include "words/catalog.h"
#include "words/decimal.h"
#include "words/json_text.h"

namespace tavirn {

namespace {

std::string Failure(const std::string& message) {
  return JsonObject().Add("ok", false).Add("message", message).Text();
}

std::string Offered(const OfferedOption& option) {
  return JsonObject().Add("offered", option.offered).Add("reason", option.reason).Text();
}

// Writes as [[offset, value], ...].
std::string WritesJson(const std::vector<ByteWrite>& writes) {
  // A write of 255 at offset 16 becomes [16,255].
  std::vector<std::string> list;
  list.reserve(writes.size());
  for (const ByteWrite& write : writes) {
    list.push_back(JsonList({Decimal(write.offset), Decimal(write.value)}));
  }
  return JsonList(list);
}

// Held bytes as where to read them back: [[offset, length], ...].
std::string ReadBackJson(const std::vector<HeldBytes>& held) {
  // Only each part's length goes out, not its bytes: two bytes held at offset 334 become [334,2].
  std::vector<std::string> list;
  for (const HeldBytes& part : held) {
    list.push_back(JsonList({Decimal(part.offset), Decimal(part.bytes.size())}));
  }
  return JsonList(list);
}

// The page's fields, three a slot, as the library's texts.
constexpr std::size_t kFieldsOfSlot = 3;

// A list shorter than nine fields is accepted: what is absent reads as empty text, and anything
// past the ninth is ignored. Field 4 is slot 1, text 1, the second slot's level.
StarterTexts TextsOf(const std::vector<std::string>& fields) {
  StarterTexts texts;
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
  // The inverse of the order TextsOf reads, so FieldKind's values must run species 0, level 1,
  // item 2. The level of slot 2 gives 3 * 2 + 1 = 7.
  return kFieldsOfSlot * field.slot + static_cast<std::size_t>(field.kind);
}

// A refusal: its words, and where fields refused, the index of each.
std::string RefusalJson(const Wording& message, const FieldCheck& fields) {
  JsonObject refusal;
  refusal.Add("ok", false).Add("message", message.For(Audience::kWindow));
  // A refusal that concerns the image and not a field has no "fields" member at all, rather than
  // an empty list.
  if (fields.ok()) return refusal.Text();
  std::vector<std::string> indices;
  for (const FieldRef& field : fields.Fields()) indices.push_back(Decimal(IndexOf(field)));
  return refusal.Raw("fields", JsonList(indices)).Text();
}

}  // namespace

PageSession::PageSession(const std::string& folder) : files_(folder) {}

std::string PageSession::Load(const std::string& name, std::string_view bytes) {
  // Declared outside the try so that the handler can tell whether a file was made: it is still
  // empty if Keep itself refused.
  std::optional<FilePath> kept;
  try {
    kept = files_.Keep(name, bytes);
    ImageSummary summary = InspectImage(*kept);
    // The earlier image goes only after InspectImage has accepted the new one, so a refusal there
    // leaves file_ and its file in place.
    if (file_) files_.Drop(*file_);
    file_ = kept;
    pictures_ = FrontPictures(file_->path, summary.pictures);
    // Last, because the status text inside reads file_ for the name.
    return Shown(summary);
  } catch (const Refusal& e) {
    if (kept) files_.Drop(*kept);
    return Failure(e.what());
  }
}

// Works on a local file only and assigns no member; the summary InspectImage returns is dropped.
void PageSession::WarmUp(std::size_t size) {
  std::optional<FilePath> kept;
  try {
    kept = files_.Keep("blank.gbc", std::string(size, '\0'));
    InspectImage(*kept);
  } catch (const Refusal&) {
    // A blank image may be refused; the code ran all the same.
  }
  // After the try, so the blank file is removed whether or not InspectImage refused it.
  if (kept) files_.Drop(*kept);
}

// Stores the summary as well as describing it. Load sends the text on; Commit calls this for the
// stored summary alone and ignores the text.
std::string PageSession::Shown(const ImageSummary& summary) {
  // Must come before Status below, which reads summary_ and not the argument.
  summary_ = summary;
  std::vector<std::string> fields;
  for (const SlotTexts& slot : summary.starters.slots) {
    fields.push_back(JsonString(slot.species));
    fields.push_back(JsonString(slot.level));
    // A slot without an item text gives "", so the list keeps three texts a slot and IndexOf's
    // numbering holds.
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

// The slot number comes from the page, so one out of range gives 0 instead of reaching FormByte.
std::uint8_t PageSession::FormOf(std::size_t slot) const {
  return slot < kSlotCount ? summary_.places.FormByte(slot) : 0;
}

// Answers before a load too: the text is then judged by the empty session's names, the question is
// "" and the picture null.
std::string PageSession::Slot(std::size_t slot_index, const std::string& typed) {
  const SpeciesNote note = DescribeSpeciesText(typed, summary_.names);
  JsonObject slot;
  slot.Add("species", note.species ? FormatSpecies(*note.species) : "")
      .Add("note", note.text)
      .Add("problem", note.kind == SpeciesNote::Kind::kInvalid)
      .Add("question", file_ ? LabQuestionNote(summary_, slot_index) : "");
  // Null for three reasons that the page sees as one: no image, a text that stands for no species,
  // or no picture for that species and form.
  const FrontPicture* front =
      file_ && note.species ? pictures_.Get(*note.species, FormOf(slot_index)) : nullptr;
  // Raw, since null has to stand without quotes to be JSON's null.
  if (front == nullptr) return slot.Raw("picture", "null").Text();
  return slot
      .Raw("picture", JsonObject()
                          .Add("width", static_cast<long long>(front->picture.width))
                          .Add("height", static_cast<long long>(front->picture.height))
                          .Add("label", summary_.names.Name(*note.species))
                          .Text())
      .Text();
}

// Applies the same tests as Slot, so the bytes are there just when Slot describes a picture. The
// size is width * height * 4: 1,600 pixels give 6,400 bytes.
std::vector<std::uint8_t> PageSession::Picture(std::size_t slot, const std::string& typed) {
  const SpeciesNote note = DescribeSpeciesText(typed, summary_.names);
  if (!note.species || !file_) return {};
  const FrontPicture* front = pictures_.Get(*note.species, FormOf(slot));
  if (front == nullptr) return {};
  std::vector<std::uint8_t> rgba;
  rgba.reserve(front->picture.pixels.size() * 4);
  for (std::uint8_t index : front->picture.pixels) {
    // The mask keeps the index within four colours whatever the pixel holds: 6 would read colour
    // 2.
    const Rgb& colour = front->colours[index & 3];
    // Alpha is 0xFF throughout, so every pixel is opaque.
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

// Static, as it needs neither an image nor a session.
std::string PageSession::Captions() {
  std::vector<std::string> slots;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    slots.push_back(JsonObject()
                        .Add("caption", SlotCaption(slot))
                        .Add("species", FieldName({slot, FieldKind::kSpecies}))
                        .Add("level", FieldName({slot, FieldKind::kLevel}))
                        .Add("item", FieldName({slot, FieldKind::kItem}))
                        .Add("noPicture", NoPictureName(slot))
                        .Text());
  }
  return JsonList(slots);
}

std::string PageSession::Status(bool unsaved) const {
  StatusFacts facts;
  facts.file_name = file_ ? file_->shown : "";
  facts.header = summary_.header;
  facts.language = summary_.language;
  facts.places = summary_.places;
  // Without an image there is nothing to save, so the flag is dropped even if the caller sets it.
  facts.unsaved = unsaved && file_;
  facts.lab_notes = LabDisagreements(summary_.lab);
  facts.menu = false;
  return StatusText(facts);
}

StarterSave PageSession::SaveOf(const std::vector<std::string>& fields, bool update_lab,
                                bool update_rival, bool patch) const {
  SaveRequest request;
  request.texts = TextsOf(fields);
  request.update_lab = update_lab;
  request.update_rival = update_rival;
  request.patch = patch;
  // Dereferences file_ without a test; Prepare and Check both return early when it is empty, and a
  // new caller must do the same.
  return StarterSave(*file_, file_->shown, summary_, request);
}

std::optional<StarterSave> PageSession::Prepare(const std::vector<std::string>& fields,
                                                bool update_lab, bool update_rival, bool agreed,
                                                bool patch, std::string& answer) const {
  if (!file_) {
    answer = Failure(Tr("Choose Load to open a Gold, Silver or Crystal image."));
    return std::nullopt;
  }
  StarterSave save = SaveOf(fields, update_lab, update_rival, patch);
  // Agreement answers the question and nothing else: a save that already refuses is not agreed to.
  // next() is read again below because Agree may change it.
  if (save.next() == StarterSave::Next::kAsk && agreed) save.Agree();
  if (save.next() == StarterSave::Next::kRefuse) {
    answer = RefusalJson(save.message(), save.fields());
  } else if (save.next() == StarterSave::Next::kAsk) {
    answer = JsonObject().Add("ok", false).Add("ask", save.message().For(Audience::kWindow)).Text();
  } else {
    // Reached only when the save neither refuses nor asks; in the other cases answer has been
    // filled.
    return save;
  }
  return std::nullopt;
}

std::string PageSession::Check(const std::vector<std::string>& fields) const {
  if (!file_) {
    // With no image the fields are still checked, against the names and items of the summary the
    // session holds.
    const FieldCheck check = CheckTypedFields(TextsOf(fields), summary_.names, summary_.items);
    if (check.ok()) return JsonObject().Add("ok", true).Text();
    return RefusalJson(FieldsRefusal(check.Lines()), check);
  }
  // The question comes later, with the save.
  const StarterSave save = SaveOf(fields, false, false, false);
  // Only a refusal counts here; a save that would ask still answers ok.
  if (save.next() == StarterSave::Next::kRefuse) return RefusalJson(save.message(), save.fields());
  return JsonObject().Add("ok", true).Text();
}

std::string PageSession::Save(const std::vector<std::string>& fields, bool update_lab,
                              bool update_rival, bool agreed) {
  bytes_.clear();
  // The old plan goes before the new one is tried, so that after a refusal Commit cannot write a
  // plan the person has since replaced.
  pending_.reset();
  std::string refusal;
  std::optional<StarterSave> save =
      Prepare(fields, update_lab, update_rival, agreed, false, refusal);
  if (!save) return refusal;
  std::vector<ByteWrite> writes;
  try {
    writes = save->Plan();
  } catch (const Refusal& e) {
    return Failure(e.what());
  }
  // Has to be worked out before the next line moves save and writes away; from there on the plan
  // is read through pending_.
  const std::vector<HeldBytes> read_back = save->ReadBack(writes);
  pending_.emplace(Pending{std::move(*save), std::move(writes), std::nullopt});
  return JsonObject()
      .Add("ok", true)
      .Add("changed", static_cast<long long>(pending_->writes.size()))
      .Raw("read", ReadBackJson(read_back))
      .Raw("writes", WritesJson(pending_->writes))
      .Text();
}

std::string PageSession::Recheck(std::string_view read_back, std::uint64_t size) {
  if (!pending_) return Failure(Tr("Choose Save! again."));
  // Forgets the last judgement first, so a refusal below does not leave Commit counting writes
  // from an earlier Recheck. The plan itself stays, and Recheck may be called again.
  pending_->file_writes.reset();
  // The bytes as the page read them, cut where the plan's parts are; a
  // part the file ended in is kept as short as it came.
  std::vector<HeldBytes> parts = pending_->save.ReadBack(pending_->writes);
  std::size_t at = 0;
  for (HeldBytes& part : parts) {
    // With parts of 2 and 3 bytes and 4 bytes read, the first part takes 2 and the second the
    // remaining 2. As at grows by no more than what is left, the subtraction cannot wrap below
    // zero; later parts simply become empty.
    const std::size_t length = std::min(part.bytes.size(), read_back.size() - at);
    part.bytes.assign(read_back.begin() + static_cast<std::ptrdiff_t>(at),
                      read_back.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  }
  try {
    pending_->file_writes = pending_->save.WritesFor(parts, size, pending_->writes);
  } catch (const Refusal& e) {
    return Failure(e.what());
  }
  return JsonObject().Add("ok", true).Raw("writes", WritesJson(*pending_->file_writes)).Text();
}

std::string PageSession::Commit() {
  bytes_.clear();
  if (!pending_) return Failure(Tr("Choose Save! again."));
  // Takes the plan out before writing, so it can be committed once only: after a failure here too,
  // the page must call Save again.
  const Pending pending = std::move(*pending_);
  pending_.reset();
  std::size_t written = 0;
  try {
    written = pending.save.Write();
    // Read back from the file just written, so the page is given what the file holds.
    bytes_ = PageFiles::ReadAll(*file_);
  } catch (const Refusal& e) {
    bytes_.clear();
    return Failure(e.what());
  }
  // What the person's file took, where the page wrote it.
  if (pending.file_writes) written = pending.file_writes->size();
  // Called for its effect on summary_: the status below and the next save then start from the
  // changed image.
  Shown(pending.save.Reloaded());
  return JsonObject()
      .Add("ok", true)
      .Add("message", pending.save.Report(written).For(Audience::kWindow))
      .Add("status", Status(false))
      .Add("changed", static_cast<long long>(written))
      .Text();
}

// Fill looks for placeholders in the message alone, so braces inside the file name or the reason
// come out as they are.
std::string PageSession::WriteFailure(const std::string& reason) const {
  return Fill(Tr("Could not write {1}: {2}. Nothing was changed there; the changed image is "
                 "downloaded instead."),
              {Quoted(file_ ? file_->shown : ""), reason});
}

std::string PageSession::Patch(const std::vector<std::string>& fields, bool update_lab,
                               bool update_rival, bool agreed, const std::string& format) {
  bytes_.clear();
  std::string refusal;
  const std::optional<StarterSave> save =
      Prepare(fields, update_lab, update_rival, agreed, true, refusal);
  if (!save) return refusal;
  // The ending is all that tells SaveStarterPatch which format is wanted. Any format other than
  // "ips" gets ".bps".
  const FilePath patch =
      PageFiles::Beside(*file_, StemOf(file_->shown) + (format == "ips" ? ".ips" : ".bps"));
  std::size_t changed = 0;
  try {
    changed = SaveStarterPatch(*save, patch);
  } catch (const Refusal& e) {
    return Failure(e.what());
  }
  // With no change there is no patch to read: bytes_ stays empty while the answer is still ok,
  // with "changed" 0. Otherwise the patch is read into memory and its file removed, whether or not
  // the reading succeeds.
  if (changed > 0) {
    try {
      bytes_ = PageFiles::ReadAll(patch);
    } catch (const Refusal& e) {
      ::unlink(patch.path.c_str());
      return Failure(e.what());
    }
    ::unlink(patch.path.c_str());
  }
  return JsonObject()
      .Add("ok", true)
      .Add("message", save->PatchReport(patch.shown, changed).For(Audience::kWindow))
      .Add("name", patch.shown)
      .Add("changed", static_cast<long long>(changed))
      .Text();
}

}  // namespace tavirn
