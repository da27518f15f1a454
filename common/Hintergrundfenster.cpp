#include "common/Hintergrundfenster.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Twips.h"

namespace torvel::common {

form6::form6(const QColor& farbe)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("form6"));
    setAutoFillBackground(true);
    if (farbe.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, farbe);
        setPalette(p);
    }
    setBackgroundRole(QPalette::Window);
    setEnabled(false);
}

void form6::laden() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect fläche = bildschirm->geometry();
        setGeometry(fläche.x(), fläche.y(), fläche.width(),
                    fläche.height() - platform::twipsToPixels(100));
    }
    show();
}

}  // namespace torvel::common
