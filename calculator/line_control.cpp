#include "calculator/line_control.h"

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

// The widget covers the bounding box of the line, both end points included.
// (QRect::normalized() would drop a column or row when an end point lies to
// the left of or above the other.)
void LineControl::place() {
  setGeometry(QRect(QPoint(qMin(p1_.x(), p2_.x()), qMin(p1_.y(), p2_.y())),
                    QPoint(qMax(p1_.x(), p2_.x()), qMax(p1_.y(), p2_.y()))));
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  painter.drawLine(p1_ - pos(), p2_ - pos());
}
