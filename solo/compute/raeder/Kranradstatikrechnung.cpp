/*
 * Works out the contact resistances of crane wheel and guide roller and carries out the static
 * proof of the crane wheels. kranradsatzlesen gathers the wheel record, the end-carriage values
 * and the wheel base for both reading entry points, which return nothing when it fails. The proof
 * takes two calls: kranradgrundkräfte builds the force table from a runway result and the
 * resistances, then kranradstatikrechnung combines that table with factors and accelerations. Both
 * calls need the same resistances, since a nonzero roller resistance switches the guide-roller
 * part on.
 */
#include "solo/compute/raeder/Kranradstatikrechnung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Checked.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Kranradfuehrung.h"
#include "statics/Radfaktoren.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::statik {

using core::Krantyp;

namespace {

float zahl(const std::string& s) { return core::textzuzahl(s); }

// f1, f2 and the contact width b of the crane wheel.
struct Radkontaktwerte {
    float f1 = 1, f2 = 1, b = 0;
};
// A suspension crane takes f1 from r3w instead of r3, while the contact width is given both radii.
// A tolerance class that cannot be rounded to an int counts as 0.
Radkontaktwerte radkontaktwerte(const Kranraddaten& d, float bh, core::Krantyp krantyp) {
    const float r3 = zahl(d.r3), W = zahl(d.wb), r3w = zahl(d.r3w);
    Radkontaktwerte k;
    k.f1 = project::abminderungsfaktor(d.kontakt, krantyp == Krantyp::einträgerHängekran ? r3w : r3,
                                       W);
    k.f2 = project::radfaktortabelle(core::roundAwayTo<int>(zahl(d.toleranzklasse)).value_or(0),
                                     d.lagerung, d.kontakt, krantyp == Krantyp::einträgerHängekran);
    k.b = project::kranradkontaktbreite(krantyp == Krantyp::einträgerHängekran, zahl(d.b), bh, r3,
                                        W, r3w, d.kontakt);
    return k;
}

}  // namespace

Kranradwiderstand kranradwiderstand(const Kranraddaten& d, const Dsgwerte& g, core::Krantyp krantyp,
                                    int16_t hkttyp) {
    const auto [f1, f2, b] = radkontaktwerte(d, g.kopfbreitealt, krantyp);
    const float r3 = zahl(d.r3);
    const float hbwSchiene = zahl(d.hbwSchiene);
    Kranradwiderstand w;
    // The rail term takes nu 0.3 whatever the wheel's material.
    w.FRdRad = project::punktkontaktwiderstand(d.radwerkstoffart, g.Dradalt, zahl(d.hbwRad),
                                               hbwSchiene, b, f1, f2);
    // Without guiding or without a roller block the roller fields keep their defaults. The proof
    // reads an FRdRolle of 0 as no guide roller.
    if (g.führungalt == 0 || !d.führung) return w;
    const Führungsrollensatz& r = *d.führung;
    // Values 8..15: HBW, Dw, b, r3, W, rk, r3w, count. The roller's edge radius is the
    // crane wheel's rail radius; on a suspension crane of type below 2, whose page keeps no
    // roller r3, f1 goes with the roller's b over W, as its wheel chapter prints it.
    float fg1 = project::abminderungsfaktor(0, r3, zahl(r.mass[4])), fg2 = f2;
    // From type 2 on, contact 3 sets both factors to 1; other contacts set fg1 to 0.85 and leave
    // fg2 at the wheel's f2.
    if (krantyp == Krantyp::einträgerHängekran) {
        if (hkttyp < 2)
            fg1 = project::abminderungsfaktor(0, zahl(r.mass[2]), zahl(r.mass[4]));
        else if (r.kontakt == 3)
            fg1 = fg2 = 1.0f;
        else
            fg1 = 0.85f;
    }
    w.AnzahlFR = zahl(r.mass[7]);
    w.FRdRolle =
        project::punktkontaktwiderstand(r.werkstoffart - 3, zahl(r.mass[1]), zahl(r.mass[0]),
                                        hbwSchiene, zahl(r.mass[2]), fg1, fg2);
    return w;
}

