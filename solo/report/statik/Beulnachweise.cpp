#include "solo/report/statik/Beulnachweise.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Kastenbeulen.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo {

using statikdruck::umbruch;

namespace {

constexpr int textKeineLastlänge = 491;

}  // namespace

void stegbeulblock(const Stegbeulergebnis& e, project::Berichtsziel& ziel) {
    const float x0 = project::beulspalte(std::to_string(e.spaltevon), std::to_string(e.spaltebis));
    umbruch(258);
    bool linienversagt = false;  // the line printers' own flag; the finding decides the block
    for (const project::Kastenfeld& f : e.felder) project::kastenfelddrucken(x0, f, linienversagt);
    if (e.querprüfung) {
        // The heading, the transverse line and the interaction end the block together.
        common::schlussumbruch(3);
        common::ausgabe().Print(common::drucktext(272));
        // A failing interaction starts at the left margin.
        if (e.ohnelastlänge) {
            project::nichtnachgewiesen(ziel.lauf, ziel.fehlertext0, textKeineLastlänge);
        } else {
            project::querfelddrucken(x0, 0, e.quer, linienversagt);
        }
    }
    if (e.zeilenversagt) project::beulfehlerblock(ziel.lauf, ziel.fehlertext0);
}

}  // namespace torvel::solo
