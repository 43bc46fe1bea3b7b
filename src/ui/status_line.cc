#include "ui/status_line.h"

namespace tavirn {

QString LabLayoutDiffersText() {
  return QStringLiteral(
      "The lab scripts of this image are laid out differently, so only the six starter bytes "
      "can be changed");
}

QString StatusLineText(const StatusFacts& facts) {
  QStringList sentences;
  if (facts.file_name.isEmpty()) {
    sentences << QStringLiteral("Choose File > Load to open a Gold or Silver image");
  } else {
    Game game = RecognizeGame(facts.header);
    QString first = facts.file_name + QStringLiteral(" — ");
    if (game == Game::kOther) {
      first += QStringLiteral(
                   "not an English Gold or Silver image (header \"%1\"): its starters may be "
                   "stored elsewhere")
                   .arg(QString::fromStdString(PrintableTitle(facts.header)));
    } else {
      first += QString::fromStdString(GameName(game));
    }
    if (facts.unsaved) first += QStringLiteral(" — unsaved changes");
    sentences << first;
    for (const QString& note : facts.lab_notes) sentences << note;
    if (facts.lab_layout_differs) sentences << LabLayoutDiffersText();
  }
  if (facts.ignored_files == 1) {
    sentences << QStringLiteral("The other file named at start was ignored");
  } else if (facts.ignored_files > 1) {
    sentences << QStringLiteral("The %1 other files named at start were ignored")
                     .arg(facts.ignored_files);
  }
  // Each part is a sentence without its full stop, like the lab notes.
  return sentences.join(QStringLiteral(". "));
}

}  // namespace tavirn
