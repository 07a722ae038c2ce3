// A straight line between two points of its window, drawn in the window's
// text colour. It takes no focus and lets clicks through to what lies below.
#pragma once

#include <QWidget>

class LineControl : public QWidget {
  Q_OBJECT
  // End points in the coordinates of the parent window.
  Q_PROPERTY(int x1 READ x1 WRITE setX1)
  Q_PROPERTY(int y1 READ y1 WRITE setY1)
  Q_PROPERTY(int x2 READ x2 WRITE setX2)
  Q_PROPERTY(int y2 READ y2 WRITE setY2)

 public:
  explicit LineControl(QWidget* parent = nullptr);

  int x1() const { return p1_.x(); }
  int y1() const { return p1_.y(); }
  int x2() const { return p2_.x(); }
  int y2() const { return p2_.y(); }
  void setX1(int v);
  void setY1(int v);
  void setX2(int v);
  void setY2(int v);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void place();
  QPoint p1_;
  QPoint p2_;
};
