// Renders the program's windows offscreen into PNG files, for the README.
// Usage: render_windows OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "app/application.h"
#include "app/windows.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  vostramelid::PrepareApplication();
  vostramelid::Windows windows;
  auto& calculator = windows.wavelength();
  calculator.show();
  bool ok = calculator.grab().save(out.filePath("calculator.png"));
  calculator.findChild<QPushButton*>("Command1")->click();
  ok = windows.explanation().grab().save(out.filePath("explanation.png")) && ok;
  return ok ? 0 : 1;
}
