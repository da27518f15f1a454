#include "solo/report/statik/Kranradstatik.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Module1.h"
#include "common/Module2.h"
#include "core/Checked.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kranradnachweis.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Kranradfuehrung.h"
#include "solo/files/Raddaten.h"
#include "solo/report/kranbahn/Kranbahnlasten.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/report/statik/Statikzeilen.h"
#include "statics/Radfaktoren.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo::statik {

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::radzahl;
using project::rotdrucken;
using statikdruck::umbruch;

namespace {

constexpr int16_t textÜberschrift = 440, textNichterfüllt = 37, textRolle = 465, textRad = 443;
constexpr int16_t meldungUnvollständig = 21;

float zahl(const std::string& s) { return core::textzuzahl(s); }

// A suspension crane's end-carriage type: the guide-roller block of a type below 2 has no
// contact line.
int16_t hkttyp(const Datenbankpfade& db, const std::string& ktname) {
    if (!core::isSinglePathComponent(ktname)) return 0;
    return database::satzkennung(db.pathdbhkt / ktname).value_or(0);
}

}  // namespace

namespace {

// f1, f2 and the contact width b of the crane wheel.
struct Radkontaktwerte {
    float f1 = 1, f2 = 1, b = 0;
};
Radkontaktwerte radkontaktwerte(const Kranraddaten& d, float bh, int16_t krantyp) {
    const float r3 = zahl(d.r3), W = zahl(d.wb), r3w = zahl(d.r3w);
    Radkontaktwerte k;
    k.f1 = project::abminderungsfaktor(d.kontakt, krantyp == 2 ? r3w : r3, W);
    k.f2 = project::radfaktortabelle(core::roundAwayTo<int>(zahl(d.toleranzklasse)).value_or(0),
                                     d.lagerung, d.kontakt, krantyp == 2);
    if (krantyp == 2) {
        k.b = zahl(d.b);
    } else {
        k.b = bh - 2 * r3;
        const float b2 = W - 2 * r3w;
        if (d.kontakt == 1 && b2 < k.b) k.b = b2;
    }
    return k;
}

}  // namespace

