#include "platform/Drawing.h"

#include <QImage>
#include <QStringList>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/QtDrawing.h"

namespace torvel::platform {
namespace {

bool isSymbolFont(const std::string& name) {
    return QString::fromStdString(name).compare("Symbol", Qt::CaseInsensitive) == 0;
}

QStringList linesOf(const std::string& text) {
    QString all = QString::fromStdString(text);
    all.replace("\r\n", "\n");
    return all.split('\n');
}

}  // namespace

std::string symbolToGreek(const std::string& text) {
    // The Latin letters of the Symbol font and the Greek letters they show.
    static const char16_t lower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    QString result = QString::fromStdString(text);
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            c = QChar(lower[u - 'a']);
        else if (u >= 'A' && u <= 'Z')
            c = QChar(upper[u - 'A']);
    }
    return result.toStdString();
}

std::string DrawingOutput::resolvedFontFamily(const std::string& name) {
    static const std::map<QString, std::string> liberation = {
        {"times new roman", "Liberation Serif"},
        {"symbol", "Liberation Serif"},
        {"arial", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"}};
    auto found = liberation.find(QString::fromStdString(name).toLower());
    return found == liberation.end() ? name : found->second;
}

DrawingOutput::DrawingOutput() = default;
DrawingOutput::~DrawingOutput() = default;

DrawingOutput::TextStyle DrawingOutput::textStyle() const {
    return {
        fontName_, resolvedFontFamily(fontName_), fontSize_, fontBold_, fontItalic_, fontUnderline_,
        foreColor_};
}

double DrawingOutput::TextWidth(const std::string& text) const {
    const std::string shown = isSymbolFont(fontName_) ? symbolToGreek(text) : text;
    const QFont font = qtFont(textStyle());
    double widest = 0;
    for (const QString& line : linesOf(shown)) widest = std::max(widest, textWidthMm(font, line));
    return widest / scaleFactor_;
}

// One line of the font, line spacing included, per line of the text.
double DrawingOutput::TextHeight(const std::string& text) const {
    return textMetrics(qtFont(textStyle())).lineHeight * double(linesOf(text).size()) /
           scaleFactor_;
}

void DrawingOutput::Print(const std::string& text) { printText(text, true); }
void DrawingOutput::PrintOnLine(const std::string& text) { printText(text, false); }

void DrawingOutput::printText(const std::string& text, bool endLine) {
    const TextStyle style = textStyle();
    const QFont font = qtFont(style);
    const double lineHeight = textMetrics(font).lineHeight / scaleFactor_;
    const QStringList lines = linesOf(isSymbolFont(fontName_) ? symbolToGreek(text) : text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            currentX_ = 0;
            currentY_ += lineHeight;
        }
        if (!lines[i].isEmpty())
            drawText(pageX(currentX_), pageY(currentY_), lines[i].toStdString(), style);
    }
    if (endLine) {
        currentX_ = 0;
        currentY_ += lineHeight;
    } else {
        currentX_ += textWidthMm(font, lines.back()) / scaleFactor_;
    }
}

void DrawingOutput::Line(double x1, double y1, double x2, double y2) {
    drawLine(pageX(x1), pageY(y1), pageX(x2), pageY(y2), pen());
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingOutput::Box(double x1, double y1, double x2, double y2) {
    drawRect(pageX(x1), pageY(y1), pageX(x2), pageY(y2), pen(), fill());
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingOutput::FilledBox(double x1, double y1, double x2, double y2) {
    drawRect(pageX(x1), pageY(y1), pageX(x2), pageY(y2), pen(), Brush{true, foreColor_});
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingOutput::Circle(double x, double y, double radius, double aspect) {
    const double r = radius * scaleFactor_;
    const double rx = aspect > 1 ? r / aspect : r;
    const double ry = aspect < 1 ? r * aspect : r;
    drawArc(pageX(x), pageY(y), rx, ry, 0, 2 * std::numbers::pi, false, false, pen(), fill());
    currentX_ = x;
    currentY_ = y;
}

void DrawingOutput::Arc(double x, double y, double radius, double start, double end,
                        double aspect) {
    const double r = radius * scaleFactor_;
    const double rx = aspect > 1 ? r / aspect : r;
    const double ry = aspect < 1 ? r * aspect : r;
    const double from = std::abs(start);
    double span = std::abs(end) - from;
    if (span <= 0) span += 2 * std::numbers::pi;
    drawArc(pageX(x), pageY(y), rx, ry, from, span, start < 0, end < 0, pen(), fill());
    currentX_ = x;
    currentY_ = y;
}

void DrawingOutput::PaintPicture(const QImage& image, double x, double y, double width,
                                 double height) {
    paintPicture(image, x, y, width, height, {});
}

void DrawingOutput::paintPicture(const QImage& image, double x, double y, double width,
                                 double height, const std::string& source) {
    auto naturalMm = [](int pixels, int dotsPerMeter) {
        return dotsPerMeter > 0 ? pixels * 1000.0 / dotsPerMeter : pixels * 25.4 / 96.0;
    };
    width = width > 0 ? width * scaleFactor_ : naturalMm(image.width(), image.dotsPerMeterX());
    height = height > 0 ? height * scaleFactor_ : naturalMm(image.height(), image.dotsPerMeterY());
    drawImage(pageX(x), pageY(y), width, height, image, source);
}

bool DrawingOutput::PaintPicture(const std::string& path, double x, double y, double width,
                                 double height) {
    const QImage image(QString::fromStdString(path));
    if (image.isNull()) return false;
    paintPicture(image, x, y, width, height, path);
    return true;
}

}  // namespace torvel::platform
