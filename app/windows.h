// The program's two windows, one of each kind, and the switch between them:
// the one place that knows both.
#pragma once

#include <memory>

#include "calculator/wavelength.h"
#include "explanation/explanation.h"

namespace vostramelid {

// Owns the windows for as long as it lives, which the program keeps inside
// the application object's lifetime. Each window is reached by its name and
// built at its first use: the calculator window with its start-up, the
// explanation window at the first switch to it. Neither is built twice.
class Windows {
 public:
  Windows() = default;
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;
  ~Windows();

  Wavelength& wavelength();
  Explanation& explanation();

 private:
  // The switch. Each handler sets the same pair of properties of each window,
  // visibility first, and always works on the calculator window first.
  void Command1_Click();
  void Return_Click();

  std::unique_ptr<Wavelength> wavelength_;
  std::unique_ptr<Explanation> explanation_;
};

}  // namespace vostramelid