Kranradwiderstand kranradwiderstand(const Kranraddaten& d, const Dsgwerte& g, int16_t krantyp,
                                    int16_t hkttyp) {
    const auto [f1, f2, b] = radkontaktwerte(d, g.kopfbreitealt, krantyp);
    const float r3 = zahl(d.r3);
    const float hbwSchiene = zahl(d.hbwSchiene);
    Kranradwiderstand w;
    // The rail term takes nu 0.3 whatever the wheel's material.
    w.FRdRad = project::punktkontaktwiderstand(d.radwerkstoffart, g.Dradalt, zahl(d.hbwRad),
                                               hbwSchiene, b, f1, f2);
    if (g.führungalt == 0 || !d.führung) return w;
    const Führungsrollensatz& r = *d.führung;
    // Values 8..15: HBW, Dw, b, r3, W, rk, r3w, count. The roller's edge radius is the
    // crane wheel's rail radius; on a suspension crane of type below 2, whose page keeps no
    // roller r3, f1 goes with the roller's b over W, as its wheel chapter prints it.
    float fg1 = project::abminderungsfaktor(0, r3, zahl(r.mass[4])), fg2 = f2;
    if (krantyp == 2) {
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

namespace {

// Crane data, end carriage and the project's Kranrad as the crane-wheel readers take them.
struct Kranradsatz {
    Kranraddaten d;
    Dsgwerte g;
    int16_t hkttyp = 0;
    float radstand = 0;
};
std::optional<Kranradsatz> kranradsatzlesen(const Datenbankpfade& db, const fs::path& pathakt,
                                            int16_t krantyp) {
    const Kopfträgerwahl kt = suchektname(pathakt);
    if (!kt.ok) return std::nullopt;
    Kranradsatz s;
    s.radstand = kt.radstand;
    if (!Dsglesen(db, pathakt, kt.ktname, s.g)) return std::nullopt;
    s.hkttyp = krantyp == 2 ? hkttyp(db, kt.ktname) : 0;
    const Dateilesung l = kranradrücklesen(pathakt, krantyp, krantyp == 2 && s.hkttyp < 2, s.d);
    if (l.stand == Dateilesung::Stand::fehlt || (!l.ok() && !s.d.führung)) return std::nullopt;
    return s;
}

}  // namespace

std::optional<Kranradwiderstand> kranradwiderstandlesen(const Datenbankpfade& db,
                                                        const fs::path& pathakt, int16_t krantyp) {
    const auto s = kranradsatzlesen(db, pathakt, krantyp);
    if (!s) return std::nullopt;
    return kranradwiderstand(s->d, s->g, krantyp, s->hkttyp);
}

std::optional<Kranradkontakt> kranradkontakt(const Kranraddaten& d, const Dsgwerte& g,
                                             int16_t krantyp, float radstand) {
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
        e.rolle = {r.werkstoffart - 3, zahl(r.mass[0]), zahl(r.mass[1]),
                   zahl(r.mass[2]),    zahl(r.mass[4]), zahl(d.r3)};
    }
    const project::Kranradkontaktwerte w = project::kranradkontaktwerte(e);
    if (!w.faktor1) return std::nullopt;
    return Kranradkontakt{*w.faktor1, w.faktor2, w.Frad, w.Fschiene, w.Frolle};
}

std::optional<Kranradkontakt> kranradkontaktlesen(const Datenbankpfade& db, const fs::path& pathakt,
                                                  int16_t krantyp) {
    const auto s = kranradsatzlesen(db, pathakt, krantyp);
    if (!s) return std::nullopt;
    return kranradkontakt(s->d, s->g, krantyp, s->radstand);
}

std::optional<project::Radkrafttafel> kranradgrundkräfte(const Kranradstatikeingaben& e,
                                                         const Kranbahnergebnis& b,
                                                         const Kranradwiderstand& w) {
    const float A = b.radstand;
    if (!(A != 0) || (e.krantyp == 2 && e.anzahlrad == 0)) return std::nullopt;
    project::Radkrafttafel T;
    T.krantyp = 0;  // every wheel column; 6 to 9 stay 0
    T.risikowert = e.gammarisk;
    const float q = b.LAMFaktorMW / (b.LAMFaktorMW + 1);
    for (int j = 1; j <= 4; ++j) T(j, 1) = b.radlast[j][j <= 2 ? 1 : 3] + b.radlast[j][0];
    const auto& s1 = e.sgr1;
    const auto& s2 = e.sgr2;
    for (int l = 2; l <= 4; ++l) {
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
        T(1, l) = e.zhebelkt * s1[l][0] / A;
        T(1, l) += s1[l][4] / A;
        T(2, l) = -T(1, l);
        T(3, l) = e.zhebelkt * s2[l][0] / A;
        T(3, l) -= s2[l][4] / A;
        T(4, l) = -T(3, l);
    }
    T(1, 5) += e.Deltaradkraftkt;
    T(2, 5) -= e.Deltaradkraftkt;
    T(3, 5) += e.Deltaradkraftkt;
    T(4, 5) -= e.Deltaradkraftkt;
    if (e.krantyp == 2)
        for (int j = 1; j <= 4; ++j)
            for (int l = 1; l <= 12; ++l) T(j, l) = T(j, l) / e.anzahlrad;
    if (w.FRdRolle != 0 && (b.führung == 1 || b.führung == 2)) {
        if (b.führungsmass == 0) return std::nullopt;
        // A block without a count has one roller.
        const float n = w.AnzahlFR > 0 ? w.AnzahlFR : 1;
        const auto& s = b.führung == 1 ? s1 : s2;
        for (int l = 1; l <= 12; ++l) T(5, l) = std::fabs(s[l][5] / b.führungsmass / n);
    }
    for (int j = 1; j <= 5; ++j)
        for (int l = 1; l <= 12; ++l)
            if (!std::isfinite(T(j, l))) return std::nullopt;
    return T;
}

namespace {

void rechts(float x, float y, const std::string& text) {
    druckexy(static_cast<float>(x - ausgabe().TextWidth(text)), y, text);
}

float radkopfausgabe(bool mitRolle) {
    const float y = static_cast<float>(ausgabe().CurrentY());
    for (int i = 1; i <= 4; ++i)
        druckexy(static_cast<float>(27 * i + 10), y,
                 drucktext(textRad) + " " + (i <= 2 ? "1." : "2.") + (i % 2 == 0 ? "2" : "1"));
    if (mitRolle) druckexy(142, y, drucktext(textRolle));
    return y;
}

void radzeilenausgabe(float y, const project::Radkrafttafel& T, int zeile, int räder) {
    for (int i = 1; i <= räder; ++i)
        rechts(static_cast<float>(27 * i + 25), y, radzahl(T(i, zeile), "#####0.#0"));
    ausgabe().setCurrentY(y);
    ausgabe().Print("");
}

struct Lauf {
    const Kranradstatikeingaben& e;
    const Kranbahnergebnis& b;
    project::Radkrafttafel& T;
    project::Kranradprüfung prüfung;
};

// B5: the guide force of skewing against the guide roller.
void b5(Lauf& l) {
    umbruch(240);
    float FF = 0;
    const int p = l.b.führung;
    if (p == 1 || p == 2) {
        FF = std::max(std::fabs(l.b.ykraft1[p][5]), std::fabs(l.b.ykraft2[p][5]));
    } else {
        // No guide side named: the larger guide force of both trolley positions.
        for (int i = 1; i <= 2; ++i)
            FF = std::max({FF, std::fabs(l.b.ykraft1[i][5]), std::fabs(l.b.ykraft2[i][5])});
    }
    FF = FF * 1.16f * l.e.gammarisk;
    project::kranradb5(l.prüfung, 173, l.e.gammarisk, FF);
}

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
    const double m = e.gesamtmasse + double(e.gesamtlastmasse) * e.fdynpl;
    w.aProbe = m != 0
                   ? static_cast<float>((e.gesamtmasse + e.gesamtlastmasse) * e.beschleunigung / m)
                   : 0.0f;
    w.aPuffer = e.beschleunigungp, w.aNot = e.notverz;
    return w;
}

// The legend's accelerations for pass e (+1 or -1).
void legendenbeschleunigung(const Kranradstatikeingaben& e, int g, int k, float s,
                            project::Legendenfaktoren& f) {
    f.accprobe = e.beschleunigunglfc3;
    f.accnot = e.notverz;
    if (g == 1) {
        f.accA = s * (k == 1 ? e.acc : e.beschleunigung);
        f.accB = s * (k == 1 ? e.accw : e.beschleunigungw);
    } else if (g == 2) {
        f.accA = s * (k == 1 ? e.acc : e.beschleunigung);
        f.accB = s * (k == 1 ? e.accwrad : e.beschleunigungwrad);
    } else if (k == 1) {
        f.accA = s * e.acc;
        f.accB = s * e.accw;
    } else {
        f.accA = s * e.beschleunigung;
        f.accB = k == 5 ? -s * e.beschleunigungp : s * e.beschleunigungw;
        f.accprobe = s * e.beschleunigunglfc3;
        f.accnot = k == 5 ? e.notverz : -s * e.notverz;
    }
}

void gruppen(Lauf& l, const std::array<float, 3>& fi2) {
    const auto& e = l.e;
    const project::Kranradgang gang{e.hallenbetrieb, l.prüfung.FRdFR != 0,
                                    e.fi2c[0] + e.fi2c[1] + e.fi2c[2] != 0};
    const project::Kranradlastwerte w = lastwerte(e, fi2);
    const auto bilde = [&](int g, int k, int) { project::kranradkombination(g, k, l.T, w); };
    const auto drucke = [&](int g, int k, int R) {
        project::kranradtitel(g, k, R, k == 1 || e.accw == e.beschleunigungw, true);
        project::Legendenfaktoren f = project::kranradlegende(w, e.gammarisk);
        legendenbeschleunigung(e, g, k, R == 15 ? 1.0f : -1.0f, f);
        faktorenlegende(static_cast<int16_t>(g), static_cast<int16_t>(k), f, kopfträger, e.krantyp);
        const auto zeilen = [&](int zeile) {
            radkopfausgabe(false);
            const float y = static_cast<float>(ausgabe().CurrentY());
            radzeilenausgabe(y, l.T, zeile, 4);
            return y;
        };
        project::kranradergebnis(
            l.prüfung, l.T, R, 4, zeilen,
            l.T(5, R) != 0 ? std::optional(std::fabs(l.T(5, R))) : std::nullopt);
    };
    project::kranradkombinationen(gang, bilde, drucke, [&] { b5(l); });
}

// Heading and contents entry, with mitTabelle the head of the table of basic wheel forces.
void kopf(Radnachweisziel& ziel, bool mitTabelle) {
    auto& a = ausgabe();
    const int32_t seite = project::titelseite(10);
    if (ziel.lauf)
        ziel.deltasumme =
            project::inhaltstextspeicher(*ziel.lauf, 8, seite, "  " + drucktext(textÜberschrift),
                                         static_cast<int16_t>(ziel.deltasumme + 1));
    project::kranradüberschrift();
    if (!mitTabelle) return;
    a.Print(drucktext(457));
    a.Print(drucktext(46));
    a.Print("");
    a.setFontSize(10);
}

void grundtabelle(const Lauf& l) {
    auto& a = ausgabe();
    const bool rolle = l.prüfung.FRdFR != 0;
    const int räder = rolle ? 5 : 4;
    radkopfausgabe(rolle);
    const int n = l.e.anzahlkatzen;
    const float y0 = static_cast<float>(a.CurrentY());
    a.Print(drucktext(42));
    for (int t = 1; t <= n; ++t) a.Print(drucktext(43) + (n != 1 ? " " + std::to_string(t) : ""));
    a.Print(drucktext(44));
    for (int t = 1; t <= n; ++t) a.Print(drucktext(45) + (n != 1 ? " " + std::to_string(t) : ""));
    a.setCurrentY(y0);
    for (int t = 1; t <= 8; ++t) {
        if (n == 1 && (t == 3 || t == 4 || t == 7 || t == 8)) continue;
        if (n == 2 && (t == 4 || t == 8)) continue;
        radzeilenausgabe(static_cast<float>(a.CurrentY()), l.T, t, räder);
    }
    if (!l.e.hallenbetrieb) {
        const float y = static_cast<float>(a.CurrentY());
        druckexy(0, y, drucktext(66));
        radzeilenausgabe(y, l.T, 11, räder);
    }
}

}  // namespace

