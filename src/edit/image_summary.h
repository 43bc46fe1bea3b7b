// Everything the window shows about an image after loading it, read in one
// open: the cartridge header, where the starters are, their texts and the
// lab scripts. This is the load: what it finds is what a later save checks.

#ifndef TAVIRN_STARTER_IMAGE_SUMMARY_H_
#define TAVIRN_STARTER_IMAGE_SUMMARY_H_

#include <string>

#include "starter/cartridge_header.h"
#include "starter/field_text.h"
#include "starter/lab_scripts.h"
#include "starter/starter_places.h"

namespace tavirn {

struct ImageSummary {
  StarterTexts starters;
  CartridgeHeader header;
  StarterPlaces places;
  LabScripts lab;
};

// Opens `path` read-only. Throws StarterError for a file that cannot be
// read, and for one too short to hold the starters when they were not found.
ImageSummary InspectImage(const std::string& path);

}  // namespace tavirn

#endif  // TAVIRN_STARTER_IMAGE_SUMMARY_H_
