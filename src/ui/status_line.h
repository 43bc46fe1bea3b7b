// The text of the status line at the bottom of the main window: which file
// is loaded, what game it is, where its starters are, whether there are
// unsaved edits, and anything about the image the user should know.

#ifndef TAVIRN_UI_STATUS_LINE_H_
#define TAVIRN_UI_STATUS_LINE_H_

#include <QString>
#include <QStringList>

#include "game/starter_places.h"
#include "image/cartridge_header.h"

namespace tavirn {

struct StatusFacts {
  QString file_name;  // Empty until an image has been loaded.
  CartridgeHeader header;
  StarterPlaces places;
  bool unsaved = false;
  QStringList lab_notes;  // Slots whose lab bytes disagree.
  int ignored_files = 0;  // Further files named on the command line.
};

QString StatusLineText(const StatusFacts& facts);

// Why the lab option is unavailable for this image.
QString LabUnavailableText();

// Why the rival's option is unavailable: before any image is loaded
// (`places` null), or for the image whose places the load found.
QString RivalUnavailableText(const StarterPlaces* places);

}  // namespace tavirn

#endif  // TAVIRN_UI_STATUS_LINE_H_
