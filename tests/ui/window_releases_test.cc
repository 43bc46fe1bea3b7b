// Images of every release through the window: Crystal at its own places,
// scripts found by searching, and an image whose starters were not found,
// which is written only after the user agrees.

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "game/facts/tables.h"
#include "modal_answerer.h"
#include "support/lab_listing.h"
#include "support/name_image.h"
#include "support/polished_image.h"
#include "support/polished_rival_image.h"
#include "window_fixture.h"

namespace tavirn {

using test::Bytes;

// Builds images in memory, writes them over gold_, loads them and checks the texts and status
// shown, the messages of a save and the bytes of the file afterwards. The expected bytes come from
// a copy of the input with single offsets changed, so a stray write elsewhere in the file fails
// the comparison. How a save behaves depends on what the load found: it goes straight ahead, asks
// first or is refused. A ModalAnswerer must be alive before Command1 is clicked, as the click
// brings up at least one dialog.
class WindowReleasesTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { SetUpWindow(test::CrystalImageBytes(test::kShippedStarters)); }
  void cleanup() { TearDownWindow(); }

  void crystal_is_named_shown_and_saved_at_its_own_places() {
    // original_ itself is changed, so it stays the record of what the file held before the save.
    test::SetHeader(original_, "PM_CRYSTAL", "BYTE", 1);
    test::WriteFile(gold_.toStdString(), original_);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(Texts(), QStringList({"9B", "5", "9E", "5", "98", "5"}));
    QCOMPARE(Status(), QString("gold.gbc — Pokémon Crystal 1.1 (English). Rival's team not found"));
    QVERIFY(Action("MenuFileUpdateLab")->isEnabled());

    Field("Text1")->setText("FA");
    // Levels are decimal and species hexadecimal: "40" is written as 40, "FA" as 0xFA.
    Field("Text2")->setText("40");
    test::ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts, QStringList({"Saved!"}));
    // With the lab option left off, two bytes of the first script change; its picture, cry and
    // name bytes keep the old species.
    Bytes expected = original_;
    expected[test::kCrystalScripts[0] + test::kGiveSpecies] = 0xFA;
    expected[test::kCrystalScripts[0] + test::kGiveLevel] = 40;
    QCOMPARE(test::ReadFile(gold_.toStdString()), test::WithChecksumMoved(original_, expected));
  }

  void scripts_found_by_searching_are_shown_with_their_places() {
    Bytes moved = test::PatternBytes(test::kImageSize);
    test::SetHeader(moved, "POKEMON_GLD", "AAUF");
    // One call places all three scripts. The status line below puts the second 0x42 and the third
    // 0x7E bytes after the first.
    test::PutLab(moved, Engine::kGoldSilver, 0x1A0000, test::kShippedStarters);
    test::WriteFile(gold_.toStdString(), moved);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(Status(), QString("gold.gbc — Pokémon Gold (French). Starters found by searching, at "
                               "0x1A0000, 0x1A0042 and 0x1A007E. Rival's team not found"));
    Action("MenuFileUpdateLab")->setChecked(true);
    Field("Text5")->setText("1");
    test::ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(
        answerer.texts,
        QStringList(
            {QString("Saved! %1 bytes written.")
                 .arg(test::ChangedOffsets(moved, test::ReadFile(gold_.toStdString())).size())}));
    Bytes expected = moved;
    // With the lab option on, a new species goes to four places in the ball's script. Slot 3
    // starts at 0x1A0000 + 0x7E = 0x1A007E, and its level stays as it was.
    for (std::size_t at :
         {test::kPictureSpecies, test::kCrySpecies, test::kNameSpecies, test::kGiveSpecies}) {
      expected[0x1A0000 + test::kBallsFromFirst[2] + at] = 0x01;
    }
    QCOMPARE(test::ReadFile(gold_.toStdString()), test::WithChecksumMoved(moved, expected));
  }

  // answer is the button's text with its mnemonic mark, or empty for Escape; written says whether
  // the file should change.
  void not_found_asks_before_writing_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("escape") << "" << false;
    QTest::newRow("write anyway") << "&Write Anyway" << true;
  }
  void not_found_asks_before_writing() {
    QFETCH(QString, answer);
    QFETCH(bool, written);
    Bytes plain = test::PatternBytes(test::kImageSize);
    test::SetHeader(plain, "PM_CRYSTAL", "BYTE");
    // Puts the starter values in place without scripts around them, so the fields fill although
    // the starters count as not found.
    test::SetStarters(plain, test::kShippedStarters);
    test::WriteFile(gold_.toStdString(), plain);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(Texts(), QStringList({"9B", "5", "9E", "5", "98", "5"}));
    QVERIFY(
        Status().contains("The starters of this image were not found, so a save may "
                          "overwrite something else"));
    // Without scripts there are no lab bytes for the option to update.
    QVERIFY(!Action("MenuFileUpdateLab")->isEnabled());

    Field("Text1")->setText("A0");
    QStringList offered;
    test::ModalAnswerer answerer(test::AnswerQuestion(answer, &offered));
    Click("Command1");
    QCOMPARE(answerer.titles.first(), QString("Tavirn!"));
    QVERIFY2(answerer.texts.first().contains("did not find the starters in \"gold.gbc\""),
             qPrintable(answerer.texts.first()));
    QCOMPARE(offered, QStringList({"Cancel", "Cancel"}));  // The default, and Escape.
    Bytes expected = plain;
    // Without scripts a new species is a single byte at a fixed place. For the two refusals
    // expected stays equal to plain, so the next check covers them too.
    if (written) expected[0x1800F6] = 0xA0;
    QCOMPARE(test::ReadFile(gold_.toStdString()), test::WithChecksumMoved(plain, expected));
    // The question and "Saved!" when written, the question alone otherwise.
    QCOMPARE(answerer.texts.size(), written ? 2 : 1);
    if (written) QCOMPARE(answerer.texts[1], QString("Saved!"));
    // After a refusal A0 is still in the field but not in the file.
    QCOMPARE(Status().contains("unsaved changes"), !written);
  }

  void a_japanese_image_names_its_starters_in_kana_with_the_english_beside() {
    test::WriteFile(gold_.toStdString(), test::JapaneseGoldBytes());
    QVERIFY(window_->LoadFile(gold_));
    const QStringList expected{"ヒノアラシ / Cyndaquil", "ワニノコ / Totodile",
                               "チコリータ / Chikorita"};
    for (int i = 0; i < 3; ++i) {
      auto* name = window_->findChild<QLabel*>(QString("SpeciesName%1").arg(i + 1));
      QCOMPARE(name->text(), expected[i]);
      // Whole, never clipped by its frame.
      QVERIFY(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->width());
    }
    // Hexadecimal 19 is 25, Pikachu's number.
    Field("Text1")->setText("19");
    QCOMPARE(window_->findChild<QLabel*>("SpeciesName1")->text(), QString("ピカチュウ / Pikachu"));
  }

  void a_polished_crystal_image_is_shown_and_saved_with_its_lab_and_rival() {
    const Bytes polished = test::PolishedImageWithRival(test::kShippedStarters);
    test::WriteFile(gold_.toStdString(), polished);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(Texts(), QStringList({"9B", "5", "9E", "5", "98", "5"}));
    QCOMPARE(Status(), QString("gold.gbc — Pokémon Polished Crystal 3.2. Rival's team found"));
    QVERIFY(Action("MenuFileUpdateLab")->isEnabled());
    QVERIFY(Action("MenuFileUpdateRival")->isEnabled());
    // Each ball's creature drawn as the image draws it.
    const QStringList names{"Cyndaquil", "Totodile", "Chikorita"};
    for (int i = 0; i < 3; ++i) {
      auto* picture = window_->findChild<QLabel*>(QString("Picture%1").arg(i + 1));
      QVERIFY(!picture->pixmap().isNull());
      QCOMPARE(picture->accessibleName(), names[i]);
    }
    auto* name = window_->findChild<QLabel*>("SpeciesName1");
    QCOMPARE(name->text(), QString("Cyndaquil"));
    // Three digits, and the hack's own names.
    Field("Text1")->setText("101");
    // Hexadecimal 101 is 257, so a species here can be more than one byte holds.
    QCOMPARE(name->text(), QString("Mismagius"));
    // The number next to it must not pick up the same name, as an index off by one would.
    Field("Text1")->setText("100");
    QVERIFY(!name->text().contains("Mismagius"));

    Field("Text1")->setText("19");
    // The rival option stays off, so his parties must come through the whole-file comparison
    // unchanged.
    Action("MenuFileUpdateLab")->setChecked(true);
    test::ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.first().startsWith("Saved!"), qPrintable(answerer.texts.first()));
    const std::uint64_t first = kPolishedPlaces.scripts[0];
    Bytes expected = polished;
    // Three places lie in the first ball's script and the fourth in the second ball's, although
    // only slot 1 was edited.
    for (std::uint64_t at :
         {first + test::kPolishedPicture, first + test::kPolishedCry, first + test::kPolishedGive,
          kPolishedPlaces.scripts[1] + test::kPolishedLyrasName}) {
      expected[at] = 0x19;
    }
    QCOMPARE(test::ReadFile(gold_.toStdString()), test::WithChecksumMoved(polished, expected));
  }

  void an_image_whose_starters_cannot_be_there_refuses_every_save() {
    // English Crystal with its scripts damaged: what lies at the Gold
    // places is no givepoke, so nothing is shown and nothing written.
    Bytes damaged = test::CrystalImageBytes(test::kShippedStarters);
    // One byte is enough: the script is damaged at its very start, so the starters count as not
    // found.
    damaged[test::kCrystalScripts[0]] = 0x00;
    test::WriteFile(gold_.toStdString(), damaged);
    QVERIFY(window_->LoadFile(gold_));
    QCOMPARE(Texts(), QStringList({"", "", "", "", "", ""}));
    QVERIFY2(Status().contains("Tavirn cannot find the starters in this image, so it cannot "
                               "change it"),
             qPrintable(Status()));
    // Valid values, so these two texts give no reason of their own to refuse.
    Field("Text1")->setText("A0");
    Field("Text2")->setText("5");
    test::ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.first().contains("Tavirn cannot find the starters in"),
             qPrintable(answerer.texts.first()));
    // Compared with the input itself, with no allowance for a moved checksum: nothing at all was
    // written.
    QCOMPARE(test::ReadFile(gold_.toStdString()), damaged);
  }

  void bad_texts_are_refused_before_any_question() {
    Bytes plain = test::PatternBytes(test::kImageSize);
    // No scripts again, so a save with good texts would ask first; the single message must be
    // about the text.
    test::SetStarters(plain, test::kShippedStarters);
    test::WriteFile(gold_.toStdString(), plain);
    QVERIFY(window_->LoadFile(gold_));
    Field("Text4")->setText("x");
    test::ModalAnswerer answerer;
    Click("Command1");
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts[0].contains("Pokémon #2 level \"x\""));
    QCOMPARE(test::ReadFile(gold_.toStdString()), plain);
  }
};

}  // namespace tavirn

QTEST_MAIN(tavirn::WindowReleasesTest)
#include "window_releases_test.moc"
