#include "wavelength.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui_wavelength.h"

namespace vostramelid {

namespace {

// The number that a typed text starts with, and the display text of a number.
double TypedNumber(const QLineEdit* box) { return NumberFromText(box->text().toStdString()); }
QString Shown(double x) { return QString::fromStdString(TextFromNumber(x)); }

// What the design stores as dynamic properties because the form format cannot
// hold it: fractional point sizes.
void ApplyFractionalPointSizes(QWidget& window) {
  for (QWidget* child : window.findChildren<QWidget*>()) {
    const QVariant size = child->property("pointSizeF");
    if (!size.isValid()) continue;
    QFont font = child->font();
    font.setPointSizeF(size.toDouble());
    child->setFont(font);
  }
}

}  // namespace

// The result boxes of the window, as crunchy reads and replaces them.
class Wavelength::Boxes : public ResultBoxes {
 public:
  explicit Boxes(const QWidget& window) {
    for (ResultBox box : kResultBoxes) {
      edits_[static_cast<std::size_t>(box)] =
          window.findChild<QLineEdit*>(QString::fromLatin1(BoxName(box)), Qt::FindDirectChildrenOnly);
    }
  }
  std::string text(ResultBox box) const override { return edit(box)->text().toStdString(); }
  void replace(ResultBox box, const std::string& text) override {
    edit(box)->setText(QString::fromStdString(text));
  }

 private:
  QLineEdit* edit(ResultBox box) const { return edits_[static_cast<std::size_t>(box)]; }
  std::array<QLineEdit*, kResultBoxes.size()> edits_{};
};

Wavelength::Wavelength() : ui_(std::make_unique<Ui::Wavelength>()) {
  ui_->setupUi(this);
  ApplyFractionalPointSizes(*this);
  // The client area's place on the screen, and a title bar without the window
  // menu, the close box and the minimise and maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setGeometry(QRect(QPoint(75, 123), size()));
  boxes_ = std::make_unique<Boxes>(*this);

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
  bind(ui_->Command1, &QPushButton::clicked, &Wavelength::Command1_Click);
  bind(ui_->Command2, &QPushButton::clicked, &Wavelength::Command2_Click);

  ui_->freq->setFocus();
}

// Qt hides the window and moves its focus on the way out, which would
// otherwise still finish a pending edit of the K box.
Wavelength::~Wavelength() { unbind(); }

template <class Sender, class Signal, class Handler>
void Wavelength::bind(const Sender* sender, Signal signal, Handler handler) {
  bindings_.push_back(connect(sender, signal, this, handler));
}

void Wavelength::unbind() {
  for (const QMetaObject::Connection& binding : bindings_) disconnect(binding);
  bindings_.clear();
}

void Wavelength::crunchy() {
  vostramelid::crunchy(CalculatorState{Freq_MHz, Vel_Factor, dia, LD_Ratio, K, LD_Table, K_Table}, *boxes_);
}

void Wavelength::Form_Load() {
  FillScaleTables(LD_Table, K_Table);

  Freq_MHz = 100;
  replaceInputText(ui_->freq, Shown(100));
  Vel_Factor = 0.66;
  replaceInputText(ui_->vel, Shown(Vel_Factor));
  dia = TaggedValue::Integer(10);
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
