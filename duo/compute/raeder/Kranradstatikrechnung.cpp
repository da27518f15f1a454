/*
 * Turns the text inputs of the wheel block into design contact forces and runs the combination
 * check with them. kranradstatikrechnung first halves the affected table rows in place, then
 * gathers resistances and guide force and hands control to project::kranradnachweis, which calls
 * back for load values and for the roller force. The callbacks share one Lauf, so an acceleration
 * set at one combination stays in force for the later ones. Since d.tafel itself is changed, a
 * second run on the same table would halve its rows again.
 */
#include "duo/compute/raeder/Kranradstatikrechnung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/Zahltext.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "statics/Radfaktoren.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace {

float zahl(const std::string& text) { return core::textzuzahl(text); }

}  // namespace

float kranradkontaktbreite(core::Krantyp krantyp, const Kranraddaten& d, float bh) {
    return project::kranradkontaktbreite(core::hängekran(krantyp), zahl(d.b), bh, zahl(d.r3),
                                         zahl(d.wb), zahl(d.r3w), d.kontakt);
}

Kranradfaktoren kranradfaktoren(core::Krantyp krantyp, const Kranraddaten& d) {
    // The tolerance class arrives as text and is rounded to a whole number; one that yields no int
    // counts as class 0.
    return {project::abminderungsfaktor(d.kontakt, zahl(core::hängekran(krantyp) ? d.r3w : d.r3),
                                        zahl(d.wb)),
            project::radfaktortabelle(core::roundAwayTo<int>(zahl(d.toleranzklasse)).value_or(0),
                                      d.lagerung, d.kontakt)};
}

Kranradwiderstand kranradwiderstand(core::Krantyp krantyp, const Kranraddaten& d, float Dw,
                                    float bh, bool führung, int16_t hkttyp) {
    Kranradwiderstand w;
    const auto [fb, ft] = kranradfaktoren(krantyp, d);
    const float b = kranradkontaktbreite(krantyp, d, bh);
    const float hbwSchiene = zahl(d.hbwSchiene);
    w.FRdRad = project::punktkontaktwiderstand(d.radwerkstoffart, Dw, zahl(d.hbwRad), hbwSchiene, b,
                                               fb, ft);
    // Leaving here keeps FRdFR at 0, which kranradstatikrechnung later reads as a crane without
    // guide rollers.
    if (!führung || !d.mitFührungsrollen) return w;
    const Führungsrollendaten& r = d.führung;
    w.anzahlFR = core::roundAwayTo<int16_t>(zahl(r.anzahl)).value_or(0);
    // The guide roller runs on the rail head's edge.
    float fbFR = project::abminderungsfaktor(0, zahl(d.r3), zahl(r.w)), ftFR = ft;
    // Other crane types keep the starting factors. Here a type below 2 takes the roller's own r3;
    // from type 2 on, contact 5 sets both factors to 1, contact 4 replaces only fbFR, and another
    // contact leaves both as they started.
    if (core::hängekran(krantyp)) {
        if (hkttyp < 2) {
            fbFR = project::abminderungsfaktor(0, zahl(r.r3), zahl(r.w));
        } else if (r.kontakt == 5) {
            fbFR = ftFR = 1.0f;
        } else if (r.kontakt == 4) {
            fbFR = 0.85f;
        }
    }
    // The roller's material number goes in reduced by 3, so 4 is passed as 1.
    w.FRdFR = project::punktkontaktwiderstand(r.werkstoffart - 3, zahl(r.dw), zahl(r.hbw),
                                              hbwSchiene, zahl(r.b), fbFR, ftFR);
    return w;
}

int kranradräder(core::Krantyp krantyp) { return krantyp == Krantyp::zweiträgerAchtrad ? 8 : 4; }

std::vector<int> kranradlastzeilen(int16_t anzahlkatzen) {
    // At least one trolley is assumed, so a count of 0 still yields rows 1, 2, 5, 6. Two trolleys
    // give 1, 2, 3, 5, 6, 7; row 4 is skipped because the crane row stays at 5.
    const int n = std::clamp<int>(anzahlkatzen, 1, 3);
    std::vector<int> zeilen{1};
    for (int t = 1; t <= n; ++t) zeilen.push_back(1 + t);
    zeilen.push_back(5);
    for (int t = 1; t <= n; ++t) zeilen.push_back(5 + t);
    return zeilen;
}

