#pragma once
// The drawing output of printouts and sketches: one interface in millimetres,
// y downwards, with a movable origin and a current position, as the system's
// printer and picture boxes offer it. Backends: printer/PDF, image (preview and
// picture boxes) and a recorder for tests.
#include <cstdint>
#include <string>
#include <vector>

class QImage;

namespace torvel::platform {

// Colours are the system's numbers: red + 256 green + 65536 blue (255 is red).
using BgrColor = std::int32_t;
inline constexpr BgrColor vbBlack = 0;
inline constexpr BgrColor vbRed = 255;
inline constexpr BgrColor vbWhite = 0xFFFFFF;
// The button face colour of the desktop (light grey).
inline constexpr BgrColor vbButtonFace = 0xF0F0F0;

// Line styles (DrawStyle) and fill styles (FillStyle) as the system numbers them.
enum DrawStyle : int {
    vbSolid = 0,
    vbDash = 1,
    vbDot = 2,
    vbDashDot = 3,
    vbDashDotDot = 4,
    vbInvisible = 5,
    vbInsideSolid = 6
};
enum FillStyle : int { vbFSSolid = 0, vbFSTransparent = 1 };

// Text of the "Symbol" font as the Greek letters it shows ("a" α, "D" Δ, "m" μ).
std::string symbolToGreek(const std::string& text);

class DrawingOutput {
  public:
    DrawingOutput();
    virtual ~DrawingOutput();
    DrawingOutput(const DrawingOutput&) = delete;
    DrawingOutput& operator=(const DrawingOutput&) = delete;

    // Origin: the coordinates of the left and top edge.
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    void setScaleLeft(double mm) { scaleLeft_ = mm; }
    void setScaleTop(double mm) { scaleTop_ = mm; }
    // Millimetres on the page per unit of the coordinates (1 unless a drawing is shrunk);
    // fonts keep their size, text sizes are given in the units.
    double ScaleFactor() const { return scaleFactor_; }
    void setScaleFactor(double mmPerUnit) { scaleFactor_ = mmPerUnit > 0 ? mmPerUnit : 1; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Font by the system's names; "Times New Roman", "Arial" and "Courier New" are
    // drawn with the metric-compatible Liberation fonts.
    const std::string& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    bool FontItalic() const { return fontItalic_; }
    bool FontUnderline() const { return fontUnderline_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    void setFontSize(double points) { fontSize_ = points; }
    void setFontBold(bool bold) { fontBold_ = bold; }
    void setFontItalic(bool italic) { fontItalic_ = italic; }
    void setFontUnderline(bool underline) { fontUnderline_ = underline; }

    BgrColor ForeColor() const { return foreColor_; }
    void setForeColor(BgrColor color) { foreColor_ = color; }
    void setFillColor(BgrColor color) { fillColor_ = color; }
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    // Line width in device pixels of the target.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int style) { drawStyle_ = style; }

    // Size of a text in the current font, in mm; the height is one line.
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text = "A") const;

    // Prints at the current position and ends the line: CurrentX becomes 0 and
    // CurrentY moves down one line. An empty text only ends the line.
    void Print(const std::string& text = {});
    // Prints at the current position and stays on the line behind the text.
    void PrintOnLine(const std::string& text);

    // A line between two points; the current position moves to the end.
    void Line(double x1, double y1, double x2, double y2);
    // Outline of the rectangle between two corners (filled with FillColor when
    // FillStyle is solid); FilledBox fills it with the fore colour.
    void Box(double x1, double y1, double x2, double y2);
    void FilledBox(double x1, double y1, double x2, double y2);
    // Circle about a centre; aspect below 1 flattens it, above 1 makes it tall.
    void Circle(double x, double y, double radius, double aspect = 1.0);
    // Arc from a start to an end angle in radians, counter-clockwise on the page
    // from the +x direction (pi/2 points up). A negative angle also draws the
    // radius to that end, as the system's Circle does.
    void Arc(double x, double y, double radius, double start, double end, double aspect = 1.0);
    // A picture with its top left at (x, y), at its natural size unless a size is given.
    void PaintPicture(const QImage& image, double x, double y, double width = -1,
                      double height = -1);
    // False when the picture file cannot be read.
    bool PaintPicture(const std::string& path, double x, double y, double width = -1,
                      double height = -1);

    // Erases the drawing (picture targets) and puts the position at 0, 0.
    virtual void Cls() = 0;
    virtual void NewPage() = 0;
    // Ends the document (the print job is sent; picture targets keep their drawing).
    virtual void EndDoc() = 0;
    // Size of the drawing area in mm.
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    // Picture targets change their height (mm); the printer keeps its page.
    virtual void setPageHeight(double mm) { (void)mm; }
    // Twips per device pixel of the target (15 on the screen; 2.4 on a 600-dpi printer).
    virtual double TwipsPerPixel() const = 0;

    // Font family as drawn: the Liberation fonts for the system's usual names.
    static std::string resolvedFontFamily(const std::string& name);

    // What one drawing operation is drawn with.
    struct Pen {
        BgrColor color;
        int width;  // device pixels
        int style;  // DrawStyle
    };
    struct Brush {
        bool filled;
        BgrColor color;
    };
    struct TextStyle {
        std::string fontName;  // as set
        std::string family;    // as drawn
        double size;           // points
        bool bold, italic, underline;
        BgrColor color;
    };

  protected:
    // Page coordinates in mm from the top left of the drawing area.
    virtual void drawText(double pageX, double pageY, const std::string& text,
                          const TextStyle& style) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, const Pen& pen) = 0;
    virtual void drawRect(double x1, double y1, double x2, double y2, const Pen& pen,
                          const Brush& brush) = 0;
    // Angles in radians counter-clockwise; span 2 pi is a full ellipse. The flags
    // draw the radii to the start and end points.
    virtual void drawArc(double cx, double cy, double rx, double ry, double start, double span,
                         bool startRadius, bool endRadius, const Pen& pen, const Brush& brush) = 0;
    virtual void drawImage(double x, double y, double width, double height, const QImage& image,
                           const std::string& source) = 0;

    double pageX(double x) const { return (x - scaleLeft_) * scaleFactor_; }
    double pageY(double y) const { return (y - scaleTop_) * scaleFactor_; }
    TextStyle textStyle() const;
    Pen pen() const { return {foreColor_, drawWidth_, drawStyle_}; }
    Brush fill() const { return {fillStyle_ == vbFSSolid, fillColor_}; }
    void printText(const std::string& text, bool endLine);
    void paintPicture(const QImage& image, double x, double y, double width, double height,
                      const std::string& source);

  private:
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double scaleFactor_ = 1;
    double currentX_ = 0;
    double currentY_ = 0;
    std::string fontName_ = "Times New Roman";
    double fontSize_ = 10;
    bool fontBold_ = false;
    bool fontItalic_ = false;
    bool fontUnderline_ = false;
    BgrColor foreColor_ = vbBlack;
    BgrColor fillColor_ = vbBlack;
    int fillStyle_ = vbFSTransparent;
    int drawWidth_ = 1;
    int drawStyle_ = vbSolid;
};

}  // namespace torvel::platform
