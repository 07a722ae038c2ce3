#include "line_control.h"

#include <QPainter>

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  place();
}

void LineControl::setX1(int v) { p1_.setX(v); place(); }
void LineControl::setY1(int v) { p1_.setY(v); place(); }
void LineControl::setX2(int v) { p2_.setX(v); place(); }
void LineControl::setY2(int v) { p2_.setY(v); place(); }

// The widget covers exactly the pixels of the line, one pixel wide.
void LineControl::place() { setGeometry(QRect(p1_, p2_).normalized()); }

void LineControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.drawLine(p1_ - pos(), p2_ - pos());
}
