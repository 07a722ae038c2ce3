// The explanation window: what the three result columns mean and where the
// scaling factors come from, over a background photograph.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "window_instance.h"

namespace Ui {
class Explanation;
}

namespace vostramelid {

class Explanation : public QWidget {
  Q_OBJECT

 public:
  // The window's single instance, built from its design at its first use.
  static Explanation& instance() { return WindowInstance<Explanation>::get(); }
  ~Explanation() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class WindowInstance<Explanation>;
  Explanation();
  void loadNotification() {}  // nothing runs when this window is created

  void Return_Click();

  std::unique_ptr<Ui::Explanation> ui_;
  QPixmap background_;
};

}  // namespace vostramelid
