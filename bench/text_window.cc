// A second yardstick for Tavirn's start: the bare window showing one line of
// text. Drawing any text at all loads the font configuration, the fonts and
// the text shaper, which the bare window never does; comparing against this
// window shows how much of Tavirn's start is that, and how much is its own.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Text window");
  window.setCentralWidget(new QLabel("Pokémon #1"));
  window.show();
  return app.exec();
}
