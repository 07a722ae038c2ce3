#pragma once

namespace vostramelid {

// Gives the application object the program's name, version and icon from the
// version record and the icon built into the executable, installs the font
// substitutes, and lets Return and Enter press the focused button. Runs once,
// right after the application object is made.
void PrepareApplication();

}  // namespace vostramelid
