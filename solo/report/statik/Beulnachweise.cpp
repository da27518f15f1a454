#include "solo/report/statik/Beulnachweise.h"

#include <string>

#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Kastenbeulen.h"
#include "project/report/Kopftraegerlinien.h"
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
        umbruch(258);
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

namespace {

// The end-carriage panels as the shared printers take them, with this program's rules.
project::Kopfträgerlinienwerte kopfträgerplatten(std::span<const float> sigma, float fysteg,
                                                 float steghöhe, float stegdicke, float zweitdicke,
                                                 float gurtbreite, float gurtdicke) {
    project::Kopfträgerlinienwerte k;
    k.sigma = sigma;
    k.fystegkt = fysteg;
    k.steghöhekt = steghöhe;
    k.stegdickekt = stegdicke;
    k.stegaussenkt = zweitdicke;
    k.schottbreitekt = gurtbreite;
    k.ogurtdickekt = gurtdicke;
    k.beulen = project::einträgerbeulen;
    return k;
}

}  // namespace

void beulausgabe2(const Hängekopfbeulwerte& w, std::span<const float> sigma,
                  project::Berichtsziel& ziel) {
    project::Kopfträgerlinienwerte k = kopfträgerplatten(sigma, w.fysteg, w.steghöhe, w.stegdicke,
                                                         w.blechdicke3, w.gurtbreite, w.gurtdicke);
    k.hkttyp = w.kopfträgerform;
    k.fystegaussenkt = w.streckgrenze3;
    k.fyogurtkt = w.fygurt;
    project::beulausgabe2(k, ziel);
}

}  // namespace torvel::solo
