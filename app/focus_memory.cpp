#include "app/focus_memory.h"

#include <QApplication>
#include <QEvent>

namespace vostramelid {

void FocusMemory::Install(QWidget& window) { new FocusMemory(window); }

FocusMemory::FocusMemory(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

// Only a widget of this window counts; the focus leaving for another window,
// or dropped as the window is disabled, leaves the memory as it was.
void FocusMemory::focusChanged(QWidget* now) {
  if (now != nullptr && now != &window_ && now->window() == &window_) last_ = now;
}

// Back once the window is both shown and enabled again, whichever comes last.
// Hiding keeps the window's focus widget, also one the focus moved to while
// the window was not active: that is the one to come back to.
bool FocusMemory::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Hide && window_.focusWidget() != nullptr) last_ = window_.focusWidget();
  if (event->type() != QEvent::Show && event->type() != QEvent::EnabledChange) return false;
  if (last_ && window_.isVisible() && window_.isEnabled() && window_.focusWidget() == nullptr &&
      last_->isEnabled() && last_->isVisibleTo(&window_)) {
    last_->setFocus();
  }
  return false;
}

}  // namespace vostramelid
