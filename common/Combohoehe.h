#pragma once
// Drop-down height of combo boxes.

class QComboBox;

namespace torvel::common {

// The combo's drop-down list shows n + 2 entries; position and width stay.
void combohöhesetzen(QComboBox* combo, int n);

}  // namespace torvel::common
