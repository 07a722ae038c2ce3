// The calculator window: the three inputs, the 14 result boxes, and the
// calculator state that lives in the window.
#pragma once

#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/numbers.h"
#include "core/scaling.h"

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

  // Builds the window from its .ui form and runs its start-up, Form_Load.
  static std::unique_ptr<Wavelength> Create();
  ~Wavelength() override;

 signals:
  // The Explanation button was pressed: the application switches windows.
  void explanationRequested();

 protected:
  Wavelength();
  // Start-up: the table, the default inputs with their texts, the results.
  void Form_Load();
  // How start-up writes the text of an input box: setText, whose textChanged
  // runs the box's slot when the text changes.
  virtual void replaceInputText(QLineEdit* box, const QString& text);
  void closeEvent(QCloseEvent* event) override;

 private:
  void freq_Change();
  void vel_Change();
  void Txt_Dia_Change();
  void Txt_K_Update();
  void Command2_Click();

  // Connects a signal of a control to one of the window's slots, and lets all
  // of them go at once.
  template <class Sender, class Signal, class Slot>
  void bind(const Sender* sender, Signal signal, Slot slot);
  void unbind();

  class Boxes;
  std::vector<QMetaObject::Connection> bindings_;
  std::unique_ptr<Ui::Wavelength> ui_;
  std::unique_ptr<Boxes> boxes_;
  ScaleTable LD_Table;
  ScaleTable K_Table;
};

}  // namespace vostramelid
