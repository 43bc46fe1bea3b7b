// Other ways in: a file named at start and a file dropped on the window load
// exactly as File > Load does, failures included. And the option that also
// updates the lab's picture, cry and name.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "modal_answerer.h"
#include "support/lab_questions.h"
#include "support/lab_texts.h"
#include "window_fixture.h"

namespace tavirn {

using test::Bytes;

// Checks the ways into the window besides File > Load, and the option that keeps the lab in step
// with the starters. Each test gets a new window and a Gold image at gold_, whose first bytes stay
// in original_ for comparison. A typical test prepares a variant of that image on disk, loads it,
// edits fields or the option, presses Command1, then compares the status line, the message boxes
// gathered by a ModalAnswerer and the file's bytes. Expected files pass through WithChecksumMoved
// because a save also moves the checksum.
class WindowOpenAndLabTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { SetUpWindow(test::GoldImageBytes(test::kShippedStarters)); }
  void cleanup() { TearDownWindow(); }

  void ways_in_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("command line") << "command line";
    QTest::newRow("drop") << "drop";
  }
  // Runs once per row of ways_in_data, with init and cleanup around each run, so both ways start
  // from an empty window and must give the same results.
  void ways_in() {
    QFETCH(QString, way);
    auto open = [&](const QStringList& files) {
      if (way == "drop") {
        Drop(files.first());
      } else {
        window_->OpenAtStart(files);
      }
    };
    // A good file loads.
    {
      // This answerer lives only in the block, so it is gone before the second one below starts
      // gathering messages.
      test::ModalAnswerer answerer;
      open({gold_});
      // Lets the event loop run for 20 ms, so a message box opened with a delay would still be
      // counted.
      QTest::qWait(20);
      QCOMPARE(answerer.modal_count, 0);
    }
    QCOMPARE(Field("Text1")->text(), QString("9B"));
    QVERIFY(Status().startsWith("gold.gbc — Pokémon Gold (English)"));

    // A missing file gets the Load command's message and changes nothing.
    Field("Text1")->setText("A0");
    // Only the path is made here; no file is written under it. The check at the end makes sure the
    // failed load did not create one.
    QString missing = QString::fromStdString(dir_->File("missing.gbc"));
    test::ModalAnswerer answerer;
    open({missing});
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].contains(missing), qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains("No such file or directory"));
    QCOMPARE(answerer.titles, QStringList({"Tavirn!"}));
    QCOMPARE(Field("Text1")->text(), QString("A0"));
    QVERIFY(!QFile::exists(missing));
  }

  // Species 1, 2 and 3 in the other image would show in Text1 if the wrong file were loaded, so 9B
  // proves the first one won. The same path is given twice and still counts as 2: the note counts
  // the names given, not distinct files.
  void further_files_on_the_command_line_are_ignored_and_said_so() {
    QString other = QString::fromStdString(dir_->File("other.gbc"));
    test::WriteImage(other.toStdString(), {{{1, 1}, {2, 2}, {3, 3}}});
    window_->OpenAtStart({gold_, other, other});
    QCOMPARE(Field("Text1")->text(), QString("9B"));
    QCOMPARE(Status(),
             QString("gold.gbc — Pokémon Gold (English). Rival's team not found. The 2 other files "
                     "named at "
                     "start were ignored"));
  }

  // The data holds text but no URLs, so the drag must be refused on entering the window, and no
  // drop event is sent.
  void dropping_something_that_is_not_a_file_does_nothing() {
    QMimeData data;
    data.setText("9B");
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    QVERIFY(!enter.isAccepted());
  }

  void lab_option_is_off_at_start_and_follows_the_image() {
    QAction* option = Option();
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked());
    QVERIFY(!option->isEnabled());  // Nothing loaded yet.
    QVERIFY(window_->LoadFile(gold_));
    QVERIFY(option->isEnabled());
    QVERIFY(!option->isChecked());
    QVERIFY(option->toolTip().isEmpty() || !option->toolTip().contains("differently"));

    // One changed byte in slot 2's script is enough to make the option unavailable for the whole
    // image, while the image itself still loads.
    Bytes odd = original_;
    odd[0x180108 + 15] = 0x01;  // Slot 2's script plays a cry of no species.
    QString odd_path = QString::fromStdString(dir_->File("odd.gbc"));
    test::WriteFile(odd_path.toStdString(), odd);
    // Checked before the load on purpose: finding it unchecked afterwards shows that the load
    // cleared it.
    option->setChecked(true);
    QVERIFY(window_->LoadFile(odd_path));
    QVERIFY(!option->isEnabled());
    QVERIFY(!option->isChecked());
    QVERIFY2(option->toolTip().contains("lab scripts of this image were not found"),
             qPrintable(option->toolTip()));

    // A save of that image, once agreed to, writes the six starter bytes and
    // nothing of the scripts.
    Field("Text3")->setText("19");
    // Two boxes come up in this save: first a question, answered with Write Anyway, then the
    // result, which is why the result is looked for at index 1.
    test::ModalAnswerer answerer(test::AnswerQuestion("&Write Anyway"));
    Click("Command1");
    QCOMPARE(answerer.texts.size(), 2);
    QCOMPARE(answerer.texts[1], QString("Saved!"));
    // Starts from the odd image, so the altered cry byte must survive the save. The only other
    // difference is slot 2's species at 0x180138, from 9E to 19, plus the checksum.
    Bytes expected = odd;
    expected[0x180138] = 0x19;
    QCOMPARE(test::ReadFile(odd_path.toStdString()), test::WithChecksumMoved(odd, expected));
  }

  void lab_option_writes_fifteen_bytes_and_says_so() {
    QVERIFY(window_->LoadFile(gold_));
    Option()->setChecked(true);
    Field("Text1")->setText("19");
    Field("Text2")->setText("6");
    test::ModalAnswerer answerer;
    Click("Command1");
    // Builds the whole image anew with 19 at level 6 in slot 1 and the shipped starters in the
    // other two slots, so a lab byte left behind or a neighbour touched by mistake fails the
    // comparison.
    Bytes expected = test::GoldImageBytes({{{0x19, 6}, {0x9E, 5}, {0x98, 5}}});
    expected = test::WithChecksumMoved(original_, expected);
    QCOMPARE(test::ReadFile(gold_.toStdString()), expected);
    // The bytes that change: the species four times, the level, the checksum's.
    QCOMPARE(answerer.texts,
             QStringList({QString("Saved! %1 bytes written.")
                              .arg(test::ChangedOffsets(original_, expected).size())}));
  }

  // The save has to compare the file with what was loaded before it writes. The last check wants
  // the other program's bytes intact, so stopping after a partial write would fail too.
  void scripts_changed_after_load_stop_the_save() {
    QVERIFY(window_->LoadFile(gold_));
    Option()->setChecked(true);
    Bytes changed = original_;
    changed[0x1800C6 + 11] = 0x00;  // Another program rewrote the picture command.
    test::WriteFile(gold_.toStdString(), changed);
    Field("Text1")->setText("19");
    test::ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].contains("has changed since it was loaded"),
             qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains("Load the image again"));
    QCOMPARE(test::ReadFile(gold_.toStdString()), changed);
  }

  void disagreeing_lab_bytes_are_noted_after_load() {
    // Changes only the species handed over by slot 2. The lab's picture, cry and name still belong
    // to 9E, which gives the note its two numbers.
    Bytes six_byte_edit = original_;
    six_byte_edit[0x180138] = 0x19;
    test::WriteFile(gold_.toStdString(), six_byte_edit);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(Status(),
             QString("gold.gbc — Pokémon Gold (English). Rival's team not found. Slot 2: the lab "
                     "shows 9E but "
                     "hands over 19"));

    // A save that brings the lab in step clears the note; one that does not adds to it.
    Option()->setChecked(true);
    // Kept for both saves, so its texts hold the two results in order.
    test::ModalAnswerer answerer;
    Click("Command1");
    // Counted from the file on disk right after the first save; the second save changes the file
    // again and would spoil the number.
    const std::size_t lab_bytes =
        test::ChangedOffsets(six_byte_edit, test::ReadFile(gold_.toStdString())).size();
    QCOMPARE(Status(), QString("gold.gbc — Pokémon Gold (English). Rival's team not found"));
    Option()->setChecked(false);
    // With the option off only the species handed over becomes 1, and the lab goes on showing 98,
    // so slot 3 now disagrees.
    Field("Text5")->setText("1");
    Click("Command1");
    QCOMPARE(Status(),
             QString("gold.gbc — Pokémon Gold (English). Rival's team not found. Slot 3: the lab "
                     "shows 98 but "
                     "hands over 1"));
    QCOMPARE(answerer.texts,
             QStringList({QString("Saved! %1 bytes written.").arg(lab_bytes), "Saved!"}));
  }

  // Writes three variants to the same path and loads each in turn, so a tool tip left over from
  // the previous image would be caught. The last load must leave it empty.
  void each_balls_question_is_told_where_its_name_stands() {
    Bytes asking = original_;
    test::SetGoldLabTexts(asking);
    test::WriteFile(gold_.toStdString(), asking);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(window_->findChild<QLabel*>("SpeciesName1")->toolTip(),
             QString("The lab asks: ELM: You'll take CYNDAQUIL, the fire POKéMON?"));
    QCOMPARE(window_->findChild<QLabel*>("SpeciesName3")->toolTip(),
             QString("The lab asks: ELM: So, you like CHIKORITA, the grass POKéMON?"));
    // Where the image has no names Tavirn reads, it says it cannot change
    // the question.
    Bytes nameless = original_;
    test::SetEnglishQuestions(nameless);
    test::WriteFile(gold_.toStdString(), nameless);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(window_->findChild<QLabel*>("SpeciesName2")->toolTip(),
             QString("The lab asks: ELM: Do you want TOTODILE, the water POKéMON?\nTavirn will not "
                     "change the question at ball 2: it names no creature Tavirn finds."));
    // An image whose questions Tavirn cannot read tells none.
    test::WriteFile(gold_.toStdString(), original_);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(window_->findChild<QLabel*>("SpeciesName1")->toolTip(), QString());
  }

 private:
  // Plays both halves of a drop, since Qt delivers a drop only after the drag was accepted on
  // entering. The point lies over Text1 but is given in the window's coordinates, as the events go
  // to the window itself. They hold only a pointer to the data, which outlives them because
  // sendEvent returns after handling.
  void Drop(const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QPoint where = window_->findChild<QWidget*>("Text1")->mapTo(window_.get(), QPoint(2, 2));
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
  }
  QAction* Option() { return Action("MenuFileUpdateLab"); }
};

}  // namespace tavirn

// Creates the QApplication that widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(tavirn::WindowOpenAndLabTest)
#include "window_open_and_lab_test.moc"
