// Starts Tavirn: the main window in the centre of the screen, and the image
// named on the command line, if any, loaded as if chosen with File > Load.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include "ui/app_info.h"
#include "ui/zizo_zide.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tavirn::SetUpApplication();

  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(tavirn::kAppDescription));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("file", "The game image to open.", "[file]");
  parser.process(app);

  QStringList files;
  for (const QString& file : parser.positionalArguments()) {
    files << QFileInfo(file).absoluteFilePath();
  }

  tavirn::ZizoZide window;
  window.show();
  window.CenterOnScreen();
  // Opened once the event loop runs, so the window is on screen first and a
  // message about the file appears over it.
  QTimer::singleShot(0, &window, [&window, files] { window.OpenAtStart(files); });
  return app.exec();
}
