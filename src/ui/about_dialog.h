// The About dialog: a note about the program, where to report problems and
// who made it. Built afresh each time it is shown. Its object and its
// controls keep the names of the form it was first drawn as ("frmabout",
// "Text1", "Command1", "Label1", "Label2"), which tests and screen readers
// look up.

#ifndef TAVIRN_UI_ABOUT_DIALOG_H_
#define TAVIRN_UI_ABOUT_DIALOG_H_

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavirn {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  static QString NoteText();

 private:
  QPlainTextEdit* note_ = nullptr;
  QPushButton* ok_button_ = nullptr;
  QLabel* report_line_ = nullptr;
  QLabel* credit_line_ = nullptr;
};

}  // namespace tavirn

#endif  // TAVIRN_UI_ABOUT_DIALOG_H_
