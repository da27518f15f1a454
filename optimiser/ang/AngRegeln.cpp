#include "optimiser/ang/AngRegeln.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/Querschnittscode.h"
#include "optimiser/common/Aufwand.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/common/Steifenplatz.h"
#include "optimiser/common/Werkstoffsuche.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::optimiser::ang {

bool bekannterWinkelQuerschnitt(core::Querschnittscode q) {
    return core::zweistegkasten(q) || core::mitHProfil(q) || core::winkelkatzzweisteg(q);
}

void REGELWERTELESEN(core::ListInput& regeln, core::ListInput& werkstoffe, AngRegelwerte& r) {
    Gruppenleser g(regeln, Fehlercode::REGELDATEI, "regelwerte");

    liesRegelkopf(g, r, LISTENZAHL, bekannterWinkelQuerschnitt);

    g.lies("Schiene", r.zwbieg, r.ueberstandunten, r.ausbreitungszuschlag, r.schienemittragend,
           r.schienenhoehe, r.schienenbreite, r.schienenwert3, r.schienenwert4);
    r.ausbreitungsfaktor = 1.0f;
    if (!core::mitZweiterSchiene(r.querschnittstyp))
        r.ausbreitungsfaktor = r.ausbreitungszuschlag / 100.0f + 1.0f;
    r.tragschienenhoehe = r.schienenhoehe;
    r.tragschienenbreite = r.schienenbreite;
    if (r.schienemittragend == 0) r.tragschienenhoehe = r.tragschienenbreite = 0.0f;

    if (core::mitHProfil(r.querschnittstyp)) {
        g.lies("H-Profil", r.hprofilwerte(1), r.hprofilwerte(2), r.hprofilwerte(3),
               r.hprofilwerte(4), r.hprofilwerte(5));
        g.lies("H-Profiltexte", r.hprofiltext1, r.hprofiltext2, r.hprofilmaterial);
        r.hprofiltext1 = textFeld(r.hprofiltext1, 30);
        r.hprofiltext2 = textFeld(r.hprofiltext2, 30);
        r.hprofilmaterial = textFeld(r.hprofilmaterial, 30);
        g.lies("H-Profilwerkstoff", r.fyhprofil, r.kostenhprofil);
    }

    // Groups 1 to 3 may be empty; group 4 closes the material file.
    for (int k = 0; k < 4; ++k)
        liesWerkstoffgruppe(g, r.materialzahl(k + 1), r.materialname[k], r.materialzeilen[k],
                            r.materialanfang[k], k == 3 ? 1 : 0, WERKSTOFFZELLEN);
    const int m4 = static_cast<int>(r.materialzahl(4));
    liesWerkstoffdatei(werkstoffe, 4 * (r.materialanfang[3](m4) + r.materialzeilen[3](m4) - 1),
                       r.materialwerte);
    liesRegeln(g, r.regeln, true);

    r.steifenwertzahl = liesSteifenteil(g, r.listenzahl, r.steifenlistenzahl, r.steifennummer,
                                        r.steifenlage, r.listenanfang, r.listenlaenge,
                                        r.listenwerte, Verbindungsplatz::NachLetztemWert);

    liesNahtwerkstoff(g, r);
}

namespace {

// Slot of a stiffener target: St1 to St4 slots 12 to 15, St5 after the web stiffeners the form
// uses; 0 when the target has no effect for the code.
int steifenslot(core::Querschnittscode code, int ziel) {
    if (ziel >= 9 && ziel <= 12) return ziel + 3;
    if (ziel == 13) return st5variable(code, 12);
    return 0;
}

}  // namespace

void RESTRIKTION(const AngRegelwerte& r, Indexvektor& index, float& AS, float& restriktionok) {
    const int code = r.querschnittstyp.wert();
    const int slots = variablenzahl(r);
    Regelsweep<AngRegelwerte, Indexvektor> s{r, index, AS, 7};
    restriktionok = 1.0f;
    for (int slot = 12; slot <= 16; ++slot) index(slot) = 1;

    auto steifeImBereich = [&](int slot) {
        return index(slot) >= 1 && index(slot) <= r.steifeneintraege(slot);
    };
    if (!regelnAnwenden(
            r, s, [&](int ziel) { return steifenslot(code, ziel); }, slots, steifeImBereich)) {
        restriktionok = 0.0f;
        return;
    }
    for (int slot = 12; slot <= slots; ++slot)
        if (!steifeImBereich(slot)) {
            restriktionok = 0.0f;
            return;
        }

    float rhs;
    if (core::mitHProfil(code))
        rhs = r.ueberstandoben + AS + s.wert(8) - (r.hprofilwerte(2) + r.hprofilwerte(3)) / 2.0f;
    else
        rhs = 2.0f * (r.tanstegwinkel * s.wert(1) + r.ueberstandoben + s.wert(2) + s.wert(8)) + AS;
    if (s.wert(3) < rhs && !s.anheben(3, rhs)) restriktionok = 0.0f;
    if (core::mitZweiterSchiene(code) || !(r.radrandabstand > 0)) return;
    const float n = r.radrandabstand, TS2 = s.wert(8);
    // One millimetre more than the bounds, which the formulas exclude.
    float breite = AS + 2 * std::max(n, TS2) + 1;
    if (r.naht2025) {
        const float zusatz = core::mitHProfil(code) ? r.hprofilwerte(2) / 2 : 0;
        breite = std::max(breite, AS + 2 * (TS2 + n) - zusatz + 1);
    }
    if (s.wert(3) < breite && !s.anheben(3, breite)) restriktionok = 0.0f;
}

