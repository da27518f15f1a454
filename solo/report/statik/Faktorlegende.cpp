#include "solo/report/statik/Faktorlegende.h"

#include "project/report/Faktorzeilen.h"

namespace torvel::solo::statik {

void faktorenlegende(int16_t gruppe, int16_t kombination, const project::Legendenfaktoren& f,
                     int16_t bauteil, core::Krantyp krantyp) {
    project::Legendenform form;
    form.versatz = bauteil == kopfträger ? 1 : 0;
    form.p1f = krantyp == core::Krantyp::einträgerHängekran;
    form.p1fA = bauteil != kragarm;
    form.acc = "acc  = ";
    form.accnot = "acc  = ";
    form.φ1eigen = true;
    project::faktorenlegende(gruppe, kombination, f, form);
}

void teilsicherheitslegende(float& x, float& y, core::Krantyp krantyp) {
    project::teilsicherheitszeile(x, y, krantyp == core::Krantyp::einträgerHängekran);
}

}  // namespace torvel::solo::statik
