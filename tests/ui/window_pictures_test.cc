// Each slot's picture follows the species typed, decoded from the loaded
// image, and falls back to no creature; and every control tells a screen
// reader what it is.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "game/facts/engine.h"
#include "modal_answerer.h"
#include "support/name_image.h"
#include "support/picture_image.h"
#include "window_fixture.h"

namespace tavirn {

using test::Bytes;

namespace {

// A Gold image whose tables hold the hand-made picture for 9B and a 7 x 7
// tile picture for 9E.
Bytes ImageWithPictures() {
  Bytes bytes = test::GoldImageBytes(test::kShippedStarters);
  test::SetPictureTables(bytes, Engine::kGoldSilver);
  test::SetFrontPicture(bytes, Engine::kGoldSilver, 0x9B, {0x13, 0x5000},
                        test::HandMadeCompressed());
  // 784 bytes of F0 0F: each tile's left half colour 1, its right half 2.
  test::SetFrontPicture(bytes, Engine::kGoldSilver, 0x9E, {0x13, 0x6000, 0x77},
                        {0xEB, 0x0F, 0xF0, 0x0F, 0xFF});
  return bytes;
}

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

class WindowPicturesTest : public QObject, test::WindowFixture {
  Q_OBJECT

 private Q_SLOTS:
  void init() { SetUpWindow(ImageWithPictures()); }
  void cleanup() { TearDownWindow(); }

  void the_picture_follows_the_species_typed() {
    QLabel* picture = Picture("Picture1");
    QCOMPARE(picture->pixmap().size(), QSize(50, 50));  // The drawing, before any load.
    QVERIFY(window_->LoadFile(gold_));

    // 5 x 5 tiles fit the 49-pixel box once, centred, pixel for pixel.
    QImage shown = picture->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(40, 40));
    QCOMPARE(picture->alignment(), Qt::AlignCenter);
    QCOMPARE(QColor(shown.pixel(0, 0)), QColor(99, 255, 90));
    QCOMPARE(QColor(shown.pixel(5, 0)), QColor(255, 82, 49));
    QCOMPARE(QColor(shown.pixel(5, 8)), QColor(99, 255, 90));
    QCOMPARE(AccessibleName(picture), QString("Cyndaquil"));

    // No creature for a text that is no species, for one without a picture
    // in this image, and for the empty field; the picture comes back with
    // its species.
    for (const char* typed : {"zzz", "FC", "FA", ""}) {
      Field("Text1")->setText(typed);
      QVERIFY2(picture->pixmap().isNull(), typed);
      QCOMPARE(AccessibleName(picture), QString("Pokémon #1: no picture"));
    }
    Field("Text1")->setText("totodile");
    QCOMPARE(AccessibleName(picture), QString("Totodile"));
    // 7 x 7 tiles are shrunk to the box, each pixel copied, never blended.
    shown = picture->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(49, 49));
    const QList<QColor> allowed = {QColor(255, 255, 255), QColor(99, 255, 90), QColor(255, 82, 49),
                                   QColor(0, 0, 0)};
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) QVERIFY(allowed.contains(QColor(shown.pixel(x, y))));
    }
    QCOMPARE(Picture("Picture2")->pixmap().toImage().size(), QSize(49, 49));
    QVERIFY(Picture("Picture3")->pixmap().isNull());  // 98 has no picture here.
  }

  void tables_that_do_not_check_out_show_no_creature() {
    Bytes bytes = ImageWithPictures();
    bytes[0x51B0B + (0x9B - 1) * 0x20] = 0x01;   // The base stats name another species.
    bytes[0x48000 + (0x9E - 1) * 6 + 2] = 0x20;  // An address outside the bank window.
    test::WriteFile(gold_.toStdString(), bytes);
    QVERIFY(window_->LoadFile(gold_));
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
      QVERIFY2(Picture(name)->pixmap().isNull(), name);
    }
  }

  void a_failed_load_keeps_the_drawings() {
    test::ModalAnswerer answerer;
    QVERIFY(!window_->LoadFile(QString::fromStdString(dir_->File("missing.gbc"))));
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(Picture("Picture1")->pixmap().size(), QSize(50, 50));
    QCOMPARE(AccessibleName(Picture("Picture2")), QString("Totodile"));
  }

  void every_control_says_what_it_is() {
    QVERIFY(window_->LoadFile(gold_));
    const char* fields[] = {"Text1", "Text2", "Text7", "Text3", "Text4",
                            "Text8", "Text5", "Text6", "Text9"};
    const char* names[] = {
        "Pokémon #1 species (hexadecimal)", "Pokémon #1 level", "Pokémon #1 held item",
        "Pokémon #2 species (hexadecimal)", "Pokémon #2 level", "Pokémon #2 held item",
        "Pokémon #3 species (hexadecimal)", "Pokémon #3 level", "Pokémon #3 held item"};
    for (int i = 0; i < 9; ++i) {
      QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Field(fields[i]));
      QCOMPARE(field->role(), QAccessible::EditableText);
      QCOMPARE(field->text(QAccessible::Name), QString::fromUtf8(names[i]));
    }
    QCOMPARE(AccessibleName(Picture("Picture2")), QString("Totodile"));
    // The visible captions stay as they are.
    QCOMPARE(window_->findChild<QLabel*>("Label1")->text(), QString("Hex #"));

    auto* status = window_->findChild<QLabel*>("StatusLine");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(line->role(), QAccessible::StatusBar);
    QCOMPARE(line->text(QAccessible::Name),
             QString("gold.gbc — Pokémon Gold (English). Rival's team not found"));
    Field("Text2")->setText("6");
    QCOMPARE(
        line->text(QAccessible::Name),
        QString("gold.gbc — Pokémon Gold (English) — unsaved changes. Rival's team not found"));
  }

  void names_come_from_the_image_in_its_language() {
    Bytes german = original_;
    test::SetHeader(german, "POKEMON_GLD", "AAUD");
    test::SetNameTable(german, 0x1B0B74 + 2, test::GermanNames());
    test::WriteFile(gold_.toStdString(), german);
    QVERIFY(window_->LoadFile(gold_));
    auto name = [&](const char* label) { return window_->findChild<QLabel*>(label)->text(); };
    QCOMPARE(name("SpeciesName1"), QString("Feurigel"));
    QCOMPARE(name("SpeciesName2"), QString("Karnimani"));
    QCOMPARE(AccessibleName(Picture("Picture1")), QString("Feurigel"));
    Field("Text3")->setText("FA");
    QCOMPARE(name("SpeciesName2"), QString("Ho-Oh"));
    Field("Text3")->setText("7A");
    QCOMPARE(name("SpeciesName2"), QString("Pantimos"));
    Field("Text3")->setText("FD");
    QCOMPARE(name("SpeciesName2"), QString("Egg"));

    // The next image without a table of its own names its species in English.
    QString english = QString::fromStdString(dir_->File("english.gbc"));
    test::WriteFile(english.toStdString(), original_);
    QVERIFY(window_->LoadFile(english));
    QCOMPARE(name("SpeciesName1"), QString("Cyndaquil"));
  }

 private:
  QLabel* Picture(const char* name) { return window_->findChild<QLabel*>(name); }
};

}  // namespace tavirn

QTEST_MAIN(tavirn::WindowPicturesTest)
#include "window_pictures_test.moc"
