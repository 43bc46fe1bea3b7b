/*
 * Each box lives on the stack and runs its own event loop, so a call returns only after the user
 * has answered.
 */
#include "ui/message_box.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/app_info.h"

namespace tavirn {

void ShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kMessageTitle), text, QMessageBox::Ok,
                  parent);
  box.setObjectName("TavirnMessage");
  box.exec();
}

bool AskQuestion(QWidget* parent, const QString& text, const QString& go_ahead) {
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kMessageTitle), text,
                  QMessageBox::NoButton, parent);
  box.setObjectName("TavirnQuestion");
  QPushButton* yes = box.addButton(go_ahead, QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  // Enter and Escape both keep the file as it is.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  // Closing the box by its title bar counts as pressing the escape button, so only a click on the
  // go-ahead button gives true.
  return box.clickedButton() == yes;
}

}  // namespace tavirn
