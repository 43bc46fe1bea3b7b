// How the program names itself to the platform and to people.

#ifndef TAVIRN_UI_APP_INFO_H_
#define TAVIRN_UI_APP_INFO_H_

#include "cli/program_info.h"

class QWidget;

namespace tavirn {

inline constexpr char kMessageTitle[] = "Tavirn!";

// Sets the application name (which is also its display name), version,
// desktop entry and window icon.
void SetUpApplication();

// The icon shared by every window.
void ApplyWindowIcon(QWidget* window);

// A font small enough for the fixed-size controls: every caption and a
// three-character value fit their boxes.
void ApplyFormFont(QWidget* form);

}  // namespace tavirn

#endif  // TAVIRN_UI_APP_INFO_H_
