#include "ui/app_info.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QWidget>

namespace tavirn {

namespace {

QIcon AppIcon() { return QIcon(":/tavirn.png"); }

}  // namespace

void SetUpApplication() {
  QApplication::setApplicationName(kAppName);
  // The display name is left to fall back on the application name: set
  // explicitly, Qt appends it to every window title on Linux, which would
  // turn "Tavirn v1.0" into "Tavirn v1.0 — Tavirn".
  QApplication::setApplicationVersion(kAppVersion);
  QApplication::setDesktopFileName("tavirn");
  QApplication::setWindowIcon(AppIcon());  // Also for the message boxes.
}

void ApplyWindowIcon(QWidget* window) { window->setWindowIcon(AppIcon()); }

void ApplyFormFont(QWidget* form) {
  QFont font = form->font();
  font.setPixelSize(11);
  form->setFont(font);
}

}  // namespace tavirn
