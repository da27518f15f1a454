#pragma once
// Helpers of the one-page rules printout.
#include <string>

namespace torvel::rules {

// Word wrap on the current output object: the text keeps the first line that fits the width
// (mm), ending before the last blank that fits; the rest receives what is left, starting at
// its first non-blank character. A carriage return ends the line early.
void umbrechetext(std::string& text, int breite, std::string& rest);

}  // namespace torvel::rules
