/*
 * Turns a finished design into the lines of its result, one value to a string, and leaves writing
 * them to the caller. The first part holds the rule values and the chosen dimensions, the second,
 * which begins with the section code again, the computed section values and stress points. The
 * values carry no labels, so their order and the conditions on the code make up the layout, and a
 * reader has to follow the same conditions.
 */
#include "optimiser/AngErgebnis.h"

#include <cmath>

#include "optimiser/SoloErgebnis.h"

namespace torvel::optimiser::ang {

std::vector<std::string> ERGEBNISSPEICHER(const AngRegelwerte& r, const Entwurf& e,
                                          const Endwerte& w) {
    using solo::exponentzeile;
    using solo::ganzzeile;
    using solo::textzeile;
    using solo::WRITEFM;
    using solo::zitatzeile;
    const int code = r.querschnittstyp;
    // True for 111 to 119 and from 221 up; 110, 120 and 220 are outside. It governs two groups,
    // the five values and the three texts further down, which must appear together.
    const bool profil = code > 220 || (code > 110 && code < 120);
    std::vector<std::string> z;
    z.push_back(ganzzeile(code));
    for (float x : {r.stegwinkel, e.BO, e.TO, e.BU, e.TU, e.HS, e.TS1, e.AS, e.TS2})
        z.push_back(WRITEFM(x));
    if (code > 200) z.push_back(WRITEFM(e.HS2));
    z.push_back(ganzzeile(r.schienemittragend));
    if (r.schienemittragend == 1) {
        z.push_back(WRITEFM(r.schienenbreite));
        z.push_back(WRITEFM(r.schienenhoehe));
    }
    if (code > 200) {
        z.push_back(WRITEFM(r.schienenwert4));
        z.push_back(WRITEFM(r.schienenwert3));
    } else {
        // One fixed line stands here in place of the two values, so the line count depends on the
        // code.
        z.push_back(ganzzeile(2));
    }
    if (profil)
        for (int i = 1; i <= 5; ++i) z.push_back(WRITEFM(r.hprofilwerte(i)));
    // Counts the used stiffeners, and the loop below then takes the first s entries, so used
    // numbers must stand at the front without gaps. Numbers 3, 5, 0, 0, 0 give s = 2 and ten
    // lines, five for each.
    int s = 0;
    for (int k = 1; k <= 5; ++k)
        if (r.steifennummer(k) != 0) ++s;
    z.push_back(ganzzeile(s));
    for (int k = 1; k <= s; ++k) {
        z.push_back(ganzzeile(r.steifennummer(k)));
        for (int j = 1; j <= 4; ++j) z.push_back(WRITEFM(e.steifenwerte(j, k)));
    }
    for (float x : {r.zwbieg, r.schottabstand, r.schottdicke, w.anahtog, w.anahtug,
                    r.ausbreitungszuschlag, r.schienenhoehe, r.schienenbreite})
        z.push_back(WRITEFM(x));
    // Each of the four lists has its own chosen entry, held in index 8 to 11 of the design.
    for (int g = 0; g < 4; ++g) z.push_back(zitatzeile(r.materialname[g](e.index(8 + g))));
    z.push_back(WRITEFM(-r.fynaht));
    z.push_back(WRITEFM(r.fynaht));
    z.push_back(ganzzeile(r.doppelkehl));
    z.push_back(ganzzeile(r.ugurtdurchgeschweisst));
    if (code < 200) {
        z.push_back(textzeile(r.zguete, 20));
        z.push_back(WRITEFM(r.gammasug));
        z.push_back(WRITEFM(r.schotthmass));
    }
    if (profil)
        for (const std::string* t : {&r.hprofiltext1, &r.hprofiltext2, &r.hprofilmaterial})
            z.push_back(zitatzeile(*t));
    z.push_back(zitatzeile(w.bearbeiter));
    z.push_back("");  // the girder name, left empty
    z.push_back(zitatzeile(w.datum));

    const auto& q = w.s.q;
    z.push_back(ganzzeile(code));
    // Rounding residue such as -4e-7 becomes a plain zero, which also drops the minus sign.
    const float YS = std::abs(q.YS) < 1.0e-6f ? 0.0f : q.YS;
    const float apsi = std::abs(q.ALPHA) < 1.0e-6f ? 0.0f : q.ALPHA;
    for (float x : {r.stegwinkel, q.F, q.AY, q.AZ, q.IT, q.IY, q.IZ, YS, q.ZS, apsi})
        z.push_back(exponentzeile(x));
    // All five numbers are written here, zeros included, unlike the counted list in the first
    // part.
    for (int k = 1; k <= 5; ++k) z.push_back(ganzzeile(r.steifennummer(k)));
    // Seven lines for each point, point by point: four points give 28 lines.
    for (int p = 1; p <= w.s.spannungspunktzahl; ++p)
        for (int j = 1; j <= 7; ++j) z.push_back(exponentzeile(w.s.spannungspunkte(j, p)));
    return z;
}

}  // namespace torvel::optimiser::ang
