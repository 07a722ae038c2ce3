/*
 * Checks the two windows as the Windows object hands them out. The calculator is built and started
 * up once, at its first use, while the explanation window appears only at the first switch. A
 * switch hides and disables one window before showing the other, without recalculating anything or
 * losing the focus. Further tests pin down the explanation window's layout, fonts, colours, text
 * contrast over its photograph, keyboard focus and how the background picture is drawn. SwitchTest
 * asserts before each test that no explanation window exists yet and shows the calculator active.
 */
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "app/windows.h"
#include "core/recalculation.h"
#include "tests/support/contrast.h"
#include "tests/window_fixture.h"

namespace vostramelid {
namespace {

using testing_support::ShowActive;

// Compared whole with Label1's text, and the layout test also expects exactly 759 characters, so a
// change to the form's text must change both.
const QString kExplanationText =
    "This program simply calculates physical lenghts of transmission lines and resonant elements. Frequency is "
    "entered in Megahertz and element diameter is in millimeters. The first column of results are lengths in air. "
    "the second column has the velocity factor applied to the results. The third column only relates to resonant "
    "elements where the diameter of the element affects the resonant frequency among other things such as 'Q'.   "
    "The length reduction factor is extrapolated from a data set derrived from experimental data. I have not found "
    "a good mathematical representation for this function so I have done close approximation between data points "
    "to get the best possible result without having to look up a graph. The data is provided as HTML on my website.";

// Counts top-level widgets of type W whether they are shown or hidden, so it tells a hidden window
// apart from one that has gone or was never made.
template <class W>
int CountWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<W*>(w) != nullptr;
  return n;
}

TEST(WindowsTest, CalculatorWindowIsBuiltAndStartedUpOnce) {
  Windows windows;
  Wavelength& first = windows.wavelength();
  // Start-up sets 100 MHz, and 299.793 / 100 cut to three decimals gives 2.997.
  EXPECT_EQ(first.findChild<QLineEdit*>("wave1")->text(), "2.997") << "started up at its first use";
  // setText fires freq's textChanged, which recalculates: 299.793 / 50 = 5.99586, shown as 5.995.
  first.findChild<QLineEdit*>("freq")->setText("50");
  Wavelength& again = windows.wavelength();
  EXPECT_EQ(&first, &again);
  // A second start-up would have put 100 back into freq.
  EXPECT_EQ(again.findChild<QLineEdit*>("freq")->text(), "50") << "not started up again";
  EXPECT_EQ(again.findChild<QLineEdit*>("wave1")->text(), "5.995");
  EXPECT_EQ(CountWindows<Explanation>(), 0) << "the explanation window waits for the first switch";
}

// The program's own two windows, reached by their names as the switch reaches them.
class SwitchTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CountWindows<Explanation>(), 0);
    ASSERT_NO_FATAL_FAILURE(ShowActive(calculator()));
  }

  Wavelength& calculator() { return windows.wavelength(); }
  Explanation& explanation() { return windows.explanation(); }
  static void Press(const QWidget& window, const char* button) {
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
  }
  void ToExplanation() { Press(calculator(), "Command1"); }
  void ToCalculator() { Press(explanation(), "Return"); }

  // The switch sets visibility and enabled state together, so both are checked. A null off checks
  // only the window that should show.
  static void ExpectShowing(const QWidget& on, const QWidget* off) {
    EXPECT_TRUE(on.isVisible());
    EXPECT_TRUE(on.isEnabled());
    if (off) {
      EXPECT_FALSE(off->isVisible());
      EXPECT_FALSE(off->isEnabled());
    }
  }

  // Each calculator box as name=text in findChildren order, so comparing two lists catches any box
  // whose text changed.
  QStringList Texts() {
    QStringList texts;
    for (const QLineEdit* edit : calculator().findChildren<QLineEdit*>()) texts << edit->objectName() + "=" + edit->text();
    return texts;
  }

  Windows windows;
};

