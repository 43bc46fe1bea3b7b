// The program's one kind of message: a modal box titled "Tavirn!" with the
// exclamation icon and a single OK button.

#ifndef TAVIRN_UI_MESSAGE_BOX_H_
#define TAVIRN_UI_MESSAGE_BOX_H_

class QString;
class QWidget;

namespace tavirn {

void ShowMessage(QWidget* parent, const QString& text);

}  // namespace tavirn

#endif  // TAVIRN_UI_MESSAGE_BOX_H_
