// Screen readers meet the status line as a status bar, not as one more label,
// so they can tell the user what it says about the image.

#ifndef TAVIRN_UI_STATUS_ACCESSIBLE_H_
#define TAVIRN_UI_STATUS_ACCESSIBLE_H_

class QLabel;

namespace tavirn {

// Marks `label` as the window's status line for accessibility.
void MarkAsStatusLine(QLabel* label);

// Tells assistive technology that the status line's text changed.
void AnnounceStatusChange(QLabel* label);

}  // namespace tavirn

#endif  // TAVIRN_UI_STATUS_ACCESSIBLE_H_
