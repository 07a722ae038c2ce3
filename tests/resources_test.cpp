/*
 * Checks the resources built into the program and the application settings the windows show. The
 * icon file's directory and bitmap headers are parsed by hand from its bytes and then decoded
 * through QImageReader. The version record is parsed as JSON and compared field by field. The
 * application name, version and icon are compared with what the calculator and explanation windows
 * carry, and the last test expects these settings to be in place before it runs.
 */
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

#include "app/windows.h"

namespace vostramelid {
namespace {

// Reads a whole file by its Qt resource path. An absent resource gives an empty array, which the
// size assertion catches before any byte is indexed.
QByteArray Resource(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian readers. The uchar cast keeps bytes above 127 from turning negative before they
// are combined.
int Le16(const QByteArray& b, int at) { return uchar(b[at]) | (uchar(b[at + 1]) << 8); }
int Le32(const QByteArray& b, int at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }

// The icon's directory and each image's own header, read from the bytes:
// Qt hands every image back as 32 bits per pixel.
TEST(IconTest, ThreeImagesInOrderWithTheirDepths) {
  const QByteArray ico = Resource(":/vostramelid.ico");
  // Six header bytes plus one 16-byte directory entry for each of the three images.
  ASSERT_GE(ico.size(), 6 + 3 * 16);
  // Header fields: a reserved zero, the type and the image count.
  EXPECT_EQ(Le16(ico, 0), 0);
  EXPECT_EQ(Le16(ico, 2), 1) << "an icon, not a cursor";
  ASSERT_EQ(Le16(ico, 4), 3);
  const struct {
    int size, colours, bits;
  } expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
  for (int i = 0; i < 3; ++i) {
    // Each entry holds width, height and colour count in its first bytes, the bit count at +6, the
    // image's byte size at +8 and its offset at +12.
    const int entry = 6 + 16 * i;
    EXPECT_EQ(uchar(ico[entry]), expected[i].size) << i;
    EXPECT_EQ(uchar(ico[entry + 1]), expected[i].size) << i;
    EXPECT_EQ(uchar(ico[entry + 2]), expected[i].colours) << i;
    EXPECT_EQ(Le16(ico, entry + 6), expected[i].bits) << i;
    const int bytes = Le32(ico, entry + 8), offset = Le32(ico, entry + 12);
    // Keeps the bitmap reads below inside the file.
    ASSERT_LE(offset + bytes, ico.size()) << i;
    // The bitmap: its header, colour bits and a 1-bit transparency mask.
    EXPECT_EQ(Le32(ico, offset), 40) << i;
    EXPECT_EQ(Le32(ico, offset + 4), expected[i].size) << i;
    EXPECT_EQ(Le32(ico, offset + 8), 2 * expected[i].size) << "colour bitmap and mask, " << i;
    EXPECT_EQ(Le16(ico, offset + 14), expected[i].bits) << i;
    // Rows pad to whole 4-byte words. A 32-pixel row at 4 bits is 128 bits, 16 bytes, and its mask
    // row is 4 bytes. The palette holds 16 colours of 4 bytes, so that image takes 40 + 64 + 32 ×
    // (16 + 4) = 744 bytes.
    const int row = [](int bits) { return (bits + 31) / 32 * 4; }(expected[i].size * expected[i].bits);
    const int mask_row = (expected[i].size + 31) / 32 * 4;
    const int palette = 4 * (1 << expected[i].bits);
    EXPECT_EQ(bytes, 40 + palette + expected[i].size * (row + mask_row)) << i;
  }

  // Decoded through Qt, the mask must make the corner transparent and leave the centre opaque.
  QImageReader reader(":/vostramelid.ico");
  EXPECT_EQ(reader.imageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    const QImage image = reader.read();
    EXPECT_EQ(image.width(), expected[i].size);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner is transparent, " << i;
    EXPECT_EQ(qAlpha(image.pixel(expected[i].size / 2, expected[i].size / 2)), 255) << i;
  }
}

TEST(VersionTest, RecordHoldsTheProgramsVersionData) {
  QJsonParseError error;
  const QJsonObject record = QJsonDocument::fromJson(Resource(":/version.json"), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  // toInt(-1) makes a missing key fail; with the default of 0 an absent field would pass every
  // check against 0.
  EXPECT_EQ(record["resourceLanguage"].toInt(-1), 0) << "every resource under the neutral language";
  EXPECT_EQ(record["imageVersion"].toArray(), QJsonArray({1, 0}));
  const QJsonObject icon = record["iconGroup"].toObject();
  EXPECT_EQ(icon["number"].toInt(), 1);
  EXPECT_EQ(icon["file"].toString(), "vostramelid.ico");
  // The file named by the icon group must itself be present among the resources.
  EXPECT_FALSE(Resource(":/" + icon["file"].toString()).isEmpty()) << "the icon group's file is built in";

  const QJsonObject version = record["versionInfo"].toObject();
  EXPECT_EQ(version["key"].toString(), "VS_VERSION_INFO");
  EXPECT_EQ(version["number"].toInt(), 1);
  const QJsonObject fixed = version["fixed"].toObject();
  EXPECT_EQ(fixed["structVersion"].toString(), "1.0");
  EXPECT_EQ(fixed["fileVersion"].toArray(), QJsonArray({1, 0, 0, 0}));
  EXPECT_EQ(fixed["productVersion"].toArray(), QJsonArray({1, 0, 0, 0}));
  EXPECT_EQ(fixed["fileFlagsMask"].toInt(-1), 0);
  EXPECT_EQ(fixed["fileFlags"].toInt(-1), 0);
  EXPECT_EQ(fixed["fileOS"].toInt(), 4);
  EXPECT_EQ(fixed["fileType"].toInt(), 1);
  EXPECT_EQ(fixed["fileSubtype"].toInt(-1), 0);
  EXPECT_EQ(fixed["fileDate"].toInt(-1), 0);

  const QJsonArray translations = version["translations"].toArray();
  ASSERT_EQ(translations.size(), 1);
  EXPECT_EQ(translations[0].toObject()["language"].toInt(), 0x0409);
  EXPECT_EQ(translations[0].toObject()["codePage"].toInt(), 1200);

  const QJsonArray tables = version["stringTables"].toArray();
  ASSERT_EQ(tables.size(), 1);
  EXPECT_EQ(tables[0].toObject()["block"].toString(), "040904B0");
  const QJsonArray strings = tables[0].toObject()["strings"].toArray();
  const QJsonArray expected = {QJsonArray{"ProductName", "vostramelid"}, QJsonArray{"FileVersion", "1.00"},
                               QJsonArray{"ProductVersion", "1.00"}, QJsonArray{"InternalName", "vostramelid"},
                               QJsonArray{"OriginalFilename", "vostramelid.exe"}};
  EXPECT_EQ(strings, expected);
}

TEST(ApplicationTest, NameVersionAndIconOfTheProgram) {
  EXPECT_EQ(QApplication::applicationName(), "vostramelid");
  EXPECT_EQ(QApplication::applicationVersion(), "1.00");
  // Qt falls back to the application name when no display name is set, so equality here means none
  // was set.
  EXPECT_EQ(QApplication::applicationDisplayName(), "vostramelid") << "no display name of its own";
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));

  Windows windows;
  Wavelength& calculator = windows.wavelength();
  calculator.show();
  // Clicking Command1 brings up the explanation window, so its icon and caption can be checked
  // too.
  QTest::mouseClick(calculator.findChild<QWidget*>("Command1"), Qt::LeftButton);
  for (const QWidget* window : {static_cast<QWidget*>(&calculator), static_cast<QWidget*>(&windows.explanation())}) {
    // Equal cache keys mean each window holds the application's icon itself, not another icon
    // loaded separately.
    EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey()) << window->objectName().toStdString();
  }
  EXPECT_EQ(windows.explanation().windowTitle(), "Explanation") << "captions stay the .ui forms'";
  EXPECT_EQ(calculator.windowTitle(), "Wavelength Calculator    Results are in Meters");
}

}  // namespace
}  // namespace vostramelid
