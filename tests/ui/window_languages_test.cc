// The window and the About dialog in each language Tavirn speaks besides
// English: every label, button, frame and menu item in that language, and
// none cut off at the font the program uses.

#include <QAbstractButton>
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
#include "words/access_key.h"
#include "words/catalog.h"

namespace tavirn {

class WindowLanguagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { SetLanguage({}); }

  void every_caption_fits_in_each_language_data() {
    QTest::addColumn<QString>("language");
    // The pseudo-language: every word 40% longer than English.
    for (const char* language : {"de", "fr", "es", "it", "ja", "pseudo"}) {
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
    // The menu's words, without its access key.
    const QString exit = window.findChild<QPushButton*>("Command3")->text();
    QCOMPARE(exit, QString::fromStdString(WithoutAccessKey(Tr("E&xit"))));
    QVERIFY(exit != "Exit" && !exit.contains('&'));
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
      const int advance = label->fontMetrics().horizontalAdvance(label->text());
      QVERIFY2(advance <= label->width(), qPrintable(label->objectName() + ": " + label->text()));
      // Nor does a caption run under the field beside it.
      for (auto* field : label->parentWidget()->findChildren<QLineEdit*>()) {
        const bool beside = field->x() > label->x() && field->y() < label->geometry().bottom() &&
                            field->geometry().bottom() > label->y();
        QVERIFY2(!beside || label->x() + advance < field->x(),
                 qPrintable(label->objectName() + " runs under " + field->objectName()));
      }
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

  // In the pseudo-language every word Tavirn shows is marked: one that is
  // not was left out of the catalog. Only what the image or the user gives
  // (none at start) and Qt's own words stand unmarked.
  void every_word_shown_comes_from_the_catalog() {
    SetLanguage({"pseudo"});
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto marked = [](const QString& text) { return text.isEmpty() || text.contains("⟦"); };
    auto check = [&](QWidget* top) {
      QVERIFY2(marked(top->windowTitle()), qPrintable(top->windowTitle()));
      for (auto* label : top->findChildren<QLabel*>()) {
        QVERIFY2(marked(label->text()), qPrintable(label->objectName() + ": " + label->text()));
      }
      for (auto* button : top->findChildren<QAbstractButton*>()) {
        QVERIFY2(marked(button->text()), qPrintable(button->objectName() + ": " + button->text()));
      }
      for (auto* frame : top->findChildren<QGroupBox*>()) {
        QVERIFY2(marked(frame->title()), qPrintable(frame->title()));
      }
      for (auto* widget : top->findChildren<QWidget*>()) {
        QVERIFY2(marked(widget->toolTip()), qPrintable(widget->toolTip()));
        // A picture is named for the creature it shows.
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && !label->pixmap().isNull()) continue;
        QVERIFY2(marked(widget->accessibleName()), qPrintable(widget->accessibleName()));
      }
    };
    QCOMPARE(window.windowTitle(), QString("Tavirn v1.0"));  // A name, in no language.
    window.setWindowTitle("");
    check(&window);
    for (QAction* item : window.menuBar()->actions()) {
      QVERIFY2(marked(item->text()), qPrintable(item->text()));
      if (item->menu() == nullptr) continue;  // About acts from the bar itself.
      for (QAction* action : item->menu()->actions()) {
        QVERIFY2(marked(action->text()), qPrintable(action->text()));
        QVERIFY2(marked(action->toolTip()) || action->toolTip() == action->text().remove('&'),
                 qPrintable(action->toolTip()));
      }
    }
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    check(&about);
  }
};

}  // namespace tavirn

QTEST_MAIN(tavirn::WindowLanguagesTest)
#include "window_languages_test.moc"
