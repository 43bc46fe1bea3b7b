/*
 * Fills a fixed-size modal dialog with a scrolling note, two lines of text below it and a tall OK
 * button at its right. The constructor measures the two lines first, because the width they need
 * beyond their boxes goes into the dialog and every control in it. The controls are children of
 * the dialog, which deletes them with itself.
 */
#include "ui/about_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/app_info.h"
#include "ui/twips.h"
#include "words/catalog.h"

namespace tavirn {

// The adjacent literals join into one string, so the whole note goes through Tr as a single entry,
// in the language set at the time of the call.
QString AboutDialog::NoteText() {
  // One paragraph for each point; the box wraps the lines.
  return QString::fromUtf8(
      Tr("Tavirn is the first program of its developers.\n"
         "\n"
         "It changes the three starting Pokémon of Pokémon Gold, Silver and Crystal, in every "
         "language and in hacks built on them, and the level at which each one is handed over. "
         "It can keep the lab and the rival in step: the lab then shows the new creatures, and "
         "the rival takes one of them into his battles.\n"
         "\n"
         "Type species numbers in hexadecimal with capital letters, such as 9B. Tavirn checks "
         "every field before it saves: any other text gets a message naming the field, and "
         "nothing is written.\n"
         "\n"
         "Once an image is loaded, each slot shows its Pokémon's picture as the game draws it "
         "and its name as the game writes it, in the image's own language, both taken from the "
         "image itself.\n"));
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("frmabout");
  setWindowTitle(QString::fromUtf8(Tr("About Tavirn...")));
  ApplyWindowIcon(this);
  // Must come before the measuring below, which uses the dialog's font; the labels created later
  // inherit that same font.
  ApplyFormFont(this);

  const QString report = QString::fromUtf8(Tr("Report any bugs to Tavirn's issue tracker"));
  const QString credit = QString::fromUtf8(Tr("Created by the Tavirn developers"));
  // A language whose lines are longer than the English ones widens the
  // dialog by what the longer needs; English keeps its form.
  const QRect report_box = TwipsRect(120, 2520, 3495, 255);
  const QRect credit_box = TwipsRect(120, 2760, 2895, 255);
  int extra = 0;
  if (Language() != "en") {
    // At 15 twips to a pixel the boxes are 233 and 193 pixels wide: lines of 250 and 200 give 17
    // and 7, so extra is 17. The 0 keeps short lines from shrinking the dialog.
    extra = std::max({0, fontMetrics().horizontalAdvance(report) - report_box.width(),
                      fontMetrics().horizontalAdvance(credit) - credit_box.width()});
  }
  setFixedSize(TwipsRect(0, 0, 5025, 3030).size().grownBy(QMargins(0, 0, extra, 0)));

  note_ = new QPlainTextEdit(NoteText(), this);
  note_->setObjectName("Text1");
  note_->setGeometry(TwipsRect(120, 120, 4095, 2295).adjusted(0, 0, extra, 0));
  note_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without this, Tab would type a tab character into the note instead of moving on to the button.
  note_->setTabChangesFocus(true);

  ok_button_ = new QPushButton(QString::fromUtf8(Tr("OK")), this);
  ok_button_->setObjectName("Command1");
  // Moves by what the note gains, keeping the 105-twip gap between them.
  ok_button_->setGeometry(TwipsRect(4320, 120, 615, 2295).translated(extra, 0));
  ok_button_->setAutoDefault(false);
  ok_button_->setDefault(false);
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

  report_line_ = new QLabel(report, this);
  report_line_->setObjectName("Label1");
  report_line_->setGeometry(report_box.adjusted(0, 0, extra, 0));
  credit_line_ = new QLabel(credit, this);
  credit_line_->setObjectName("Label2");
  credit_line_->setGeometry(credit_box.adjusted(0, 0, extra, 0));

  note_->setFocus();
}

}  // namespace tavirn
