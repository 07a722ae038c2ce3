#include "fonts.h"

#include <QFont>

namespace vostramelid {

void InstallFontSubstitutes() {
  // P052 (fonts-urw-base35) is a Palatino-style face close to Book Antiqua;
  // Nimbus Roman, from the same package, is a bold-capable Times-style serif.
  QFont::insertSubstitution("Book Antiqua", "P052");
  QFont::insertSubstitution("MS Serif", "Nimbus Roman");
}

}  // namespace vostramelid
