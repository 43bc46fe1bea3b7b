// The main window and the About dialog as laid out: every control's parent,
// geometry and caption, the menus, the focus and the Tab order, and that
// every caption fits its box at the font the program uses.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "modal_answerer.h"
#include "ui/about_dialog.h"
#include "ui/app_info.h"
#include "ui/main_window.h"

namespace tavirn {

// Checks a freshly built main window, and the About dialog, against fixed numbers and strings; no
// image is loaded, so fields and name labels are expected to be empty. A window is built and shown
// before each test and destroyed after it, and a table-driven test gets one per row, so a test may
// type text or move the focus without touching the next. Widgets are found by object name, which
// ties the tests to those names. Whether a caption fits is measured with the widget's own font, so
// the outcome depends on the font in force.
class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls this by name before each test function and each table row. The wait matters
  // because layout and focus are settled only once the window is up; if it fails, the test
  // function itself is not run.
  void init() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Runs after a failed check too, since QVERIFY and QCOMPARE merely return from the function they
  // stand in.
  void cleanup() { window_.reset(); }

  // Qt Test pairs this with controls() by the _data suffix. Geometry is relative to the parent:
  // Text1 at x 56 in Frame1, itself at x 8, lies 8 + 56 = 64 from the left edge of Client.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    // The values must be streamed in the order and types of the columns above, because QFETCH
    // reads them by column name and type. The control's name doubles as the row's tag, so a
    // failure says which control it was.
    auto row = [](const char* name, const char* parent, QRect geometry, const char* caption) {
      QTest::newRow(name) << name << parent << geometry << QString::fromUtf8(caption);
    };
    row("Frame1", "Client", {8, 8, 113, 213}, "Pokémon #1");
    row("Label1", "Frame1", {8, 24, 49, 17}, "Hex #");
    row("Text1", "Frame1", {56, 16, 41, 19}, "");
    row("Label2", "Frame1", {8, 56, 49, 17}, "Level");
    row("Text2", "Frame1", {56, 48, 41, 19}, "");
    row("Label9", "Frame1", {8, 88, 49, 17}, "Item");
    row("Text7", "Frame1", {56, 80, 41, 19}, "");
    row("ItemName1", "Frame1", {8, 112, 97, 17}, "");
    row("Picture1", "Frame1", {32, 136, 49, 49}, "");
    row("SpeciesName1", "Frame1", {8, 188, 97, 17}, "");
    // Not a shifted copy of Frame1: the fields stand at x 64 rather than 56, and the second and
    // third at y 56 and 88 rather than 48 and 80.
    row("Frame2", "Client", {136, 8, 113, 213}, "Pokémon #2");
    row("Label3", "Frame2", {8, 24, 49, 17}, "Hex #");
    row("Text3", "Frame2", {64, 16, 41, 19}, "");
    row("Label4", "Frame2", {8, 56, 49, 17}, "Level");
    row("Text4", "Frame2", {64, 56, 41, 19}, "");
    row("Label10", "Frame2", {8, 88, 49, 17}, "Item");
    row("Text8", "Frame2", {64, 88, 41, 19}, "");
    row("ItemName2", "Frame2", {8, 112, 97, 17}, "");
    row("Picture2", "Frame2", {32, 136, 49, 49}, "");
    row("SpeciesName2", "Frame2", {8, 188, 97, 17}, "");
    // The label numbers run backwards here: Label8 is above Label7.
    row("Frame3", "Client", {264, 8, 113, 213}, "Pokémon #3");
    row("Label8", "Frame3", {8, 24, 49, 17}, "Hex #");
    row("Text5", "Frame3", {64, 16, 41, 19}, "");
    row("Label7", "Frame3", {8, 56, 49, 17}, "Level");
    row("Text6", "Frame3", {64, 56, 41, 19}, "");
    row("Label11", "Frame3", {8, 88, 49, 17}, "Item");
    row("Text9", "Frame3", {64, 88, 41, 19}, "");
    row("ItemName3", "Frame3", {8, 112, 97, 17}, "");
    row("Picture3", "Frame3", {32, 136, 49, 49}, "");
    row("SpeciesName3", "Frame3", {8, 188, 97, 17}, "");
    row("Command1", "Client", {32, 232, 57, 25}, "Save!");
    row("Command2", "Client", {160, 232, 57, 25}, "Cancel");
    row("Command3", "Client", {288, 232, 57, 25}, "Exit");
  }

  // One body serves every kind of control: a cast to the wrong kind gives null, so only the checks
  // that suit the widget run.
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    auto* widget = window_->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) QCOMPARE(frame->title(), caption);
    // A label showing a pixmap has no text to compare, so the Picture rows check only parent and
    // geometry here.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
      QCOMPARE(label->text(), caption);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      QCOMPARE(button->text(), caption);
      QVERIFY(!button->isDefault());
      QVERIFY(!button->autoDefault());
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      QVERIFY(field->text().isEmpty());
      QCOMPARE(field->maxLength(), 32767);  // Qt's default: no limit of the program's own.
      QVERIFY(field->validator() == nullptr);
    }
  }

  // These names are static state of the application and cleanup() does not reset them, so tests
  // declared after this one run with them set.
  void application_names_itself() {
    SetUpApplication();
    QCOMPARE(QApplication::applicationName(), QString("Tavirn"));
    QCOMPARE(QApplication::applicationDisplayName(), QString("Tavirn"));
    QCOMPARE(QApplication::applicationVersion(), QString("1.00"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("tavirn"));
  }

  void window_size_and_title() {
    QCOMPARE(window_->windowTitle(), QString("Tavirn v1.0"));
    // The client area starts right below the menu bar.
    auto* client = window_->findChild<QWidget*>("Client");
    // The position is relative to the central widget, which lies below the menu bar, so the bar's
    // height does not enter into these numbers.
    QCOMPARE(client->geometry(), QRect(0, 0, 385, 264));
    QCOMPARE(client->parentWidget(), window_->centralWidget());
    QVERIFY(!window_->windowIcon().isNull());
    // The labels of the fields, none numbered 5 or 6.
    QVERIFY(window_->findChild<QWidget*>("Label5") == nullptr);
    QVERIFY(window_->findChild<QWidget*>("Label6") == nullptr);
  }

  // The pixmap is 50 by 50 but its label only 49 by 49, so with top-left alignment and no scaling
  // at least the last row and column are cut off.
  void pictures_are_drawn_unscaled_and_clipped() {
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
      auto* picture = window_->findChild<QLabel*>(name);
      QCOMPARE(picture->pixmap().size(), QSize(50, 50));
      QVERIFY(!picture->hasScaledContents());
      QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
      QCOMPARE(picture->pixmap().toImage().depth(), 32);  // 24-bit colour, no palette.
      QVERIFY(!picture->pixmap().hasAlphaChannel());
    }
  }

  void menus() {
    QList<QAction*> bar = window_->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), QString("&File"));
    QCOMPARE(bar[0]->menu()->objectName(), QString("MenuFile"));
    QCOMPARE(bar[1]->text(), QString("About"));
    QCOMPARE(bar[1]->objectName(), QString("MenuAbout"));
    QVERIFY(bar[1]->menu() == nullptr);  // Acts when chosen, opens no menu.

    QStringList items;
    QStringList names;
    // Separators are actions too and would add an empty string, so the lists below also prove that
    // the menu has none.
    for (QAction* action : bar[0]->menu()->actions()) {
      items << action->text();
      names << action->objectName();
    }
    QCOMPARE(items, QStringList({"&Load", "Save as pa&tch…",
                                 "Also update the lab's &picture, cry, name and question",
                                 "Also update the &rival's team", "E&xit"}));
    QCOMPARE(names, QStringList({"MenuFileLoad", "MenuFileSavePatch", "MenuFileUpdateLab",
                                 "MenuFileUpdateRival", "MenuFileExit"}));
  }

  // The order is not numeric: from Command2 it goes to Text6 and works back through the third and
  // second frames, ending at Command3.
  void focus_starts_in_text1_and_tab_runs_in_order() {
    // focusWidget() is null while the application has no active window, and the next line
    // dereferences it.
    QApplication::setActiveWindow(window_.get());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));
    QStringList seen;
    // Each name is noted before Tab is pressed, so the twelfth press must close the ring. Nine
    // fields and three buttons make twelve; any other widget taking Tab would break the list.
    for (int i = 0; i < 12; ++i) {
      seen << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Each slot's held item right after its level.
    QCOMPARE(seen, QStringList({"Text1", "Text2", "Text7", "Command1", "Command2", "Text6", "Text9",
                                "Text5", "Text3", "Text4", "Text8", "Command3"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text1"));  // And round again.
  }

  void captions_fit_their_boxes() {
    for (auto* label : window_->findChildren<QLabel*>()) {
      // The status line is exempt from the width rule, and a label with a picture has no caption
      // to measure.
      if (label->objectName() == "StatusLine" || !label->pixmap().isNull()) continue;
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName()));
      QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
    }
    for (auto* button : window_->findChildren<QPushButton*>()) {
      // The size hint includes the style's own padding, so it may exceed the real width by up to
      // 24 pixels. The check below is the strict one: a 57-pixel button leaves at most 49 for its
      // text.
      QVERIFY2(button->sizeHint().width() <= button->width() + 24,
               qPrintable(button->objectName()));
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
               qPrintable(button->objectName()));
    }
    for (auto* frame : window_->findChildren<QGroupBox*>()) {
      QVERIFY(frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width());
    }
    // The widest three-character values fit inside the text boxes.
    for (auto* field : window_->findChildren<QLineEdit*>()) {
      // Only "255" is put into the field; "FFF" is just measured. The 4 spare pixels are room
      // beyond the text itself.
      field->setText("255");
      QRect inner = field->contentsRect() - field->textMargins();
      QVERIFY2(field->fontMetrics().horizontalAdvance("255") + 4 <= inner.width(),
               qPrintable(field->objectName()));
      QVERIFY2(field->fontMetrics().horizontalAdvance("FFF") + 4 <= inner.width(),
               qPrintable(field->objectName()));
      QVERIFY2(field->fontMetrics().height() <= inner.height(), qPrintable(field->objectName()));
    }
  }

  // The dialog is a local object shown without blocking, so the test can go on to inspect it. Its
  // children are looked up from the dialog because the main window from init() also has a Text1,
  // Command1, Label1 and Label2.
  void about_dialog_controls() {
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QString("About Tavirn..."));
    QCOMPARE(about.size(), QSize(335, 202));
    // A null icon has a cache key of 0, so this asks that an icon be set.
    QCOMPARE(about.windowIcon().cacheKey() != 0, true);

    auto* note = about.findChild<QPlainTextEdit*>("Text1");
    auto* ok = about.findChild<QPushButton*>("Command1");
    auto* report = about.findChild<QLabel*>("Label1");
    auto* credit = about.findChild<QLabel*>("Label2");
    QVERIFY(note && ok && report && credit);
    QCOMPARE(note->geometry(), QRect(8, 8, 273, 153));
    QCOMPARE(ok->geometry(), QRect(288, 8, 41, 153));
    QCOMPARE(ok->text(), QString("OK"));
    QCOMPARE(ok->height(), note->height());
    QVERIFY(!ok->isDefault() && !ok->autoDefault());
    QCOMPARE(report->geometry(), QRect(8, 168, 233, 17));
    QCOMPARE(credit->geometry(), QRect(8, 184, 193, 17));
    QVERIFY(report->text().startsWith("Report any bugs to "));
    QCOMPARE(credit->text(), QString("Created by the Tavirn developers"));
    for (QLabel* label : {report, credit}) {
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->text()));
    }
    QCOMPARE(note->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!note->isReadOnly());

    // Focus starts in the note; Tab goes to OK instead of typing a tab.
    QApplication::setActiveWindow(&about);
    QCOMPARE(QApplication::focusWidget(), note);
    // A plain text edit by default takes Tab as a character and keeps the focus, so both the focus
    // and the text are checked.
    QTest::keyClick(note, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(!note->toPlainText().contains('\t'));
  }

 private:
  // Owned here and rebuilt for every test; pointers to its child widgets die with it in cleanup().
  std::unique_ptr<MainWindow> window_;
};

}  // namespace tavirn

// Supplies main(), which creates the QApplication that widgets need before running the tests. The
// moc include has to follow the class, since Q_OBJECT is used in a source file rather than a
// header.
QTEST_MAIN(tavirn::MainWindowLayoutTest)
#include "main_window_layout_test.moc"
