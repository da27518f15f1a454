#include "platform/PreviewOutput.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "platform/QtDrawing.h"

namespace torvel::platform {
namespace {

QImage blankImage(int width, int height, double dpi, BgrColor back) {
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(qtColor(back));
    return image;
}

}  // namespace

PreviewOutput::PreviewOutput(double widthMm, double heightMm, double dpi)
    : image_(std::make_unique<QImage>(blankImage(int(std::lround(widthMm * dpi / 25.4)),
                                                 int(std::lround(heightMm * dpi / 25.4)), dpi,
                                                 vbWhite))),
      dpi_(dpi) {}

PreviewOutput::~PreviewOutput() = default;

const QImage& PreviewOutput::image() const { return *image_; }

bool PreviewOutput::savePicture(const std::string& path) const {
    return image_->save(QString::fromStdString(path));
}

bool PreviewOutput::loadPicture(const std::string& path) {
    QImage loaded(QString::fromStdString(path));
    if (loaded.isNull()) return false;
    QImage picture = blankImage(loaded.width(), loaded.height(), dpi_, backColor_);
    QPainter(&picture).drawImage(0, 0, loaded);
    *image_ = picture;
    changed();
    return true;
}

void PreviewOutput::changed() {
    if (changed_) changed_();
}

template <class Paint>
void PreviewOutput::paint(Paint&& paint) {
    syncSize();
    QPainter painter(image_.get());
    painter.setRenderHint(QPainter::Antialiasing);
    MmPainter mm(painter, dpi_);
    paint(mm);
    painter.end();
    changed();
}

void PreviewOutput::Cls() {
    syncSize();
    image_->fill(qtColor(backColor_));
    setCurrentX(0);
    setCurrentY(0);
    changed();
}

void PreviewOutput::NewPage() {
    setCurrentX(0);
    setCurrentY(0);
}

void PreviewOutput::EndDoc() {}

double PreviewOutput::PageWidth() const { return image_->width() * 25.4 / dpi_; }
double PreviewOutput::PageHeight() const { return image_->height() * 25.4 / dpi_; }
int PreviewOutput::widthPixels() const { return image_->width(); }
int PreviewOutput::heightPixels() const { return image_->height(); }

void PreviewOutput::setPageHeight(double mm) {
    resizePixels(image_->width(), int(std::lround(mm * dpi_ / 25.4)));
}

void PreviewOutput::resizePixels(int width, int height) {
    if (width == image_->width() && height == image_->height()) return;
    QImage resized = blankImage(width, height, dpi_, backColor_);
    QPainter(&resized).drawImage(0, 0, *image_);
    *image_ = resized;
    changed();
}

double PreviewOutput::TwipsPerPixel() const { return 1440.0 / dpi_; }

void PreviewOutput::drawText(double pageX, double pageY, const std::string& text,
                             const TextStyle& style) {
    paint([&](MmPainter& mm) { mm.text(pageX, pageY, text, style); });
}

void PreviewOutput::drawLine(double x1, double y1, double x2, double y2, const Pen& pen) {
    paint([&](MmPainter& mm) { mm.line(x1, y1, x2, y2, pen); });
}

void PreviewOutput::drawRect(double x1, double y1, double x2, double y2, const Pen& pen,
                             const Brush& brush) {
    paint([&](MmPainter& mm) { mm.rect(x1, y1, x2, y2, pen, brush); });
}

void PreviewOutput::drawArc(double cx, double cy, double rx, double ry, double start, double span,
                            bool startRadius, bool endRadius, const Pen& pen, const Brush& brush) {
    paint([&](MmPainter& mm) {
        mm.arc(cx, cy, rx, ry, start, span, startRadius, endRadius, pen, brush);
    });
}

void PreviewOutput::drawImage(double x, double y, double width, double height, const QImage& image,
                              const std::string&) {
    paint([&](MmPainter& mm) { mm.image(x, y, width, height, image); });
}

}  // namespace torvel::platform
