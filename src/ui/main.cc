// Starts Tavirn. With options it works on the command line and never
// touches the window toolkit, so it runs where there is no display. Without
// them it opens the main window in the centre of the screen, and loads the
// image named, if any, as if chosen with File > Load.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "ui/app_info.h"
#include "ui/main_window.h"
#include "words/catalog.h"

int main(int argc, char* argv[]) {
  // On the command line, the language the environment names; the window
  // takes the system's as Qt reads it.
  const std::optional<tavirn::CommandLine> line =
      tavirn::StartCommandLine(argc, argv, "tavirn", std::cerr);
  if (!line) return tavirn::kExitMistake;
  if (line->action != tavirn::CommandLine::Action::kWindow) {
    return tavirn::RunCommandLine(*line, std::cout, std::cerr);
  }

  // Qt sees only the program's name: every argument has been read above.
  static int qt_argc = 1;
  QApplication app(qt_argc, argv);
  tavirn::SetUpApplication();
  // The system's language, as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES,
  // LANG); Qt's own dialogs speak it too, where its translations are
  // installed.
  std::vector<std::string> languages;
  for (const QString& language : QLocale::system().uiLanguages()) {
    languages.push_back(language.toStdString());
  }
  const std::string language = tavirn::SetLanguage(languages);
  QTranslator qt_words;
  if (language != "en" && qt_words.load(QString::fromStdString("qtbase_" + language),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qt_words);
  }

  QStringList files;
  for (const std::string& file : line->files) {
    files << QFileInfo(QFile::decodeName(QByteArray::fromStdString(file))).absoluteFilePath();
  }

  tavirn::MainWindow window;
  window.show();
  window.CenterOnScreen();
  // Opened once the event loop runs, so the window is on screen first and a
  // message about the file appears over it.
  QTimer::singleShot(0, &window, [&window, files] { window.OpenAtStart(files); });
  return app.exec();
}
