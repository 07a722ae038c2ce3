// Renders the program's windows offscreen into PNG files, for the README.
// Usage: render_windows OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "application.h"
#include "explanation.h"
#include "wavelength.h"
#include "window_switch.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  vostramelid::PrepareApplication();
  auto& calculator = vostramelid::Wavelength::instance();
  calculator.show();
  bool ok = calculator.grab().save(out.filePath("calculator.png"));
  calculator.findChild<QPushButton*>("Command1")->click();
  ok = vostramelid::Explanation::instance().grab().save(out.filePath("explanation.png")) && ok;
  vostramelid::ReleaseWindows();
  return ok ? 0 : 1;
}
