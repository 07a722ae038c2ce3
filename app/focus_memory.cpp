#include "app/focus_memory.h"

#include <QEvent>

namespace vostramelid {

void FocusMemory::Install(QWidget& window) { new FocusMemory(window); }

FocusMemory::FocusMemory(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

// Hiding keeps the window's focus widget, also one the focus moved to while
// the window was not active. It comes back once the window is both shown and
// enabled again, whichever comes last, unless the focus has been put
// somewhere in the window since.
bool FocusMemory::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Hide) {
    last_ = window_.focusWidget();
  } else if ((event->type() == QEvent::Show || event->type() == QEvent::EnabledChange) && last_ &&
             window_.isVisible() && window_.isEnabled() && window_.focusWidget() == nullptr) {
    last_->setFocus();
  }
  return false;
}

}  // namespace vostramelid
