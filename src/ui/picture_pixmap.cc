/*
 * Turns colour indexes into a pixmap by way of an 8-bit image with a colour table, choosing the
 * final size in device pixels. A picture without width or height gives a null pixmap, which also
 * keeps the divisions below from dividing by zero.
 */
#include "ui/picture_pixmap.h"

#include <QImage>
#include <cmath>

namespace tavirn {

QPixmap PicturePixmap(const FrontPicture& front, QSize box, qreal device_pixel_ratio) {
  const IndexedPicture& picture = front.picture;
  if (picture.width <= 0 || picture.height <= 0) return QPixmap();
  QImage image(picture.width, picture.height, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (const Rgb& colour : front.colours) colours << qRgb(colour.red, colour.green, colour.blue);
  image.setColorTable(colours);
  for (int y = 0; y < picture.height; ++y) {
    // QImage may pad its rows, so each is fetched by itself, while the source rows follow each
    // other without gaps.
    uchar* line = image.scanLine(y);
    for (int x = 0; x < picture.width; ++x) {
      line[x] = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
    }
  }
  // In device pixels: a whole multiple when one fits, else shrunk to fit;
  // either way each pixel is copied, never blended.
  const QSize room = box * device_pixel_ratio;
  // A 56-pixel picture in a 49-pixel box gives 0 at ratio 1 and shrinks to 49; at ratio 2 the room
  // is 98, which gives 1.
  const int whole =
      static_cast<int>(std::floor(std::min(static_cast<double>(room.width()) / picture.width,
                                           static_cast<double>(room.height()) / picture.height)));
  const QSize size =
      whole >= 1 ? image.size() * whole : image.size().scaled(room, Qt::KeepAspectRatio);
  QPixmap pixmap =
      QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_RGB32));
  pixmap.setDevicePixelRatio(device_pixel_ratio);
  return pixmap;
}

}  // namespace tavirn