TEST_F(SwitchTest, FirstSwitchCreatesTheWindowLaterOnesReuseIt) {
  ToExplanation();
  ASSERT_EQ(CountWindows<Explanation>(), 1);
  Explanation* first = &explanation();
  ExpectShowing(*first, &calculator());
  // The position comes from the form's screenPosition property and the size from the form itself.
  EXPECT_EQ(first->geometry(), QRect(78, 146, 521, 465));
  ASSERT_NO_FATAL_FAILURE(ShowActive(*first));
  EXPECT_EQ(QApplication::focusWidget(), first->findChild<QPushButton*>("Return"));

  // Moving the window and coming back shows that the switch only hides the window; a rebuilt
  // window would start at the form's position again.
  first->move(200, 250);
  const QPoint moved = first->pos();
  ToCalculator();
  ExpectShowing(calculator(), first);
  ToExplanation();
  EXPECT_EQ(&explanation(), first);
  EXPECT_EQ(first->pos(), moved) << "back where the user left it";

  // Twenty more round trips must still leave exactly one window of each kind.
  for (int i = 0; i < 20; ++i) {
    ToCalculator();
    ToExplanation();
  }
  EXPECT_EQ(CountWindows<Explanation>(), 1);
  EXPECT_EQ(CountWindows<Wavelength>(), 1);
}

TEST_F(SwitchTest, CalculatorIsTheSameAfterAVisit) {
  // Appending 5 to the start-up text 100 makes the frequency 1005 MHz and recalculates.
  QTest::keyClicks(calculator().findChild<QLineEdit*>("freq"), "5");  // 1005 MHz
  // Text typed into a result box must also survive the visit, which rules out any recalculation on
  // return.
  calculator().findChild<QLineEdit*>("Txt_wave4_K")->setText("typed");
  const QStringList texts = Texts();
  const double freq = Freq_MHz, vel = Vel_Factor;
  const double ratio = calculator().LD_Ratio.number(), k = calculator().K.number();
  // Any recalculation would rewrite wave1 and fire this spy.
  QSignalSpy recalculated(calculator().findChild<QLineEdit*>("wave1"), &QLineEdit::textChanged);

  ToExplanation();
  ToCalculator();
  EXPECT_EQ(Texts(), texts);
  EXPECT_EQ(recalculated.count(), 0);
  EXPECT_EQ(Freq_MHz, freq);
  EXPECT_EQ(Vel_Factor, vel);
  EXPECT_EQ(calculator().LD_Ratio.number(), ratio);
  EXPECT_EQ(calculator().K.number(), k);
  EXPECT_EQ(calculator().dia.number(), 10.0);
  // Nothing was typed into the K box, so Txt_K_Update never ran and Use_K stays empty.
  EXPECT_TRUE(calculator().Use_K.empty());
}

// What the switch does to the two windows, in order, as Qt reports it: each
// window's hiding, showing and enabled changes, and when the explanation
// window comes into being (its first child, made while it is built).
class SwitchRecorder : public QObject {
 public:
  // An application-wide filter sees the events of both windows, including the explanation window
  // while it is being built.
  SwitchRecorder() { qApp->installEventFilter(this); }
  ~SwitchRecorder() override { qApp->removeEventFilter(this); }
  QStringList steps;

 protected:
  // Always returns false, so it records events and never swallows them.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool calculator = qobject_cast<Wavelength*>(watched) != nullptr;
    const bool explanation = qobject_cast<Explanation*>(watched) != nullptr;
    if (!calculator && !explanation) return false;
    const QString name = calculator ? "Wavelength" : "Explanation";
    const auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::ChildAdded:
        // The explanation window gains children while its form is set up, so its first ChildAdded
        // marks its creation. seen_ keeps later children from counting again.
        if (explanation && !seen_.contains(watched)) steps << name + " created";
        seen_.insert(watched);
        break;
      case QEvent::Show: steps << name + " shown"; break;
      case QEvent::Hide: steps << name + " hidden"; break;
      case QEvent::EnabledChange: steps << name + (widget->isEnabled() ? " enabled" : " disabled"); break;
      default: break;
    }
    return false;
  }

 private:
  QSet<QObject*> seen_;
};

