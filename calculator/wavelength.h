// The calculator window: the three inputs, the 14 result boxes, and the
// calculator state that lives in the window.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "numbers.h"
#include "recalculation.h"
#include "scaling.h"
#include "window_instance.h"

class QLineEdit;
class QCloseEvent;
namespace Ui {
class Wavelength;
}

namespace vostramelid {

class Wavelength : public QWidget {
  Q_OBJECT

 public:
  TaggedValue Use_K;  // the value last taken from Txt_K; nothing reads it
  TaggedValue K;
  TaggedValue dia;
  TaggedValue LD_Ratio;
  void crunchy();

  // The window's single instance, built and loaded at its first use.
  static Wavelength& instance() { return WindowInstance<Wavelength>::get(); }
  ~Wavelength() override;

 protected:
  Wavelength();
  // Start-up: the table, the default inputs with their texts, the results.
  void Form_Load();
  // How the program replaces an input box's text; the box's own text-change
  // notification follows as the toolkit raises it.
  virtual void replaceInputText(QLineEdit* box, const QString& text);
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class WindowInstance<Wavelength>;
  void loadNotification() { Form_Load(); }

  void freq_Change();
  void vel_Change();
  void Txt_Dia_Change();
  void Txt_K_Update();
  void Command1_Click();  // the switch to the explanation window
  void Command2_Click();

  // Connects a signal of a control to one of the window's handlers, and lets
  // all of them go at once.
  template <class Sender, class Signal, class Handler>
  void bind(const Sender* sender, Signal signal, Handler handler);
  void unbind();

  class Boxes;
  std::vector<QMetaObject::Connection> bindings_;
  std::unique_ptr<Ui::Wavelength> ui_;
  std::unique_ptr<Boxes> boxes_;
  ScaleTable LD_Table;
  ScaleTable K_Table;
};

}  // namespace vostramelid
