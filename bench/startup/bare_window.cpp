// The floor: what any Qt Widgets window of the calculator's size costs to
// start and show here. Nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(480, 224);
  window.show();
  return QApplication::exec();
}
