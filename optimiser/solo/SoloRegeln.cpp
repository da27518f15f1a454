#include "optimiser/solo/SoloRegeln.h"

#include <cmath>
#include <vector>

#include "core/Querschnittscode.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/common/RunFrame.h"
#include "optimiser/common/Steifenplatz.h"

namespace torvel::optimiser::solo {

bool bekannterSoloQuerschnitt(core::Querschnittscode q) { return core::untergurtkastenform(q); }

int variablenzahl(core::Querschnittscode q) {
    // The eight variables every form has, then one for each stiffener it uses.
    if (!bekannterSoloQuerschnitt(q)) return 11;
    const core::Steifenbelegung st = core::steifenInGebrauch(q);
    return 8 + st[1] + st[3] + st[5];
}

void REGELWERTELESEN(core::ListInput& regeln, core::ListInput& werkstoffe, SoloRegelwerte& r) {
    Gruppenleser g(regeln, Fehlercode::REGELDATEI, "regelwerte");

    liesRegelkopf(g, r, 6, bekannterSoloQuerschnitt);

    liesWerkstoffgruppe(g, r.materialzahl1, r.materialname1, r.materialzeilen1, r.materialanfang1,
                        1, 500);
    liesWerkstoffgruppe(g, r.materialzahl2, r.materialname2, r.materialzeilen2, r.materialanfang2,
                        1, 500);
    const int m2 = static_cast<int>(r.materialzahl2);
    liesWerkstoffdatei(werkstoffe, 4 * (r.materialanfang2(m2) + r.materialzeilen2(m2) - 1),
                       r.materialwerte);
    liesRegeln(g, r.regeln, false);

    r.steifenwertzahl =
        liesSteifenteil(g, r.listenzahl, r.steifenlistenzahl, r.steifennummer, r.steifenlage,
                        r.listenanfang, r.listenlaenge, r.listenwerte);

    liesNahtwerkstoff(g, r);
}

namespace {

// Slot of a stiffener target: St1 slot 9, St3 slot 10, St5 after the web stiffeners the form
// uses; 0 when the target has no effect for the code.
int steifenslot(core::Querschnittscode code, int ziel) {
    if (ziel == 9) return 9;
    if (ziel == 11) return 10;
    if (ziel == 13) return st5variable(code, 9);
    return 0;
}

bool steifeImBereich(const SoloRegelwerte& r, const Indexvektor& index, int slot) {
    return index(slot) >= 1 && index(slot) <= r.steifeneintraege(slot);
}

}  // namespace

void RESTRIKTION(const SoloRegelwerte& r, Indexvektor& index, float& AS, float& restriktionok) {
    const core::Querschnittscode code = r.querschnittstyp;
    const int slots = variablenzahl(code);
    Regelsweep<SoloRegelwerte, Indexvektor> s{r, index, AS};
    restriktionok = 1.0f;
    // The stiffener slots start from the candidate's own entry; the rules only raise them.
    for (int slot = 9; slot <= 11; ++slot)
        if (slot > slots || index(slot) < 1) index(slot) = 1;
    if (!regelnAnwenden(
            r, s, [&](int ziel) { return steifenslot(code, ziel); }, slots,
            [&](int slot) { return steifeImBereich(r, index, slot); })) {
        restriktionok = 0.0f;
        return;
    }
    for (int slot = 9; slot <= slots; ++slot)
        if (!steifeImBereich(r, index, slot)) {
            restriktionok = 0.0f;
            return;
        }

    const float rhs = 2.0f * (r.tanstegwinkel * s.wert(1) + r.ueberstandoben + s.wert(2)) + AS;
    if (s.wert(3) < rhs && !s.anheben(3, rhs)) restriktionok = 0.0f;
}

void GRNAM(const SoloRegelwerte& r, const Indexvektor& index, float AS, Entwurf& e) {
    const core::Steifenbelegung st = core::steifenInGebrauch(r.querschnittstyp);
    e.index = index;
    e.HS = r.wert(1, index(1));
    e.TS1 = r.wert(2, index(2));
    e.BO = r.wert(3, index(3));
    e.TO = r.wert(4, index(4));
    e.BU = r.wert(5, index(5));
    e.TU = r.wert(6, index(6));
    e.steghoehe = r.cosstegwinkel * e.HS;
    e.AS = AS;
    e.asoben = AS + 2.0f * e.steghoehe * r.tanstegwinkel;
    e.steifenaufwand = 0.0f;

    // Entry of stiffener slot `slot` into record k; returns its cost value.
    auto steife = [&](int slot) {
        const int k = slot - 8;
        const int z = r.listenanfang(slot) + 4 * (index(slot) - 1);
        e.steifenwerte(1, k) = r.steifenlage(k);
        for (int j = 1; j <= 3; ++j) e.steifenwerte(j + 1, k) = r.listenwerte(z + j - 1);
        return r.listenwerte(z + 3);
    };
    // St1 and St3 stand on both webs, St5 once on the top flange; their slots follow each
    // other from 9.
    int slot = 9;
    for (const int nummer : {1, 3, 5}) {
        if (!st[nummer]) continue;
        const float kosten = steife(slot++);
        e.steifenaufwand = e.steifenaufwand + (nummer == 5 ? kosten : 2.0f * kosten);
    }
}

}  // namespace torvel::optimiser::solo
