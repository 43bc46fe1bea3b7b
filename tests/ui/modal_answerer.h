// Answers the modal dialogs and message boxes a command opens, from inside
// their own event loops, so tests can drive the real widgets.

#ifndef TAVIRN_TESTS_UI_MODAL_ANSWERER_H_
#define TAVIRN_TESTS_UI_MODAL_ANSWERER_H_

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace tavirn::test {

class ModalAnswerer {
 public:
  // `answer` is called once for every modal widget that appears; the default
  // presses OK on message boxes after noting their text, title and icon, and
  // answers a question with Escape.
  explicit ModalAnswerer(std::function<void(QWidget*)> answer = {}) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }

  QStringList texts;   // Text of each message box, in order.
  QStringList titles;  // Title of each message box.
  QList<QMessageBox::Icon> icons;
  int modal_count = 0;  // Every modal widget answered, boxes included.

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || !modal->isVisible()) return;
    last_ = modal;
    ++modal_count;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      texts << box->text();
      titles << box->windowTitle();
      icons << box->icon();
      if (!answer_) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
          ok->click();
        } else {
          QTest::keyClick(box, Qt::Key_Escape);
        }
        return;
      }
    }
    if (answer_) answer_(modal);
  }

  std::function<void(QWidget*)> answer_;
  QTimer timer_;
  QPointer<QWidget> last_;
};

// An answer for ModalAnswerer: OK on message boxes, and on a question the
// button whose text is `choice`, or the Escape key when `choice` is empty.
// `offered` collects, for each question, its default and its Escape button.
inline std::function<void(QWidget*)> AnswerQuestion(const QString& choice,
                                                    QStringList* offered = nullptr) {
  return [choice, offered](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) return;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
      return;
    }
    if (offered != nullptr) {
      *offered << (box->defaultButton() ? box->defaultButton()->text() : QString())
               << (box->escapeButton() ? box->escapeButton()->text() : QString());
    }
    if (choice.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == choice) {
        button->click();
        return;
      }
    }
    QFAIL(qPrintable("no button " + choice));
  };
}

// Types `text` into a file dialog's name box as a person would, then presses
// the dialog's Open or Save button. Not Enter: the completion list that
// typing opens, at a moment that depends on when the folder has been read,
// would take the Enter and leave the dialog open.
inline void TypeFileName(QLineEdit* name, const QString& text) {
  // Typed over what the box holds, with the box focused as it is for a
  // person: otherwise the dialog writes the files it selects in its list as
  // the name matches (the one chosen last time among them) into the box.
  QApplication::setActiveWindow(name->window());
  name->setFocus();
  QTRY_VERIFY(name->hasFocus());
  name->selectAll();
  QTest::keyClicks(name, text);
  QCOMPARE(name->text(), text);
  if (QCompleter* completer = name->completer()) completer->popup()->hide();
  auto* buttons = name->window()->findChild<QDialogButtonBox*>("buttonBox");
  QVERIFY(buttons != nullptr);
  QPushButton* go = buttons->button(QDialogButtonBox::Open);
  if (go == nullptr) go = buttons->button(QDialogButtonBox::Save);
  QVERIFY(go != nullptr);
  go->click();
}

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_UI_MODAL_ANSWERER_H_
