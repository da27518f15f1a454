#include "duo/report/statik/Traegerbeulen.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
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
    common::kopfumbruch(258);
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

void hprofilbeulblock(const Hprofilbeulergebnis& e, Beulbericht& b) {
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

void dreistegbeulblock(const Dreistegbeulergebnis& e, Beulbericht& b) {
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

void trägerbeulblock(const Trägerbeulbefund& e, Beulbericht& b) {
    if (e.hprofil) hprofilbeulblock(*e.hprofil, b);
    if (e.kasten) kastenbeulblock(*e.kasten, b);
    if (e.dreisteg) dreistegbeulblock(*e.dreisteg, b);
}

}  // namespace torvel::duo::statik
