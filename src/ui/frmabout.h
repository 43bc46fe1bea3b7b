// The About dialog: a note about the program, where to report problems and
// who made it. Built afresh each time it is shown.

#ifndef TAVIRN_UI_FRMABOUT_H_
#define TAVIRN_UI_FRMABOUT_H_

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavirn {

class frmabout : public QDialog {
  Q_OBJECT

 public:
  explicit frmabout(QWidget* parent = nullptr);

  static QString NoteText();

 private:
  QPlainTextEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
};

}  // namespace tavirn

#endif  // TAVIRN_UI_FRMABOUT_H_
