// Everything the window shows about an image after loading it, read in one
// open: the starters, the cartridge header and the lab scripts.

#ifndef TAVIRN_STARTER_IMAGE_SUMMARY_H_
#define TAVIRN_STARTER_IMAGE_SUMMARY_H_

#include <string>

#include "starter/cartridge_header.h"
#include "starter/field_text.h"
#include "starter/lab_scripts.h"

namespace tavirn {

struct ImageSummary {
  StarterTexts starters;
  CartridgeHeader header;
  LabScripts lab;
};

// Opens `path` read-only; throws StarterError as LoadStarters does.
ImageSummary InspectImage(const std::string& path);

}  // namespace tavirn

#endif  // TAVIRN_STARTER_IMAGE_SUMMARY_H_