// Each handler switches the calculator window first: off before the
// explanation window is created or shown, on before the explanation window
// goes off. (A window that is already enabled reports no change.)
TEST_F(SwitchTest, CalculatorWindowIsSwitchedFirst) {
  SwitchRecorder recorder;
  ToExplanation();
  EXPECT_EQ(recorder.steps, QStringList({"Wavelength hidden", "Wavelength disabled", "Explanation created",
                                          "Explanation shown"}));
  recorder.steps.clear();
  ToCalculator();
  EXPECT_EQ(recorder.steps, QStringList({"Wavelength shown", "Wavelength enabled", "Explanation hidden",
                                          "Explanation disabled"}));
  recorder.steps.clear();
  ToExplanation();
  // On the second visit the window already exists, so there is no creation step. It was disabled
  // on the way back, so this time it reports being enabled.
  EXPECT_EQ(recorder.steps, QStringList({"Wavelength hidden", "Wavelength disabled", "Explanation shown",
                                          "Explanation enabled"}));
}

// Return and Enter press the focused button as Space does: the Explanation
// button, then Return, which holds the focus when its window opens.
TEST_F(SwitchTest, ReturnAndEnterPressTheFocusedButton) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
              {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
              {"Space", Qt::Key_Space, Qt::NoModifier}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    auto* command1 = calculator().findChild<QPushButton*>("Command1");
    command1->setFocus();
    QTest::keyClick(command1, k.key, k.modifiers);
    ExpectShowing(explanation(), &calculator());

    ASSERT_NO_FATAL_FAILURE(ShowActive(explanation()));
    auto* back = explanation().findChild<QPushButton*>("Return");
    ASSERT_EQ(QApplication::focusWidget(), back);
    QTest::keyClick(back, k.key, k.modifiers);
    ExpectShowing(calculator(), &explanation());
    // Each pass ends with the calculator active again, so the next key starts from the same state.
    ASSERT_NO_FATAL_FAILURE(ShowActive(calculator()));
  }
}

// Each window gets its focus back where the user left it, however the switch
// was asked for; disabling a window would otherwise drop it, and the
// calculator would come back with the focus in its first box. The first
// showing keeps the focus in freq.
TEST_F(SwitchTest, FocusComesBackWhereTheUserLeftIt) {
  // Builds a button press for a given key, so each case can pair one way there with one way back.
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](QWidget& button) { QTest::keyClick(&button, k, modifiers); };
  };
  const auto mouse = [](QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton); };
  const struct {
    const char* name;
    std::function<void(QWidget&)> there;  // presses Explanation, which holds the focus
    std::function<void()> back;
  } cases[] = {
      {"ReturnThenReturn", key(Qt::Key_Return),
       [&] { key(Qt::Key_Return)(*explanation().findChild<QPushButton*>("Return")); }},
      {"EnterThenSpace", key(Qt::Key_Enter, Qt::KeypadModifier),
       [&] { key(Qt::Key_Space)(*explanation().findChild<QPushButton*>("Return")); }},
      {"ClickThenClick", mouse, [&] { mouse(*explanation().findChild<QPushButton*>("Return")); }},
      {"ClickThenCloseBox", mouse, [this] { explanation().close(); }},
  };
  // The constructor's setFocus leaves the focus in freq at the first showing.
  EXPECT_EQ(QApplication::focusWidget(), calculator().findChild<QLineEdit*>("freq"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Tab to the Explanation button, as a keyboard user would.
    calculator().findChild<QLineEdit*>("Txt_Dia")->setFocus();
    // With the form's tab order, Tab from Txt_Dia lands on the Explanation button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* command1 = calculator().findChild<QPushButton*>("Command1");
    ASSERT_EQ(QApplication::focusWidget(), command1);

    c.there(*command1);
    ExpectShowing(explanation(), &calculator());
    ASSERT_NO_FATAL_FAILURE(ShowActive(explanation()));
    EXPECT_EQ(QApplication::focusWidget(), explanation().findChild<QPushButton*>("Return"));

    c.back();
    ExpectShowing(calculator(), &explanation());
    ASSERT_NO_FATAL_FAILURE(ShowActive(calculator()));
    EXPECT_EQ(QApplication::focusWidget(), command1);
  }
}

