#pragma once
// TorvelSolo's three connection sketches (bolt rows, plan view, section through a bolt) in
// the single-girder form of the shared sketches, and where its connection page and its
// connection sheet place them.
#include <cstdint>
#include <string>

#include "project/report/Anschlusszeichnungen.h"

namespace torvel::common {
class Druckfenster;
}
namespace torvel::platform {
class PictureBox;
}
namespace torvel::project {
struct Anschlussblattform;
}

namespace torvel::solo {

// The main window's sketches on the current output object, from its current origin; the
// girder's section code comes with each bolt-row call.
class Anschlussskizzen : public project::Anschlusszeichnungen {
  public:
    void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp) override;
    void zeichneanschlussB(int16_t fall, const std::string& textsprache) override;
    void zeichneanschluss1(int16_t variante, int16_t variante1) override;
};

// Connection page: Picture3 made the output object of f, cleared, shown and brought to the
// front, then the plan view in richtung (2 "X-Richt", any other "Y-Richt") with the labels
// in sprache for ktanschluss 1, else the bolt rows of section code qtyp with the inner
// columns and without points.
void ansichtzeichnen(common::Druckfenster& f, platform::PictureBox& Picture3, int16_t ktanschluss,
                     int16_t richtung, const std::string& sprache, core::Querschnittscode qtyp);
// Connection page: the same for Picture4 and the section of variante with variante1
// (0 "Mutter", 1 "Gewinde").
void schnittzeichnen(common::Druckfenster& f, platform::PictureBox& Picture4, int16_t variante,
                     int16_t variante1);

// Connection sheet: its sketches are these, the direction sketch labelled in the print
// language for the report chapter (fall 2), else in the interface language, and the section
// drawn 74 mm below the view. The sheet itself moves the origin.
void blattskizzen(project::Anschlussblattform& form, Anschlussskizzen& skizzen, int16_t fall,
                  const std::string& printersprache, const std::string& oberflächensprache);

}  // namespace torvel::solo
