#pragma once
// Drawing output on a retained image at screen resolution: the preview's
// strips and the picture boxes of the windows.
#include <functional>
#include <memory>
#include <string>

#include "platform/Drawing.h"

class QImage;
class QPainter;

namespace torvel::platform {

class PreviewOutput : public DrawingOutput {
  public:
    PreviewOutput(double widthMm, double heightMm, double dpi = 96.0);
    ~PreviewOutput() override;

    const QImage& image() const;
    // The drawing as a picture file (format from the name: .bmp, .png); false on failure.
    bool savePicture(const std::string& path) const;
    // Replaces the drawing by a picture file; the height follows the picture.
    bool loadPicture(const std::string& path);
    // Called after every change of the drawing or of its size.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    void Cls() override;
    // A picture has no pages: the drawing stays and the position goes to 0, 0.
    void NewPage() override;
    void EndDoc() override;
    double PageWidth() const override;
    double PageHeight() const override;
    // Keeps the drawing that still fits.
    void setPageHeight(double mm) override;
    // Size of the picture in pixels; the drawing that still fits stays.
    void resizePixels(int width, int height);
    int widthPixels() const;
    int heightPixels() const;
    double TwipsPerPixel() const override;

  protected:
    // Called before every drawing: a picture box makes the picture follow its size.
    virtual void syncSize() {}

    void drawText(double pageX, double pageY, const std::string& text,
                  const TextStyle& style) override;
    void drawLine(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void drawRect(double x1, double y1, double x2, double y2, const Pen& pen,
                  const Brush& brush) override;
    void drawArc(double cx, double cy, double rx, double ry, double start, double span,
                 bool startRadius, bool endRadius, const Pen& pen, const Brush& brush) override;
    void drawImage(double x, double y, double width, double height, const QImage& image,
                   const std::string& source) override;

  private:
    void changed();
    template <class Paint>
    void paint(Paint&& paint);

    std::unique_ptr<QImage> image_;
    double dpi_;
    static constexpr BgrColor backColor_ = vbWhite;
    std::function<void()> changed_;
};

}  // namespace torvel::platform
