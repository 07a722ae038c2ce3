// main() of the window tests: the application object must exist before any
// widget, and the windows need the same fonts, icon and keys as in the program.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/application.h"
#include "core/recalculation.h"

namespace {

// Every test starts as the program does, with the project-wide inputs at 0.
class ProjectWideInputsAtZero : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    vostramelid::Freq_MHz = 0;
    vostramelid::Vel_Factor = 0;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Headless unless told otherwise, also when the test runner lists the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vostramelid::PrepareApplication();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProjectWideInputsAtZero);
  return RUN_ALL_TESTS();
}
