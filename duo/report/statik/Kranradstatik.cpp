#include "duo/report/statik/Kranradstatik.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/Module1.h"
#include "common/Module2.h"
#include "core/Checked.h"
#include "core/FileLookup.h"
#include "core/Zahltext.h"
#include "duo/compute/KombinationenC.h"
#include "duo/files/Antriebsvariante.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Raddateien.h"
#include "duo/report/kapitel/Kranradwerte.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "duo/report/statik/Kranradkraefte.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/files/Antriebsleser.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kranradnachweis.h"
#include "project/report/Nachweisdruck.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::statik {

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::radzahl;

namespace {

constexpr int textKeinRadwiderstand = 495;

float zahl(const std::string& text) { return core::textzuzahl(text); }

void rechts(float x, float y, const std::string& text) {
    druckexy(float(x - ausgabe().TextWidth(text)), y, text);
}

std::string radkopf(int i, int räder) {
    const int hälfte = räder / 2;
    return (i <= hälfte ? "1." : "2.") + std::to_string(i <= hälfte ? i : i - hälfte);
}

int räderzahl(int16_t krantyp) { return krantyp == 2 ? 8 : 4; }

}  // namespace

bool kranradlesen(const Berichtszustand& z) {
    std::error_code f;
    const fs::path datei = core::resolveNoCase(z.projekt.pathakt / "Kranrad");
    if (!fs::is_regular_file(datei, f)) return false;
    Kranraddaten d;
    const Dateilesung l = duo::kranradlesen(datei, z.krantyp, true, d);
    return d.mitFührungsrollen && l.stand != Dateilesung::Stand::fehlt;
}

Kranradsatz kranradsatzlesen(Berichtszustand& z) {
    const fs::path& pathakt = z.projekt.pathakt;
    Kranradsatz s;
    std::string ktname;
    int16_t krandaten = 1, rollen = 0;
    float radstand2 = 0;
    bericht::krandatenwertelesen(pathakt, ktname, krandaten, rollen, s.radstand, radstand2);
    bericht::Dsglesen(z, ktname, s.radstand, s.g);
    const Dateilesung l = duo::kranradlesen(core::resolveNoCase(pathakt / "Kranrad"), z.krantyp,
                                            s.g.führungalt != 0, s.d);
    // The wheel block ends at line 20 (suspension crane 21).
    const int radblock = z.krantyp == 3 ? 21 : 20;
    s.radblock = l.ok() || (l.stand != Dateilesung::Stand::fehlt && l.zeile > radblock);
    return s;
}

float kranradkontaktbreite(int16_t krantyp, const Kranraddaten& d, float bh) {
    if (krantyp == 3) return zahl(d.b);
    const float b = bh - 2 * zahl(d.r3);
    const float punktbreite = zahl(d.wb) - 2 * zahl(d.r3w);
    return d.kontakt == 1 && punktbreite < b ? punktbreite : b;
}

void kranradwiderstandlesen(Berichtszustand& z, Kranradwiderstand& w, int16_t hkttyp) {
    const Kranradsatz s = kranradsatzlesen(z);
    const bericht::Dsgwerte& g = s.g;
    const Kranraddaten& d = s.d;
    w.FRdRad = 0;
    w.anzahlFR = 1;
    // No proof on values not read.
    if (!s.radblock) return;
    const int16_t krantyp = z.krantyp;
    const float r3 = zahl(d.r3), wb = zahl(d.wb);
    const float fb = project::abminderungsfaktor(d.kontakt, r3, wb);
    const float ft =
        project::radfaktortabelle(core::roundAwayTo<int>(zahl(d.toleranzklasse)).value_or(0),
                                  d.lagerung, d.kontakt, krantyp == 2);
    const float b = kranradkontaktbreite(krantyp, d, g.kopfbreitealt);
    const float hbwSchiene = zahl(d.hbwSchiene);
    w.FRdRad = project::punktkontaktwiderstand(d.radwerkstoffart, g.Dradalt, zahl(d.hbwRad),
                                               hbwSchiene, b, fb, ft);
    w.FRdFR = 0;
    if (g.führungalt == 0 || !d.mitFührungsrollen) return;
    const Führungsrollendaten& r = d.führung;
    w.anzahlFR = core::roundAwayTo<int16_t>(zahl(r.anzahl)).value_or(0);
    float fbFR = project::abminderungsfaktor(0, r3, zahl(r.w)), ftFR = ft;
    if (krantyp == 3) {
        if (hkttyp < 2) {
            fbFR = project::abminderungsfaktor(0, zahl(r.r3), zahl(r.w));
        } else if (r.kontakt == 5) {
            fbFR = ftFR = 1.0f;
        } else if (r.kontakt == 4) {
            fbFR = 0.85f;
        }
    }
    w.FRdFR = project::punktkontaktwiderstand(r.werkstoffart - 3, zahl(r.dw), zahl(r.hbw),
                                              hbwSchiene, zahl(r.b), fbFR, ftFR);
}

