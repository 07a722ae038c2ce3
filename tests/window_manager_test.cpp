// The program's windows under a real window manager or compositor, built and
// switched through app/windows.h as the program does. Run by
// tests/window_manager_check under weston: once on its X server (XWayland)
// and once natively on Wayland; each test runs on the platform it is about
// and skips on the other.
#include <xcb/xcb.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "app/application.h"
#include "app/window_system.h"
#include "app/windows.h"

// Positions as (x,y) in failure messages.
void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ',' << point.y() << ')'; }

namespace vostramelid {
namespace {

// Where the X server has a window's client area, asked on a connection of
// our own: Qt's geometry() keeps what Qt last asked for.
class XServer {
 public:
  XServer() : connection_(xcb_connect(nullptr, nullptr)) {}
  ~XServer() { xcb_disconnect(connection_); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  QPoint ClientPosition(const QWidget& window) const {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_translate_coordinates_cookie_t cookie =
        xcb_translate_coordinates(connection_, static_cast<xcb_window_t>(window.winId()), root, 0, 0);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection_, cookie, nullptr), &std::free);
    return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-100000, -100000);
  }

  // The position once the window manager has placed the window: unchanged
  // for a third of a second, at most three seconds after it was exposed.
  QPoint SettledPosition(QWidget& window) const {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPoint last = ClientPosition(window);
    QElapsedTimer total, still;
    total.start();
    still.start();
    while (still.elapsed() < 330 && total.elapsed() < 3000) {
      QTest::qWait(30);
      const QPoint now = ClientPosition(window);
      if (now != last) still.restart();
      last = now;
    }
    return last;
  }

 private:
  xcb_connection_t* connection_;
};

void Press(QWidget& window, const char* button) {
  QPushButton* pushed = window.findChild<QPushButton*>(button);
  ASSERT_NE(pushed, nullptr) << button;
  pushed->click();
}

// Each window comes back where the window manager first put it, switch after
// switch: the calculator at the start, after the second and the fourth, the
// explanation after the first and the third.
TEST(WindowManager, SwitchesLeaveBothWindowsWhereTheyWere) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
  const XServer x;
  Windows windows;
  windows.wavelength().show();
  const QPoint calculator = x.SettledPosition(windows.wavelength());
  windows.wavelength().findChild<QPushButton*>("Command1")->setFocus();
  QPoint explanation;
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(testing::Message() << "switch " << i);
    if (i % 2 == 1) {
      ASSERT_NO_FATAL_FAILURE(Press(windows.wavelength(), "Command1"));
      const QPoint now = x.SettledPosition(windows.explanation());
      if (i == 1) explanation = now;
      EXPECT_EQ(now, explanation);
    } else {
      ASSERT_NO_FATAL_FAILURE(Press(windows.explanation(), "Return"));
      EXPECT_EQ(x.SettledPosition(windows.wavelength()), calculator);
    }
  }
  // The calculator's native window is a new one by now: the focus still
  // comes back where the user left it, on the Explanation button, once the
  // window is active (a headless weston has no seat to activate it).
  QApplication::setActiveWindow(&windows.wavelength());
  EXPECT_EQ(QApplication::focusWidget(), windows.wavelength().findChild<QPushButton*>("Command1"));
}

// What Qt's own title bar sends for its maximise button. weston would end the
// program the moment the window kept its fixed size while maximised.
TEST(WindowManager, MaximiseRequestLeavesTheCalculatorAsItIs) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) GTEST_SKIP() << "needs Wayland";
  Windows windows;
  Wavelength& calculator = windows.wavelength();
  calculator.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
  calculator.windowHandle()->setWindowStates(Qt::WindowMaximized);
  QTest::qWait(1000);  // the compositor's answer, if any, has come and been applied
  EXPECT_EQ(calculator.size(), QSize(480, 224));
  EXPECT_FALSE(calculator.windowHandle()->windowStates() & Qt::WindowMaximized);
  EXPECT_FALSE(calculator.isMaximized());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&calculator));  // still shown, and the program still runs
}

}  // namespace
}  // namespace vostramelid

int main(int argc, char* argv[]) {
  vostramelid::ChooseWindowSystem();
  QApplication app(argc, argv);
  vostramelid::PrepareApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
