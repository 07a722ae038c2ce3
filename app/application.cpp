/*
 * Reads the product name and version from the JSON version record in the resources and gives them,
 * with the desktop file name and the icon, to the application object. It then installs the font
 * substitutes and the application-wide filter that lets Return and Enter click buttons.
 */
#include "app/application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/button_keys.h"
#include "app/fonts.h"

namespace vostramelid {

namespace {

// A string of the version record's string table, such as "ProductName".
QString VersionString(const QString& key) {
  QFile file(QStringLiteral(":/version.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
  const QJsonObject version = record.value("versionInfo").toObject();
  // The first matching pair wins, searching every string table in order. A missing file, malformed
  // JSON or an absent key gives an empty string.
  for (const QJsonValue table : version.value("stringTables").toArray()) {
    for (const QJsonValue entry : table.toObject().value("strings").toArray()) {
      const QJsonArray pair = entry.toArray();
      if (pair.at(0).toString() == key) return pair.at(1).toString();
    }
  }
  return {};
}

}  // namespace

void PrepareApplication() {
  // No display name: Qt would append it to the window captions.
  QApplication::setApplicationName(VersionString(QStringLiteral("ProductName")));
  QApplication::setApplicationVersion(VersionString(QStringLiteral("ProductVersion")));
  QApplication::setDesktopFileName(QStringLiteral(VOSTRAMELID_APP_ID));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/vostramelid.ico")));
  InstallFontSubstitutes();
  qApp->installEventFilter(new ButtonKeys(qApp));
}

}  // namespace vostramelid
