#include <QApplication>

#include "app/application.h"
#include "app/window_system.h"
#include "app/windows.h"

int main(int argc, char* argv[]) {
  vostramelid::ChooseWindowSystem();
  // The program takes no arguments: Qt sees only the program's name, so that
  // none of its own options (-qwindowtitle, -qwindowgeometry, -geometry,
  // -style, -stylesheet, -reverse, -platform...) can change the windows.
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  vostramelid::PrepareApplication();
  // The windows go before the application object.
  vostramelid::Windows windows;
  windows.wavelength().show();
  return QApplication::exec();
}
