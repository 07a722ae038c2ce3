// Both handlers of the switch set the same pair of properties of each window,
// visibility first, and always work on the calculator window first.

#include "window_switch.h"

#include "explanation.h"
#include "wavelength.h"

namespace vostramelid {

namespace {

void SwitchWindow(QWidget& window, bool on) {
  window.setVisible(on);
  window.setEnabled(on);
}

}  // namespace

void Wavelength::Command1_Click() {
  SwitchWindow(Wavelength::instance(), false);
  SwitchWindow(Explanation::instance(), true);  // created here at the first switch
}

void Explanation::Return_Click() {
  SwitchWindow(Wavelength::instance(), true);
  SwitchWindow(Explanation::instance(), false);
}

void ReleaseWindows() {
  WindowInstance<Explanation>::release();
  WindowInstance<Wavelength>::release();
}

}  // namespace vostramelid
