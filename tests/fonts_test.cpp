// What the windows' texts show with the faces built into the program. CTest
// runs the window tests twice: with the machine's fonts, and with
// FONTCONFIG_FILE naming a fontconfig set-up that holds only the DejaVu faces,
// as on a desktop that has no other font package. Both runs must show the
// same words.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTextOption>
#include <gtest/gtest.h>

#include <cmath>

#include "app/windows.h"
#include "tests/window_fixture.h"

namespace vostramelid {
namespace {

using testing_support::ShowActive;

// The words a word-wrapped, top-left aligned label shows whole, laid out as
// QLabel's drawing lays them out in its font and contents rectangle: the lines
// whose baseline lies inside the height, and of them the words that end inside
// the width. A word too wide for the line keeps a line of its own and is cut
// at the right edge.
QString WholeWordsShown(const QLabel& label) {
  QRect rect = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  const QFontMetrics metrics(label.font());
  int indent = label.indent();
  if (indent < 0) indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  rect.setLeft(rect.left() + indent);

  QTextLayout layout(label.text(), label.font());
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList shown;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(rect.width());
    height = std::ceil(height + metrics.leading());  // as QPainter::drawText stacks the lines
    line.setPosition(QPointF(0, height));
    height += line.height();
    // A line shows while its baseline lies inside the rectangle: the glyphs
    // above it are whole, and at most the descenders are cut, as the designed
    // faces' descenders are by the 17-pixel caption labels.
    if (line.y() + line.ascent() > rect.height()) break;
    const int end = line.textStart() + line.textLength();
    for (int i = line.textStart(); i < end;) {
      if (label.text().at(i).isSpace()) {
        ++i;
        continue;
      }
      int j = i;
      while (j < end && !label.text().at(j).isSpace()) ++j;
      const qreal right = QFontMetricsF(label.font()).horizontalAdvance(label.text().mid(line.textStart(), j - line.textStart()));
      if (right <= rect.width()) shown << label.text().mid(i, j - i);
      i = j;
    }
  }
  layout.endLayout();
  return shown.join(' ');
}

// A button's caption if it fits the button's contents rectangle, else as much
// of it as fits: the style draws it centred there, on one line.
QString CaptionShown(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  if (button.isFlat()) option.features |= QStyleOptionButton::Flat;
  const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const QFontMetrics metrics(button.font());
  if (metrics.ascent() + metrics.descent() > contents.height()) return {};
  QString text = button.text();
  while (!text.isEmpty() && metrics.horizontalAdvance(text) > contents.width()) text.chop(1);
  return text;
}

class TextsShownTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShowActive(windows.wavelength()));
    windows.wavelength().findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(windows.explanation().isVisible());
  }

  Windows windows;
};

TEST_F(TextsShownTest, EveryCaptionAndTheExplanationShowTheirWords) {
  const QString explanation = windows.explanation().findChild<QLabel*>("Label1")->text().simplified();
  const struct {
    QWidget* window;
    const char* name;
    QString shown;
  } cases[] = {
      // Each column caption whole, on one line.
      {&windows.wavelength(), "Label1", "Frequency Mhz"},
      {&windows.wavelength(), "Label2", "Velocity Factor"},
      {&windows.wavelength(), "Diameter", "Diameter (mm)"},
      {&windows.wavelength(), "Label8", "Lenght/Dia Ratio"},
      {&windows.wavelength(), "Label3", "Wavelength"},
      {&windows.wavelength(), "Label6", "V Corrected"},
      {&windows.wavelength(), "Label11", "L/D Corrected"},
      {&windows.wavelength(), "Label10", "Scaling Factor K"},
      // A row caption's rectangle holds its first line, the fraction, whole.
      {&windows.wavelength(), "Label7", "1"},
      {&windows.wavelength(), "Label9", "5/8"},
      {&windows.wavelength(), "Label4", "1/2"},
      {&windows.wavelength(), "Label5", "1/4"},
      {&windows.wavelength(), "Command1", "Explanation"},
      {&windows.wavelength(), "Command2", "Exit"},
      // The whole explanation, its last line included.
      {&windows.explanation(), "Label1", explanation},
      {&windows.explanation(), "Label2", "The vostramelid team"},
      {&windows.explanation(), "Return", "Return"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (const auto* label = c.window->findChild<QLabel*>(c.name)) {
      EXPECT_EQ(WholeWordsShown(*label).toStdString(), c.shown.toStdString());
    } else {
      const auto* button = c.window->findChild<QPushButton*>(c.name);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(CaptionShown(*button).toStdString(), c.shown.toStdString());
    }
  }
}

// The helper itself: on a label too small for its text it names only the
// words that show whole.
TEST(WholeWordsShownTest, DropsLinesBelowTheLabelAndWordsPastItsEdge) {
  QWidget window;
  QLabel label("Wavelength and more", &window);
  label.setWordWrap(true);
  label.setFont(QFont("Vostramelid Termes", 12));
  const QFontMetrics metrics(label.font());
  const int one_line = metrics.ascent() + metrics.descent();
  label.resize(metrics.horizontalAdvance("Wavelength and more") + 1, one_line);
  EXPECT_EQ(WholeWordsShown(label), "Wavelength and more");
  label.resize(metrics.horizontalAdvance("Wavelength and") + 1, one_line);
  EXPECT_EQ(WholeWordsShown(label), "Wavelength and") << "the second line falls below the label";
  label.resize(metrics.horizontalAdvance("Wavelength and") + 1, 3 * one_line);
  EXPECT_EQ(WholeWordsShown(label), "Wavelength and more");
  label.resize(metrics.horizontalAdvance("Wave"), 3 * one_line);
  EXPECT_EQ(WholeWordsShown(label), "and more") << "the first word is cut at the right edge";
}

// Under the DejaVu-only set-up the machine offers no other face: the windows'
// faces can only come from the program itself, in the styles it carries.
TEST(FontSetUpTest, OnlyDejaVuAndTheBuiltInFacesWhenFontconfigIsNarrowed) {
  if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) GTEST_SKIP() << "the machine's own fonts";
  const QStringList families = QFontDatabase::families();
  EXPECT_TRUE(families.contains("DejaVu Sans")) << families.join(", ").toStdString();
  for (const QString& family : families) {
    const bool generic = QStringList({"Sans Serif", "Serif", "Monospace"}).contains(family);
    EXPECT_TRUE(generic || family.startsWith("DejaVu") || family == "Vostramelid Termes" || family == "TeX Gyre Pagella")
        << family.toStdString();
  }
  const auto styles = [](const QString& family) {
    QStringList list = QFontDatabase::styles(family);
    list.sort();
    return list.join(", ").toStdString();
  };
  EXPECT_EQ(styles("Vostramelid Termes"), "Bold, Regular");
  EXPECT_EQ(styles("TeX Gyre Pagella"), "Bold");
}

}  // namespace
}  // namespace vostramelid
