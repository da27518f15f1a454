#pragma once
// The four sketches of the window and the printout, drawn at their own pixel sizes:
// 1 line contact, 2 point contact, 3 shear stress over depth, 4 edge detail of line contact.
#include <QImage>

namespace torvel::wheelrail {

QImage radbild(int nummer);

}  // namespace torvel::wheelrail
