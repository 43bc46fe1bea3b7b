// The browser page's way into the library: one image at a time, loaded
// from the bytes of a file the person chose, shown, changed and given back
// as the changed image's bytes or a patch's. Its one job is to turn the
// page's calls into the library's and the library's results into JSON
// text: every word the page shows is the library's own, the window's.

#ifndef TAVIRN_WEB_PAGE_SESSION_H_
#define TAVIRN_WEB_PAGE_SESSION_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "edit/image_summary.h"
#include "edit/offered_options.h"
#include "edit/save_plan.h"
#include "edit/starter_save.h"
#include "game/pictures/front_picture.h"
#include "web/page_files.h"

namespace tavirn {

class PageSession {
 public:
  // Keeps its images in `folder`.
  explicit PageSession(const std::string& folder);

  // Loads the image called `name` from `bytes`. On success: {"ok":true,
  // "fields":[nine texts: each slot's species, level and held item], "status", "found",
  // "lab":{"offered","reason"}, "rival":{"offered","reason"}}; otherwise {"ok":false,"message"},
  // and the image loaded before, if any, stays.
  std::string Load(const std::string& name, std::string_view bytes);

  // Loads a blank image of `size` bytes and forgets it, the session left
  // as it was: run before the person's first load, it has the browser
  // compile the code a load runs and the module's memory hold room for an
  // image, so that their first load takes no longer than the next.
  void WarmUp(std::size_t size);

  // What the species field of `slot` (0 to 2) holding `typed` shows:
  // {"species" (the number it stands for, or ""), "note" (the name, "not
  // a species" or what to type), "problem", "question" (what the lab asks
  // of the ball, or ""), "picture":{"width","height","label"} or null}; the
  // picture in the form of the slot's ball.
  std::string Slot(std::size_t slot, const std::string& typed);

  // The picture of the species `typed` stands for in `slot`, four bytes a
  // pixel (red, green, blue, alpha), row by row; empty when there is none.
  std::vector<std::uint8_t> Picture(std::size_t slot, const std::string& typed);

  // What the held item field holding `typed` shows: {"item" (the number
  // it stands for, where a starter may hold it, or ""), "note" (the item's
  // name, "holds nothing", or what is wrong), "problem"}.
  std::string Item(const std::string& typed) const;

  // Every item a starter may hold, with its names, for the page to
  // suggest: [["AD","Baie","Berry"], ...].
  std::string ItemNameList() const;

  // Every species' number with its names, for the page to suggest:
  // [["9B","Feurigel","Cyndaquil"], ...], the image's own name, then the
  // English one.
  std::string Names() const;

  // Each slot's frame caption and the names screen readers give its
  // fields and its empty picture: [{"caption","species","level","item",
  // "noPicture"}, ...], slot 1 first.
  static std::string Captions();

  // The status line, with "unsaved changes" when `unsaved`.
  std::string Status(bool unsaved) const;

  // The nine fields' texts, species 1, level 1, item 1, ... item 3. Checks
  // them as Save! does: {"ok":true} or {"ok":false,"message","fields":[the
  // index of each bad field]}; {"ok":false,"message"} for an image that
  // cannot be changed, whatever the fields say.
  std::string Check(const std::vector<std::string>& fields) const;

  // Plans the save of the fields with the options, as Save! does, and
  // keeps it for Commit: {"ok":true,"changed" (bytes it writes),"read":[[offset,
  // length], ...] (what to read back from a file the page writes itself,
  // for Recheck), "writes":[[offset, value], ...] (the writes into the
  // image as it was loaded)}; {"ok":false,"ask"} when the starters were not
  // found and the person has not `agreed` to write anyway;
  // {"ok":false,"message","fields"} otherwise. Nothing changes until
  // Commit, so a save the file refuses changes nothing here either.
  std::string Save(const std::vector<std::string>& fields, bool update_lab, bool update_rival,
                   bool agreed);

  // Whether the chosen file, `size` bytes long and holding `read_back`
  // (the "read" parts of the planned save, one after another), may take
  // the planned save: {"ok":true,"writes":[[offset, value], ...]}, the
  // writes to make into that file, its checksum moved from its own; or
  // {"ok":false,"message"} in the words of the window's refusal.
  std::string Recheck(std::string_view read_back, std::uint64_t size);

  // Makes the planned save in the page's copy, once the file the person
  // chose holds it (or it is to be downloaded): {"ok":true,"message",
  // "status","changed"}, the image's new bytes then in Bytes().
  std::string Commit();

  // Why a write into the chosen file failed for `reason`, and that the
  // changed image is downloaded instead.
  std::string WriteFailure(const std::string& reason) const;

  // The same as a patch, "bps" or "ips": {"ok":true,"message","name",
  // "changed"}, the patch's bytes then in Bytes() (none when it would
  // change nothing).
  std::string Patch(const std::vector<std::string>& fields, bool update_lab, bool update_rival,
                    bool agreed, const std::string& format);

  // The bytes the last save or patch made.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  // The form byte of the creature `slot`'s ball hands over, or 0.
  std::uint8_t FormOf(std::size_t slot) const;
  // The save of `fields` with the options asked for; an image is loaded.
  StarterSave SaveOf(const std::vector<std::string>& fields, bool update_lab, bool update_rival,
                     bool patch) const;
  // The save Save and Patch share, once its checks are passed; or nothing
  // and the `answer` to give instead (no image, a refusal, the question).
  std::optional<StarterSave> Prepare(const std::vector<std::string>& fields, bool update_lab,
                                     bool update_rival, bool agreed, bool patch,
                                     std::string& answer) const;
  std::string Shown(const ImageSummary& summary);

  PageFiles files_;
  std::optional<FilePath> file_;  // The loaded image; none before a load.
  ImageSummary summary_;
  FrontPictures pictures_;
  std::vector<std::uint8_t> bytes_;
  // The save planned last, until it is committed.
  struct Pending {
    StarterSave save;
    std::vector<ByteWrite> writes;  // Into the image as it was loaded.
    // Into the chosen file, once Recheck has judged it.
    std::optional<std::vector<ByteWrite>> file_writes;
  };
  std::optional<Pending> pending_;
};

}  // namespace tavirn

#endif  // TAVIRN_WEB_PAGE_SESSION_H_
