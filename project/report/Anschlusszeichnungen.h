#pragma once
// The connection drawings of a project's main window, drawn on the current output object:
// the connection page's result sheet and the report's connection chapter call them.
#include <cstdint>
#include <string>

#include "core/Querschnittscode.h"

namespace torvel::project {

class Anschlusszeichnungen {
  public:
    virtual ~Anschlusszeichnungen() = default;
    // Bolt rows of the girder end for section type qtyp, which the window keeps for its
    // drawings; fall 1 names the section points, fall1 0 adds the second bolt list.
    virtual void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp) = 0;
    // Plan view of a side connection, bolt rows along Y (1) or X (2), labels in textsprache.
    virtual void zeichneanschlussB(int16_t fall, const std::string& textsprache) = 0;
    // Section through one bolt of variant 1 to 3; variante1 1 screws it into a thread.
    virtual void zeichneanschluss1(int16_t variante, int16_t variante1) = 0;
};

}  // namespace torvel::project
