// The status line at the bottom of the main window, in the library's words
// (edit/status_text.h), as Qt shows them.

#ifndef TAVIRN_UI_STATUS_LINE_H_
#define TAVIRN_UI_STATUS_LINE_H_

#include <QString>

#include "edit/status_text.h"

namespace tavirn {

inline QString StatusLineText(const StatusFacts& facts) {
  return QString::fromStdString(StatusText(facts));
}

}  // namespace tavirn

#endif  // TAVIRN_UI_STATUS_LINE_H_
