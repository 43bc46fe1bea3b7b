/*
 * Sets up a dialog of fixed size around one block of text, with all of the work done in the
 * constructor. NoteText() is static, so the text can be read without creating a window. The
 * controls are children of the dialog and go when it does, and the button's click is the one
 * signal connected here, leading to QDialog::accept.
 */
#include "ui/frmabout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/app_info.h"
#include "ui/twips.h"

namespace tavirn {

QString frmabout::NoteText() {
  // One paragraph for each point; the box wraps the lines.
  return QStringLiteral(
      "Tavirn is the first program of its developers.\n"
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
      "Once an image is loaded, each slot shows its Pokémon's picture as the game draws it and "
      "its name as the game writes it, in the image's own language, both taken from the image "
      "itself.\n");
}

frmabout::frmabout(QWidget* parent) : QDialog(parent) {
  setObjectName("frmabout");
  setWindowTitle("About Tavirn...");
  ApplyWindowIcon(this);
  ApplyFormFont(this);
  // Only the size of the rectangle is used: 5025 / 15 = 335 pixels wide and 3030 / 15 = 202 high.
  setFixedSize(TwipsRect(0, 0, 5025, 3030).size());

  Text1 = new QPlainTextEdit(NoteText(), this);
  Text1->setObjectName("Text1");
  Text1->setGeometry(TwipsRect(120, 120, 4095, 2295));
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lets Tab leave the box for the next control instead of being typed into the note.
  Text1->setTabChangesFocus(true);

  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(TwipsRect(4320, 120, 615, 2295));
  // Both flags are off so that Enter does not trigger the button, which a QDialog would otherwise
  // allow.
  Command1->setAutoDefault(false);
  Command1->setDefault(false);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  Label1 = new QLabel("Report any bugs to Tavirn's issue tracker", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(TwipsRect(120, 2520, 3495, 255));

  Label2 = new QLabel("Created by the Tavirn developers", this);
  Label2->setObjectName("Label2");
  // The lowest control: it ends at 2760 + 255 = 3015 twips, within the height of 3030.
  Label2->setGeometry(TwipsRect(120, 2760, 2895, 255));

  Text1->setFocus();
}

}  // namespace tavirn
