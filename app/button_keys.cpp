/*
 * Turns an unmodified Return or Enter press on a focused push button into one click.
 */
#include "app/button_keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace vostramelid {

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // Keypad Enter carries KeypadModifier, so only that modifier is masked off; any other modifier
  // lets the key through.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  auto* button = qobject_cast<QPushButton*>(watched);
  if (button == nullptr || !button->hasFocus()) return false;
  if (!key->isAutoRepeat()) button->click();
  return true;
}

}  // namespace vostramelid
