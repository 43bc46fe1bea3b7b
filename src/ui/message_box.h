// The program's messages: modal boxes titled "Tavirn!". A message has the
// exclamation icon and a single OK button; a question has a button that
// goes ahead and a Cancel button, which is the default and answers Escape.

#ifndef TAVIRN_UI_MESSAGE_BOX_H_
#define TAVIRN_UI_MESSAGE_BOX_H_

class QString;
class QWidget;

namespace tavirn {

void ShowMessage(QWidget* parent, const QString& text);

// True only when the user chose `go_ahead`.
bool AskQuestion(QWidget* parent, const QString& text, const QString& go_ahead);

}  // namespace tavirn

#endif  // TAVIRN_UI_MESSAGE_BOX_H_
