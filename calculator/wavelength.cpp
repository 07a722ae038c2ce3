#include "calculator/wavelength.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/recalculation.h"
#include "ui_wavelength.h"

namespace vostramelid {

namespace {

// The number that a typed text starts with, and the display text of a number.
double TypedNumber(const QLineEdit* box) { return NumberFromText(box->text().toStdString()); }
QString Shown(double x) { return QString::fromStdString(TextFromNumber(x)); }

// What the .ui form holds as dynamic properties because its format cannot:
// fractional point sizes of the controls, and the window's place on the
// screen (uic sets only the size of a top-level form).
void ApplyDynamicProperties(QWidget& window) {
  for (QWidget* child : window.findChildren<QWidget*>()) {
    const QVariant size = child->property("pointSizeF");
    if (!size.isValid()) continue;
    QFont font = child->font();
    font.setPointSizeF(size.toDouble());
    child->setFont(font);
  }
  window.setGeometry(QRect(window.property("screenPosition").toPoint(), window.size()));
}

}  // namespace

// The result boxes of the window, as crunchy reads and replaces them.
class Wavelength::Boxes : public ResultBoxes {
 public:
  // The controls in the order of kResultBoxes.
  explicit Boxes(const Ui::Wavelength& ui)
      : edits_{ui.wave1,   ui.wave58,       ui.wave2, ui.wave4,        ui.wave1_c,       ui.wave58_c,     ui.wave2_c,
               ui.wave4_c, ui.Txt_LD_Ratio, ui.Txt_K, ui.Txt_wave1_K, ui.Txt_wave58_K, ui.Txt_wave2_K, ui.Txt_wave4_K} {}
  std::string text(ResultBox box) const override { return edits_[Index(box)]->text().toStdString(); }
  void replace(ResultBox box, const std::string& text) override {
    edits_[Index(box)]->setText(QString::fromStdString(text));
  }

 private:
  std::array<QLineEdit*, kResultBoxes.size()> edits_;
};

Wavelength::Wavelength() : ui_(std::make_unique<Ui::Wavelength>()) {
  ui_->setupUi(this);
  // A title bar without the window menu, the close box and the minimise and
  // maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  ApplyDynamicProperties(*this);
  boxes_ = std::make_unique<Boxes>(*ui_);

  bind(ui_->freq, &QLineEdit::textChanged, &Wavelength::freq_Change);
  bind(ui_->vel, &QLineEdit::textChanged, &Wavelength::vel_Change);
  bind(ui_->Txt_Dia, &QLineEdit::textChanged, &Wavelength::Txt_Dia_Change);
  // Return or Enter in the K box, or the focus leaving it, once the user has
  // edited it. editingFinished alone also follows the program's own setText
  // on focus loss; setText clears isModified, so only the user's edit counts.
  bind(ui_->Txt_K, &QLineEdit::editingFinished, [this] {
    if (!ui_->Txt_K->isModified()) return;
    ui_->Txt_K->setModified(false);
    Txt_K_Update();
  });
  bind(ui_->Command1, &QPushButton::clicked, &Wavelength::explanationRequested);
  bind(ui_->Command2, &QPushButton::clicked, &Wavelength::Command2_Click);

  ui_->freq->setFocus();
}

// Qt hides the window and moves its focus on the way out, which would
// otherwise still finish a pending edit of the K box.
Wavelength::~Wavelength() { unbind(); }

std::unique_ptr<Wavelength> Wavelength::Create() {
  std::unique_ptr<Wavelength> window(new Wavelength);
  window->Form_Load();
  return window;
}

template <class Sender, class Signal, class Slot>
void Wavelength::bind(const Sender* sender, Signal signal, Slot slot) {
  bindings_.push_back(connect(sender, signal, this, slot));
}

void Wavelength::unbind() {
  for (const QMetaObject::Connection& binding : bindings_) disconnect(binding);
  bindings_.clear();
}

void Wavelength::crunchy() {
  vostramelid::crunchy(CrunchyInputs{Freq_MHz, Vel_Factor, dia, LD_Table, K_Table}, LD_Ratio, K, *boxes_);
}

void Wavelength::Form_Load() {
  FillScaleTables(LD_Table, K_Table);

  Freq_MHz = kStartUpFrequency;
  replaceInputText(ui_->freq, Shown(kStartUpFrequency));
  Vel_Factor = kStartUpVelocityFactor;
  replaceInputText(ui_->vel, Shown(Vel_Factor));
  dia = TaggedValue::Integer(kStartUpDiameter);
  replaceInputText(ui_->Txt_Dia, Shown(dia.number()));

  crunchy();
}

void Wavelength::replaceInputText(QLineEdit* box, const QString& text) { box->setText(text); }

void Wavelength::freq_Change() {
  Freq_MHz = TypedNumber(ui_->freq);
  crunchy();
}

void Wavelength::vel_Change() {
  Vel_Factor = TypedNumber(ui_->vel);
  crunchy();
}

void Wavelength::Txt_Dia_Change() {
  dia = TaggedValue::Double(TypedNumber(ui_->Txt_Dia));
  crunchy();
}

void Wavelength::Txt_K_Update() {
  K = TaggedValue::Double(TypedNumber(ui_->Txt_K));
  Use_K = K;
  crunchy();
}

// The program ends at once: no handler runs after Exit, not even for what Qt
// does to the window while the program goes down.
void Wavelength::Command2_Click() {
  unbind();
  QCoreApplication::exit(0);
}

// The title bar offers no close box, but a window manager may close the window
// all the same: the program then ends as on Exit.
void Wavelength::closeEvent(QCloseEvent* event) {
  event->accept();
  Command2_Click();
}

}  // namespace vostramelid
