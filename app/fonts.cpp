#include "app/fonts.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QString>

namespace vostramelid {

void InstallFontSubstitutes() {
  // The faces travel inside the executable (resources/fonts), so the windows
  // look the same whatever fonts the machine has; only the three styles the
  // forms use. Both must keep the windows' texts inside their labels.
  // Vostramelid Termes is TeX Gyre Termes, a Times look-alike with Nimbus
  // Roman's widths, whose bold has Nimbus Roman Bold's ascent: the 17-pixel
  // caption labels then show their figures whole, and the explanation's ten
  // lines fit its 241 pixels. The credit line's label is 25 pixels high at
  // 18 pt: TeX Gyre Pagella's bold keeps its glyphs whole there.
  for (const char* file : {":/fonts/vostramelid-termes-regular.otf", ":/fonts/vostramelid-termes-bold.otf",
                           ":/fonts/texgyrepagella-bold.otf"}) {
    // The build stores the faces uncompressed: their bytes are handed over
    // where they lie in the executable, without a copy.
    const QResource face(QString::fromLatin1(file));
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size()));
  }
  QFont::insertSubstitution("Book Antiqua", "Vostramelid Termes");
  QFont::insertSubstitution("MS Serif", "TeX Gyre Pagella");
}

}  // namespace vostramelid
