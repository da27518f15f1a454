#include "optimiser/ang/AngLauf.h"

#include <algorithm>
#include <cstdlib>

#include "core/Querschnittscode.h"
#include "core/SeqText.h"

namespace torvel::optimiser::ang {

void AngKontext::mehrzeller() const {
    if (k_->status == section::Kernstatus::Mehrzeller)
        throw Laufende(Fehlercode::LOESER, section::MEHRZELLER_MELDUNG);
}

bool AngKontext::strafform(const Entwurf& e, float& strafe, float& aufwand) {
    const bool gut = BEWERTE(br_, e, Bewertungsform::Strafe, *k_);
    mehrzeller();
    strafe = k_->strafe;
    aufwand = k_->testaufwand;
    return gut;
}

bool AngKontext::kosten(const Entwurf& e, float& aufwand) {
    if (!werkstoffwerte(*br_.r, br_.c, e, k_->w)) return false;
    aufwand = testaufwand(br_.c, br_.a->spannweite, e, k_->w);
    return true;
}

bool AngKontext::pruefform(const Entwurf& e, float grenze, float& aufwand) {
    const bool gut = BEWERTE(br_, e, Bewertungsform::JaNein, *k_, grenze);
    mehrzeller();
    aufwand = k_->testaufwand;
    return gut;
}

bool Programm::schritt(const Regeln& r, Index& t, int j) {
    if (j == 3 || j > 11) return false;
    if (j <= 7) {
        if (t(j) >= r.listenlaenge(j)) return false;
    } else if (static_cast<float>(t(j)) >= r.materialzahl(j - 7)) {
        return false;
    }
    t(j) += 1;
    return true;
}

float ABSCHLUSS(const Bewertungsregeln& br, Auswerter& aw, Suchergebnis& s,
                const std::string& traegerdatei) {
    const AngRegelwerte& r = *br.r;
    core::SeqWriter datei(traegerdatei, core::SeqWriter::Mode::Atomic);
    if (!datei.isOpen())
        throw Laufende(Fehlercode::TRAEGERDATEI, "Trägerdatei nicht anlegbar: " + traegerdatei,
                       s.optaufwand);
    Indexvektor best = s.bestindex;
    float AS = s.AS, aufwand = s.optaufwand;
    Suche::ABOPTIMIERUNG(r, aw, best, aufwand, AS);
    float ok = 0.0f;
    RESTRIKTION(r, best, AS, ok);
    Entwurf e;
    GRNAM(r, best, AS, e);
    s.bestindex = best;
    s.optaufwand = aufwand;
    auto k = std::make_unique<Bewertungskontext>();
    auto w = std::make_unique<Endwerte>();
    if (!endwerte(br, e, *k, *w)) {
        if (k->status == section::Kernstatus::Mehrzeller)
            throw Laufende(Fehlercode::LOESER, section::MEHRZELLER_MELDUNG);
        throw Laufende(Fehlercode::LOESER, "Entwurf nicht auswertbar");
    }
    for (const std::string& zeile : ERGEBNISSPEICHER(r, e, *w)) datei.line(zeile);
    const char* hook = std::getenv("TORVELOPTANG_TRAEGERDATEIFEHLER");
    const bool versagt = hook != nullptr && hook[0] == '1';
    if (versagt || !datei.close())
        throw Laufende(Fehlercode::TRAEGERDATEI, "fehler bei ergebnisrückgabe: " + traegerdatei,
                       aufwand);
    return aufwand;
}

Ergebnis lauf(const Uebergabe& u) {
    auto r = std::make_unique<AngRegelwerte>();
    {
        core::ListInput regeln = oeffneEingabe(
            FILENAME(u.ORDNER, u.QUERSCHNITTSTYP.wert(), "regelwerte"), Fehlercode::REGELDATEI);
        core::ListInput werkstoffe = oeffneEingabe(
            FILENAME(u.ORDNER, u.QUERSCHNITTSTYP.wert(), "regelWstwerte"), Fehlercode::REGELDATEI);
        REGELWERTELESEN(regeln, werkstoffe, *r);
    }
    auto a = std::make_unique<Auftragswertesatz>();
    leseAuftrag(u.ORDNER, r->schienenhoehe, *a);
    if (a->winkelrad && !core::mitZweiterSchiene(r->querschnittstyp)) {
        r->radrandabstand = a->strebenabstand;
        r->naht2025 = a->nahtoption == 1;
    }
    Bewertungsregeln br = bewertungsregeln(*r, *a);
    // The stiffener layout of the proofs follows the transfer file's case number.
    br.uebergabetyp = u.QUERSCHNITTSTYP;
    Werkbank werkbank(arbeiterzahl());
    Auswerter aw(werkbank, [&] { return std::make_unique<AngKontext>(br); });
    Suchergebnis s = Suche::OPTIMIERE(*r, aw, 0.0f);
    if (s.optstatus < 0.0f) {
        // The welds take one weld metal, the weakest plate's: one plate's grade raised alone
        // leaves every weld proof as it was, so the search starts again with every plate at
        // its group's last choice; the refinement steps the grades down where the design allows.
        Indexvektor start;
        for (int i = 1; i <= variablenzahl(*r); ++i) start(i) = 1;
        for (int g = 1; g <= 4; ++g)
            start(7 + g) = std::max(1, static_cast<int>(r->materialzahl(g)));
        s = Suche::OPTIMIERE(*r, aw, 0.0f, &start);
    }
    if (s.optstatus < 0.0f) return Ergebnis{Fehlercode::KEINERGEBNIS, 0.0f};
    const std::string girder = FILENAME(u.ORDNER, r->querschnittstyp.wert(), "girder", true);
    const float aufwand = ABSCHLUSS(br, aw, s, girder);
    return Ergebnis{s.optstatus, aufwand};
}

}  // namespace torvel::optimiser::ang
