/*
 * Feeds one open read-only image to three readers, then closes it before returning what they
 * found.
 */
#include "starter/image_summary.h"

#include "starter/starter_file.h"

namespace tavirn {

ImageSummary InspectImage(const std::string& path) {
  ImageFile image(path, ImageFile::Mode::kRead);
  ImageSummary summary{ReadStarterTexts(image), ReadCartridgeHeader(image), ReadLabScripts(image)};
  image.Close();
  return summary;
}

}  // namespace tavirn
