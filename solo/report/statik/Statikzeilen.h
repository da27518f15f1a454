#pragma once
// Print helpers the sections of the static chapter share: the report's output object, report
// texts by number, lines at the left margin and the page-break test.
#include <cstdint>
#include <string>

namespace torvel::platform {
class DrawingOutput;
}

namespace torvel::solo::statikdruck {

platform::DrawingOutput& aus();
const std::string& text(int n);
// text from the left margin, then the next line.
void zeile(const std::string& text = {});
// A new page when the current line lies below grenze [mm]; the line it leaves.
float umbruch(int16_t grenze);
// The current line [mm].
float y();

}  // namespace torvel::solo::statikdruck