TEST_F(SwitchTest, CloseBoxActsAsReturn) {
  ToExplanation();
  explanation().close();
  ExpectShowing(calculator(), &explanation());
  // closeEvent ignores the close, so the window stays a hidden top-level widget and the next
  // switch reuses it.
  EXPECT_EQ(CountWindows<Explanation>(), 1) << "hidden, not closed for good";
}

TEST_F(SwitchTest, ExitAfterAVisitEndsTheProgram) {
  ToExplanation();
  ToCalculator();
  // QCoreApplication::exit does nothing while no event loop runs, so the press is queued to happen
  // after exec has started. Exit then makes exec return 0.
  QTimer::singleShot(0, &calculator(), [this] { Press(calculator(), "Command2"); });
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(SwitchTest, LayoutTextFontsAndColours) {
  ToExplanation();
  const Explanation& w = explanation();
  EXPECT_EQ(w.objectName(), "Explanation");
  EXPECT_EQ(w.windowTitle(), "Explanation");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_NE(w.minimumSize(), w.maximumSize()) << "the user can resize it";

  const auto* text = w.findChild<QLabel*>("Label1");
  const auto* credit = w.findChild<QLabel*>("Label2");
  const auto* back = w.findChild<QPushButton*>("Return");
  ASSERT_TRUE(text && credit && back);
  EXPECT_EQ(text->text(), kExplanationText);
  EXPECT_EQ(text->text().size(), 759);
  EXPECT_EQ(text->geometry(), QRect(0, 0, 521, 241));
  EXPECT_EQ(credit->geometry(), QRect(56, 432, 265, 25));
  EXPECT_EQ(back->geometry(), QRect(384, 432, 97, 25));
  EXPECT_EQ(back->text(), "Return");

  // The test only requires the family name to begin with the expected name.
  EXPECT_TRUE(QFontInfo(text->font()).family().startsWith("Vostramelid Termes"));
  EXPECT_EQ(text->font().pointSize(), 12);
  EXPECT_FALSE(text->font().bold());
  EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0, 255, 255));
  EXPECT_EQ(text->palette().color(QPalette::Window), QColor(64, 64, 64));
  EXPECT_TRUE(text->autoFillBackground());
  EXPECT_TRUE(text->wordWrap());
  // The wrapped text at the label's width must be no taller than the label's 241 pixels.
  EXPECT_LE(text->heightForWidth(521), 241) << "the whole text fits its label";

  EXPECT_TRUE(QFontInfo(credit->font()).family().startsWith("TeX Gyre Pagella"));
  EXPECT_EQ(credit->font().pointSize(), 18);
  EXPECT_TRUE(credit->font().bold());
  EXPECT_FALSE(credit->text().isEmpty());
  const QFontMetrics credit_metrics(credit->font());
  // The credit must fit its label on one line and at its full glyph height.
  EXPECT_LE(credit_metrics.horizontalAdvance(credit->text()), credit->width()) << "one line that fits";
  EXPECT_LE(credit_metrics.ascent() + credit_metrics.descent(), credit->height()) << "glyphs not cut off";
  // The Return button keeps the application's default button font.
  EXPECT_EQ(back->font(), QApplication::font(back));
}

// The credit line stands on the photograph: what lies under its text (the
// median of its rectangle, which is mostly background) must contrast with the
// text's colour at least 4.5 to 1. The explanation keeps its own colours
// whatever the desktop's scheme, and the credit line follows the scheme.
TEST_F(SwitchTest, TextsAreReadableInLightAndDarkSchemes) {
  ToExplanation();
  const struct {
    const char* name;
    QPalette palette;
  } schemes[] = {{"Light", QApplication::palette()}, {"Dark", testing_support::DarkPalette()}};
  for (const auto& scheme : schemes) {
    SCOPED_TRACE(scheme.name);
    const testing_support::ApplicationPalette desktop(scheme.palette);
    const QLabel* credit = explanation().findChild<QLabel*>("Label2");
    const QLabel* text = explanation().findChild<QLabel*>("Label1");
    const QImage shot = explanation().grab().toImage();

    // The median luminance over the credit's rectangle stands for the photograph under its
    // letters, compared with the luminance of the credit's text colour.
    const double background = testing_support::Median(testing_support::Luminances(shot, credit->geometry()));
    const double ink = testing_support::Luminance(credit->palette().color(QPalette::WindowText).rgb());
    EXPECT_GE(testing_support::Contrast(background, ink), 4.5) << "luminance " << background << " under text of " << ink;

    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    // Label1 fills its own background, so its bottom-right pixel shows the fill colour and not the
    // photograph, whatever the scheme.
    EXPECT_EQ(shot.pixel(text->geometry().bottomRight()), QColor(64, 64, 64).rgb());
    EXPECT_GE(testing_support::TextContrast(shot, text->geometry()), 4.5);
  }
}

