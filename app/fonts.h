#pragma once

namespace vostramelid {

// The windows name the faces "Book Antiqua" and "MS Serif"; map them to
// installed look-alikes before any window is built.
void InstallFontSubstitutes();

}  // namespace vostramelid
