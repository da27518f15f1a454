#include "platform/QtDrawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace torvel::platform {
namespace {

constexpr double referenceDpi = 1200.0;

const QImage& referenceDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = int(std::lround(referenceDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

double referencePixelsToMm(double pixels) { return pixels * 25.4 / referenceDpi; }

constexpr double radiansToDegrees = 180.0 / std::numbers::pi;

}  // namespace

QFont qtFont(const DrawingOutput::TextStyle& style) {
    QFont font(QString::fromStdString(style.family));
    font.setPointSizeF(style.size > 0 ? style.size : 1);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor qtColor(BgrColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TextMetrics textMetrics(const QFont& font) {
    const QFontMetricsF metrics(font, &referenceDevice());
    return {referencePixelsToMm(metrics.ascent()), referencePixelsToMm(metrics.lineSpacing())};
}

double textWidthMm(const QFont& font, const QString& text) {
    return referencePixelsToMm(QFontMetricsF(font, &referenceDevice()).horizontalAdvance(text));
}

void MmPainter::setPen(const DrawingOutput::Pen& pen) {
    if (pen.style == vbInvisible) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    static const Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                          Qt::SolidLine};
    QPen qtPen(qtColor(pen.color), pen.width);
    qtPen.setStyle(pen.style >= 0 && pen.style <= 6 ? styles[pen.style] : Qt::SolidLine);
    qtPen.setCapStyle(Qt::FlatCap);
    painter_.setPen(qtPen);
}

void MmPainter::text(double x, double y, const std::string& text,
                     const DrawingOutput::TextStyle& style) {
    const QFont font = qtFont(style);
    painter_.setFont(font);
    painter_.setPen(qtColor(style.color));
    // The position is the text's top left; Qt draws from the baseline.
    const double ascent = QFontMetricsF(font, painter_.device()).ascent();
    painter_.drawText(QPointF(px(x), px(y) + ascent), QString::fromStdString(text));
}

void MmPainter::line(double x1, double y1, double x2, double y2, const DrawingOutput::Pen& pen) {
    setPen(pen);
    painter_.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void MmPainter::rect(double x1, double y1, double x2, double y2, const DrawingOutput::Pen& pen,
                     const DrawingOutput::Brush& brush) {
    setPen(pen);
    painter_.setBrush(brush.filled ? QBrush(qtColor(brush.color)) : QBrush(Qt::NoBrush));
    painter_.drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized());
    painter_.setBrush(Qt::NoBrush);
}

void MmPainter::arc(double cx, double cy, double rx, double ry, double start, double span,
                    bool startRadius, bool endRadius, const DrawingOutput::Pen& pen,
                    const DrawingOutput::Brush& brush) {
    setPen(pen);
    const QRectF bounds(px(cx - rx), px(cy - ry), px(2 * rx), px(2 * ry));
    const bool full = span >= 2 * std::numbers::pi - 1e-9;
    const bool filled = brush.filled && (full || (startRadius && endRadius));
    painter_.setBrush(filled ? QBrush(qtColor(brush.color)) : QBrush(Qt::NoBrush));
    if (full) {
        painter_.drawEllipse(bounds);
    } else {
        QPainterPath path;
        const QPointF centre(px(cx), px(cy));
        if (startRadius) {
            path.moveTo(centre);
            path.arcTo(bounds, start * radiansToDegrees, span * radiansToDegrees);
        } else {
            path.arcMoveTo(bounds, start * radiansToDegrees);
            path.arcTo(bounds, start * radiansToDegrees, span * radiansToDegrees);
        }
        if (endRadius) path.lineTo(centre);
        painter_.drawPath(path);
    }
    painter_.setBrush(Qt::NoBrush);
}

void MmPainter::image(double x, double y, double width, double height, const QImage& image) {
    painter_.drawImage(QRectF(px(x), px(y), px(width), px(height)), image);
}

}  // namespace torvel::platform
