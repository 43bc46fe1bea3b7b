/*
 * Keeps each suggestion as a model row with its label, name and number under separate roles, so
 * typing matches the name while choosing yields the number.
 */
#include "ui/number_completer.h"

#include <QStandardItemModel>

#include "words/catalog.h"

namespace tavirn {

namespace {

// The name a suggestion is matched by, and the number it puts in the field.
constexpr int kNameRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;

}  // namespace

NumberCompleter::NumberCompleter(QObject* parent)
    : QCompleter(parent), model_(new QStandardItemModel(this)) {
  setModel(model_);
  setCompletionRole(kNameRole);
  setCaseSensitivity(Qt::CaseInsensitive);
  // Matches inside a name too: "quil" finds "Cyndaquil".
  setFilterMode(Qt::MatchContains);
}

void NumberCompleter::SetNames(const std::vector<Suggestion>& names) {
  model_->clear();
  auto add = [&](const std::string& name, const Suggestion& of) {
    auto* row = new QStandardItem(QString::fromStdString(Fill(Tr("{1} ({2})"), {name, of.number})));
    row->setData(QString::fromStdString(name), kNameRole);
    row->setData(QString::fromStdString(of.number), kNumberRole);
    row->setEditable(false);
    model_->appendRow(row);
  };
  for (const Suggestion& one : names) {
    add(one.own, one);
    // A second row only for a differing English name, so no suggestion shows twice.
    if (!one.english.empty() && one.english != one.own) add(one.english, one);
  }
}

// QCompleter puts this text in the field; its default would give the name.
QString NumberCompleter::pathFromIndex(const QModelIndex& index) const {
  return index.data(kNumberRole).toString();
}

}  // namespace tavirn
