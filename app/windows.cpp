#include "app/windows.h"

#include "app/focus_memory.h"
#include "app/window_system.h"

namespace vostramelid {

namespace {

void SwitchWindow(QWidget& window, bool on) {
  window.setVisible(on);
  window.setEnabled(on);
  ReleaseHiddenWindow(window);  // so that it shows again where it was
}

}  // namespace

// The explanation window goes first, then the calculator window.
Windows::~Windows() {
  explanation_.reset();
  wavelength_.reset();
}

Wavelength& Windows::wavelength() {
  if (!wavelength_) {
    wavelength_ = Wavelength::Create();
    FocusMemory::Install(*wavelength_);
    QObject::connect(wavelength_.get(), &Wavelength::explanationRequested, wavelength_.get(),
                     [this] { Command1_Click(); });
    KeepFixedSizeWhenMaximised(*wavelength_);
  }
  return *wavelength_;
}

Explanation& Windows::explanation() {
  if (!explanation_) {
    explanation_ = std::make_unique<Explanation>();
    FocusMemory::Install(*explanation_);
    QObject::connect(explanation_.get(), &Explanation::returnRequested, explanation_.get(),
                     [this] { Return_Click(); });
  }
  return *explanation_;
}

void Windows::Command1_Click() {
  SwitchWindow(wavelength(), false);
  SwitchWindow(explanation(), true);  // built here at the first switch
}

void Windows::Return_Click() {
  SwitchWindow(wavelength(), true);
  SwitchWindow(explanation(), false);
}

}  // namespace vostramelid
