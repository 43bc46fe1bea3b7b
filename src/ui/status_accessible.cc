/*
 * A property on the label marks it as the status line, and a factory installed with Qt gives
 * marked labels an interface with the status bar role. Changes of text are announced separately,
 * by the caller.
 */
#include "ui/status_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace tavirn {

namespace {

constexpr char kStatusLineProperty[] = "tavirnStatusLine";

class StatusLineAccessible : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name || kind == QAccessible::Value) {
      return static_cast<QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* StatusLineFactory(const QString& class_name, QObject* object) {
  // The class name is tested first because it makes the cast below valid. Null leaves the object
  // to Qt's other factories.
  if (class_name != QLatin1String("QLabel") || !object->property(kStatusLineProperty).toBool()) {
    return nullptr;
  }
  return new StatusLineAccessible(static_cast<QLabel*>(object));
}

}  // namespace

void MarkAsStatusLine(QLabel* label) {
  // The static initialiser runs once, so marking further labels does not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(StatusLineFactory);
    return true;
  }();
  (void)installed;
  label->setProperty(kStatusLineProperty, true);
}

void AnnounceStatusChange(QLabel* label) {
  if (!QAccessible::isActive()) return;
  // The label's text serves as its accessible name, hence a name change.
  QAccessibleEvent event(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace tavirn
