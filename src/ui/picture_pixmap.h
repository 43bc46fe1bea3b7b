// A decoded front picture as something a label can show: its four colours,
// scaled by whole pixels so the pixel art stays crisp, as large as fits.

#ifndef TAVIRN_UI_PICTURE_PIXMAP_H_
#define TAVIRN_UI_PICTURE_PIXMAP_H_

#include <QPixmap>
#include <QSize>

#include "game/pictures/front_picture.h"

namespace tavirn {

// For a box of `box` logical pixels on a screen of `device_pixel_ratio`.
QPixmap PicturePixmap(const FrontPicture& front, QSize box, qreal device_pixel_ratio);

}  // namespace tavirn

#endif  // TAVIRN_UI_PICTURE_PIXMAP_H_
