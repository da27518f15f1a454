#pragma once
// The backdrop behind a desktop program: a borderless, disabled window over the whole screen
// but 100 twips at the bottom, outside the task bar, in the desktop's window colour unless a
// colour is given.
#include <QColor>
#include <QWidget>

namespace torvel::common {

class form6 : public QWidget {
    Q_OBJECT
  public:
    explicit form6(const QColor& farbe = QColor());
    // Covers the screen but for 100 twips at the bottom and shows itself.
    void laden();
};

}  // namespace torvel::common
