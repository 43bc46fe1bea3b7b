// Suggests names as the user types into a field that holds a number: each
// suggestion shows a name and its number, and choosing one puts the
// number in the field, as the field holds it.

#ifndef TAVIRN_UI_NUMBER_COMPLETER_H_
#define TAVIRN_UI_NUMBER_COMPLETER_H_

#include <QCompleter>
#include <vector>

#include "edit/suggestions.h"

class QStandardItemModel;

namespace tavirn {

class NumberCompleter : public QCompleter {
  Q_OBJECT

 public:
  explicit NumberCompleter(QObject* parent);

  // A suggestion for each of the names, in the image's language and, where
  // it differs, in English.
  void SetNames(const std::vector<Suggestion>& names);

  QString pathFromIndex(const QModelIndex& index) const override;

 private:
  QStandardItemModel* model_;
};

}  // namespace tavirn

#endif  // TAVIRN_UI_NUMBER_COMPLETER_H_
