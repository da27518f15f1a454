#pragma once
// Drawing output that keeps every operation as a list, for tests.
#include <string>
#include <vector>

#include "platform/Drawing.h"

namespace torvel::platform {

struct DrawOp {
    enum class Kind { Text, Line, Box, Arc, Picture, NewPage, Cls, EndDoc };
    Kind kind;
    int page = 1;
    // In the coordinates of the call (origin ScaleLeft, ScaleTop) ...
    double x = 0, y = 0, x2 = 0, y2 = 0;
    // ... and on the page, from its top left corner.
    double pageX = 0, pageY = 0, pageX2 = 0, pageY2 = 0;
    // Arcs: radii, start angle and span in radians. Pictures and boxes: the second corner in x2,
    // y2.
    double rx = 0, ry = 0, start = 0, span = 0;
    std::string text;  // text as drawn (Greek for "Symbol"), or the picture's source
    std::string fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false;
    BgrColor color = 0;      // fore colour
    BgrColor fillColor = 0;  // fill of boxes (FilledBox: the fore colour) and arcs, when filled
    bool filled = false;
    int drawWidth = 0;
    int drawStyle = 0;
};

class RecorderOutput : public DrawingOutput {
  public:
    // An A4 page at the given device resolution (twips per pixel).
    explicit RecorderOutput(double twipsPerPixel = 15.0, double pageWidth = 210,
                            double pageHeight = 297);

    const std::vector<DrawOp>& ops() const { return ops_; }
    std::vector<DrawOp> opsOf(DrawOp::Kind kind) const;
    // Texts drawn, in order.
    std::vector<std::string> texts() const;
    // First text operation whose text equals (or, with partial, contains) the given one; null if
    // none.
    const DrawOp* findText(const std::string& text, bool partial = false) const;
    int pageCount() const { return page_; }
    void clear();

    void Cls() override;
    void NewPage() override;
    void EndDoc() override;
    double PageWidth() const override { return pageWidth_; }
    double PageHeight() const override { return pageHeight_; }
    void setPageHeight(double mm) override { pageHeight_ = mm; }
    double TwipsPerPixel() const override { return twipsPerPixel_; }

  protected:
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
    DrawOp& add(DrawOp::Kind kind, double pageX, double pageY, double pageX2, double pageY2);

    std::vector<DrawOp> ops_;
    int page_ = 1;
    double twipsPerPixel_;
    double pageWidth_;
    double pageHeight_;
};

}  // namespace torvel::platform
