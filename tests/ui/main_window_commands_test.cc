// The commands through the real widgets: Load through the real file dialog,
// Save with good and bad texts, Cancel, Exit and About.

#include <fcntl.h>
#include <sys/stat.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "modal_answerer.h"
#include "window_fixture.h"

namespace tavirn {

using test::Bytes;
using test::ModalAnswerer;
using test::ReadFile;

namespace {

// Answers the open-file dialog with `path`, or cancels it when `path` is empty.
std::function<void(QWidget*)> ChooseFile(const QString& path) {
  // The handler keeps its own copy of the path, as it runs later, while the dialog is open. A
  // failed check in it leaves only the handler; the test is marked failed but goes on.
  return [path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    if (path.isEmpty()) {
      dialog->reject();
    } else {
      // Go to the file's folder, type its name and open it, as a person would.
      QFileInfo file(path);
      dialog->setDirectory(file.absolutePath());
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name != nullptr);
      test::TypeFileName(name, file.fileName());
      if (dialog->isVisible()) {  // Fail rather than wait for ever.
        // Rejected before QFAIL, which returns at once and would leave the dialog open.
        dialog->reject();
        QFAIL("the dialog did not take the file's name");
      }
    }
  };
}

}  // namespace

class MainWindowCommandsTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    SetUpWindow(test::GoldImageBytes(test::kShippedStarters));
    // The clicks sent through the window system need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { TearDownWindow(); }

  void load_through_the_file_dialog_fills_the_fields() {
    // The dialog is made on the first Load, not with the window.
    QVERIFY(window_->findChild<QFileDialog*>() == nullptr);
    LoadThroughDialog(gold_);
    // Species are shown in hexadecimal and levels in decimal, in turn for each slot.
    QCOMPARE(Texts(), QStringList({"9B", "5", "9E", "5", "98", "5"}));
    QCOMPARE(ReadFile(gold_.toStdString()), original_);
  }

  void one_file_dialog_serves_every_load() {
    LoadThroughDialog(gold_);
    QFileDialog* first = window_->findChild<QFileDialog*>("CommonDialog1");
    QVERIFY(first != nullptr);
    QCOMPARE(first->fileMode(), QFileDialog::ExistingFile);
    QVERIFY(first->nameFilters() == QStringList({"All Files (*)"}) ||
            first->nameFilters().isEmpty());
    LoadThroughDialog(gold_);
    // The count would show a second dialog even if the first were still found by its name.
    QCOMPARE(window_->findChildren<QFileDialog*>().size(), 1);
    QCOMPARE(window_->findChild<QFileDialog*>("CommonDialog1"), first);
  }

  void save_with_good_texts_writes_the_bytes_and_says_saved() {
    LoadThroughDialog(gold_);
    // Read as hexadecimal, while the level "50" below is decimal, so the bytes expected are 0xA0
    // and 50, not 0x50.
    Field("Text1")->setText("A0");
    Field("Text2")->setText("50");
    ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts, QStringList({"Saved!"}));
    QCOMPARE(answerer.titles, QStringList({"Tavirn!"}));
    QCOMPARE(answerer.icons, QList<QMessageBox::Icon>({QMessageBox::Warning}));
    Bytes expected = original_;
    expected[0x1800F6] = 0xA0;
    expected[0x1800F7] = 50;
    // The whole file is compared, so only these two bytes and the checksum may differ.
    QCOMPARE(ReadFile(gold_.toStdString()), test::WithChecksumMoved(original_, expected));
  }

  void a_file_changed_elsewhere_since_the_load_keeps_its_checksum_right() {
    // Another program changes a byte no save relies on, and sets the
    // checksum right for it, between the load and the save: the checksum
    // the save writes is right for the file, not for what the load read.
    LoadThroughDialog(gold_);
    Bytes changed = original_;
    changed[0x1000] ^= 0x5A;
    test::SetChecksum(changed);
    test::WriteFile(gold_.toStdString(), changed);
    Field("Text1")->setText("A0");
    ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts, QStringList({"Saved!"}));
    const Bytes saved = ReadFile(gold_.toStdString());
    QCOMPARE(saved[0x1800F6], 0xA0);
    QCOMPARE(saved[0x1000], changed[0x1000]);
    QCOMPARE(test::StoredChecksum(saved), test::GlobalChecksum(saved));
  }

  void save_with_bad_texts_names_them_writes_nothing_and_focuses_the_first() {
    LoadThroughDialog(gold_);
    Field("Text3")->setText("zzz");
    Field("Text6")->setText("300");
    Field("Text1")->setFocus();
    ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].contains("Pokémon #2 species: no species is called \"zzz\""),
             qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains("Pokémon #3 level \"300\""));
    QVERIFY(!answerer.texts[0].contains("Saved!"));
    QCOMPARE(answerer.titles, QStringList({"Tavirn!"}));
    QCOMPARE(ReadFile(gold_.toStdString()), original_);
    QCOMPARE(window_->focusWidget(), Field("Text3"));
  }

  void the_window_takes_every_form_the_page_and_the_command_line_take() {
    // One reading of a species field everywhere: numbers in any case and
    // form, and names in the image's language or in English.
    LoadThroughDialog(gold_);
    Field("Text1")->setText("pikachu");
    Field("Text3")->setText(" 0x9e ");
    Field("Text5")->setText("$fa");
    ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts, QStringList({"Saved!"}));
    const Bytes saved = ReadFile(gold_.toStdString());
    const std::uint8_t expected[] = {0x19, 0x9E, 0xFA};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      QCOMPARE(saved[test::kGoldSilverScripts[i] + test::kGiveSpecies], expected[i]);
    }
  }

  void save_before_any_load_does_nothing() {
    // A good species, so only the lack of a load can keep the save from acting.
    Field("Text1")->setText("9B");
    ModalAnswerer answerer;
    Click("Command1");
    // Gives a message that comes late the time to show up and be counted.
    QTest::qWait(30);
    QCOMPARE(answerer.modal_count, 0);
    QCOMPARE(ReadFile(gold_.toStdString()), original_);
  }

  void cancelling_the_dialog_keeps_the_edits_and_the_file() {
    LoadThroughDialog(gold_);
    Field("Text1")->setText("A0");
    {
      // The empty path makes the handler cancel. The block ends this answerer before the next one
      // is made for the save.
      ModalAnswerer answerer(ChooseFile(QString()));
      Action("MenuFileLoad")->trigger();
      QCOMPARE(answerer.modal_count, 1);
    }
    QCOMPARE(Field("Text1")->text(), QString("A0"));
    ModalAnswerer answerer;
    Click("Command1");
    // The save still works after the cancelled dialog, so the image loaded before it is still in
    // place.
    QCOMPARE(answerer.texts, QStringList({"Saved!"}));
    QCOMPARE(ReadFile(gold_.toStdString())[0x1800F6], 0xA0);
  }

  void a_failed_load_changes_nothing() {
    LoadThroughDialog(gold_);
    Field("Text1")->setText("A0");
    QString short_file = QString::fromStdString(dir_->File("short.gbc"));
    // 100 bytes end before the header's checksum at 0x14E, so this cannot be a whole image.
    test::WriteFile(short_file.toStdString(), Bytes(100, 0));
    {
      ModalAnswerer answerer;
      // Loads directly, without the file dialog, so the one message counted is the refusal.
      QVERIFY(!window_->LoadFile(short_file));
      QCOMPARE(answerer.texts.size(), 1);
      QVERIFY2(answerer.texts[0].contains(short_file), qPrintable(answerer.texts[0]));
      QCOMPARE(answerer.titles, QStringList({"Tavirn!"}));
    }
    QCOMPARE(Field("Text1")->text(), QString("A0"));
    // The image loaded before is still the one a save writes to.
    ModalAnswerer saved;
    Click("Command1");
    QCOMPARE(saved.texts, QStringList({"Saved!"}));
    QCOMPARE(ReadFile(gold_.toStdString())[0x1800F6], 0xA0);
    QCOMPARE(ReadFile(short_file.toStdString()), Bytes(100, 0));
  }

  void after_a_second_load_the_save_writes_the_second_file() {
    QString silver = QString::fromStdString(dir_->File("silver.gbc"));
    Bytes second = test::WriteImage(silver.toStdString(), {{{1, 2}, {3, 4}, {5, 6}}});
    LoadThroughDialog(gold_);
    LoadThroughDialog(silver);
    QCOMPARE(Texts(), QStringList({"1", "2", "3", "4", "5", "6"}));
    Field("Text5")->setText("FD");
    ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts, QStringList({"Saved!"}));
    Bytes expected = second;
    expected[0x180174] = 0xFD;
    QCOMPARE(ReadFile(silver.toStdString()), test::WithChecksumMoved(second, expected));
    QCOMPARE(ReadFile(gold_.toStdString()), original_);
  }

  void a_save_with_nothing_to_change_says_so_and_writes_nothing() {
    LoadThroughDialog(gold_);
    // A time long past, so that any write would show.
    const struct timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, gold_.toStdString().c_str(), old_times, 0), 0);
    ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts,
             QStringList({"\"gold.gbc\" already holds these values, so nothing was written."}));
    QCOMPARE(ReadFile(gold_.toStdString()), original_);
    struct stat info {};
    QCOMPARE(::stat(gold_.toStdString().c_str(), &info), 0);
    // Writing the same bytes again would pass the comparison above but would move this time.
    QCOMPARE(info.st_mtim.tv_sec, 1000000000);
  }

  void cancel_button_does_nothing() {
    LoadThroughDialog(gold_);
    // An edit not yet saved, which the button must neither undo nor write.
    Field("Text2")->setText("77");
    ModalAnswerer answerer;
    Click("Command2");
    QTest::qWait(30);
    QCOMPARE(answerer.modal_count, 0);
    QCOMPARE(Field("Text2")->text(), QString("77"));
    QCOMPARE(ReadFile(gold_.toStdString()), original_);
  }

  // Qt Test finds this by its name, the test's with "_data" added, and runs the test once for each
  // row.
  void exit_ends_without_asking_or_writing_data() {
    QTest::addColumn<bool>("from_menu");
    QTest::newRow("button") << false;
    QTest::newRow("menu") << true;
  }
  void exit_ends_without_asking_or_writing() {
    QFETCH(bool, from_menu);
    LoadThroughDialog(gold_);
    // Leaves an unsaved edit, the case in which a question before closing could be expected.
    Field("Text1")->setText("A0");
    ModalAnswerer answerer;
    if (from_menu) {
      Action("MenuFileExit")->trigger();
    } else {
      Click("Command3");
    }
    QVERIFY(!window_->isVisible());
    QCOMPARE(answerer.modal_count, 0);
    QCOMPARE(ReadFile(gold_.toStdString()), original_);
  }

  void about_is_modal_and_fresh_each_time() {
    QString first_note;
    QList<bool> modal_to_the_application;
    QList<bool> main_window_still_open;
    // Runs once for each of the two dialogs and only gathers what it sees; the checks come after
    // both have closed.
    ModalAnswerer answerer([&](QWidget* modal) {
      modal_to_the_application << (modal->objectName() == "frmabout" && modal->isModal() &&
                                   modal->windowModality() == Qt::ApplicationModal &&
                                   QApplication::activeModalWidget() == modal);
      // A click on Exit, delivered to the main window as the window system
      // delivers a person's click, must not reach it while the dialog is open.
      main_window_still_open << ClickThroughWindowSystem("Command3");
      auto* note = modal->findChild<QPlainTextEdit*>("Text1");
      // The first dialog's text is remembered and then typed over. The second must show the
      // remembered text again, or the mark "kept: " is put before what it shows, which fails the
      // check at the end.
      if (first_note.isEmpty()) {
        first_note = note->toPlainText();
        note->setPlainText("typed over");
      } else if (note->toPlainText() != first_note) {
        first_note = "kept: " + note->toPlainText();
      }
      // Closes the dialog by its own button, without which the trigger would not return.
      modal->findChild<QPushButton*>("Command1")->click();
    });
    Action("MenuAbout")->trigger();
    Action("MenuAbout")->trigger();
    QCOMPARE(answerer.modal_count, 2);
    QCOMPARE(modal_to_the_application, QList<bool>({true, true}));
    QCOMPARE(main_window_still_open, QList<bool>({true, true}));
    // With an empty first note, the second dialog would take the first branch too and nothing
    // would be compared.
    QVERIFY(!first_note.isEmpty());
    QVERIFY2(!first_note.startsWith("kept: "), qPrintable(first_note));
    QVERIFY2(window_->findChild<QWidget*>("frmabout") == nullptr, "dialog discarded");
  }

  void a_click_through_the_window_system_reaches_the_main_window_without_the_dialog() {
    // The check above means something only if such a click does reach an
    // unblocked window.
    QVERIFY(!ClickThroughWindowSystem("Command3"));
  }

 private:
  // Clicks the button `name` at its place in the main window, through the
  // window system's queue rather than straight to the widget, so that the
  // modality of other windows applies. True when the main window is still
  // shown afterwards.
  bool ClickThroughWindowSystem(const char* name) {
    auto* button = window_->findChild<QPushButton*>(name);
    // The click goes to the window and not to the button, so the button's centre is turned into
    // the window's coordinates.
    const QPoint at = button->mapTo(window_.get(), button->rect().center());
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
    return window_->isVisible();
  }

  void LoadThroughDialog(const QString& path) {
    ModalAnswerer answerer(ChooseFile(path));
    // Returns only when the dialog has closed, so the count can be checked at once. If that check
    // fails, only this helper returns and the test goes on, marked as failed.
    Action("MenuFileLoad")->trigger();
    QCOMPARE(answerer.modal_count, 1);
  }
};

}  // namespace tavirn

// Makes the main function, with the application object the widgets need. The class is declared in
// a source file, so moc's output has to be included after it.
QTEST_MAIN(tavirn::MainWindowCommandsTest)
#include "main_window_commands_test.moc"