namespace {

// The pass being printed and what it prints against.
struct Lauf {
    Kranraddruck& d;
    int16_t krantyp;
    int räder;
    project::Kranradprüfung prüfung;
    float accwrad = 0, beschleunigungwrad = 0, beschleunigunglfc3 = 0;
};

void radlastzeilenausgabe(const Lauf& l, float y, int zeile) {
    for (int i = 1; i <= l.räder; ++i)
        rechts(float(l.krantyp == 2 ? 15 * i + 30 : 30 * i + 15), y,
               radzahl(l.d.tafel(i, zeile), "#####0.#0"));
    if (l.d.widerstand.FRdFR != 0) rechts(165, y, radzahl(l.d.tafel(9, zeile), "#####0.#0"));
}

// The wheel heads and the values of row zeile below them; the values' line.
float kranradzeilen(const Lauf& l, int zeile) {
    auto& a = ausgabe();
    const float y = float(a.CurrentY());
    if (l.krantyp == 2) {
        a.setFontSize(10);
        druckexy(6, y, drucktext(443));
        for (int i = 1; i <= 8; ++i) druckexy(float(15 * i + 5), y, " " + radkopf(i, 8));
    } else {
        for (int i = 1; i <= 4; ++i)
            druckexy(float(25 * i + 10), y, drucktext(443) + " " + radkopf(i, 4));
    }
    const float y1 = float(a.CurrentY());
    for (int i = 1; i <= l.räder; ++i)
        rechts(float(l.krantyp == 2 ? 15 * i + 12 : 25 * i + 25), y1,
               radzahl(l.d.tafel(i, zeile), "#####0.#0"));
    return y1;
}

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

// The factor legend for combination z of group g in pass s.
Legendenfaktoren legende(const Lauf& l, int g, int z, int s) {
    const Kranraddruck& d = l.d;
    Legendenfaktoren f = project::kranradlegende(lastwerte(l), d.tafel.risikowert);
    const float b = d.beschleunigung, bw = l.beschleunigungwrad, c3 = l.beschleunigunglfc3;
    f.accprobe = c3, f.accnot = d.notverz;
    if ((g == 1 || g == 3) && z == 1) {
        f.accA = s * d.acc, f.accB = s * l.accwrad;
    } else if (g == 2 && z == 1) {
        f.accA = f.accB = s * l.accwrad;
    } else if (g != 3) {
        f.accA = s * b, f.accB = s * bw;
    } else if (z == 5) {
        f.accA = s * b, f.accB = -s * d.beschleunigungp, f.accprobe = s * c3;
    } else {
        f.accA = s * b, f.accB = s * bw, f.accprobe = s * c3, f.accnot = -s * d.notverz;
    }
    return f;
}

// The crane's acceleration with the dynamic test load; without masses it stays as it is.
float beschleunigungprobe(const Kranraddruck& d) {
    const double nenner = d.gesamtmasse + double(d.fdynpl) * d.gesamtlastmasse;
    if (nenner == 0) return d.beschleunigung;
    return float(double(d.beschleunigung) * (double(d.gesamtmasse) + d.gesamtlastmasse) / nenner);
}

// Forms combination z of group g; group B's accelerations are taken with its combinations,
// the test load's with C4.
void berechne(Lauf& l, int g, int z) {
    Kranraddruck& d = l.d;
    if (g == 2) {
        const project::Fahrbeschleunigungen b =
            project::antriebsbeschleunigung(d.acc, d.beschleunigung, d.verz, d.fantr, d.fbrems,
                                            d.fahrwiderstand, d.gesamtmasse, d.gesamtlastmasse);
        l.accwrad = b.a1;
        l.beschleunigungwrad = b.a;
    }
    if (g == 3 && z == 4) l.beschleunigunglfc3 = beschleunigungprobe(d);
    project::kranradkombination(g, z, d.tafel, lastwerte(l));
}

// Group B's guide rollers against the largest guide force of skewing.
void führungsrollenkombination(Lauf& l) {
    const int j = l.krantyp == 2 ? 9 : 5;
    float F = 0;
    for (std::size_t r = 1; r <= 2; ++r)
        for (std::size_t k = 1; k <= 2; ++k)
            F = std::max(F, std::fabs(l.d.ykraft[r][k][std::size_t(j)]));
    F = float(double(F) * 1.16 * l.d.tafel.risikowert);
    project::kranradb5(l.prüfung, 166, l.d.tafel.risikowert, F);
}

void lastzeilen(Lauf& l) {
    auto& a = ausgabe();
    const Kranraddruck& d = l.d;
    const int n = std::clamp<int>(d.anzahlkatzen, 1, 3);
    const float y0 = float(a.CurrentY());
    druckexy(22, y0, drucktext(443) + ":");
    for (int i = 1; i <= l.räder; ++i) {
        const float x = float(l.krantyp == 2 ? 25 + 15 * i : 10 + 30 * i);
        druckexy(x, y0, radkopf(i, l.räder));
    }
    if (d.widerstand.FRdFR != 0) druckexy(l.krantyp == 2 ? 155 : 145, y0, drucktext(465));
    const float y1 = float(a.CurrentY());
    a.setCurrentY(y1);
    const auto nummer = [&](int t) { return n > 1 ? " " + std::to_string(t) : std::string(); };
    druckexy(0, float(a.CurrentY()), drucktext(42));
    for (int t = 1; t <= n; ++t) druckexy(0, float(a.CurrentY()), drucktext(43) + nummer(t));
    druckexy(0, float(a.CurrentY()), drucktext(44));
    for (int t = 1; t <= n; ++t) druckexy(0, float(a.CurrentY()), drucktext(45) + nummer(t));
    a.setCurrentY(y1);
    std::vector<int> zeilen{1};
    for (int t = 1; t <= n; ++t) zeilen.push_back(1 + t);
    zeilen.push_back(5);
    for (int t = 1; t <= n; ++t) zeilen.push_back(5 + t);
    const auto halbieren = [&](int zeile) {
        if (l.krantyp != 3) return;
        for (int w = 1; w <= 4; ++w) {
            float& v = l.d.tafel(w, zeile);
            v = v / 2;
            if (d.ktl10 != 0) v = v / 2;
        }
    };
    for (int zeile : zeilen) {
        halbieren(zeile);
        radlastzeilenausgabe(l, float(a.CurrentY()), zeile);
    }
    if (!d.hallenbetrieb) {
        halbieren(11);
        halbieren(12);
        const float y = float(a.CurrentY());
        druckexy(0, y, drucktext(66));
        radlastzeilenausgabe(l, y, 11);
    }
}

}  // namespace

