#include "duo/files/Basisdatenleser.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "project/files/Basisdatei.h"

namespace torvel::duo {

namespace fs = std::filesystem;

fs::path basisdatenpfad(const fs::path& pathakt) { return pathakt / "Basisdaten"; }

std::optional<Basisdatenlesung> basisdatenlesen(const fs::path& pathakt) {
    project::Basisdaten d;
    const project::Dateilesung l =
        project::basisdatenlesen(basisdatenpfad(pathakt), d, project::zweiträgerformat);
    return basisdatenlesen(d, l);
}

std::optional<Basisdatenlesung> basisdatenlesen(const project::Basisdaten& d,
                                                const project::Dateilesung& l) {
    if (!l.ok()) return std::nullopt;
    Basisdatenlesung b;
    b.name = core::encodeCommas(d.bearbeiter);
    b.eingegeben = d.datum;
    b.typbool[1] = d.typbool.at(0);
    b.typbool[2] = d.typbool.at(1);
    b.krantyp = project::zweiträgertyp(b.typbool[1], b.typbool[2]);
    b.textf = d.wert;
    b.utext = d.utext;
    b.qtext = d.qtext;
    b.Ptext = d.Ptext;
    b.atext = d.atext;
    b.dtext = d.dtext;
    b.ortsbool = d.ortsbool;
    b.hallenbetrieb = !b.ortsbool[1];
    b.schienenbool = {d.schienenbool[0], d.schienenbool[1],
                      !d.schienenbool[0] && !d.schienenbool[1]};
    b.windbool = d.windbool;
    b.span = core::textzuzahl(b.textf[1]);
    b.tragfähigkeit = core::textzuzahl(b.textf[0]);
    return b;
}

Auftragsbasisdaten auftragsbasisdaten(const Basisdatenlesung* b) {
    Auftragsbasisdaten a;
    if (!b) return a;
    a.krantyp = b->krantyp;
    a.span = core::textzuzahl(b->textf[1]);
    a.risikofaktor = core::textzuzahl(b->textf[7]);
    a.prüflaststatisch = core::textzuzahl(b->textf[10]) / 100;
    a.prüflastdynamisch = core::textzuzahl(b->textf[11]) / 100;
    a.schienenkopf = core::textzuzahl(b->textf[8]);
    a.reibwert = core::textzuzahl(b->textf[9]);
    if (b->Ptext == "P2") a.positionierfaktor = 1.15;
    if (b->Ptext == "P3") a.positionierfaktor = 1.3;
    a.hallenbetrieb = b->hallenbetrieb;
    if (a.hallenbetrieb) return a;
    a.wind13 = core::textzuzahl(b->textf[13]);
    a.wind14 = core::textzuzahl(b->textf[14]);
    a.wind16 = core::textzuzahl(b->textf[16]);
    a.wind15 = core::textzuzahl(b->textf[15]);
    return a;
}

}  // namespace torvel::duo
