#pragma once
// What the cell editor of TorvelDuo takes in the mass grids of the crane data: column 1 any
// text, column 2 the girder (a number above 0 and at most 2), further columns numbers.
#include <string>

namespace torvel::duo {

// False after message 1 (no number) or message 2 (girder out of range).
bool massenzelleprüfen(int spalte, const std::string& text);

}  // namespace torvel::duo
