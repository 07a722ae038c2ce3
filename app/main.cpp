#include <QApplication>

#include "app/application.h"
#include "app/windows.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vostramelid::PrepareApplication();
  // The windows go before the application object.
  vostramelid::Windows windows;
  windows.wavelength().show();
  return QApplication::exec();
}
