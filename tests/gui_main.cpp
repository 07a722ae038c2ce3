// main() of the window tests: the application object must exist before any
// widget, and the windows need the same fonts and icon as in the program.
#include <QApplication>
#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char* argv[]) {
  // Headless unless told otherwise, also when the test runner lists the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vostramelid::PrepareApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
