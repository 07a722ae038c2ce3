// The explanation window: what the three result columns mean and where the
// scaling factors come from, over a background photograph.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

namespace Ui {
class Explanation;
}

namespace vostramelid {

class Explanation : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from its .ui form; nothing else runs on its creation.
  Explanation();
  ~Explanation() override;

 signals:
  // Return was pressed, or the window's close box: the application switches
  // back to the calculator window.
  void returnRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::Explanation> ui_;
  QPixmap background_;
};

}  // namespace vostramelid
