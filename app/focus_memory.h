// A window that is hidden and disabled loses its focus widget: Qt clears the
// focus of every widget it disables. Shown and enabled again, the window would
// then give the focus to its first tab stop. FocusMemory notes the window's
// focus widget when the window is hidden (the switch hides a window before it
// disables it) and puts the focus back there.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vostramelid {

class FocusMemory : public QObject {
  Q_OBJECT

 public:
  // Watches the window for as long as it lives; owned by the window.
  static void Install(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit FocusMemory(QWidget& window);

  QWidget& window_;
  QPointer<QWidget> last_;
};

}  // namespace vostramelid
