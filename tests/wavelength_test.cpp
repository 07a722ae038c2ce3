#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calculator/line_control.h"
#include "tests/support/contrast.h"
#include "tests/window_fixture.h"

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

// Start-up ends in the same state whether its writes into the input boxes
// emit textChanged always, only for a changed text (as setText does), or
// never. wave1 shows how many recalculations ran inside start-up: each writes
// it twice.
struct OwnWritesCase {
  const char* name;
  OwnWrites writes;
  int wave1_changes;
  TaggedValue::Kind dia_kind;
};
void PrintTo(const OwnWritesCase& c, std::ostream* os) { *os << c.name; }

class StartUpTest : public testing::TestWithParam<OwnWritesCase> {};

TEST_P(StartUpTest, SameEndStateWhicheverWritesEmitTextChanged) {
  const OwnWritesCase& c = GetParam();
  TestWavelength window(c.writes);
  EXPECT_TRUE(window.box("freq")->text().isEmpty());
  EXPECT_EQ(window.text("Txt_Dia"), "10") << "the .ui form's text";
  QSignalSpy wave1(window.box("wave1"), &QLineEdit::textChanged);
  window.Form_Load();

  EXPECT_EQ(window.texts(kAllBoxes), kStartUpTexts);
  EXPECT_EQ(wave1.count(), c.wave1_changes);
  EXPECT_EQ(window.dia.number(), 10.0);
  EXPECT_EQ(window.dia.kind(), c.dia_kind);
  EXPECT_EQ(window.LD_Ratio.number(), 299.7);
  EXPECT_EQ(window.K.number(), 0.964994);
  EXPECT_TRUE(window.Use_K.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, StartUpTest,
    testing::Values(OwnWritesCase{"Never", OwnWrites::Never, 2, TaggedValue::Kind::Integer},
                    OwnWritesCase{"OnlyChanged", OwnWrites::OnlyChanged, 2 + 2 + 2, TaggedValue::Kind::Integer},
                    OwnWritesCase{"Always", OwnWrites::Always, 2 + 2 + 2 + 2, TaggedValue::Kind::Double}),
    [](const testing::TestParamInfo<OwnWritesCase>& info) { return std::string(info.param.name); });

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
// change of the frequency then shows which boxes are still held back. Each
// case starts from a window of its own.
TEST(ZeroInputTest, HoldsBackLaterStages) {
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

    window.box(c.box)->setText(c.text);  // emits textChanged, as typing does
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

// The K box's update runs on Return, Enter or focus loss only after the user
// has edited the box: never for the program's own rewrite of it, and only once
// for one edit. A text typed into a K-corrected box shows whether it ran.
TEST_F(WindowTest, KBoxUpdatesOnlyAfterAnEdit) {
  const struct {
    const char* name;
    const char* diameter;  // typed first, which rewrites the K box
    const char* typed_k;   // nothing typed into the K box if null
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    int runs;
  } cases[] = {
      {"TabThroughAfterStartUp", nullptr, nullptr, {{Qt::Key_Tab, {}}}, 0},
      {"TabThroughAfterDiameterChange", "100", nullptr, {{Qt::Key_Tab, {}}}, 0},
      {"ReturnWithoutEdit", nullptr, nullptr, {{Qt::Key_Return, {}}}, 0},
      {"TypedThenTab", nullptr, "0.5", {{Qt::Key_Tab, {}}}, 1},
      {"TypedThenReturnThenTab", nullptr, "0.5", {{Qt::Key_Return, {}}, {Qt::Key_Tab, {}}}, 1},
      {"TypedThenKeypadEnterTwice", nullptr, "0.5",
       {{Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Enter, Qt::KeypadModifier}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window.Form_Load();
    if (c.diameter) Type("Txt_Dia", c.diameter);
    const QString computed = window.text("Txt_wave1_K");
    Type("Txt_wave1_K", "typed");
    if (c.typed_k) {
      Type("Txt_K", c.typed_k);
    } else {
      window.box("Txt_K")->setFocus();
    }
    QSignalSpy wave1(window.box("wave1"), &QLineEdit::textChanged);
    for (const auto& [key, modifiers] : c.keys) QTest::keyClick(window.box("Txt_K"), key, modifiers);

    EXPECT_EQ(wave1.count(), 2 * c.runs) << "each run writes wave1 twice";
    EXPECT_EQ(window.text("Txt_wave1_K"), c.runs ? computed : "typed");
    if (c.typed_k) {
      EXPECT_EQ(window.Use_K.number(), 0.5);
    } else {
      EXPECT_TRUE(window.Use_K.empty());
    }
  }
}

TEST_F(WindowTest, OwnWriteIntoKBoxRunsNoUpdate) {
  window.box("Txt_K")->setFocus();
  window.box("freq")->setText("50");  // recalculates, rewriting the K box under the focus
  EXPECT_TRUE(window.Use_K.empty());
  EXPECT_EQ(window.text("Txt_K"), "0.9689");
  // Leaving the box afterwards runs nothing either: the user has not edited it.
  const QStringList texts = Texts();
  QTest::keyClick(window.box("Txt_K"), Qt::Key_Tab);
  EXPECT_TRUE(window.Use_K.empty());
  EXPECT_EQ(Texts(), texts);
}

TEST_F(WindowTest, TabVisitsTextBoxesAndButtonsInTabOrder) {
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

TEST_F(WindowTest, LayoutCaptionsFontsAndColours) {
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

// The pale-yellow boxes keep their colour and their dark text whatever the
// desktop's colour scheme; every other colour follows the scheme.
TEST_F(WindowTest, ResultsAreReadableInLightAndDarkSchemes) {
  const struct {
    const char* name;
    QPalette palette;
  } schemes[] = {{"Light", QApplication::palette()}, {"Dark", DarkPalette()}};
  for (const auto& scheme : schemes) {
    SCOPED_TRACE(scheme.name);
    const ApplicationPalette desktop(scheme.palette);
    const QImage shot = window.grab().toImage();
    for (const QString& name : kAllBoxes) {
      SCOPED_TRACE(name.toStdString());
      const QLineEdit* edit = window.box(name);
      // Inside the frame: the box's own background, and its text.
      const QRect inside = edit->geometry().adjusted(3, 3, -3, -3);
      if (name.startsWith("wave")) {
        EXPECT_EQ(QColor(shot.pixel(inside.topRight())), QColor(255, 255, 128));
      } else {
        EXPECT_EQ(edit->palette().color(QPalette::Base), scheme.palette.color(QPalette::Base));
      }
      EXPECT_GE(TextContrast(shot, inside), 4.5);
    }
  }
}

// The grid of the design: each row caption and the three result boxes of its
// row share one top, the rows run 1, 5/8, 1/2, 1/4 from the top, and each
// column's boxes share the left edge of the caption above them.
TEST_F(WindowTest, RowsAndColumnsLineUp) {
  const auto at = [&](const char* name) { return window.findChild<QWidget*>(name)->geometry(); };
  const struct {
    const char* caption;
    const char* fraction;
    const char* boxes[3];
  } rows[] = {{"Label7", "1", {"wave1", "wave1_c", "Txt_wave1_K"}},
              {"Label9", "5/8", {"wave58", "wave58_c", "Txt_wave58_K"}},
              {"Label4", "1/2", {"wave2", "wave2_c", "Txt_wave2_K"}},
              {"Label5", "1/4", {"wave4", "wave4_c", "Txt_wave4_K"}}};
  int above = -1;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fraction);
    EXPECT_TRUE(window.findChild<QLabel*>(row.caption)->text().startsWith(row.fraction));
    const int top = at(row.caption).top();
    EXPECT_GT(top, above) << "below the row before";
    for (const char* box : row.boxes) EXPECT_EQ(at(box).top(), top) << box;
    above = top;
  }
  const struct {
    const char* caption;
    std::vector<const char*> boxes;
  } columns[] = {{"Label1", {"freq"}},
                 {"Label2", {"vel"}},
                 {"Diameter", {"Txt_Dia"}},
                 {"Label8", {"Txt_LD_Ratio"}},
                 {"Label3", {"wave1", "wave58", "wave2", "wave4"}},
                 {"Label6", {"wave1_c", "wave58_c", "wave2_c", "wave4_c"}},
                 {"Label11", {"Txt_wave1_K", "Txt_wave58_K", "Txt_wave2_K", "Txt_wave4_K"}},
                 {"Label10", {"Txt_K"}}};
  for (const auto& column : columns) {
    SCOPED_TRACE(column.caption);
    for (const char* box : column.boxes) {
      EXPECT_EQ(at(box).left(), at(column.caption).left()) << box;
      EXPECT_GT(at(box).top(), at(column.caption).top()) << box << " lies below its caption";
    }
  }
}

TEST_F(WindowTest, FontFacesResolveToTheirLookAlikes) {
  EXPECT_EQ(window.box("freq")->font().family(), "Book Antiqua");
  EXPECT_TRUE(QFontInfo(window.box("freq")->font()).family().startsWith("Vostramelid Termes"))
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
  // The tops of the stems lie under the input boxes: move those out of the way.
  window.box("vel")->hide();
  window.box("Txt_Dia")->hide();
  const QImage shot = window.grab().toImage();
  const auto drawn = [&](QPoint p) { return qGray(shot.pixel(p)) < 100; };
  const QRgb background = window.palette().color(QPalette::Window).rgb();
  for (const auto& l : lines) {
    SCOPED_TRACE(l.name);
    const auto* line = window.findChild<LineControl*>(l.name);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(QLine(line->x1(), line->y1(), line->x2(), line->y2()), l.line);
    EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    // Both end points are drawn, and nothing one step beyond either of them.
    const QPoint step(l.line.dx() > 0 ? 1 : l.line.dx() < 0 ? -1 : 0, l.line.dy() > 0 ? 1 : 0);
    EXPECT_TRUE(drawn(l.line.p1())) << "first end";
    EXPECT_TRUE(drawn(l.line.p2())) << "second end";
    EXPECT_FALSE(drawn(l.line.p1() - step)) << "before the first end";
    EXPECT_FALSE(drawn(l.line.p2() + step)) << "beyond the second end";
    // One pixel wide: beside the middle of the stroke lies the background.
    const QPoint middle = l.line.center();
    ASSERT_TRUE(drawn(middle));
    for (const QPoint beside : {middle - QPoint(1, 0), middle + QPoint(1, 0)}) {
      EXPECT_EQ(shot.pixel(beside), background) << "beside the middle at " << beside.x() << "," << beside.y();
    }
  }
}

// Exit ends the event loop with status 0, however it is asked for: by the
// button's click, by Return or Enter on the focused button, or by a window
// manager closing the window. An edit pending in the K box is never taken
// afterwards, not even when Qt hides the window on the way out.
TEST(ExitTest, EndsTheProgramAndNoHandlerRunsAfterIt) {
  const auto key_on_exit = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return [=](TestWavelength& w) {
      auto* exit = w.findChild<QPushButton*>("Command2");
      exit->setFocus();  // leaving the K box takes its edit, before Exit
      QTest::keyClick(exit, key, modifiers);
    };
  };
  const struct {
    const char* name;
    std::function<void(TestWavelength&)> ask;
    bool edit_taken_before_exit;
  } cases[] = {
      {"Click", [](TestWavelength& w) { w.findChild<QPushButton*>("Command2")->click(); }, false},
      {"ReturnOnTheButton", key_on_exit(Qt::Key_Return, Qt::NoModifier), true},
      {"EnterOnTheButton", key_on_exit(Qt::Key_Enter, Qt::KeypadModifier), true},
      {"WindowManagerCloses", [](TestWavelength& w) { EXPECT_TRUE(w.close()); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWavelength window;
    window.Form_Load();
    ShowActive(window);
    // Another window stays open, so that only the calculator's own handling
    // can end the loop; a stuck loop ends with 1 after a while.
    QWidget other;
    other.show();
    window.box("Txt_K")->setFocus();
    QTest::keyClicks(window.box("Txt_K"), "5");  // pending while the focus stays
    QSignalSpy recalculated(window.box("wave1"), &QLineEdit::textChanged);

    QTimer::singleShot(0, &window, [&] { c.ask(window); });
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    window.hide();  // as on the way out
    EXPECT_EQ(recalculated.count(), c.edit_taken_before_exit ? 2 : 0);
    EXPECT_EQ(window.Use_K.empty(), !c.edit_taken_before_exit);
  }
}

// Return and Enter in a text box keep their meaning there and press no button.
TEST_F(WindowTest, ReturnInATextBoxPressesNoButton) {
  const QStringList texts = Texts();
  QSignalSpy exit(window.findChild<QPushButton*>("Command2"), &QPushButton::clicked);
  QSignalSpy explanation(window.findChild<QPushButton*>("Command1"), &QPushButton::clicked);
  for (const char* name : {"freq", "Txt_Dia", "wave1"}) {
    window.box(name)->setFocus();
    QTest::keyClick(window.box(name), Qt::Key_Return);
    QTest::keyClick(window.box(name), Qt::Key_Enter, Qt::KeypadModifier);
  }
  EXPECT_EQ(exit.count(), 0);
  EXPECT_EQ(explanation.count(), 0);
  EXPECT_EQ(Texts(), texts);
  EXPECT_TRUE(window.isVisible());
}

// A held Return presses the focused button once: the key's auto-repeats
// press nothing (on the Explanation button they would switch the windows
// back and forth).
TEST_F(WindowTest, HeldReturnPressesTheButtonOnce) {
  auto* button = window.findChild<QPushButton*>("Command1");
  QSignalSpy clicked(button, &QPushButton::clicked);
  button->setFocus();
  QTest::keyPress(button, Qt::Key_Return);
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
  }
  QTest::keyRelease(button, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 1);
}

// Qt hides a window that goes while shown, and the focus leaves the K box:
// its pending edit must not reach a handler of a window half torn down.
TEST(ExitTest, WindowDestroyedWithAPendingEditRunsNoHandler) {
  auto window = std::make_unique<TestWavelength>();
  window->Form_Load();
  ShowActive(*window);
  window->box("Txt_K")->setFocus();
  QTest::keyClicks(window->box("Txt_K"), "5");
  QSignalSpy recalculated(window->box("wave1"), &QLineEdit::textChanged);
  window.reset();
  EXPECT_EQ(recalculated.count(), 0);
}

}  // namespace
}  // namespace vostramelid::testing_support
