#include "starter/image_summary.h"

#include "starter/save_plan.h"
#include "starter/starter_file.h"

namespace tavirn {

ImageSummary InspectImage(const std::string& path) {
  ImageFile image(path, ImageFile::Mode::kRead);
  ImageSummary summary;
  summary.header = ReadCartridgeHeader(image);
  summary.places = FindStarters(image);
  // Without the scripts the fields show the slot table's bytes, which a file
  // this short does not hold.
  if (!summary.places.found() && image.size() < kMinImageSize) ThrowTooShort(image);
  summary.starters = ReadStarterTexts(image, summary.places);
  summary.lab = ReadLabScripts(image, summary.places);
  image.Close();
  return summary;
}

}  // namespace tavirn