void GRNAM(const AngRegelwerte& r, const Indexvektor& index, float AS, Entwurf& e) {
    const int code = r.querschnittstyp.wert();
    e.index = index;
    e.BO = r.wert(3, index(3));
    e.TO = r.wert(4, index(4));
    e.HS = r.wert(1, index(1));
    e.TS1 = r.wert(2, index(2));
    e.BU = r.wert(5, index(5));
    e.TU = r.wert(6, index(6));
    e.TS2 = r.wert(7, index(7));
    e.HS2 = e.HS;
    if (core::mitZweiterSchiene(code)) e.HS2 = e.HS - e.TU - r.ueberstandunten;
    if (core::mitZweiterSchiene(code) && core::mitHProfil(code))
        e.HS2 = e.HS2 + r.hprofilwerte(1) / 2.0f;
    e.AS = AS;
    e.asoben = AS;
    e.steifenaufwand = 0.0f;
    if (core::ohneSteifen(code)) return;
    for (int k = 1; k <= r.steifenlistenzahl; ++k) {
        const int slot = 11 + k;
        const int z = r.listenanfang(8 + k) + 4 * (index(slot) - 1);
        e.steifenwerte(1, k) = r.steifenlage(k);
        for (int j = 1; j <= 3; ++j) e.steifenwerte(j + 1, k) = r.listenwerte(z + j - 1);
        e.steifenaufwand = e.steifenaufwand + r.listenwerte(z + 3);
    }
}

bool WSTWERT(const AngRegelwerte& r, int gruppe, int wahl, float dicke, float breite, float& fy,
             float& kostenfaktor) {
    if (wahl < 1 || wahl > 10) return false;
    const int k = gruppe >= 2 && gruppe <= 4 ? gruppe - 1 : 0;
    return werkstoffzeile(r.materialwerte, r.materialanfang[k](wahl), r.materialzeilen[k](wahl),
                          dicke, breite, fy, kostenfaktor);
}

Laufkonstanten laufkonstanten(const AngRegelwerte& r, float spannweite) {
    return solo::laufkonstanten(0.0f, spannweite, 0.0f, r.schottdicke, r.schottabstand, r.gammasug);
}

bool werkstoffwerte(const AngRegelwerte& r, const Laufkonstanten& c, const Entwurf& e,
                    Werkstoffwerte& w) {
    const Indexvektor& t = e.index;
    if (!WSTWERT(r, 1, t(8), e.TU, e.BU, w.fyug, w.kostenfaktorug) ||
        !WSTWERT(r, 2, t(9), e.TO, e.BO, w.fyog, w.kostenfaktorog) ||
        !WSTWERT(r, 3, t(10), e.TS1, e.HS, w.fysteg, w.kostenfaktorsteg) ||
        !WSTWERT(r, 4, t(11), e.TS2, e.HS, w.fysteg2, w.kostenfaktorsteg2))
        return false;
    using statics::grenzspannungrechnen;
    w.frdug = grenzspannungrechnen(w.fyug);
    w.frdog = grenzspannungrechnen(w.fyog);
    w.frdsteg = grenzspannungrechnen(w.fysteg);
    w.frdsteg2 = grenzspannungrechnen(w.fysteg2);
    w.frdog2 = w.fyog * (e.TO < 15.0f ? c.fyfaktor : c.fydickfaktor);
    w.frdprofilog = w.frdog;
    w.frdprofilsteg = w.frdsteg;
    w.fyprofil = 0.0f;
    if (core::mitHProfil(r.querschnittstyp)) {
        w.frdprofilog = w.frdprofilsteg = grenzspannungrechnen(r.fyhprofil);
        w.fyprofil = statics::widerstandsgrenze(r.fyhprofil);
    }
    const float fymin = w.fyog < w.fysteg ? w.fyog : w.fysteg;
    w.fymin06 = 0.6f * fymin;
    w.fymin09 = 0.9f * fymin;
    return true;
}

void AUFWAND(float& aufwand, float kostenfaktorug, float kostenfaktorog, float kostenfaktorsteg,
             float kostenfaktorsteg2, float spannweite, float HS, float HS2, float BO, float BU,
             float TS1, float TS2, float TU, float TO) {
    aufwand = plattenaufwand(kostenfaktorug, kostenfaktorog, kostenfaktorsteg, kostenfaktorsteg2,
                             spannweite, HS, HS2, BO, BU, TS1, TS2, TU, TO);
}

float schottaufwand(float kostenfaktorog, float schottgewichtsfaktor, float HS2, float AS) {
    return kostenfaktorog * schottgewichtsfaktor * HS2 * AS / solo::ERDBESCHLEUNIGUNG;
}

float testaufwand(const Laufkonstanten& c, float spannweite, const Entwurf& e,
                  const Werkstoffwerte& w) {
    float platten = 0.0f;
    AUFWAND(platten, w.kostenfaktorug, w.kostenfaktorog, w.kostenfaktorsteg, w.kostenfaktorsteg2,
            spannweite, e.HS, e.HS2, e.BO, e.BU, e.TS1, e.TS2, e.TU, e.TO);
    return e.steifenaufwand + platten +
           schottaufwand(w.kostenfaktorog, c.schottgewichtsfaktor, e.HS2, e.AS);
}

}  // namespace torvel::optimiser::ang
