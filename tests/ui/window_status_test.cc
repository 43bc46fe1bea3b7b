// What the window tells about the image: the species name under each slot
// and the status line after a load, an edit and a save.

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <tuple>

#include "game/facts/engine.h"
#include "modal_answerer.h"
#include "ui/status_line.h"
#include "window_fixture.h"

namespace tavirn {

// Checks what the window tells about the image and the typed values. The notes under the species
// and item fields are tested by typing into a live window, and their widths are measured against
// their labels. The status line is tested twice: as plain text, by handing StatusLineText made-up
// facts, and in the window, through a load, edits, saves and a text long enough to make it grow.
// Tests that need an image load gold_, which is written anew for each test; the notes are tested
// with nothing loaded.
class WindowStatusTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { SetUpWindow(test::GoldImageBytes(test::kShippedStarters)); }
  void cleanup() { TearDownWindow(); }

  // The problem column marks text that cannot be read as a species number or name. FC is a number
  // within 1 to FF, so it is told to be no species without being marked, while 0 lies outside the
  // range and is marked.
  void species_name_follows_the_typing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("problem");
    QTest::newRow("name") << "9B"
                          << "Cyndaquil" << false;
    QTest::newRow("egg") << "FD"
                         << "Egg" << false;
    QTest::newRow("no species") << "FC"
                                << "not a species" << false;
    QTest::newRow("lower case") << "9b"
                                << "Cyndaquil" << false;
    QTest::newRow("by name") << "totodile"
                             << "Totodile" << false;
    QTest::newRow("zero") << "0"
                          << "1 to FF, or a name" << true;
    QTest::newRow("no name") << "zzz"
                             << "1 to FF, or a name" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
  }
  // Uses real key presses, so the note must keep up with each character and end right for the
  // whole text. All three slots go through the same row.
  void species_name_follows_the_typing() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, problem);
    const char* fields[] = {"Text1", "Text3", "Text5"};
    const char* names[] = {"SpeciesName1", "SpeciesName2", "SpeciesName3"};
    for (int i = 0; i < 3; ++i) {
      auto* field = window_->findChild<QLineEdit*>(fields[i]);
      auto* name = window_->findChild<QLabel*>(names[i]);
      field->setText("1");  // Start from something else so the change shows.
      field->clear();
      QTest::keyClicks(field, typed);
      QCOMPARE(name->text(), shown);
      QCOMPARE(name->property("problem").toBool(), problem);
      // The colour must be there exactly when the note is a problem, so a field corrected later
      // does not keep it.
      QCOMPARE(name->styleSheet().contains("color"), problem);
      // Measures the text in the label's own font, because a note wider than its label would be
      // cut off.
      QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
    }
  }

  void longest_species_name_fits() {
    auto* field = window_->findChild<QLineEdit*>("Text1");
    auto* name = window_->findChild<QLabel*>("SpeciesName1");
    for (const char* text : {"1F", "20", "53", "7A", "B3", "FA"}) {
      field->setText(text);
      QVERIFY2(name->fontMetrics().horizontalAdvance(name->text()) <= name->width(),
               qPrintable(name->text()));
    }
  }

  void every_item_note_fits() {
    // Every number's note, the longest names and "…: a key item" among them.
    auto* field = window_->findChild<QLineEdit*>("Text9");
    auto* name = window_->findChild<QLabel*>("ItemName3");
    // Goes through all 256 values of the byte, 0 included, so numbers that are no item are
    // measured as well.
    for (int item = 0; item <= 0xFF; ++item) {
      // Gives upper case hexadecimal without a leading zero, so 7 is typed as 7 and 173 as AD.
      field->setText(QString::number(item, 16).toUpper());
      QVERIFY2(name->fontMetrics().horizontalAdvance(name->text()) <= name->width(),
               qPrintable(name->text()));
    }
  }

  // Differs from the species in two ways: 0 is a proper value, meaning nothing is held, and a
  // number that is no item is marked as a problem. Key items and HMs are named but marked too.
  void item_name_follows_the_typing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("problem");
    QTest::newRow("number") << "AD"
                            << "Berry" << false;
    QTest::newRow("name") << "leftovers"
                          << "Leftovers" << false;
    QTest::newRow("nothing") << "0"
                             << "holds nothing" << false;
    QTest::newRow("a TM") << "tm01"
                          << "TM01" << false;
    QTest::newRow("a key item") << "7"
                                << "Bicycle: a key item" << true;
    QTest::newRow("an HM") << "F3"
                           << "HM01: an HM" << true;
    QTest::newRow("no item") << "6"
                             << "not an item" << true;
    QTest::newRow("no such name") << "zzz"
                                  << "0 to FF, or a name" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
  }
  void item_name_follows_the_typing() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, problem);
    const char* fields[] = {"Text7", "Text8", "Text9"};
    const char* names[] = {"ItemName1", "ItemName2", "ItemName3"};
    for (int i = 0; i < 3; ++i) {
      auto* field = window_->findChild<QLineEdit*>(fields[i]);
      auto* name = window_->findChild<QLabel*>(names[i]);
      // Gives the field a value first, so that clearing it is a real change and the row with
      // nothing typed tests that the note goes away.
      field->setText("1");
      field->clear();
      QTest::keyClicks(field, typed);
      QCOMPARE(name->text(), shown);
      QCOMPARE(name->property("problem").toBool(), problem);
      QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
    }
  }

  void a_suggestion_puts_its_number_in_the_field() {
    // Typing part of a name offers it; taking it puts the number there.
    QVERIFY(window_->LoadFile(gold_));
    auto* species = window_->findChild<QLineEdit*>("Text1");
    auto* item = window_->findChild<QLineEdit*>("Text7");
    // Each entry is a field, the start of a name and the number expected. Typing totod, for
    // instance, must leave a single suggestion that stands for 9E.
    for (auto [field, typed, number] :
         {std::tuple{species, "totod", "9E"}, std::tuple{item, "leftov", "92"}}) {
      field->clear();
      QTest::keyClicks(field, typed);
      QCompleter* completer = field->completer();
      QVERIFY(completer != nullptr);
      QCOMPARE(completer->completionCount(), 1);
      completer->setCurrentRow(0);
      // Asks the completer for the text it would put in the field for this row. That must be the
      // number, although the match was made on the name.
      QCOMPARE(completer->pathFromIndex(completer->currentIndex()), QString(number));
    }
  }

  // The rows vary one fact at a time where they can. The file name, the script addresses and the
  // rival's addresses are the same for each row and are set in status_line_text.
  void status_line_text_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("found_by");
    QTest::addColumn<int>("rival");  // 0 not found, 1 found, 2 found by searching.
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("ignored");
    QTest::addColumn<QString>("expected");
    const int known = static_cast<int>(FoundBy::kKnownPlace);
    const int search = static_cast<int>(FoundBy::kSearch);
    const int not_found = static_cast<int>(FoundBy::kNotFound);
    QTest::newRow("gold") << "POKEMON_GLD"
                          << "AAUE" << known << 1 << false << 0
                          << "gold.gbc — Pokémon Gold (English). Rival's team found";
    QTest::newRow("silver, edited")
        << "POKEMON_SLV"
        << "AAXE" << known << 1 << true << 0
        << "gold.gbc — Pokémon Silver (English) — unsaved changes. Rival's team found";
    // Found by searching is the case in which addresses are shown, for the starters and for the
    // rival alike. The rows with known places have the same addresses in their facts and must
    // leave them out.
    QTest::newRow("crystal, searched")
        << "PM_CRYSTAL"
        << "BYTF" << search << 2 << false << 0
        << "gold.gbc — Pokémon Crystal (French). Starters found by searching, at 0x1A0000, "
           "0x1A0100 and 0x1A0200. Rival's team found by searching, its trainer table at "
           "0x140011 and its evolutions at 0x1C5555";
    QTest::newRow("no rival") << "POKEMON_GLD"
                              << "AAUE" << known << 0 << false << 0
                              << "gold.gbc — Pokémon Gold (English). Rival's team not found";
    // With the starters not found, the text warns about saving and says nothing of the rival.
    QTest::newRow("not found")
        << "POKEMON_GLD"
        << "AAUE" << not_found << 0 << false << 0
        << "gold.gbc — Pokémon Gold (English). The starters of this image were not found, so a "
           "save may overwrite something else";
    // This row and the next both have an empty code. What sets them apart is that here no starters
    // were found, so the image is called another game, while the next is taken for a changed Gold
    // or Silver.
    QTest::newRow("another game")
        << "TETRIS"
        << "" << not_found << 0 << false << 0
        << "gold.gbc — not a Gold, Silver or Crystal image (header \"TETRIS\"). Tavirn cannot "
           "find the starters in this image, so it cannot change it";
    QTest::newRow("a renamed hack")
        << "MY HACK"
        << "" << search << 0 << false << 0
        << "gold.gbc — a Gold- or Silver-based image \"MY HACK\". Starters found by searching, "
           "at 0x1A0000, 0x1A0100 and 0x1A0200. Rival's team not found";
    QTest::newRow("more files named") << "POKEMON_GLD"
                                      << "AAUE" << known << 1 << false << 2
                                      << "gold.gbc — Pokémon Gold (English). Rival's team found. "
                                         "The 2 other files named at start were ignored";
  }
  void status_line_text() {
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(int, found_by);
    QFETCH(int, rival);
    QFETCH(bool, unsaved);
    QFETCH(int, ignored);
    QFETCH(QString, expected);
    StatusFacts facts;
    facts.file_name = "gold.gbc";
    facts.header = {title.toStdString(), code.toStdString(), 0};
    facts.places.found_by = static_cast<FoundBy>(found_by);
    // Addresses are filled in only when the starters were found; otherwise the scripts keep their
    // default value.
    if (facts.places.found()) facts.places.scripts = {0x1A0000, 0x1A0100, 0x1A0200};
    // The bytes can be the starters where the English Gold places hold them.
    facts.places.blind_writable = !facts.places.found() && title == "POKEMON_GLD";
    // Unpacks the column: 0 gives neither flag, 1 gives found alone, and 2 gives both found and
    // searched.
    facts.places.rival.found = rival != 0;
    facts.places.rival.searched = rival == 2;
    // Set even when the rival was not found or not searched for, so the rows also show that the
    // text goes by the flags and not by the addresses.
    facts.places.rival.trainer_classes = 0x140011;
    facts.places.rival.evolutions = 0x1C5555;
    facts.unsaved = unsaved;
    facts.ignored_files = ignored;
    QCOMPARE(StatusLineText(facts), expected);
  }

  // Follows the unsaved mark through a whole session. It depends on comparing the fields with the
  // file, not on whether a field was touched: 5 to 50 sets it, and back to 5 clears it.
  void status_line_after_load_edit_and_save() {
    auto* status = window_->findChild<QLabel*>("StatusLine");
    QCOMPARE(status->text(), QString("Choose File > Load to open a Gold, Silver or Crystal image"));
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(status->text(), QString("gold.gbc — Pokémon Gold (English). Rival's team not found"));

    auto* level = window_->findChild<QLineEdit*>("Text2");
    level->setText("50");
    QCOMPARE(
        status->text(),
        QString("gold.gbc — Pokémon Gold (English) — unsaved changes. Rival's team not found"));
    level->setText("5");  // Back to what the file holds: nothing to save.
    QCOMPARE(status->text(), QString("gold.gbc — Pokémon Gold (English). Rival's team not found"));

    level->setText("50");
    // Stays alive until the end of the test, so it also answers whatever box the refused save
    // below may open.
    test::ModalAnswerer answerer;
    QTest::mouseClick(window_->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // The mark is gone although the level still reads 50, so the saved values have become the ones
    // that later edits are compared with.
    QCOMPARE(answerer.texts, QStringList({"Saved!"}));
    // A save with edits the file refused keeps them unsaved.
    QCOMPARE(status->text(), QString("gold.gbc — Pokémon Gold (English). Rival's team not found"));
    // 500 is more than a single byte can hold. The save must not go through, and the mark has to
    // stay so the user knows the edit is not in the file.
    level->setText("500");
    QTest::mouseClick(window_->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(
        status->text(),
        QString("gold.gbc — Pokémon Gold (English) — unsaved changes. Rival's team not found"));
  }

  void status_line_fits_its_longest_text() {
    // Scripts found by searching, lab bytes that disagree in every slot and a
    // long name: the status line grows to hold it all, below the unchanged form.
    test::Bytes bytes = test::PatternBytes(test::kImageSize);
    // The last argument gives the version that the status line shows as 1.1.
    test::SetHeader(bytes, "PM_CRYSTAL", "BYTE", 1);
    for (std::uint64_t script :
         test::PutLab(bytes, Engine::kCrystal, 0x1A0000, test::kShippedStarters)) {
      // Only the species handed over is set to 1 in each script. The lab still shows the shipped
      // starters, so all three slots add a note to the status line.
      bytes[script + test::kGiveSpecies] = 1;
    }
    QString path = QString::fromStdString(dir_->File("a rather long file name for an image.gbc"));
    test::WriteFile(path.toStdString(), bytes);
    QVERIFY(window_->LoadFile(path));
    // Any difference from the file will do here; it adds the words about unsaved changes and makes
    // the text longer still.
    window_->findChild<QLineEdit*>("Text2")->setText("6");

    auto* status = window_->findChild<QLabel*>("StatusLine");
    // Checks that the text really has all its long parts, since the size checks below would prove
    // little with a shorter one.
    QVERIFY(status->text().endsWith("Slot 3: the lab shows 98 but hands over 1"));
    QVERIFY(status->text().contains("Pokémon Crystal 1.1 (English)"));
    QVERIFY(status->text().contains("found by searching"));
    QVERIFY(status->text().contains("unsaved changes"));
    int margin = status->margin();
    // The label's margin is not part of its contents rectangle's inset, so it is taken off by hand
    // to get the area the text is drawn in.
    QRect room = status->contentsRect().adjusted(margin, margin, -margin, -margin);
    // Wraps the text at the real width. The height of 1000 is only a generous limit, so the result
    // is the height the text needs.
    QRect needed = status->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1000),
                                                      Qt::TextWordWrap, status->text());
    QVERIFY2(needed.height() <= room.height(), qPrintable(status->text()));
    // The grown status line sits below the form, inside the window, at once.
    auto* client = window_->findChild<QWidget*>("Client");
    // The form must keep its size of 385 by 264 and the status line must start right below it, at
    // 264. The growth therefore has to come from a taller window, not from squeezing the fields.
    QCOMPARE(client->geometry(), QRect(0, 0, 385, 264));
    QCOMPARE(status->y(), 264);
    QVERIFY(status->mapTo(window_.get(), QPoint(0, status->height())).y() <= window_->height());
    // The menu bar takes its share of the window too, so the height must cover the menu bar, the
    // form and the grown status line together. No events are processed in between, so the new size
    // must be set during the load and the edit.
    QVERIFY(window_->height() >= window_->menuBar()->height() + 264 + status->height());
  }
};

}  // namespace tavirn

// Supplies main with a QApplication and runs each private slot, pairing it with the slot of the
// same name ending in _data where there is one.
QTEST_MAIN(tavirn::WindowStatusTest)
#include "window_status_test.moc"
