#include "platform/RecorderOutput.h"

namespace torvel::platform {

RecorderOutput::RecorderOutput(double twipsPerPixel, double pageWidth, double pageHeight)
    : twipsPerPixel_(twipsPerPixel), pageWidth_(pageWidth), pageHeight_(pageHeight) {}

std::vector<DrawOp> RecorderOutput::opsOf(DrawOp::Kind kind) const {
    std::vector<DrawOp> result;
    for (const DrawOp& op : ops_) {
        if (op.kind == kind) result.push_back(op);
    }
    return result;
}

std::vector<std::string> RecorderOutput::texts() const {
    std::vector<std::string> result;
    for (const DrawOp& op : ops_) {
        if (op.kind == DrawOp::Kind::Text) result.push_back(op.text);
    }
    return result;
}

const DrawOp* RecorderOutput::findText(const std::string& text, bool partial) const {
    for (const DrawOp& op : ops_) {
        if (op.kind != DrawOp::Kind::Text) continue;
        if (partial ? op.text.find(text) != std::string::npos : op.text == text) return &op;
    }
    return nullptr;
}

void RecorderOutput::clear() {
    ops_.clear();
    page_ = 1;
}

DrawOp& RecorderOutput::add(DrawOp::Kind kind, double pageX, double pageY, double pageX2,
                            double pageY2) {
    DrawOp& op = ops_.emplace_back();
    op.kind = kind;
    op.page = page_;
    op.pageX = pageX;
    op.pageY = pageY;
    op.pageX2 = pageX2;
    op.pageY2 = pageY2;
    op.x = pageX / ScaleFactor() + ScaleLeft();
    op.y = pageY / ScaleFactor() + ScaleTop();
    op.x2 = pageX2 / ScaleFactor() + ScaleLeft();
    op.y2 = pageY2 / ScaleFactor() + ScaleTop();
    op.color = ForeColor();
    op.drawWidth = DrawWidth();
    op.drawStyle = DrawStyle();
    return op;
}

void RecorderOutput::Cls() {
    add(DrawOp::Kind::Cls, 0, 0, 0, 0);
    setCurrentX(0);
    setCurrentY(0);
}

void RecorderOutput::NewPage() {
    ++page_;
    add(DrawOp::Kind::NewPage, 0, 0, 0, 0);
    setCurrentX(0);
    setCurrentY(0);
}

void RecorderOutput::EndDoc() { add(DrawOp::Kind::EndDoc, 0, 0, 0, 0); }

void RecorderOutput::drawText(double pageX, double pageY, const std::string& text,
                              const TextStyle& style) {
    DrawOp& op = add(DrawOp::Kind::Text, pageX, pageY, pageX, pageY);
    op.text = text;
    op.fontName = style.fontName;
    op.fontSize = style.size;
    op.bold = style.bold;
    op.italic = style.italic;
    op.underline = style.underline;
    op.color = style.color;
}

void RecorderOutput::drawLine(double x1, double y1, double x2, double y2, const Pen&) {
    add(DrawOp::Kind::Line, x1, y1, x2, y2);
}

void RecorderOutput::drawRect(double x1, double y1, double x2, double y2, const Pen&,
                              const Brush& brush) {
    DrawOp& op = add(DrawOp::Kind::Box, x1, y1, x2, y2);
    op.filled = brush.filled;
    op.fillColor = brush.color;
}

void RecorderOutput::drawArc(double cx, double cy, double rx, double ry, double start, double span,
                             bool, bool, const Pen&, const Brush& brush) {
    DrawOp& op = add(DrawOp::Kind::Arc, cx, cy, cx, cy);
    op.rx = rx;
    op.ry = ry;
    op.start = start;
    op.span = span;
    op.filled = brush.filled;
    op.fillColor = brush.color;
}

void RecorderOutput::drawImage(double x, double y, double width, double height, const QImage&,
                               const std::string& source) {
    DrawOp& op = add(DrawOp::Kind::Picture, x, y, x + width, y + height);
    op.text = source;
}

}  // namespace torvel::platform