void kranradausgabe(Berichtszustand& z, Kranraddruck& d) {
    auto& a = ausgabe();
    Lauf l{d, d.tafel.krantyp, räderzahl(d.tafel.krantyp),
           project::kranradprüfung(d.widerstand.FRdRad, d.widerstand.FRdFR, &z, false)};
    project::kranradüberschrift();
    a.Print(drucktext(457));
    a.Print(drucktext(46));
    a.Print("");
    a.setFontSize(10);
    lastzeilen(l);

    std::array<project::Katzwerte, 3> k{};
    for (std::size_t t = 0; t < 3; ++t) k[t].fi2c = d.fi2c[t];
    const project::Kranradgang gang{d.hallenbetrieb, d.widerstand.FRdFR != 0, mitC1(k)};
    const auto bilde = [&](int g, int zk, int) {
        berechne(l, g, zk);
        project::kombinationsumbruch(240, 250);
    };
    const auto drucke = [&](int g, int zk, int pass) {
        const bool start = zk == 1 || (g == 1 && d.beschleunigung == d.acc) ||
                           (g == 2 && l.beschleunigungwrad == l.accwrad);
        project::kranradtitel(g, zk, pass, start, false);
        const int s = pass == 15 ? 1 : -1;
        faktorenlegende(int16_t(g), int16_t(zk), legende(l, g, zk, s), 1);
        const float rolle = std::fabs(d.tafel(9, pass));
        project::kranradergebnis(
            l.prüfung, d.tafel, pass, l.räder, [&](int zeile) { return kranradzeilen(l, zeile); },
            rolle > 0.01f ? std::optional(rolle) : std::nullopt);
    };
    project::kranradkombinationen(gang, bilde, drucke, [&] { führungsrollenkombination(l); });
    project::kranradabschluss(l.prüfung);
}

