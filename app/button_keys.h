// Return and Enter press the focused push button, as Space does. Qt gives
// these keys to a button only inside a dialog; both of this program's windows
// are plain windows.
#pragma once

#include <QObject>

namespace vostramelid {

// An event filter for the whole application: a Return or Enter key press whose
// receiver is a focused QPushButton clicks that button. Every other key, and
// Return or Enter in a text box, goes on as usual. A held key clicks once.
class ButtonKeys : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vostramelid
