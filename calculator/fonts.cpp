#include "fonts.h"

#include <QFont>

namespace vostramelid {

void InstallFontSubstitutes() {
  // Both faces must keep the designed texts inside their labels. Nimbus Roman
  // (fonts-urw-base35) sets the explanation's twelve lines in 211 of its 241
  // pixels and each caption on one line; the Palatino-style P052 would need
  // 283 pixels and lose the last three lines of the explanation. The credit
  // line's label is 25 pixels high at 18 pt: TeX Gyre Pagella (fonts-texgyre)
  // is a bold serif whose ascent leaves its glyphs whole there.
  QFont::insertSubstitution("Book Antiqua", "Nimbus Roman");
  QFont::insertSubstitution("MS Serif", "TeX Gyre Pagella");
}

}  // namespace vostramelid