std::optional<Kranradkontakt> kranradkontakt(const Kranraddaten& d, const Dsgwerte& g,
                                             core::Krantyp krantyp, float radstand) {
    const auto [f1, f2, b] = radkontaktwerte(d, g.kopfbreitealt, krantyp);
    (void)f2;
    project::Kranradkontakteingaben e;
    e.werkstoff = d.radwerkstoffart;
    e.hbwRad = zahl(d.hbwRad);
    e.hbwSchiene = zahl(d.hbwSchiene);
    e.Dw = g.Dradalt;
    e.b = b;
    e.breitenfaktor = f1;
    e.unsauber = d.oberfläche == 1;
    e.führung = g.führungalt;
    e.spurspiel = g.spurspielalt;
    e.radstand = radstand;
    e.bh = g.kopfbreitealt;
    e.führungsweite = g.führungsweite;
    e.radtoleranz = zahl(d.radtoleranz);
    if (g.führungalt != 0 && d.führung) {
        const Führungsrollensatz& r = *d.führung;
        // Hardness comes before diameter here, the reverse of the order in the resistance call,
        // and the last entry is the crane wheel's rail radius, not one of the roller's own.
        e.rolle = {r.werkstoffart - 3, zahl(r.mass[0]), zahl(r.mass[1]),
                   zahl(r.mass[2]),    zahl(r.mass[4]), zahl(d.r3)};
    }
    const project::Kranradkontaktwerte w = project::kranradkontaktwerte(e);
    if (!w.faktor1) return std::nullopt;
    return Kranradkontakt{*w.faktor1, w.faktor2, w.Frad, w.Fschiene, w.Frolle};
}

int16_t hkttyp(const Datenbankpfade& db, const std::string& ktname,
               const Berichtsdateien& dateien) {
    // The name becomes part of a path below pathdbhkt, so one that is more than a single component
    // is not looked up. It gives 0 like a record without an identifier, and 0 counts as a type
    // below 2.
    if (!core::isSinglePathComponent(ktname)) return 0;
    return database::satzkennung(kopftrfelder(dateien, db.pathdbhkt / ktname)).value_or(0);
}

namespace {

// Crane data, end carriage and the project's Kranrad as the crane-wheel readers take them.
struct Kranradsatz {
    Kranraddaten d;
    Dsgwerte g;
    int16_t hkttyp = 0;
    float radstand = 0;
};
std::optional<Kranradsatz> kranradsatzlesen(const Datenbankpfade& db, core::Krantyp krantyp,
                                            const Berichtsdateien& dateien) {
    const Kopfträgerwahl& kt = dateien.kopfträger;
    if (!kt.ok) return std::nullopt;
    Kranradsatz s;
    s.radstand = kt.radstand;
    if (!Dsglesen(db, dateien, kt.ktname, s.g)) return std::nullopt;
    // Has to be known before Kranrad is read, because the reader is told whether the page keeps a
    // roller r3.
    s.hkttyp = krantyp == Krantyp::einträgerHängekran ? hkttyp(db, kt.ktname, dateien) : 0;
    const Dateilesung l = kranradrücklesen(dateien.pathakt, krantyp,
                                           krantyp == Krantyp::einträgerHängekran && s.hkttyp < 2,
                                           s.d, bytequelle(dateien));
    // A missing file ends the reading, but one that did not read cleanly is still accepted if its
    // roller block came out.
    if (l.stand == Dateilesung::Stand::fehlt || (!l.ok() && !s.d.führung)) return std::nullopt;
    return s;
}

}  // namespace

std::optional<Kranradwiderstand> kranradwiderstandlesen(const Datenbankpfade& db,
                                                        core::Krantyp krantyp,
                                                        const Berichtsdateien& dateien) {
    const auto s = kranradsatzlesen(db, krantyp, dateien);
    if (!s) return std::nullopt;
    return kranradwiderstand(s->d, s->g, krantyp, s->hkttyp);
}

