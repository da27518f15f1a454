#pragma once
// The background colour of an entry field, a list or a button (the yellow of the field that has
// the focus). It goes through the widget's palette, never a style sheet: a style sheet set or
// cleared while a combo box opens its list replaces the box's style under the open popup.
#include <QRgb>

class QColor;
class QWidget;

namespace torvel::platform {

// The colours the windows give their fields.
inline constexpr QRgb lightYellow = 0xFFFF80;  // the field that has the focus
inline constexpr QRgb yellow = 0xFFFF00;
inline constexpr QRgb white = 0xFFFFFF;

void setFieldColour(QWidget* field, const QColor& colour);
// Whether the field was given that colour.
bool hasFieldColour(const QWidget* field, const QColor& colour);
// Back to the background the field had before any colour was set.
void resetFieldColour(QWidget* field);

}  // namespace torvel::platform