TEST_F(SwitchTest, LabelsNeverTakeTheFocus) {
  ToExplanation();
  ASSERT_NO_FATAL_FAILURE(ShowActive(explanation()));
  auto* back = explanation().findChild<QPushButton*>("Return");
  // Return is the only control that takes the focus, so Tab keeps coming back to it.
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), back);
  }
  QTest::mouseClick(explanation().findChild<QLabel*>("Label1"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), back);
  EXPECT_TRUE(explanation().isVisible()) << "clicking a label does nothing";
}

// PNG header: 8 bits per sample, colour type 2 (RGB without alpha) = 24 bits per pixel.
TEST(BackgroundTest, PictureIs756By504At24Bits) {
  QFile file(":/background.png");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray head = file.read(26);
  ASSERT_EQ(head.size(), 26);
  ASSERT_TRUE(head.startsWith("\x89PNG\r\n\x1a\n"));
  // Reads four bytes big-endian. After the 8-byte signature come the first chunk's length and
  // type, so the IHDR width starts at byte 16, the height at 20, the bit depth at 24 and the
  // colour type at 25.
  const auto be32 = [&](int at) {
    return (uchar(head[at]) << 24) | (uchar(head[at + 1]) << 16) | (uchar(head[at + 2]) << 8) | uchar(head[at + 3]);
  };
  EXPECT_EQ(be32(16), 756u);
  EXPECT_EQ(be32(20), 504u);
  EXPECT_EQ(uchar(head[24]), 8);
  EXPECT_EQ(uchar(head[25]), 2);
}

TEST_F(SwitchTest, PictureDrawnUnscaledFromTheTopLeft) {
  ToExplanation();
  Explanation& w = explanation();
  const QImage picture(":/background.png");
  ASSERT_EQ(picture.size(), QSize(756, 504));
  const QList<QLabel*> labels = w.findChildren<QLabel*>();
  const QList<QWidget*> controls(labels.begin(), labels.end());

  // At the size of its .ui form the picture's top-left 521 x 465 pixels show.
  QImage shot = w.grab().toImage();
  // Each point lies outside every label and the button, so only the picture can set its colour.
  for (const QPoint p : {QPoint(0, 241), QPoint(10, 300), QPoint(520, 464), QPoint(340, 440), QPoint(500, 250)}) {
    EXPECT_EQ(shot.pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
  }

  // Larger, the whole picture shows with the default background beyond it,
  // and no control moves.
  QList<QRect> before;
  for (const QWidget* c : w.findChildren<QWidget*>()) before << c->geometry();
  // 800 by 560 is larger than the 756 by 504 picture, so the area right of column 755 and below
  // row 503 must show the plain window colour.
  w.resize(800, 560);
  shot = w.grab().toImage();
  const QRgb plain = w.palette().color(QPalette::Window).rgb();
  EXPECT_EQ(shot.pixel(755, 503), picture.pixel(755, 503));
  EXPECT_EQ(shot.pixel(600, 300), picture.pixel(600, 300));
  EXPECT_EQ(shot.pixel(756, 300), plain);
  EXPECT_EQ(shot.pixel(300, 504), plain);
  EXPECT_EQ(shot.pixel(799, 559), plain);
  QList<QRect> after;
  for (const QWidget* c : w.findChildren<QWidget*>()) after << c->geometry();
  // The controls keep fixed geometries, so resizing the window moves none of them.
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace vostramelid
