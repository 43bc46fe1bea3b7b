// Times a species edit in the window, from the new text to the slot's
// picture painted: within one frame (16.7 ms) is the goal. "First" reads the
// picture from the image; "again" finds it already read.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "game/facts/engine.h"
#include "support/picture_image.h"
#include "support/temp_image.h"
#include "ui/main_window.h"

namespace {

namespace test = tavirn::test;
using tavirn::Engine;

struct Window {
  Window() {
    test::Bytes image = test::GoldImageBytes({{{0x9B, 5}, {0x9E, 5}, {0x98, 5}}});
    test::SetPictureTables(image, Engine::kGoldSilver);
    for (int species = 1; species <= 0xFB; ++species) {
      test::SetFrontPicture(image, Engine::kGoldSilver, static_cast<std::uint8_t>(species),
                            {0x15, static_cast<std::uint16_t>(0x4000 + species * 0x20)},
                            test::HandMadeCompressed());
    }
    path = dir.File("gold.gbc");
    test::WriteFile(path, image);
    window.show();
    window.LoadFile(QString::fromStdString(path));
    field = window.findChild<QLineEdit*>("Text1");
    picture = window.findChild<QLabel*>("Picture1");
  }
  test::TempDir dir;
  std::string path;
  tavirn::MainWindow window;
  QLineEdit* field = nullptr;
  QLabel* picture = nullptr;
};

void BM_SpeciesEditFirst(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Window>();  // A fresh load: nothing read yet.
    state.ResumeTiming();
    window->field->setText("FA");
    window->picture->repaint();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}

void BM_SpeciesEditAgain(benchmark::State& state) {
  Window window;
  int turn = 0;
  for (auto _ : state) {
    window.field->setText(++turn % 2 ? "FA" : "9B");
    window.picture->repaint();
  }
}

BENCHMARK(BM_SpeciesEditFirst)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_SpeciesEditAgain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
