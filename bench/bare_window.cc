// The yardstick for Tavirn's start: a Qt program that shows one empty main
// window and nothing else.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  window.show();
  return app.exec();
}
