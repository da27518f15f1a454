#pragma once
// Keys, modifiers and mouse buttons as the system's events number them.
#include <Qt>

namespace torvel::platform {

// Key code of a key (13 Enter, 37-40 arrows, 65-90 letters); 0 for keys without one.
int vbKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// 1 Shift, 2 Ctrl, 4 Alt.
int vbShift(Qt::KeyboardModifiers modifiers);
// 1 left, 2 right, 4 middle.
int vbButton(Qt::MouseButton button);

}  // namespace torvel::platform