void kranradausgabe(const Kranradstatikeingaben& e, const Kranbahnergebnis& b,
                    const Kranradwiderstand& w, project::Radkrafttafel& T, Radnachweisziel& ziel) {
    Lauf l{e, b, T, project::kranradprüfung(w.FRdRad, w.FRdRolle, ziel.lauf, true)};
    kopf(ziel, true);
    grundtabelle(l);
    gruppen(l, b.fi2);
    project::kranradabschluss(l.prüfung);
    if (l.prüfung.versagt || l.prüfung.abgehoben) ziel.nachweisnichterfüllt = true;
}

void Kranradstatik(const Kranbahnauftrag& a, Kranradstatikeingaben& e, Radnachweisziel& ziel,
                   std::array<float, 3>& fi2, std::array<float, 3>& fi3) {
    const auto abbrechen = [&](const std::string& grund) {
        kopf(ziel, false);
        ausgabe().setFontSize(12);
        rotdrucken(grund);
        if (ziel.lauf)
            ziel.lauf->fehlereintragen(drucktext(textÜberschrift) + ": " +
                                       drucktext(textNichterfüllt));
        ziel.nachweisnichterfüllt = true;
    };
    const auto w = kranradwiderstandlesen(a.db, a.pathakt, e.krantyp);
    if (!w || !(w->FRdRad > 0)) return abbrechen(common::messagetextlesen(meldungUnvollständig));
    Kranbahnergebnis b;
    b.fi2 = fi2;
    b.fi3 = fi3;
    bool ok = false;
    Kranbahnlasten(a, ok, 3, b);
    fi2 = b.fi2;
    fi3 = b.fi3;
    // Without runway loads there is nothing to prove.
    if (!ok) return abbrechen(common::messagetextlesen(meldungUnvollständig));
    auto T = kranradgrundkräfte(e, b, *w);
    if (!T) return abbrechen(common::messagetextlesen(meldungUnvollständig));
    kranradausgabe(e, b, *w, *T, ziel);
}

}  // namespace torvel::solo::statik
