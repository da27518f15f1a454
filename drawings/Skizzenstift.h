#pragma once
// The pen of the section sketches: lines, boxes and labels on the current output in sketch
// units, the sketches' line widths and the arc angles they draw with.
#include <cstdint>
#include <string>

#include "common/Druckausgabe.h"
#include "platform/Drawing.h"

namespace torvel::drawings::stift {

constexpr float viertel = 1.57079605f;
constexpr float halbkreis = 3.1415921f;
constexpr float dreiviertel = 4.71238815f;

inline platform::DrawingOutput& a() { return common::ausgabe(); }
inline void rechteck(float x1, float y1, float x2, float y2) { a().Box(x1, y1, x2, y2); }
inline void linie(float x1, float y1, float x2, float y2) { a().Line(x1, y1, x2, y2); }
inline void text(float x, float y, const std::string& t) { common::druckexy(x, y, t); }
inline void strich(int n) { a().setDrawWidth(common::strichstärke(static_cast<int16_t>(n))); }

}  // namespace torvel::drawings::stift
