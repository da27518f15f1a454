#include "sectioncalc/form6.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Twips.h"

namespace torvel::sectioncalc {

form6::form6()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("form6"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setEnabled(false);
}

void form6::laden()
{
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        const QRect fläche = bildschirm->geometry();
        setGeometry(fläche.x(), fläche.y(), fläche.width(), fläche.height() - platform::twipsToPixels(100));
    }
    show();
}

}  // namespace torvel::sectioncalc
