// Control positions are laid out in twips, as in the original forms; Qt takes
// care of high-density screens itself, so a pixel here is 15 twips.

#ifndef TAVIRN_UI_TWIPS_H_
#define TAVIRN_UI_TWIPS_H_

#include <QRect>

namespace tavirn {

inline constexpr int kTwipsPerPixel = 15;

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

}  // namespace tavirn

#endif  // TAVIRN_UI_TWIPS_H_
