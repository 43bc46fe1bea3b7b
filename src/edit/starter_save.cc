#include "edit/starter_save.h"

#include <utility>

#include "edit/save_refusals.h"
#include "edit/save_report.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "game/rival/rival_team.h"
#include "image/checksum.h"
#include "image/image_file.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// Where a field refused holds what the load read, the command line, whose
// slots not given keep the image's values, says so.
Wording KeptValueNote(const FieldCheck& fields, const StarterTexts& loaded,
                      const StarterTexts& asked) {
  for (const FieldRef& field : fields.Fields()) {
    if (asked.slots[field.slot] == loaded.slots[field.slot]) {
      std::string note = "\n";
      note += Tr(
          "A slot not given with --set keeps what the image holds, which cannot be saved back as "
          "it is: give that slot with --set.");
      return ForAudience("", note);
    }
  }
  return "";
}

}  // namespace

StarterSave::StarterSave(FilePath file, std::string name, const ImageSummary& summary,
                         const SaveRequest& request)
    : file_(std::move(file)), name_(std::move(name)), summary_(summary), patch_(request.patch) {
  // As asked: an option the image does not allow is refused by the plan, in
  // words that say why. The window and the page offer only those it allows.
  options_.update_lab = request.update_lab;
  options_.update_rival = request.update_rival;
  const StarterPlaces& places = summary_.places;
  if (!places.changeable()) {
    // No text could make such a save right: the fields are not judged.
    next_ = Next::kRefuse;
    message_ = CannotChangeRefusal(file_.shown);
    return;
  }
  const HeldSlots held = HeldSlotsOf(places);
  fields_ = CheckTypedFields(request.texts, summary_.names, summary_.items, &held);
  if (!fields_.ok()) {
    next_ = Next::kRefuse;
    message_ =
        FieldsRefusal(fields_.Lines()) + KeptValueNote(fields_, summary_.starters, request.texts);
  } else if (!places.found()) {
    next_ = Next::kAsk;
    message_ =
        ForAudience(NotFoundQuestion(name_, patch_),
                    Fill(Tr("{1} Add --force to write there anyway."), {NotFoundRefusal(name_)}));
  }
}

const char* StarterSave::AgreeButton() { return Tr("&Write Anyway"); }

void StarterSave::Agree() {
  if (next_ != Next::kAsk) return;
  options_.write_when_not_found = true;
  next_ = Next::kReady;
}

std::vector<ByteWrite> StarterSave::Plan() const {
  ImageFile image(file_, ImageFile::Mode::kRead);
  std::vector<ByteWrite> writes = PlanSave(image, summary_.places, slots(), options_);
  image.Close();
  return writes;
}

std::vector<HeldBytes> StarterSave::ReliedOn() const {
  std::vector<HeldBytes> held = summary_.places.held;
  if (options_.update_rival) {
    held.insert(held.end(), summary_.places.rival.held.begin(), summary_.places.rival.held.end());
  }
  return held;
}

std::vector<HeldBytes> StarterSave::ReadBack(const std::vector<ByteWrite>& writes) const {
  std::vector<HeldBytes> parts = ReliedOn();
  // What the file holds there counts, not what the load read: two bytes
  // of room.
  parts.push_back({kChecksumOffset, {0, 0}});
  for (const ByteWrite& write : writes) {
    if (!HeldByte(parts, write.offset)) parts.push_back({write.offset, {0}});
  }
  return parts;
}

std::vector<ByteWrite> StarterSave::WritesFor(const std::vector<HeldBytes>& read_back,
                                              std::uint64_t size,
                                              const std::vector<ByteWrite>& writes) const {
  const std::vector<HeldBytes>& starters = summary_.places.held;
  const std::vector<HeldBytes> relied_on = ReliedOn();
  const std::vector<HeldBytes> parts = ReadBack(writes);
  auto read_whole = [&](std::size_t i) {
    return i < read_back.size() && read_back[i].offset == parts[i].offset &&
           read_back[i].bytes.size() == parts[i].bytes.size();
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!read_whole(i)) throw StarterError(ChangedSinceLoadText(file_.shown));
  }
  for (std::size_t i = 0; i < relied_on.size(); ++i) {
    if (read_back[i] == relied_on[i]) continue;
    // The rival's bytes count only for a save that writes them, and have
    // words of their own.
    throw StarterError(i < starters.size() ? ChangedSinceLoadText(file_.shown)
                                           : RivalChangedText(file_.shown));
  }
  std::vector<ByteWrite> file_writes;
  for (const ByteWrite& write : writes) {
    if (write.offset >= size) throw StarterError(ChangedSinceLoadText(file_.shown));
    if (write.offset != kChecksumOffset && write.offset != kChecksumOffset + 1) {
      file_writes.push_back(write);
    }
  }
  const std::vector<std::uint8_t>& stored = read_back[relied_on.size()].bytes;
  for (const ByteWrite& write :
       ChecksumWrites({stored[0], stored[1]}, file_writes,
                      [&](std::uint64_t offset) { return *HeldByte(read_back, offset); })) {
    if (write.value != *HeldByte(read_back, write.offset)) file_writes.push_back(write);
  }
  return file_writes;
}

std::size_t StarterSave::Write() const {
  return SaveSlots(file_, slots(), summary_.places, options_);
}

ImageSummary StarterSave::Reloaded() const {
  try {
    return InspectImage(file_);
  } catch (const Refusal&) {
    return summary_;  // The save itself succeeded; keep what was known.
  }
}

Wording StarterSave::Report(std::size_t written) const {
  return SaveReport(name_, written, options_, slots(), summary_.places);
}

Wording StarterSave::PatchReport(const std::string& patch_name, std::size_t changed) const {
  return tavirn::PatchReport(patch_name, name_, changed, options_, slots(), summary_.places);
}

}  // namespace tavirn
