// The floor for a window that shows text: bare_window plus one label in the
// default font. The difference from bare_window is what the font system costs
// the first time any text is laid out (fontconfig's set-up and Qt's font
// database), which every window with text pays.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(480, 224);
  QLabel label(QStringLiteral("Frequency Mhz"), &window);
  label.move(32, 8);
  window.show();
  return QApplication::exec();
}
