#pragma once

namespace vostramelid {

// The windows name the faces "Book Antiqua" and "MS Serif". Registers the
// look-alikes compiled into the program and maps both names to them; call it
// before any window is built.
void InstallFontSubstitutes();

}  // namespace vostramelid
