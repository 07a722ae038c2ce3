// Renders the program's windows offscreen into PNG files, for the README.
// Usage: render_windows OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QWidget>

#include "fonts.h"
#include "wavelength.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  vostramelid::InstallFontSubstitutes();
  auto& calculator = vostramelid::Wavelength::instance();
  calculator.show();
  const bool ok = calculator.grab().save(out.filePath("calculator.png"));
  vostramelid::WindowInstance<vostramelid::Wavelength>::release();
  return ok ? 0 : 1;
}
