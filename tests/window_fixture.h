// A calculator window of its own for each test, built and loaded as the
// program builds its one window, with a choice of whether the program's own
// writes into the input boxes raise their text-change notification.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "wavelength.h"

namespace vostramelid::testing_support {

enum class OwnWrites { OnlyChanged, Always, Never };

class TestWavelength : public Wavelength {
 public:
  explicit TestWavelength(OwnWrites writes = OwnWrites::OnlyChanged) : writes_(writes) {}
  using Wavelength::Form_Load;

  QLineEdit* box(const QString& name) const { return findChild<QLineEdit*>(name); }
  QString text(const QString& name) const { return box(name)->text(); }
  // The texts of the boxes named, by default all 17.
  QStringList texts(const QStringList& names) const {
    QStringList result;
    for (const QString& name : names) result << text(name);
    return result;
  }

 protected:
  void replaceInputText(QLineEdit* box, const QString& text) override {
    switch (writes_) {
      case OwnWrites::OnlyChanged:  // what QLineEdit does
        box->setText(text);
        break;
      case OwnWrites::Always:
        if (box->text() == text) {
          emit box->textChanged(text);
        } else {
          box->setText(text);
        }
        break;
      case OwnWrites::Never: {
        const QSignalBlocker quiet(box);
        box->setText(text);
        break;
      }
    }
  }

 private:
  OwnWrites writes_;
};

// The 17 text boxes: the three inputs, then the results in window order.
inline const QStringList kAllBoxes = {
    "freq",     "vel",      "Txt_Dia",      "wave1", "wave58",      "wave2",        "wave4",       "wave1_c", "wave58_c",
    "wave2_c",  "wave4_c",  "Txt_LD_Ratio", "Txt_K", "Txt_wave1_K", "Txt_wave58_K", "Txt_wave2_K", "Txt_wave4_K"};

inline const QStringList kStartUpTexts = {"100",   "0.66",  "10",    "2.997", "1.873",  "1.498", "0.749", "1.978", "1.236",
                                          "0.988", "0.494", "299.7", "0.9649", "2.892", "1.807", "1.445", "0.722"};

// Shows a window and makes it the active one, so that it takes the focus.
inline void ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Form_Load();
    ShowActive(window);
  }

  QStringList Texts() const { return window.texts(kAllBoxes); }

  // Replaces a box's whole text by typing, as a user would.
  void Type(const QString& name, const QString& text) {
    QLineEdit* edit = window.box(name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  TestWavelength window;
};

}  // namespace vostramelid::testing_support
