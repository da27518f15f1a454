#include "optimiser/solo/SoloErgebnis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Fortran.h"
#include "core/Rueckgabezeile.h"
#include "optimiser/common/Gruppen.h"
#include "optimiser/common/RunFrame.h"

namespace torvel::optimiser::solo {

std::string WRITEFM(float x) { return optimiser::WRITEFM(x, true); }

std::string soloErgebniszeile(float optstatus, float optaufwand) {
    return core::rückgabezeile(core::Rückgabeform::einträger, optstatus, optaufwand);
}

std::string soloFehlerzeile(float code, float wert) {
    // The girder file's failure carries the design's cost; any other a blank item.
    return core::rückgabezeile(
        core::Rückgabeform::einträger, code,
        code == Fehlercode::TRAEGERDATEI ? std::optional(wert) : std::nullopt);
}

std::string ganzzeile(int wert) { return core::formatI(wert, 5); }
std::string exponentzeile(float wert) { return core::formatE(wert, 15, 8); }
std::vector<std::string> ERGEBNISSPEICHER(const SoloRegelwerte& r, const Entwurf& e,
                                          const Endwerte& w) {
    core::Einträgersatz g;
    g.code = r.querschnittstyp.wert();
    g.winkel = WRITEFM(r.stegwinkel);
    std::string* maße[] = {&g.BO, &g.TO, &g.BU, &g.TU, &g.HS, &g.TS1, &g.AS};
    const float werte[] = {e.BO, e.TO, e.BU, e.TU, e.HS, e.TS1, e.AS};
    for (std::size_t i = 0; i < 7; ++i) *maße[i] = WRITEFM(werte[i]);
    steifenschreiben(g, r, e, 3);  // the search handles at most three stiffener slots
    g.schottdicke = WRITEFM(r.schottdicke);
    g.schottabstand = WRITEFM(r.schottabstand);
    g.amassog = WRITEFM(w.anahtog);
    g.amassug = WRITEFM(w.anahtug);
    g.shmass = WRITEFM(r.schotthmass);
    g.werkstoff[0] = r.materialname1(e.index(7));
    g.werkstoff[1] = r.materialname2(e.index(8));
    g.nahtmarke = WRITEFM(-w.fynaht);
    g.fy = WRITEFM(w.fynaht);
    g.doppelkehlnaht = r.doppelkehl;
    g.ugurtnaht = r.ugurtdurchgeschweisst;
    g.güte = r.zguete;
    g.gammasm = core::formatF(r.gammasug, 8, 2);
    g.bearbeiter = textFeld(w.bearbeiter, 50);
    g.datum = w.datum;  // whole: a short date may hold blanks or commas

    const auto& q = w.q;
    const float YS = std::abs(q.YS) < 1.0e-6f ? 0.0f : q.YS;
    const float apsi = std::abs(q.apsi) < 1.0e-6f ? 0.0f : q.apsi;
    // ZS is stored negated; the shear centre follows a negative line only.
    ergebnisschreiben(g, r, {q.flaeche, q.AY, q.AZ, q.IT, q.IY, q.IZ, YS, -q.ZS, apsi, q.YM, q.ZM},
                      q.spannungspunkte, q.spannungspunktzahl);
    return core::einträgersatzzeilen(g);
}

Traegerdatei::Traegerdatei(const std::filesystem::path& pfad)
    : schreiber_(pfad, core::SeqWriter::Mode::Atomic) {}

bool Traegerdatei::schreibe(const SoloRegelwerte& r, const Entwurf& e, const Endwerte& w) {
    if (!schreiber_.isOpen()) return false;
    for (const std::string& zeile : ERGEBNISSPEICHER(r, e, w)) schreiber_.line(zeile);
    const char* hook = std::getenv("TORVELOPTSOLO_TRAEGERDATEIFEHLER");
    if (hook != nullptr && hook[0] == '1') return false;  // the writer discards the file
    return schreiber_.close();
}

}  // namespace torvel::optimiser::solo
