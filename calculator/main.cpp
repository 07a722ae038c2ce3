#include <QApplication>

#include "application.h"
#include "wavelength.h"
#include "window_switch.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vostramelid::PrepareApplication();
  vostramelid::Wavelength::instance().show();
  const int code = QApplication::exec();
  // The windows go before the application object.
  vostramelid::ReleaseWindows();
  return code;
}
