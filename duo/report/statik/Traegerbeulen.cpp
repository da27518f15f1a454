#include "duo/report/statik/Traegerbeulen.h"

#include <string>

#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"
#include "project/report/Beulnachweis.h"

namespace torvel::duo::statik {

namespace {

void umbruch() {
    float y = 0;
    common::seitenumbruch(258, y);
}

// Heading 272, the transverse line and its interaction; the interaction line starts at the
// left margin when it fails.
void querdruck(const Querbeulzeile& q, float x0, Beulbericht& b, bool& versagt) {
    umbruch();
    common::ausgabe().Print(common::drucktext(272));
    umbruch();
    float y = 0;
    if (!q.bestimmt) {
        project::beulzeileungültig(y, x0, q.von, q.bis, "Abs(sigma - y) = ", ">     ", versagt);
        return;
    }
    if (q.grenze.programmierfehler) project::querbeulfehler();
    if (q.grenze.seitenverhältnisklein) b.infotext = common::messagetextlesen(988);
    project::beulvergleichszeile(y, x0, q.von, q.bis, "Abs(sigma - y) = ", q.sigmay, q.grenze.R,
                                 ">     ", versagt);
    if (q.V) project::interaktionszeile(*q.V, x0 - 18, 0, versagt);
}

}  // namespace

void beulausgabehprofil(const Hprofilbeulwerte& w, std::span<const float> sigma, Beulbericht& b) {
    const Hprofilbeulergebnis e = hprofilbeulen(w, sigma, b.krantyp);
    const float x0 = project::beulspalte("3", std::to_string(e.gurt.bis));
    umbruch();
    if (e.programmierfehler) project::kragplattenfehler();
    bool versagt = false;
    float y = 0;
    project::beulzeiledrucken(y, x0, e.gurt, versagt);
    project::beulzeiledrucken(y, x0, e.steg, versagt);
    if (e.quer) querdruck(*e.quer, x0, b, versagt);
    if (versagt) project::beulfehlerblock(b.lauf, b.fehlertext0);
}

void beulausgabedreisteg(const Dreistegbeulwerte& w, std::span<const float> sigma, Beulbericht& b) {
    const Dreistegbeulergebnis e = dreistegbeulen(w, sigma);
    const float x0 = project::beulspalte("12", "12");
    umbruch();
    bool versagt = false;
    if (e.längs) {
        float y = 0;
        project::beulzeiledrucken(y, x0, *e.längs, versagt);
    }
    querdruck(e.quer, x0, b, versagt);
    if (versagt) project::beulfehlerblock(b.lauf, b.fehlertext0);
}

void trägerbeulnachweis(const Trägerbeulwerte& w, std::span<const float> sigma, Beulbericht& b) {
    const Kastenbeulwerte& k = w.kasten;
    if (k.qtyp == 102 || k.qtyp == 103 || k.qtyp == 110) {
        Hprofilbeulwerte h;
        h.feldlänge = w.stützweite;
        h.fysteg = w.brücke == 2 ? k.fysteg2 : k.fysteg;
        h.fyog = k.fyog;
        h.steghöhe = k.steghöhe, h.stegdicke = k.stegdicke;
        h.ogurtdicke = k.ogurtdicke, h.ogurtbreite = k.ogurtbreite;
        h.lastlänge = k.lastlänge, h.bemessungsradlast = k.radlast;
        beulausgabehprofil(h, sigma, b);
    } else {
        beulnachweisausgabe(k, sigma, b);
    }
    if (k.qtyp > 300) {
        Dreistegbeulwerte d;
        d.schottabstand = k.schottabstand;
        d.fysteg3 = w.fysteg3;
        d.Hs3 = k.Hs3, d.Ts3 = w.Ts3;
        d.punktanzahl = k.npu;
        d.lastlänge = k.lastlänge, d.bemessungsradlast = k.radlast;
        beulausgabedreisteg(d, sigma, b);
    }
}

}  // namespace torvel::duo::statik
