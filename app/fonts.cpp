#include "app/fonts.h"

#include <QFont>

namespace vostramelid {

void InstallFontSubstitutes() {
  // Both faces must keep the windows' texts inside their labels. Nimbus Roman
  // (fonts-urw-base35) sets the explanation's ten lines in 211 of its 241
  // pixels and each caption on one line; the Palatino-style P052 would need
  // eleven lines in 283 pixels, and the last two would fall outside the label.
  // The credit line's label is 25 pixels high at 18 pt: TeX Gyre Pagella
  // (fonts-texgyre) is a bold serif whose ascent leaves its glyphs whole there.
  QFont::insertSubstitution("Book Antiqua", "Nimbus Roman");
  QFont::insertSubstitution("MS Serif", "TeX Gyre Pagella");
}

}  // namespace vostramelid