void Kranradstatik(Berichtszustand& z, Kranradstatikeingaben& e) {
    const int16_t krantyp = z.krantyp;
    const float s = float(krantyp == 3 ? e.span - e.kragarm1 - e.kragarm2 : e.span);
    project::Antriebswerte aw;
    aw.beschleunigung = e.beschleunigung;
    float gesamtmasse = e.gesamtmasse;
    project::antriebslesen(z.projekt.pathakt / "Antriebsdaten", antriebsvariante(), krantyp,
                           e.anzahlkatzen, gesamtmasse, e.gesamtlastmasse, 0, 1, aw);
    e.beschleunigung = aw.beschleunigung;
    const int n = std::clamp<int>(e.anzahlkatzen, 1, 3);
    const project::Pufferanprall stoß = project::pufferkraftmehrmassen(
        project::kranpuffer(aw), aw.starreführung, s, gesamtmasse, e.gesamtkatzmasse,
        std::span<const project::Pufferkatze>(e.katzen.data(), std::size_t(n)));
    e.fi7 = stoß.fi7;

    Kranradwiderstand w;
    kranradwiderstandlesen(z, w, e.hkttyp);
    if (w.anzahlFR == 0) w.anzahlFR = 1;
    // Without a contact force there is nothing to prove the wheels against: the printed
    // proof says so.
    if (w.FRdRad == 0) {
        if (e.kranradmodus == 1) return;
        project::kranradüberschrift();
        return project::nichtnachgewiesen(z, drucktext(440), textKeinRadwiderstand);
    }

    bool ok = true;
    Kranbahnwerte kb;
    Kranbahnlasten(z, ok, 2, kb);

    Kranradeingaben k;
    k.quelle.krantyp = krantyp;
    k.quelle.T1 = e.T1;
    k.quelle.T2 = e.T2;
    k.quelle.anzahlkatzen = e.anzahlkatzen;
    k.quelle.katztyp = e.katztyp;
    k.quelle.pufferverzögerung = stoß.verzögerung;
    k.quelle.starreführung = aw.starreführung;
    k.apsi = e.apsi, k.trägerlagey = e.trägerlagey, k.trägerlagez = e.trägerlagez;
    k.radgeometrie = e.radgeometrie, k.kthebel = e.kthebel, k.ktmassenanteil = e.ktmassenanteil;
    k.radstand = e.radstand, k.radstand1 = e.radstand1;
    k.führungsmass = kb.führungsmass, k.führung = kb.führung;
    k.span = s;
    k.FRdFR = w.FRdFR, k.anzahlFR = w.anzahlFR;
    k.radlast = &kb.radlast;
    k.acc = aw.acc, k.verz = aw.verz;
    k.risikowert = e.risikowert;
    Kranradkräfte r = kranradkräfte(k);
    z.Fradmax = r.Fradmax;
    if (r.Frollenmax) z.Frollenmax = *r.Frollenmax;
    if (e.kranradmodus == 1) return;

    Kranraddruck d;
    d.tafel = r.tafel;
    d.ykraft = kb.ykraft;
    d.widerstand = w;
    d.anzahlkatzen = e.anzahlkatzen;
    d.hallenbetrieb = e.hallenbetrieb;
    d.fi2 = e.fi2, d.fi2c = e.fi2c, d.hub = e.hub;
    d.fipos = e.fipos, d.fstatpl = e.fstatpl, d.fdynpl = e.fdynpl, d.fi7 = e.fi7;
    d.fi5kr = aw.fi5kr, d.fiL = aw.fiL;
    d.beschleunigung = e.beschleunigung;
    d.gesamtmasse = e.gesamtmasse, d.gesamtlastmasse = e.gesamtlastmasse;
    d.acc = aw.acc, d.verz = aw.verz, d.fantr = aw.fantr, d.fbrems = aw.fbrems;
    d.notverz = aw.notverz, d.fahrwiderstand = e.fahrwiderstand;
    d.beschleunigungp = stoß.verzögerung;
    d.starreführung = aw.starreführung;
    d.ktl10 = e.ktl10;
    kranradausgabe(z, d);
}

}  // namespace torvel::duo::statik
