/*
 * Plans a save against the image on disk and writes the bytes it would change as a BPS or IPS
 * patch. Texts are parsed into slots, and a ready save is unpacked, so every overload ends in the
 * one that takes slots. That one makes its refusals first, encodes the patch in memory while the
 * image is still open for reading, closes the image and only then writes the patch file.
 */
#include "patch/patch_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "image/byte_write.h"
#include "image/image_file.h"
#include "image/message_words.h"
#include "image/new_file.h"
#include "patch/patch_format.h"
#include "words/catalog.h"
#include "words/decimal.h"
#include "words/wording.h"

namespace tavirn {

namespace {

// The plan's writes as a patch's changes: each offset once, in file order.
PatchChanges ChangesOf(const ImageFile& image, const std::vector<ByteWrite>& writes) {
  PatchChanges changes{image.size(), {}};
  for (const auto& [offset, value] : FinalValues(writes)) changes.bytes.push_back({offset, value});
  return changes;
}

// The CRC-32 of the image and of the image with `changes` made, read once.
std::pair<std::uint32_t, std::uint32_t> SourceAndTargetCrc(const ImageFile& image,
                                                           const PatchChanges& changes) {
  constexpr std::size_t kChunk = 1 << 20;
  std::vector<std::uint8_t> chunk;
  std::uint32_t source_crc = 0;
  std::uint32_t target_crc = 0;
  // Moves only forward across the chunks, which works because the changes are in ascending order.
  // A change at offset 1048580 is not below 1048576, so it waits through the first chunk and lands
  // at index 4 of the second.
  auto change = changes.bytes.begin();
  // The step is the size of the chunk just read, and the last one may be shorter. An empty image
  // is never read, and both sums stay 0.
  for (std::uint64_t offset = 0; offset < image.size(); offset += chunk.size()) {
    chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, image.size() - offset)));
    image.ReadAt(offset, chunk);
    // Must come before the changes are made, since they overwrite this same chunk.
    source_crc = Crc32(chunk, source_crc);
    for (; change != changes.bytes.end() && change->offset < offset + chunk.size(); ++change) {
      chunk[change->offset - offset] = change->value;
    }
    target_crc = Crc32(chunk, target_crc);
  }
  return {source_crc, target_crc};
}

// Compares device and inode, not spelling, so a link or another path to the same file counts as
// the same. A file that does not exist yet fails stat and counts as different.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

std::size_t SaveStarterPatch(const FilePath& image_file, const StarterTexts& texts,
                             const StarterPlaces& places, const SaveOptions& options,
                             const FilePath& patch_file) {
  CheckChangeable(image_file.shown, places);
  const HeldSlots held = HeldSlotsOf(places);
  return SaveStarterPatch(image_file,
                          ParseStarterTexts(texts, places.numbers(), ItemsOf(places), &held),
                          places, options, patch_file);
}

std::size_t SaveStarterPatch(const FilePath& image_file,
                             const std::array<StarterSlot, kSlotCount>& slots,
                             const StarterPlaces& places, const SaveOptions& options,
                             const FilePath& patch_file) {
  // Renaming the patch over the image would destroy it.
  if (SameFile(image_file.path, patch_file.path)) {
    throw StarterError(ForAudience(
        Fill(Tr("{1} is the image itself. Choose another file for the patch; nothing was "
                "written."),
             {Quoted(patch_file.shown)}),
        Fill(Tr("{1} is the image itself. Name another file for the patch; nothing was written."),
             {Quoted(patch_file.shown)})));
  }
  // The name alone picks the format, so a wrong ending is refused before the image is opened.
  std::optional<PatchFormat> format = PatchFormatOf(patch_file.path);
  if (!format) {
    throw StarterError(Fill(Tr("Tavirn writes BPS and IPS patches: name the patch {1} with .bps "
                               "or .ips at the end. Nothing was written."),
                            {Quoted(patch_file.shown)}));
  }

  ImageFile image(image_file, ImageFile::Mode::kRead);
  // Only the bytes that change, each once: the plan leaves out the rest.
  const std::vector<ByteWrite> writes = PlanSave(image, places, slots, options);
  // Goes by the image's length, not by where the changes lie. An image of exactly 16777216 bytes
  // passes, as its last offset, 16777215, still fits in three bytes.
  if (*format == PatchFormat::kIps && image.size() > kIpsLimit) {
    throw StarterError(Fill(Tr("An IPS patch cannot reach past the first 16 MiB, and {1} is {2} "
                               "bytes long. Save the patch as .bps instead; nothing was written."),
                            {Quoted(image_file.shown), Grouped(image.size())}));
  }
  const PatchChanges changes = ChangesOf(image, writes);
  // A file already there under the patch's name is left as it is.
  if (changes.bytes.empty()) {
    image.Close();
    return 0;
  }
  std::vector<std::uint8_t> patch;
  if (*format == PatchFormat::kBps) {
    // BPS carries checksums of both images, so the whole image is read here. IPS needs only the
    // single source bytes its encoder asks for.
    auto [source_crc, target_crc] = SourceAndTargetCrc(image, changes);
    patch = EncodeBps(changes, source_crc, target_crc);
  } else {
    patch = EncodeIps(changes, [&](std::uint64_t offset) { return image.ReadByte(offset); });
  }
  // Closed before anything is written, so a close that fails leaves no patch behind.
  image.Close();
  WriteNewFile(patch_file, patch);
  // Counts the image bytes that change, not the length of the patch.
  return changes.bytes.size();
}

std::size_t SaveStarterPatch(const StarterSave& save, const FilePath& patch_file) {
  return SaveStarterPatch(save.file(), save.slots(), save.places(), save.options(), patch_file);
}

}  // namespace tavirn
