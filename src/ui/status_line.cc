/*
 * Composes the status line from a list of sentences and words the reasons why the lab and rival
 * options are unavailable. Without a file name the line starts with the invitation to load; with
 * one, it starts with the file and its game, and what was found in the image follows. The note on
 * ignored files can end either form.
 */
#include "ui/status_line.h"

namespace tavirn {

QString LabUnavailableText() {
  return QStringLiteral(
      "Unavailable: the lab scripts of this image were not found, so only the six starter bytes "
      "can be changed");
}

QString RivalUnavailableText(const StarterPlaces* places) {
  // Null stands for no image loaded. The last text is reached whenever the starters were found,
  // without a look at the rival's own result, so callers ask only when his team is missing.
  if (places == nullptr) {
    return QStringLiteral(
        "Available once an image is loaded in which Tavirn finds the rival's team");
  }
  if (!places->found()) {
    return QStringLiteral(
        "Unavailable: the starters of this image were not found, so its rival's team was not "
        "looked for");
  }
  return QStringLiteral(
      "Unavailable: the rival's team of this image was not found, so his battles cannot be "
      "changed");
}

QString StatusLineText(const StatusFacts& facts) {
  QStringList sentences;
  if (facts.file_name.isEmpty()) {
    sentences << QStringLiteral("Choose File > Load to open a Gold, Silver or Crystal image");
  } else {
    QString first = facts.file_name + QStringLiteral(" — ") +
                    QString::fromStdString(DescribeGame(facts.header));
    if (facts.unsaved) first += QStringLiteral(" — unsaved changes");
    sentences << first;
    // Where the English releases keep them goes without saying.
    if (facts.places.found_by != FoundBy::kKnownPlace) {
      sentences << QString::fromStdString(DescribePlaces(facts.places));
    }
    // A rival is described only where the starters were found, even if the sentence on their place
    // was left out above.
    if (facts.places.found())
      sentences << QString::fromStdString(DescribeRival(facts.places.rival));
    for (const QString& note : facts.lab_notes) sentences << note;
  }
  // Zero adds nothing, and 3 gives "The 3 other files named at start were ignored".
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
