#pragma once
// The connection drawings of the double-girder main window, drawn on the current output
// object; the section type asked for stays in the window's qtyp.
#include <cstdint>
#include <string>

#include "core/Querschnittscode.h"
#include "database/anschluss/Anschlusszeichnungen.h"
#include "project/report/Anschlusszeichnungen.h"

namespace torvel::duo {

class Fensteranschluss : public project::Anschlusszeichnungen {
  public:
    explicit Fensteranschluss(core::Querschnittscode& qtyp) : qtyp_(qtyp) {}
    void zeichneanschluss(int16_t fall, int16_t fall1, core::Querschnittscode qtyp) override {
        qtyp_ = qtyp;
        database::zeichneanschluss(fall, fall1, qtyp);
    }
    void zeichneanschlussB(int16_t fall, const std::string& textsprache) override {
        database::zeichneanschlussB(fall, textsprache);
    }
    void zeichneanschluss1(int16_t variante, int16_t variante1) override {
        database::zeichneanschluss1(variante, variante1);
    }

  private:
    core::Querschnittscode& qtyp_;
};

}  // namespace torvel::duo
