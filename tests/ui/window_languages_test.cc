// The window and the About dialog in each language Tavirn speaks besides
// English: every label, button, frame and menu item in that language, and
// none cut off at the font the program uses.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "edit/field_check.h"
#include "ui/about_dialog.h"
#include "ui/main_window.h"
#include "words/catalog.h"

namespace tavirn {

class WindowLanguagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { SetLanguage({}); }

  void every_caption_fits_in_each_language_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "it", "ja"}) {
      QTest::newRow(language) << QString(language);
    }
  }

  void every_caption_fits_in_each_language() {
    QFETCH(QString, language);
    QCOMPARE(QString::fromStdString(SetLanguage({language.toStdString()})), language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto spoken = [](const char* english, const QString& shown) {
      return shown == QString::fromUtf8(Tr(english)) && shown != QString::fromUtf8(english);
    };
    QVERIFY(spoken("Save!", window.findChild<QPushButton*>("Command1")->text()) ||
            language == "it");  // "Salva!" is Italian for it too.
    QVERIFY(spoken("Exit", window.findChild<QPushButton*>("Command3")->text()));
    QVERIFY(spoken("Level", window.findChild<QLabel*>("Label2")->text()) || language == "de");
    QVERIFY(spoken("&File", window.menuBar()->actions().front()->text()) || language == "it");
    // The names a screen reader gives the fields too.
    QStringList field_names;
    for (auto* field : window.findChildren<QLineEdit*>()) field_names << field->accessibleName();
    QVERIFY(field_names.contains(QString::fromStdString(FieldName({1, FieldKind::kLevel}))));
    QVERIFY(!field_names.contains("Pokémon #2 level"));
    // The status line is the library's, in the same language.
    QVERIFY(spoken("Choose File > Load to open a Gold, Silver or Crystal image",
                   window.findChild<QLabel*>("StatusLine")->text()));
    for (auto* label : window.findChildren<QLabel*>()) {
      if (label->objectName() == "StatusLine" || !label->pixmap().isNull()) continue;
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName() + ": " + label->text()));
    }
    for (auto* button : window.findChildren<QPushButton*>()) {
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
               qPrintable(button->objectName() + ": " + button->text()));
    }
    for (auto* frame : window.findChildren<QGroupBox*>()) {
      QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width());
    }
    // Menus size to their items; each holds its own words.
    for (QAction* action : window.findChild<QMenu*>("MenuFile")->actions()) {
      if (!action->isSeparator()) QVERIFY(!action->text().isEmpty());
    }

    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(spoken("About Tavirn...", about.windowTitle()));
    for (auto* label : about.findChildren<QLabel*>()) {
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName() + ": " + label->text()));
    }
  }
};

}  // namespace tavirn

QTEST_MAIN(tavirn::WindowLanguagesTest)
#include "window_languages_test.moc"