std::optional<Kranradkontakt> kranradkontaktlesen(const Datenbankpfade& db, core::Krantyp krantyp,
                                                  const Berichtsdateien& dateien) {
    const auto s = kranradsatzlesen(db, krantyp, dateien);
    if (!s) return std::nullopt;
    return kranradkontakt(s->d, s->g, krantyp, s->radstand);
}

std::optional<project::Radkrafttafel> kranradgrundkräfte(const Kranradstatikeingaben& e,
                                                         const Kranbahnergebnis& b,
                                                         const Kranradwiderstand& w) {
    const float A = b.radstand;
    // A is a divisor throughout, and so is anzahlrad on a suspension crane. A NaN in A passes this
    // test and is stopped by the finite check at the end.
    if (!(A != 0) || (e.krantyp == Krantyp::einträgerHängekran && e.anzahlrad == 0))
        return std::nullopt;
    project::Radkrafttafel T;
    T.krantyp = e.krantyp;  // every wheel column; 6 to 9 stay 0
    T.risikowert = e.gammarisk;
    // Turns a ratio to the rest into a share of the whole: 0.25 gives 0.25 / 1.25 = 0.2, so a
    // force of 40 kN in one of columns 2 to 4 takes 8 kN off column 1.
    const float q = b.LAMFaktorMW / (b.LAMFaktorMW + 1);
    for (int j = 1; j <= 4; ++j) T(j, 1) = b.radlast[j][j <= 2 ? 1 : 3] + b.radlast[j][0];
    const auto& s1 = e.sgr1;
    const auto& s2 = e.sgr2;
    for (int l = 2; l <= 4; ++l) {
        // Lever rule over the wheel base: with A = 2000, SR = 100 and ylage = 400, wheel 1 takes
        // 1500 / 2000 = 0.75 and wheel 2 0.25. Column 1 is reduced before the s1[l][4] and
        // s2[l][4] couples are added, so they stay out of that reduction.
        T(1, l) = -s1[l][2] * (A - e.SR - e.ylage) / A;
        T(1, 1) -= q * T(1, l);
        T(2, l) = -s1[l][2] * (e.ylage + e.SR) / A;
        T(2, 1) -= q * T(2, l);
        T(3, l) = -s2[l][2] * (A - e.SR - e.ylage) / A;
        T(3, 1) -= q * T(3, l);
        T(4, l) = -s2[l][2] * (e.ylage + e.SR) / A;
        T(4, 1) -= q * T(4, l);
        T(1, l) += s1[l][4] / A;
        T(2, l) -= s1[l][4] / A;
        T(3, l) -= s2[l][4] / A;
        T(4, l) += s2[l][4] / A;
    }
    for (int l = 5; l <= 12; ++l) {
        // These columns hold pure couples, so the two wheels of an end carriage add up to 0. The
        // mirrored value is taken only after both terms are in.
        T(1, l) = e.zhebelkt * s1[l][0] / A;
        T(1, l) += s1[l][4] / A;
        T(2, l) = -T(1, l);
        T(3, l) = e.zhebelkt * s2[l][0] / A;
        T(3, l) -= s2[l][4] / A;
        T(4, l) = -T(3, l);
    }
    // Comes after the mirroring and therefore needs its own opposite signs to keep the couple.
    T(1, 5) += e.Deltaradkraftkt;
    T(2, 5) -= e.Deltaradkraftkt;
    T(3, 5) += e.Deltaradkraftkt;
    T(4, 5) -= e.Deltaradkraftkt;
    // Covers the four wheel rows only; the roller row is divided by its own roller count below.
    if (e.krantyp == Krantyp::einträgerHängekran)
        for (int j = 1; j <= 4; ++j)
            for (int l = 1; l <= 12; ++l) T(j, l) = T(j, l) / e.anzahlrad;
    if (w.FRdRolle != 0 && (b.führung == 1 || b.führung == 2)) {
        if (b.führungsmass == 0) return std::nullopt;
        // A block without a count has one roller.
        const float n = w.AnzahlFR > 0 ? w.AnzahlFR : 1;
        const auto& s = b.führung == 1 ? s1 : s2;
        for (int l = 1; l <= 12; ++l) T(5, l) = std::fabs(s[l][5] / b.führungsmass / n);
    }
    // One value that is not finite rejects the whole table, which also covers a LAMFaktorMW of -1.
    for (int j = 1; j <= 5; ++j)
        for (int l = 1; l <= 12; ++l)
            if (!std::isfinite(T(j, l))) return std::nullopt;
    return T;
}

