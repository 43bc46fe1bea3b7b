// File > Save as patch through the real dialogs: the patch makes what Save!
// would, the image is left alone, and the checks of Save! come first.

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

#include "modal_answerer.h"
#include "support/patch_apply.h"
#include "window_fixture.h"

namespace tavirn {

using test::Bytes;

// Drives the window through its actions, fields and buttons, and answers the modal dialogs through
// a ModalAnswerer, which has to exist before the action is triggered. The main case writes a
// patch, applies it to original_, then clicks Command1 and compares the result with the file that
// save leaves behind. The last case loads an image whose starters are not found and counts the
// dialogs that appear.
class WindowPatchTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { SetUpWindow(test::GoldImageBytes(test::kShippedStarters)); }
  void cleanup() { TearDownWindow(); }

  void only_a_loaded_image_can_be_patched() {
    QVERIFY(!Action("MenuFileSavePatch")->isEnabled());
    QVERIFY(window_->LoadFile(gold_));
    QVERIFY(Action("MenuFileSavePatch")->isEnabled());
  }

  void the_patch_makes_what_save_makes_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("suggested name") << ""
                                    << ""
                                    << "gold.bps";
    // The typed name has no extension, so the chosen type has to supply it: "starters" becomes
    // "starters.ips".
    QTest::newRow("IPS chosen") << "IPS patch (*.ips)"
                                << "starters"
                                << "starters.ips";
    QTest::newRow("BPS typed") << ""
                               << "mine.bps"
                               << "mine.bps";
  }
  void the_patch_makes_what_save_makes() {
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY(window_->LoadFile(gold_));
    Action("MenuFileUpdateLab")->setChecked(true);
    Field("Text3")->setText("FA");
    Field("Text4")->setText("70");

    QString suggested;
    QStringList messages;
    {
      // trigger() does not return while a dialog is open, so the answers are given from this
      // callback. The cast tells the file dialog from the message that follows it.
      test::ModalAnswerer answerer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
          QCOMPARE(dialog->directory().absolutePath(), QString::fromStdString(dir_->path()));
          auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
          suggested = name->text();
          if (!filter.isEmpty()) {
            // Chosen from the list of types with the keyboard, as a person might.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            // Stops at the last entry too, so a type missing from the list fails the comparison
            // below instead of looping for ever.
            while (types->currentText() != filter && types->currentIndex() + 1 < types->count()) {
              QTest::keyClick(types, Qt::Key_Down);
            }
            QCOMPARE(types->currentText(), filter);
          }
          // An empty column keeps the name as it stands now, after the type was chosen.
          test::TypeFileName(name, typed.isEmpty() ? name->text() : typed);
        } else {
          test::AnswerQuestion("")(modal);
        }
      });
      Action("MenuFileSavePatch")->trigger();
      messages = answerer.texts;
    }
    QCOMPARE(suggested, QString("gold.bps"));
    // Comparing the whole list also shows that no question or second message appeared.
    QCOMPARE(messages,
             QStringList(
                 {QString("Patch saved as \"%1\". \"gold.gbc\" was not changed.").arg(written)}));
    QCOMPARE(test::ReadFile(gold_.toStdString()), original_);
    QVERIFY(Status().contains("unsaved changes"));  // The image still holds the old values.

    Bytes patch = test::ReadFile(dir_->File(written.toStdString()));
    // The extension picks the format: "starters.ips" goes to ApplyIps, "gold.bps" and "mine.bps"
    // to ApplyBps. The base is original_, the image before the edits.
    std::optional<Bytes> applied = written.endsWith(".ips") ? test::ApplyIps(original_, patch)
                                                            : test::ApplyBps(original_, patch);
    test::ModalAnswerer saved;
    Click("Command1");
    QCOMPARE(
        saved.texts,
        QStringList({QString("Saved! %1 bytes written.")
                         .arg(test::ChangedOffsets(original_, test::ReadFile(gold_.toStdString()))
                                  .size())}));
    // Checked first, because an empty optional must not be dereferenced.
    QVERIFY(applied.has_value());
    QCOMPARE(*applied, test::ReadFile(gold_.toStdString()));
  }

  void the_checks_of_save_come_first() {
    Bytes plain = test::PatternBytes(test::kImageSize);
    test::SetStarters(plain, test::kShippedStarters);
    test::WriteFile(gold_.toStdString(), plain);
    QVERIFY(window_->LoadFile(gold_));
    // A bad text: its message, and no file dialog.
    Field("Text2")->setText("x");
    {
      test::ModalAnswerer answerer;
      Action("MenuFileSavePatch")->trigger();
      // The one modal is the message about the text; a file dialog or the starters question would
      // raise the count to 2.
      QCOMPARE(answerer.modal_count, 1);
      QVERIFY(answerer.texts[0].contains("Pokémon #1 level \"x\""));
    }
    // Starters not found: the question, and Cancel ends it there.
    Field("Text2")->setText("7");
    QStringList offered;
    test::ModalAnswerer answerer(test::AnswerQuestion("Cancel", &offered));
    Action("MenuFileSavePatch")->trigger();
    QCOMPARE(answerer.modal_count, 1);
    QVERIFY(answerer.texts[0].contains("Make a patch that writes the starter bytes there anyway?"));
    // No patch file lies beside the image: Cancel left the directory as it was.
    QCOMPARE(QDir(QString::fromStdString(dir_->path())).entryList(QDir::Files),
             QStringList({"gold.gbc"}));
  }
};

}  // namespace tavirn

QTEST_MAIN(tavirn::WindowPatchTest)
#include "window_patch_test.moc"
