// A calculator window of its own for each test, built and started up as the
// program builds its one window. Start-up writes the input boxes with setText;
// the window can instead emit textChanged for every such write, or block it.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "calculator/wavelength.h"
#include "tests/support/result_texts.h"

namespace vostramelid::testing_support {

enum class OwnWrites { OnlyChanged, Always, Never };

class TestWavelength : public Wavelength {
 public:
  explicit TestWavelength(OwnWrites writes = OwnWrites::OnlyChanged) : writes_(writes) {}
  using Wavelength::Form_Load;

  QLineEdit* box(const QString& name) const { return findChild<QLineEdit*>(name); }
  QString text(const QString& name) const { return box(name)->text(); }
  // The texts of the boxes named.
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
inline const QStringList kAllBoxes = [] {
  QStringList names = {"freq", "vel", "Txt_Dia"};
  for (const auto& [box, name] : kResultBoxes) names << QString::fromLatin1(name);
  return names;
}();

// Their texts after start-up.
inline const QStringList kStartUpTexts = [] {
  QStringList texts = {"100", "0.66", "10"};
  for (const std::string& text : kStartUpResults) texts << QString::fromStdString(text);
  return texts;
}();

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
