#pragma once
// The drawing output in Qt terms: fonts measured once at a fixed fine
// resolution, so that every target lays out text alike, and the operations
// painted on a device of a given resolution (printer and images).
#include <QColor>
#include <QFont>

#include "platform/Drawing.h"

class QPainter;

namespace torvel::platform {

QFont qtFont(const DrawingOutput::TextStyle& style);
QColor qtColor(BgrColor color);

// Metrics of a font in mm.
struct TextMetrics {
    double ascent;
    double lineHeight;
};
TextMetrics textMetrics(const QFont& font);
double textWidthMm(const QFont& font, const QString& text);

// Paints in mm from the device's origin on a device of dpi pixels per inch.
class MmPainter {
  public:
    MmPainter(QPainter& painter, double dpi) : painter_(painter), dpi_(dpi) {}

    void text(double x, double y, const std::string& text, const DrawingOutput::TextStyle& style);
    void line(double x1, double y1, double x2, double y2, const DrawingOutput::Pen& pen);
    void rect(double x1, double y1, double x2, double y2, const DrawingOutput::Pen& pen,
              const DrawingOutput::Brush& brush);
    void arc(double cx, double cy, double rx, double ry, double start, double span,
             bool startRadius, bool endRadius, const DrawingOutput::Pen& pen,
             const DrawingOutput::Brush& brush);
    void image(double x, double y, double width, double height, const QImage& image);

  private:
    double px(double mm) const { return mm * dpi_ / 25.4; }
    void setPen(const DrawingOutput::Pen& pen);

    QPainter& painter_;
    double dpi_;
};

}  // namespace torvel::platform
