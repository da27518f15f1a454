#include "platform/FieldColour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace torvel::platform {

void setFieldColour(QWidget* field, const QColor& colour) {
    QPalette palette = field->palette();
    // Entry fields and lists paint the base, buttons and closed drop-down lists the button.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    field->setPalette(palette);
}

bool hasFieldColour(const QWidget* field, const QColor& colour) {
    return field->testAttribute(Qt::WA_SetPalette) &&
           field->palette().color(QPalette::Base) == colour;
}

void resetFieldColour(QWidget* field) { field->setPalette(QPalette()); }

}  // namespace torvel::platform