namespace {

// The accelerations of the walk so far.
struct Lauf {
    Kranraddruck& d;
    // Zero until the walk reaches the combination that sets them.
    float accwrad = 0, beschleunigungwrad = 0, beschleunigunglfc3 = 0;
};

// What the combinations take at this point of the walk.
project::Kranradlastwerte lastwerte(const Lauf& l) {
    const Kranraddruck& d = l.d;
    project::Kranradlastwerte w;
    w.anzahlkatzen = d.anzahlkatzen;
    w.fi2 = d.fi2, w.fi2c = d.fi2c, w.hub = d.hub;
    w.fi5kr = d.fi5kr, w.fipos = d.fipos, w.fiL = d.fiL, w.fi7 = d.fi7;
    w.fstatpl = d.fstatpl, w.fdynpl = d.fdynpl;
    w.hallenbetrieb = d.hallenbetrieb;
    w.starreführung = d.starreführung;
    w.aA1 = d.acc, w.aA3 = d.beschleunigung;
    w.aB1 = l.accwrad, w.aB3 = l.beschleunigungwrad;
    w.aProbe = l.beschleunigunglfc3, w.aPuffer = d.beschleunigungp, w.aNot = d.notverz;
    return w;
}

// The crane's acceleration with the dynamic test load; without masses it stays as it is.
float beschleunigungprobe(const Kranraddruck& d) {
    // With a mass of 10, a load of 5 and fdynpl 1.1 the acceleration is scaled by 15 / 15.5, about
    // 0.97.
    const double nenner = d.gesamtmasse + double(d.fdynpl) * d.gesamtlastmasse;
    if (nenner == 0) return d.beschleunigung;
    return float(double(d.beschleunigung) * (double(d.gesamtmasse) + d.gesamtlastmasse) / nenner);
}

// The values combination z of group g is formed with; group B's accelerations are taken with
// its combinations, the test load's with C4.
project::Kranradlastwerte berechne(Lauf& l, int g, int z) {
    Kranraddruck& d = l.d;
    if (g == 2) {
        const project::Fahrbeschleunigungen b =
            project::antriebsbeschleunigung(d.acc, d.beschleunigung, d.verz, d.fantr, d.fbrems,
                                            d.fahrwiderstand, d.gesamtmasse, d.gesamtlastmasse);
        l.accwrad = b.a1;
        l.beschleunigungwrad = b.a;
    }
    if (g == 3 && z == 4) l.beschleunigunglfc3 = beschleunigungprobe(d);
    return lastwerte(l);
}

// Group B's design guide force: the largest guide force of skewing.
float führungskraft(const Kranraddruck& d) {
    // The column read from the skewing table is 9 on the eight-wheel crane and 5 otherwise.
    const int j = kranform(d) == Krantyp::zweiträgerAchtrad ? 9 : 5;
    float F = 0;
    for (std::size_t r = 1; r <= 2; ++r)
        for (std::size_t k = 1; k <= 2; ++k)
            F = std::max(F, std::fabs(d.ykraft[r][k][std::size_t(j)]));
    return float(double(F) * 1.16 * d.tafel.risikowert);
}

// A suspension crane's wheel shares a row's load with the other wheel of its pair.
void halbieren(Kranraddruck& d, int zeile) {
    if (!core::hängekran(kranform(d))) return;
    for (int w = 1; w <= 4; ++w) {
        float& v = d.tafel(w, zeile);
        v = v / 2;
        // With ktl10 set a value of 40 ends as 10, otherwise as 20.
        if (d.ktl10 != 0) v = v / 2;
    }
}

}  // namespace

Krantyp kranform(const Kranraddruck& d) { return d.tafel.krantyp; }

project::Kranradnachweis kranradstatikrechnung(Kranraddruck& d) {
    // The halving has to come before the walk, which reads the same table.
    for (int zeile : kranradlastzeilen(d.anzahlkatzen)) halbieren(d, zeile);
    if (!d.hallenbetrieb) {
        halbieren(d, 11);
        halbieren(d, 12);
    }
    project::Kranradnachweisauftrag a;
    a.gang = {d.hallenbetrieb, d.widerstand.FRdFR != 0, d.fi2c[0] + d.fi2c[1] + d.fi2c[2] != 0};
    a.FRdRad = d.widerstand.FRdRad;
    a.FRdFR = d.widerstand.FRdFR;
    a.räder = kranradräder(kranform(d));
    a.führungskraft = führungskraft(d);
    // The lambda below holds l by reference, so l has to live until the walk returns.
    Lauf l{d};
    return project::kranradnachweis(
        a, d.tafel, [&](int g, int z) { return berechne(l, g, z); },
        [](const project::Radkrafttafel& t, int pass) {
            const float rolle = std::fabs(t(9, pass));
            // A force of exactly 0.01 or less returns nothing instead of a small number.
            return rolle > 0.01f ? std::optional(rolle) : std::nullopt;
        });
}

}  // namespace torvel::duo::statik
