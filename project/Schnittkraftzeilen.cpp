/*
 * Formats a number in the table mask and prints it so that it ends at a given column edge. The
 * overloads differ only in the formatter, so the argument's type decides how many digits appear.
 */
#include "project/Schnittkraftzeilen.h"

#include <string>

#include "common/Module1.h"
#include "common/Systemformat.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

constexpr const char* maske = "0.#####0e+#0";

void rechtsbündig(float rand, float y, const std::string& text) {
    platform::DrawingOutput& a = common::ausgabe();
    a.setCurrentY(y);
    // The start is the edge less the text width: a text 20 wide at edge 84 begins at 64.
    common::druckexy(static_cast<float>(rand - a.TextWidth(text)), y, text);
}

}  // namespace

void kraftzahl(float rand, float y, float wert) {
    rechtsbündig(rand, y, core::formatMaskSingle(wert, maske, common::systemZahlenformat()));
}

void kraftzahl(float rand, float y, double wert) {
    rechtsbündig(rand, y, core::formatMask(wert, maske, common::systemZahlenformat()));
}

}  // namespace torvel::project
