// Readability on a grab of a window: WCAG's relative luminance and contrast
// ratio, and a desktop palette of a dark colour scheme to try the windows in.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vostramelid::testing_support {

// WCAG's relative luminance of an sRGB colour.
inline double Luminance(QRgb rgb) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

inline double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The luminances of a rectangle of an image, in rising order.
inline std::vector<double> Luminances(const QImage& image, const QRect& r) {
  std::vector<double> values;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) values.push_back(Luminance(image.pixel(x, y)));
  }
  std::sort(values.begin(), values.end());
  return values;
}

// The median luminance of a rectangle: its background, where text covers
// less than half of it.
inline double Median(const std::vector<double>& sorted) { return sorted[sorted.size() / 2]; }

// The contrast of the text in a rectangle against its background: the
// background is the median, the text the extreme that lies farthest from it.
inline double TextContrast(const QImage& image, const QRect& r) {
  const std::vector<double> values = Luminances(image, r);
  const double background = Median(values);
  return std::max(Contrast(background, values.front()), Contrast(background, values.back()));
}

// A dark desktop colour scheme, as Fusion with a dark palette gives it.
inline QPalette DarkPalette() {
  QPalette dark;
  const QColor window(53, 53, 53), base(42, 42, 42), text(230, 230, 230);
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  return dark;
}

// The application's palette for as long as it lives, as a desktop sets it
// once the windows exist; the one before comes back afterwards. Qt hands a
// new application palette to the widgets through posted events.
class ApplicationPalette {
 public:
  explicit ApplicationPalette(const QPalette& palette) : before_(QApplication::palette()) { Set(palette); }
  ~ApplicationPalette() { Set(before_); }
  ApplicationPalette(const ApplicationPalette&) = delete;
  ApplicationPalette& operator=(const ApplicationPalette&) = delete;

 private:
  static void Set(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::sendPostedEvents();
  }
  QPalette before_;
};

}  // namespace vostramelid::testing_support
