#include "project/Antriebsleser.h"

#include <string>

#include "core/SeqText.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

bool lesen(core::SeqReader& r, float& wert) { return !r.atEnd() && r.readFloat(wert); }

// The derivations of the accelerations; false where a mass to divide by is 0.
bool ableiten(Antriebswerte& w, float gesamtmasse, float gesamtlastmasse) {
    const float m = gesamtmasse + gesamtlastmasse;
    if (m == 0) return false;
    if (w.acc == 0) w.acc = 1000 * w.fantr / m;
    if (w.verz == 0) w.verz = 1000 * w.fbrems / m;
    w.beschleunigung = w.verz > w.acc ? w.verz : w.acc;
    w.notverz = 1000 * w.fnotaus / m;
    if ((w.accka == 0 || w.verzka == 0) && gesamtlastmasse == 0) return false;
    if (w.accka == 0) w.accka = 1000 * w.fantrka / gesamtlastmasse;
    if (w.verzka == 0) w.verzka = 1000 * w.fbremska / gesamtlastmasse;
    return true;
}

}  // namespace

bool antriebslesen(const fs::path& datei, const Antriebsvariante& variante, int16_t krantyp,
                   int16_t anzahlkatzen, float& gesamtmasse, float gesamtlastmasse, int16_t fall,
                   int16_t fall1, Antriebswerte& w) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return false;
    core::SeqReader r(datei);
    std::string kopf;
    if (!r.readField(kopf) || !r.readField(kopf) || !r.readInt16(w.antriebsindex)) return false;
    if (variante.anordnung) w.antriebsindex = variante.anordnung(krantyp, w.antriebsindex);
    int16_t ganz[7] = {};
    for (int16_t& zahl : ganz)
        if (r.atEnd() || !r.readInt16(zahl)) return false;
    w.starreführung = ganz[3];
    w.mkoppelung = ganz[4];

    float* vorne[] = {&w.vmax,    &w.acc,       &w.verz,   &w.fantr,   &w.fbrems,
                      &w.vmaxka,  &w.accka,     &w.verzka, &w.fantrka, &w.fbremska,
                      &w.fnotaus, &w.fnotauska, &w.fpumax, &w.uMax,    &w.schi};
    for (float* wert : vorne)
        if (!lesen(r, *wert)) return false;
    float beiwert = 0;
    if (!lesen(r, w.puffergewicht)) return false;
    if (fall1 == 0) gesamtmasse += 4 * w.puffergewicht;
    float katzpuffer = 0;
    if (!lesen(r, beiwert) || !lesen(r, w.fpumaxka) || !lesen(r, w.umaxka) || !lesen(r, w.schika) ||
        !lesen(r, katzpuffer))
        return false;
    if (fall1 == 0) gesamtmasse += anzahlkatzen * 2 * katzpuffer;
    if (!lesen(r, beiwert) || !lesen(r, w.fi5kr) || !lesen(r, w.antriebsmasse)) return false;
    if (fall1 == 0) {
        gesamtmasse += 2 * w.antriebsmasse;
        if (w.antriebsindex == variante.vierantriebe) gesamtmasse += 2 * w.antriebsmasse;
    }
    if (!lesen(r, w.antriebslage) || !lesen(r, w.fiL) || !lesen(r, w.vpuffer)) return false;
    return fall != 0 || ableiten(w, gesamtmasse, gesamtlastmasse);
}

}  // namespace torvel::project
