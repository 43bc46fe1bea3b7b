// One save of a loaded image, the same for the window, the page and the
// command line: the checks in their order, the question where the starters
// were not found, the options, the plan, the writes and the report. A front
// end shows what it is given, asks what it is told to ask and passes the
// answer back, so a rule changed here holds for all three.
//
//   StarterSave save(file, name, summary, request);
//   if (save.next() == StarterSave::Next::kRefuse) show save.message();
//   if (save.next() == StarterSave::Next::kAsk) ask save.message(), then save.Agree();
//   const std::size_t written = save.Write();   // or a patch of save.Plan()
//   show save.Report(written);

#ifndef TAVIRN_EDIT_STARTER_SAVE_H_
#define TAVIRN_EDIT_STARTER_SAVE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "edit/field_check.h"
#include "edit/field_text.h"
#include "edit/image_summary.h"
#include "edit/save_plan.h"
#include "game/facts/slots.h"
#include "image/byte_write.h"
#include "image/file_path.h"
#include "image/held_bytes.h"
#include "words/wording.h"

namespace tavirn {

struct SaveRequest {
  // The fields as the person left them, every front end's alike: a
  // species by its name or its number in any form (CheckTypedFields).
  StarterTexts texts;
  bool update_lab = false;
  bool update_rival = false;
  bool patch = false;  // Made as a patch, the image itself left as it is.
};

class StarterSave {
 public:
  enum class Next { kRefuse, kAsk, kReady };

  // Judges `request` against the image at `file` as its load found it
  // (`summary`); `name` is the image as reports name it. Reads nothing.
  StarterSave(FilePath file, std::string name, const ImageSummary& summary,
              const SaveRequest& request);

  Next next() const { return next_; }
  // kRefuse: why. kAsk: the question before writing where the starters
  // were not found; for the command line, which cannot ask, the refusal
  // that its --force overrides.
  const Wording& message() const { return message_; }
  // The fields' check; where they refused, the fields to mark.
  const FieldCheck& fields() const { return fields_; }
  // The button that agrees to the question; & marks its access key.
  static const char* AgreeButton();
  // The person agreed to write where the starters were not found.
  void Agree();

  const SaveOptions& options() const { return options_; }
  // The texts a save takes, each species and item as its number.
  const StarterTexts& texts() const { return fields_.texts; }
  // What the fields stand for, parsed once; meaningful once the fields
  // are ok.
  const std::array<StarterSlot, kSlotCount>& slots() const { return fields_.slots; }
  const StarterPlaces& places() const { return summary_.places; }
  const FilePath& file() const { return file_; }

  // The rest is for a save that is ready; each throws a Refusal, having
  // changed nothing, where the file no longer allows it.

  // The writes the save makes into the file as it is now, in order.
  std::vector<ByteWrite> Plan() const;
  // The bytes the save relies on, as the load read them.
  std::vector<HeldBytes> ReliedOn() const;
  // What a front end that writes the plan `writes` into a file itself (the
  // page) reads back from that file first: ReliedOn's parts, as the load
  // read them, then the file's stored checksum and every byte the plan
  // writes that they leave out.
  std::vector<HeldBytes> ReadBack(const std::vector<ByteWrite>& writes) const;
  // The writes to make into a file that is `size` bytes long and holds
  // `read_back` at ReadBack's parts, for the plan `writes` made of the
  // image as the load read it: the same writes, but the checksum moved
  // from the file's own and by the bytes the file holds, so that it stays
  // as right or as wrong for that file as it was. Throws a Refusal,
  // in the words of the window's refusal, where that file must not take
  // them.
  std::vector<ByteWrite> WritesFor(const std::vector<HeldBytes>& read_back, std::uint64_t size,
                                   const std::vector<ByteWrite>& writes) const;
  // Writes the plan into the image in place; the number of bytes written.
  std::size_t Write() const;
  // The image as it is after the save, or, where it can no longer be read,
  // as it was: what the lab shows may have changed with the save.
  ImageSummary Reloaded() const;

  // What the person is told after a save that wrote `written` bytes.
  Wording Report(std::size_t written) const;
  // After a patch saved as `patch_name` that changes `changed` bytes.
  Wording PatchReport(const std::string& patch_name, std::size_t changed) const;

 private:
  FilePath file_;
  std::string name_;
  ImageSummary summary_;
  FieldCheck fields_;
  SaveOptions options_;
  bool patch_ = false;
  Next next_ = Next::kReady;
  Wording message_ = "";
};

}  // namespace tavirn

#endif  // TAVIRN_EDIT_STARTER_SAVE_H_
