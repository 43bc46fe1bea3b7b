// The option that also gives the rival the new starters: unavailable, with
// the reason as its tool tip, until an image whose rival's team is found is
// loaded; the status line says whether it was; a save with it on writes his
// parties and says which balls it left alone.

#include <QAction>
#include <QtTest>

#include "modal_answerer.h"
#include "support/rival_image.h"
#include "window_fixture.h"

namespace tavirn {

using test::Bytes;

class WindowRivalTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    Bytes image = test::GoldImageBytes(test::kShippedStarters);
    placed_ = test::SetRivalTables(image, test::kGoldSilverRival);
    SetUpWindow(image);
  }
  void cleanup() { TearDownWindow(); }

  void the_option_is_there_only_when_the_team_was_found() {
    QAction* option = Option();
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isEnabled());
    QVERIFY(!option->isChecked());
    QCOMPARE(option->toolTip(),
             QString("Available once an image is loaded in which Tavirn finds the rival's team"));

    QVERIFY(window_->LoadFile(gold_));
    QVERIFY(option->isEnabled());
    QVERIFY(!option->isChecked());  // Off until asked for.
    QVERIFY(!option->toolTip().startsWith("Unavailable"));
    QCOMPARE(Status(), QString("gold.gbc — Pokémon Gold (English). Rival's team found"));

    struct Without {
      const char* name;
      Bytes image;
      const char* reason;
    } cases[] = {
        {"no rival", test::GoldImageBytes(test::kShippedStarters),
         "Unavailable: the rival's team of this image was not found"},
        {"no starters", test::PatternBytes(test::kImageSize),
         "Unavailable: the starters of this image were not found, so its rival's team was not "
         "looked for"},
    };
    for (const Without& c : cases) {
      option->setChecked(true);
      const QString path = QString::fromStdString(dir_->File(std::string(c.name) + ".gbc"));
      test::WriteFile(path.toStdString(), c.image);
      QVERIFY(window_->LoadFile(path));
      QVERIFY2(!option->isEnabled(), c.name);
      QVERIFY2(!option->isChecked(), c.name);
      QVERIFY2(option->toolTip().startsWith(c.reason), qPrintable(option->toolTip()));
    }
  }

  void a_save_with_it_writes_his_parties_and_names_the_balls_left_alone() {
    QVERIFY(window_->LoadFile(gold_));
    Option()->setChecked(true);
    Field("Text3")->setText("83");  // Lapras, which does not evolve.
    Field("Text5")->setText("FD");  // The egg: no creature for him.
    test::ModalAnswerer answerer;
    Click("Command1");
    const Bytes saved = test::ReadFile(gold_.toStdString());
    QCOMPARE(answerer.texts,
             QStringList({QString("Saved! %1 bytes written.\n\nPokémon #3 (FD) holds no "
                                  "creature the rival can take, so his battles with that ball "
                                  "were left as they were.")
                              .arg(test::ChangedOffsets(original_, saved).size())}));
    for (std::size_t i = 0; i < placed_.parties.size(); ++i) {
      const std::uint8_t expected = i % 3 == 2 ? 0x83 : placed_.parties[i].species;
      QCOMPARE(saved[placed_.parties[i].creature + 1], expected);
    }

    // Off again, a save leaves him as he now is.
    Option()->setChecked(false);
    Field("Text3")->setText("9E");
    Click("Command1");
    QCOMPARE(answerer.texts.last(), QString("Saved!"));
    QCOMPARE(test::ReadFile(gold_.toStdString())[placed_.parties[2].creature + 1], 0x83);
  }

 private:
  QAction* Option() { return Action("MenuFileUpdateRival"); }

  test::PlacedRival placed_;
};

}  // namespace tavirn

QTEST_MAIN(tavirn::WindowRivalTest)
#include "window_rival_test.moc"
