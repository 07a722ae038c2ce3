// The calculator window's work, offscreen: one keystroke in the frequency box
// through its handler and the recalculation into the 14 result boxes, and
// building the window with its start-up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/application.h"
#include "calculator/wavelength.h"

namespace vostramelid {
namespace {

class BenchWavelength : public Wavelength {
 public:
  using Wavelength::Form_Load;
};

// Typing a digit after "100" and taking it back: each key changes the text
// once and so runs one full recalculation. With repaint, the event loop also
// draws what changed.
void Keystroke(benchmark::State& state, bool repaint) {
  BenchWavelength window;
  window.Form_Load();
  window.show();
  QLineEdit* freq = window.findChild<QLineEdit*>("freq");
  freq->setFocus();
  freq->end(false);
  QApplication::processEvents();
  bool typed = false;
  for (auto _ : state) {
    QTest::keyClick(freq, typed ? Qt::Key_Backspace : Qt::Key_5);
    typed = !typed;
    if (repaint) QApplication::processEvents();
  }
  const QString expected = typed ? "0.298" : "2.997";  // 1005 MHz, or back at 100
  if (window.findChild<QLineEdit*>("wave1")->text() != expected) state.SkipWithError("wrong result");
}
BENCHMARK_CAPTURE(Keystroke, handler_and_crunchy, false);
BENCHMARK_CAPTURE(Keystroke, with_repaint, true);

void BuildWindowWithStartUp(benchmark::State& state) {
  for (auto _ : state) {
    BenchWavelength window;
    window.Form_Load();
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BuildWindowWithStartUp);

}  // namespace
}  // namespace vostramelid

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vostramelid::PrepareApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
