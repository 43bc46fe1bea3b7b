#include "ui/message_box.h"

#include <QMessageBox>

#include "ui/app_info.h"

namespace tavirn {

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kMessageTitle), text, QMessageBox::Ok,
                  parent);
  box.setObjectName("TavirnMessage");
  box.exec();
}

}  // namespace tavirn