namespace {

// What the combinations take; B3 takes the start acceleration under wind as B1 does.
project::Kranradlastwerte lastwerte(const Kranradstatikeingaben& e,
                                    const std::array<float, 3>& fi2) {
    project::Kranradlastwerte w;
    w.anzahlkatzen = e.anzahlkatzen;
    w.fi2 = fi2, w.fi2c = e.fi2c, w.hub = e.hub;
    w.fi5kr = e.fi5kr, w.fipos = e.fipos, w.fiL = e.fiL, w.fi7 = e.fi7;
    w.fstatpl = e.fstatpl, w.fdynpl = e.fdynpl;
    w.hallenbetrieb = e.hallenbetrieb;
    w.starreführung = e.starreführung;
    w.aA1 = e.acc, w.aA3 = e.beschleunigung;
    w.aB1 = w.aB3 = e.accwrad;
    // The same driving force moves a heavier test mass. A crane of 10000 kg with 5000 kg load,
    // fdynpl 1.2 and 0.32 m/s² gives 15000 * 0.32 / 16000 = 0.3 m/s²; a mass of 0 gives 0.
    const double m = e.gesamtmasse + double(e.gesamtlastmasse) * e.fdynpl;
    w.aProbe = m != 0
                   ? static_cast<float>((e.gesamtmasse + e.gesamtlastmasse) * e.beschleunigung / m)
                   : 0.0f;
    w.aPuffer = e.beschleunigungp, w.aNot = e.notverz;
    return w;
}

// B5: the larger guide force of skewing against the guide roller.
float führungskraft(const Kranradstatikeingaben& e, const Kranbahnergebnis& b) {
    float FF = 0;
    const int p = b.führung;
    if (p == 1 || p == 2) {
        FF = std::max(std::fabs(b.ykraft1[p][5]), std::fabs(b.ykraft2[p][5]));
    } else {
        // No guide side named: the larger guide force of both trolley positions.
        for (int i = 1; i <= 2; ++i)
            FF = std::max({FF, std::fabs(b.ykraft1[i][5]), std::fabs(b.ykraft2[i][5])});
    }
    return FF * 1.16f * e.gammarisk;
}

}  // namespace

project::Kranradnachweis kranradstatikrechnung(const Kranradstatikeingaben& e,
                                               const Kranbahnergebnis& b,
                                               const Kranradwiderstand& w,
                                               project::Radkrafttafel& t) {
    project::Kranradnachweisauftrag a;
    a.gang = {e.hallenbetrieb, w.FRdRolle != 0, e.fi2c[0] + e.fi2c[1] + e.fi2c[2] != 0};
    a.FRdRad = w.FRdRad;
    a.FRdFR = w.FRdRolle;
    a.nurUnterhalbErfüllt = true;
    a.räder = 4;
    a.führungskraft = führungskraft(e, b);
    // These values depend on neither of the callback's two arguments, so they are formed once and
    // the same set is returned for each call.
    const project::Kranradlastwerte werte = lastwerte(e, b.fi2);
    return project::kranradnachweis(
        a, t, [&](int, int) { return werte; },
        [](const project::Radkrafttafel& T, int pass) {
            // A 0 in the roller row means that no roller force exists for this pass, so nothing is
            // handed over rather than a force of 0.
            return T(5, pass) != 0 ? std::optional(std::fabs(T(5, pass))) : std::nullopt;
        });
}

}  // namespace torvel::solo::statik
