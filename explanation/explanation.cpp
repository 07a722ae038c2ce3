#include "explanation/explanation.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

#include "ui_explanation.h"

namespace vostramelid {

Explanation::Explanation()
    : ui_(std::make_unique<Ui::Explanation>()), background_(QStringLiteral(":/background.png")) {
  ui_->setupUi(this);
  // The client area's place on the screen, which the .ui form holds as a
  // dynamic property: uic sets only the size of a top-level form.
  setGeometry(QRect(property("screenPosition").toPoint(), size()));
  connect(ui_->Return, &QPushButton::clicked, this, &Explanation::returnRequested);
}

Explanation::~Explanation() = default;

// The photograph at its natural size from the top-left corner, neither
// stretched, tiled nor centred; beyond it the window's own background shows.
void Explanation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

// Closing this window with its close box goes back to the calculator, as
// Return does: otherwise nothing would show the calculator again and the
// program would run on with no window to reach.
void Explanation::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit returnRequested();
}

}  // namespace vostramelid
