#include "common/Combohoehe.h"

#include <QComboBox>

namespace torvel::common {

void combohöhesetzen(QComboBox* combo, int n) { combo->setMaxVisibleItems(n + 2); }

}  // namespace torvel::common
