#pragma once
// The backdrop behind the section calculator: a borderless, disabled window in the desktop's
// window colour over the whole screen, outside the task bar.
#include <QWidget>

namespace torvel::sectioncalc {

class form6 : public QWidget {
    Q_OBJECT
public:
    form6();
    // Covers the screen but for 100 twips at the bottom and shows itself.
    void laden();
};

}  // namespace torvel::sectioncalc
