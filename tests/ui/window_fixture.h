// A main window over a synthetic image in a temporary folder, and short ways
// to reach its controls, shared by the window tests.

#ifndef TAVIRN_TESTS_UI_WINDOW_FIXTURE_H_
#define TAVIRN_TESTS_UI_WINDOW_FIXTURE_H_

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "support/temp_image.h"
#include "ui/main_window.h"

namespace tavirn::test {

class WindowFixture {
 protected:
  // Writes `image` as gold.gbc and shows a fresh window; call from init().
  void SetUpWindow(const Bytes& image) {
    dir_ = std::make_unique<TempDir>();
    gold_ = QString::fromStdString(dir_->File("gold.gbc"));
    original_ = image;
    WriteFile(gold_.toStdString(), original_);
    window_ = std::make_unique<MainWindow>();
    window_->show();
  }
  // Call from cleanup().
  void TearDownWindow() {
    window_.reset();
    dir_.reset();
  }

  QLineEdit* Field(const char* name) { return window_->findChild<QLineEdit*>(name); }
  QAction* Action(const char* name) { return window_->findChild<QAction*>(name); }
  QString Status() { return window_->findChild<QLabel*>("StatusLine")->text(); }
  void Click(const char* name) {
    QTest::mouseClick(window_->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  QStringList Texts() {
    QStringList texts;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) {
      texts << Field(name)->text();
    }
    return texts;
  }

  std::unique_ptr<TempDir> dir_;
  QString gold_;
  Bytes original_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_UI_WINDOW_FIXTURE_H_
