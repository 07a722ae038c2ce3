#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "line_control.h"
#include "window_fixture.h"

namespace vostramelid::testing_support {
namespace {

TEST_F(WindowTest, StartUpShowsDefaultsAndAllResults) {
  EXPECT_EQ(Texts(), kStartUpTexts);
  EXPECT_EQ(Freq_MHz, 100.0);
  EXPECT_EQ(Vel_Factor, 0.66);
  EXPECT_EQ(window.dia.number(), 10.0);
  EXPECT_EQ(window.LD_Ratio.number(), 299.7);
  EXPECT_EQ(window.K.number(), 0.964994);
  EXPECT_TRUE(window.Use_K.empty());
  EXPECT_EQ(QApplication::focusWidget(), window.box("freq"));
}

// Whether the program's own writes into the input boxes raise their handlers
// always, only for a changed text, or never, start-up ends in the same state.
// wave1 shows how many recalculations ran inside start-up: each writes it twice.
TEST(StartUpTest, SameEndStateHoweverOwnWritesNotify) {
  const struct {
    OwnWrites writes;
    int wave1_changes;
    TaggedValue::Kind dia_kind;
  } cases[] = {{OwnWrites::Never, 2, TaggedValue::Kind::Integer},
               {OwnWrites::OnlyChanged, 2 + 2 + 2, TaggedValue::Kind::Integer},
               {OwnWrites::Always, 2 + 2 + 2 + 2, TaggedValue::Kind::Double}};
  for (const auto& c : cases) {
    TestWavelength window(c.writes);
    EXPECT_TRUE(window.box("freq")->text().isEmpty());
    EXPECT_EQ(window.text("Txt_Dia"), "10") << "the design's text";
    QSignalSpy wave1(window.box("wave1"), &QLineEdit::textChanged);
    Freq_MHz = 0;
    Vel_Factor = 0;
    window.Form_Load();

    EXPECT_EQ(window.texts(kAllBoxes), kStartUpTexts);
    EXPECT_EQ(wave1.count(), c.wave1_changes);
    EXPECT_EQ(window.dia.number(), 10.0);
    EXPECT_EQ(window.dia.kind(), c.dia_kind);
    EXPECT_EQ(window.LD_Ratio.number(), 299.7);
    EXPECT_EQ(window.K.number(), 0.964994);
    EXPECT_TRUE(window.Use_K.empty());
  }
}

TEST_F(WindowTest, EveryKeystrokeRecalculates) {
  QSignalSpy wave1(window.box("wave1"), &QLineEdit::textChanged);
  Type("freq", "250");
  EXPECT_EQ(wave1.count(), 3 * 2) << "one recalculation each for 2, 25 and 250";
  EXPECT_EQ(Texts(), QStringList({"250", "0.66", "10", "1.199", "0.749", "0.599", "0.299", "0.791", "0.494", "0.395",
                                  "0.197", "119.9", "0.9585", "1.149", "0.717", "0.574", "0.286"}));
}

TEST_F(WindowTest, InputKeepsWhatWasTyped) {
  Type("freq", "50.00 MHz");
  EXPECT_EQ(window.text("freq"), "50.00 MHz");
  EXPECT_EQ(Freq_MHz, 50.0);
  EXPECT_EQ(window.text("wave1"), "5.995");
}

// An input that reads as 0 stops the recalculation at its stage; a later
// change of the frequency then shows which boxes are still held back.
TEST_F(WindowTest, ZeroInputHoldsBackLaterStages) {
  const struct {
    const char* box;
    const char* text;
    QStringList after_frequency_50;  // results, window order
  } cases[] = {
      {"freq", "", kStartUpTexts.mid(3)},
      {"freq", "abc", kStartUpTexts.mid(3)},
      {"vel", "", QStringList({"5.995", "3.747", "2.997", "1.498"}) + kStartUpTexts.mid(7)},
      {"vel", "x1", QStringList({"5.995", "3.747", "2.997", "1.498"}) + kStartUpTexts.mid(7)},
      {"Txt_Dia", "",
       QStringList({"5.995", "3.747", "2.997", "1.498", "3.956", "2.473", "1.978", "0.988"}) + kStartUpTexts.mid(11)},
      {"Txt_Dia", "mm",
       QStringList({"5.995", "3.747", "2.997", "1.498", "3.956", "2.473", "1.978", "0.988"}) + kStartUpTexts.mid(11)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = \"" + c.text + "\"");
    TestWavelength window;
    window.Form_Load();
    const QStringList results = kAllBoxes.mid(3);
    const QStringList before = window.texts(results);

    window.box(c.box)->setText(c.text);  // a text change, as typing raises it
    EXPECT_EQ(window.texts(results), before) << "the stopped run rewrites its boxes with the same texts";

    if (QString(c.box) != "freq") window.box("freq")->setText("50");
    else window.box("vel")->setText("0.5");
    EXPECT_EQ(window.texts(results), c.after_frequency_50);
  }
}

TEST_F(WindowTest, TextTypedIntoAResultBoxStaysUntilItsStageRuns) {
  Type("Txt_wave4_K", "my note");
  Type("wave1_c", "9");
  EXPECT_EQ(window.text("Txt_wave4_K"), "my note") << "typing into a result box runs nothing";
  EXPECT_EQ(window.text("wave1"), "2.997");

  Type("Txt_Dia", "0");
  EXPECT_EQ(window.text("wave1_c"), "1.978") << "rewritten by its stage";
  EXPECT_EQ(window.text("Txt_wave4_K"), "my note") << "a stopped run leaves later stages";

  Type("Txt_Dia", "10");
  EXPECT_EQ(Texts(), kStartUpTexts);
}

// A value typed into the K box is taken on Return or when the focus leaves
// the box; the recalculation that follows computes K anew wherever it can.
TEST_F(WindowTest, TypedKChangesNoResult) {
  const struct {
    const char* name;
    Qt::Key finish;  // Return, or Tab to move the focus away
    bool zero_diameter;
  } cases[] = {{"Return", Qt::Key_Return, false},
               {"FocusLoss", Qt::Key_Tab, false},
               {"ReturnWithZeroDiameter", Qt::Key_Return, true},
               {"FocusLossWithZeroDiameter", Qt::Key_Tab, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window.Form_Load();
    if (c.zero_diameter) Type("Txt_Dia", "0");
    QStringList expected = Texts();

    Type("Txt_K", "0.5");
    QTest::keyClick(window.box("Txt_K"), c.finish);
    EXPECT_EQ(window.Use_K.number(), 0.5);
    if (c.zero_diameter) {
      EXPECT_EQ(window.text("Txt_K"), "0.5");
      EXPECT_EQ(window.K.number(), 0.5);
      expected[kAllBoxes.indexOf("Txt_K")] = "0.5";
    } else {
      EXPECT_EQ(window.K.number(), 0.964994);
    }
    EXPECT_EQ(Texts(), expected);
  }
}

TEST_F(WindowTest, OwnWriteIntoKBoxRaisesNoUpdate) {
  window.box("Txt_K")->setFocus();
  window.box("freq")->setText("50");  // recalculates, rewriting the K box under the focus
  EXPECT_TRUE(window.Use_K.empty());
  EXPECT_EQ(window.text("Txt_K"), "0.9689");
  // Leaving the box afterwards takes its computed text, which changes nothing.
  const QStringList texts = Texts();
  QTest::keyClick(window.box("Txt_K"), Qt::Key_Tab);
  EXPECT_EQ(Texts(), texts);
}

TEST_F(WindowTest, TabVisitsTextBoxesAndButtonsInDesignOrder) {
  const QStringList order = {"freq",        "vel",         "wave1",       "wave2",        "wave4",
                             "wave1_c",     "wave2_c",     "wave4_c",     "wave58",       "wave58_c",
                             "Txt_wave1_K", "Txt_wave2_K", "Txt_wave4_K", "Txt_wave58_K", "Txt_LD_Ratio",
                             "Txt_K",       "Txt_Dia",     "Command1",    "Command2",     "freq"};
  QStringList forward, backward;
  for (int i = 0; i < order.size(); ++i) {
    forward << QApplication::focusWidget()->objectName();
    if (i + 1 < order.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(forward, order);
  for (int i = 0; i < order.size(); ++i) {
    backward.prepend(QApplication::focusWidget()->objectName());
    if (i + 1 < order.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  }
  EXPECT_EQ(backward, order);
}

TEST_F(WindowTest, LabelsAndLinesTakeNoFocusOrInput) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << label->objectName().toStdString();
  }
  const QString texts_before = Texts().join('|');
  QTest::mouseClick(window.findChild<QLabel*>("Label3"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), window.box("freq"));
  // The top of each arrow's stem lies under the input box above it, and a
  // click on a line reaches whatever lies below.
  EXPECT_EQ(window.childAt(232, 60), window.box("vel"));
  EXPECT_EQ(window.childAt(344, 60), window.box("Txt_Dia"));
  EXPECT_TRUE(window.findChild<LineControl*>("Line1")->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(Texts().join('|'), texts_before);
}

TEST_F(WindowTest, DesignIsAsDrawn) {
  EXPECT_EQ(window.windowTitle(), "Wavelength Calculator    Results are in Meters");
  EXPECT_EQ(window.objectName(), "Wavelength");
  EXPECT_EQ(window.geometry(), QRect(75, 123, 480, 224));
  EXPECT_EQ(window.minimumSize(), QSize(480, 224));
  EXPECT_EQ(window.maximumSize(), QSize(480, 224));
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowCloseButtonHint));

  const struct {
    const char* name;
    QString caption;
  } captions[] = {{"Label1", "Frequency Mhz"}, {"Label2", "Velocity Factor"},   {"Diameter", "Diameter (mm)"},
                  {"Label8", "Lenght/Dia Ratio"}, {"Label3", "Wavelength"},  {"Label6", "V Corrected "},
                  {"Label11", "L/D Corrected"}, {"Label10", "Scaling Factor K"}, {"Label7", "1"},
                  {"Label9", "5/8 Wavelength"}, {"Label4", "1/2 Wavelength"}, {"Label5", "1/4 Wavelength"}};
  for (const auto& c : captions) {
    const QLabel* label = window.findChild<QLabel*>(c.name);
    ASSERT_NE(label, nullptr) << c.name;
    EXPECT_EQ(label->text(), c.caption) << c.name;
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(label->font().bold());
    const bool row_caption = QStringList({"Label7", "Label9", "Label4", "Label5"}).contains(c.name);
    EXPECT_EQ(label->font().pointSizeF(), row_caption ? 12.0 : 9.75) << c.name;
  }
  // A row caption keeps its rectangle: only the fraction fits in it.
  const QLabel* five_eighths = window.findChild<QLabel*>("Label9");
  EXPECT_EQ(five_eighths->geometry(), QRect(8, 120, 25, 17));
  EXPECT_GT(five_eighths->heightForWidth(25), 17);
  EXPECT_EQ(window.childAt(32, 125), window.box("wave58")) << "text boxes lie above labels";

  EXPECT_EQ(window.findChild<QPushButton*>("Command1")->text(), "Explanation");
  EXPECT_EQ(window.findChild<QPushButton*>("Command2")->text(), "Exit");

  const QColor pale_yellow(255, 255, 128);
  for (const QString& name : kAllBoxes) {
    const QLineEdit* edit = window.box(name);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->font().pointSizeF(), 12.0);
    EXPECT_TRUE(edit->font().bold());
    const bool yellow = name.startsWith("wave");
    EXPECT_EQ(edit->palette().color(QPalette::Base) == pale_yellow, yellow) << name.toStdString();
  }
  EXPECT_EQ(window.box("freq")->geometry(), QRect(32, 32, 89, 29));
  EXPECT_EQ(window.box("Txt_LD_Ratio")->geometry(), QRect(360, 32, 105, 29));
  EXPECT_EQ(window.findChild<QPushButton*>("Command2")->geometry(), QRect(360, 176, 105, 33));
}

TEST_F(WindowTest, DesignFacesResolveToTheirLookAlikes) {
  EXPECT_EQ(window.box("freq")->font().family(), "Book Antiqua");
  EXPECT_TRUE(QFontInfo(window.box("freq")->font()).family().startsWith("Nimbus Roman"))
      << QFontInfo(window.box("freq")->font()).family().toStdString();
  EXPECT_TRUE(QFontInfo(QFont("MS Serif", 18, QFont::Bold)).family().startsWith("TeX Gyre Pagella"));
  // Every column caption fits on its one line.
  for (const char* name : {"Label1", "Label2", "Diameter", "Label8", "Label3", "Label6", "Label11", "Label10"}) {
    const QLabel* label = window.findChild<QLabel*>(name);
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << name;
  }
}

TEST_F(WindowTest, ArrowsPointDownToTheCorrectedColumns) {
  const struct {
    const char* name;
    QLine line;
  } lines[] = {{"Line1", {232, 56, 232, 80}}, {"Line2", {240, 72, 232, 80}}, {"Line3", {224, 72, 232, 80}},
               {"Line4", {344, 56, 344, 80}}, {"Line5", {352, 72, 344, 80}}, {"Line6", {336, 72, 344, 80}}};
  const QImage shot = window.grab().toImage();
  for (const auto& l : lines) {
    const auto* line = window.findChild<LineControl*>(l.name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(QLine(line->x1(), line->y1(), line->x2(), line->y2()), l.line) << l.name;
    EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    // Below the input boxes the stroke is drawn in the text colour.
    const QPoint visible = l.line.p2() - QPoint(0, 1) + (l.line.dx() ? QPoint(l.line.dx() > 0 ? -1 : 1, 0) : QPoint());
    EXPECT_LT(qGray(shot.pixel(visible)), 100) << l.name;
  }
}

TEST_F(WindowTest, ExitEndsTheEventLoop) {
  QTimer::singleShot(0, window.findChild<QPushButton*>("Command2"), &QPushButton::click);
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramAsExitDoes) {
  // Another window stays open, so that only the calculator's own close
  // handling can end the loop; a stuck loop ends with 1 after a while.
  QWidget other;
  other.show();
  bool closed = false;
  QTimer::singleShot(0, [&] { closed = window.close(); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(closed);
}

TEST(WindowInstanceTest, OneCalculatorWindowLoadedOnce) {
  Wavelength& first = Wavelength::instance();
  Wavelength& again = Wavelength::instance();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.findChild<QLineEdit*>("freq")->text(), "100");
  EXPECT_EQ(first.findChild<QLineEdit*>("wave1")->text(), "2.997");
  WindowInstance<Wavelength>::release();
  EXPECT_FALSE(WindowInstance<Wavelength>::exists());
}

}  // namespace
}  // namespace vostramelid::testing_support
