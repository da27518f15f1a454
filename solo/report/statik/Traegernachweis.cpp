#include "solo/report/statik/Traegernachweis.h"

#include <cmath>
#include <memory>
#include <vector>

#include "common/Module1.h"
#include "common/Module2.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Antriebsbeschleunigung.h"
#include "project/compute/Punktspannung.h"
#include "project/report/Beulnachweis.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Lokalspannungen.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Spannungsnachweise.h"
#include "solo/compute/analyse/Wind.h"
#include "solo/report/statik/Beulnachweise.h"
#include "solo/report/statik/Faktorlegende.h"
#include "solo/compute/Kombinationen.h"
#include "solo/report/statik/Lastfallausgabe.h"
#include "solo/report/statik/Nahtlinien.h"
#include "solo/report/statik/Radlasten.h"
#include "solo/report/statik/Statikzeilen.h"
#include "solo/report/statik/Steifennachweis.h"
#include "solo/report/statik/Vergleichsspannung.h"
#include "solo/report/statik/Winkellokalspannung.h"
#include "solo/report/statik/Winkelnaht.h"
#include "statics/Winkelrad.h"

namespace torvel::solo::statik {

using statikdruck::aus;
using statikdruck::text;
using statikdruck::umbruch;
using statikdruck::y;

namespace {

constexpr int16_t textPuffer = 260, textPufferZuGross = 261;

char buchstabe(int16_t gruppe) { return static_cast<char>('A' + gruppe - 1); }

}  // namespace

int16_t anzahlkombinationen(int16_t gruppe) { return gruppe == 3 ? 8 : 3; }

bool kombinationentfällt(int16_t gruppe, int16_t lfindex, const Statikkontext& k) {
    if (lfindex == 2) return true;
    if (gruppe != 3) return false;
    if (lfindex == 1) return k.fi2c[0] + k.fi2c[1] + k.fi2c[2] == 0;
    return lfindex > 7;
}

int16_t kombizeilewählen(const Schnittkrafttabelle& t) {
    const float a15 = std::fabs(t(3, 15)), a16 = std::fabs(t(3, 16));
    return a16 > a15 ? 16 : 15;
}

std::string kombinationskopf(int16_t gruppe, int16_t lfindex, int16_t krantyp, int16_t kombizeile,
                             bool wechsel) {
    const std::string g(1, buchstabe(gruppe));
    if (gruppe != 3) {
        const bool z15 = kombizeile == 15;
        const std::string n = std::to_string(lfindex);
        if (wechsel && lfindex != 1) return g + n + " (" + text(23) + (z15 ? " - X )" : " + X )");
        return g + n + " (" + text(22) + (z15 ? " + X)" : " - X)");
    }
    struct Kopf {
        const char* nummer;
        int text;
        const char* sonst;
        const char* z15;
        const char* z16;
    };
    static const Kopf köpfe[] = {{"3 ", 68, "", "", ""},
                                 {"3 ", 69, " )", " + X)", " - X)"},
                                 {"4 ", 70, " )", " - X)", " + X)"},
                                 {"6 ", 149, " )", " - X)", " + X)"},
                                 {"7 ", 148, "", "", ""}};
    if (lfindex < 3 || lfindex > 7) return g + std::to_string(lfindex);
    const Kopf& k = köpfe[lfindex - 3];
    const char* suffix = krantyp != 1 ? k.sonst : kombizeile == 15 ? k.z15 : k.z16;
    return g + k.nummer + text(k.text) + suffix;
}

std::string kombinationskennung(int16_t gruppe, int16_t lfindex) {
    std::string nummer = lfindex == 5 && gruppe == 3 ? "4" : std::to_string(lfindex);
    if (gruppe == 3 && lfindex == 3) nummer = "3 (stat.)";
    if (gruppe == 3 && lfindex == 4) nummer = "3 (dyn.)";
    return text(360) + " " + text(361) + " " + std::string(1, buchstabe(gruppe)) + nummer;
}

float prüflastbeschleunigung(const Statikkontext& k) {
    const double n = k.gesamtmasse + double{k.fdynpl} * k.gesamtlastmasse;
    if (n == 0) return 0;
    return static_cast<float>((double{k.gesamtmasse} + k.gesamtlastmasse) * k.beschleunigung / n);
}

float winkelradkraft(const Statikkontext& k, int16_t kombizeile, const Winkelkatzwerte& R) {
    const auto i = static_cast<std::size_t>(k.nachweiskatze);
    const Trägerdaten& g = k.träger;
    const double a0 =
        statics::radhebel(k.qtyp, g.schottbreite, g.ogurtbreite, k.t12, k.r2, k.katzl11[i]);
    const float hub = kombizeile == 15 ? R[2] : R[4], eigen = kombizeile == 15 ? R[1] : R[3];
    return statics::winkelradkraft(a0, k.katzl10[i], k.katzl8[i], k.katzN[i], hub, eigen);
}

void pufferwegausgabe(float pufferwegkr, float umax, const std::string& fehlertext0,
                      project::Berichtslauf& lauf) {
    umbruch(245);
    aus().Print();
    const float y0 = y();
    const auto f = [](float v) { return project::nachweismaske(v, "###0.0##"); };
    if (pufferwegkr <= umax) {
        aus().Print(text(textPuffer) + ":   " + f(pufferwegkr) + " <  umax =" + f(umax) + " [mm]");
        return;
    }
    aus().Print(text(textPuffer) + ":    " + f(pufferwegkr) + "  >  umax =  " + f(umax) + "  [mm]");
    const float danach = y();
    aus().setCurrentY(y0);
    aus().setCurrentX(80);
    aus().setForeColor(platform::vbRed);
    aus().Print(text(textPufferZuGross));
    lauf.fehlereintragen(fehlertext0 + " " + text(textPuffer));
    aus().setForeColor(platform::vbBlack);
    aus().setCurrentY(danach);
}

Kombinationsdaten kombinationsdaten(const Statikkontext& k) {
    Kombinationsdaten d;
    d.kran.krantyp = k.krantyp;
    d.kran.boolkragarm = k.boolkragarm;
    d.kran.risikobeiwert = k.risikobeiwert;
    Katzfaktoren& f = d.katzen;
    f.anzahlkatzen = k.anzahlkatzen;
    f.fi2 = k.fi2;
    f.fi2c = k.fi2c;
    f.fi5ka = k.fi5ka;
    f.deltaf = k.deltaf;
    f.fi5kr = k.fi5kr;
    f.fipos = k.fipos;
    f.katzindex = k.nachweiskatze;
    d.rad = {k.W1, k.W2, k.W3, k.W4};
    return d;
}

project::Legendenfaktoren legendenfaktoren(const Statikkontext& k) {
    project::Legendenfaktoren f;
    f.anzahlkatzen = k.anzahlkatzen;
    f.fi2 = k.fi2;
    f.fi2c = k.fi2c;
    f.fi5ka = k.fi5ka;
    f.fi5kr = k.fi5kr;
    f.fipos = k.fipos;
    f.fiL = k.fiL;
    f.fi7 = k.fi7;
    f.hallenbetrieb = k.hallenbetrieb;
    f.risikobeiwert = k.risikobeiwert;
    return f;
}

Kranpuffer kranpuffer(const Statikkontext& k) {
    const project::Antriebswerte& w = k.antrieb;
    Kranpuffer p;
    p.vmax = w.vmax;
    p.vpuffer = w.vpuffer;
    p.fpumax = w.fpumax;
    p.uMax = w.uMax;
    p.schi = w.schi;
    p.starreführung = k.starreführung;
    p.gesamtmasse = k.gesamtmasse;
    p.gesamtkatzmasse = k.gesamtkatzmasse;
    p.gesamtlastmasse = k.gesamtlastmasse;
    p.pufferfall = 0;
    p.span = k.span;
    p.stützweite = k.L;
    p.kragarm1 = k.kragarm1;
    p.kragarm2 = k.kragarm2;
    return p;
}

namespace {

// What one run of the girder proof keeps besides the context.
struct Trägerlauf {
    Statikkontext& k;
    project::Berichtslauf& lauf;
    Kombinationsdaten daten;
    Winkelkatzwerte R{};
    float filast = 0;
    float richtungsfaktor = 0;
    int16_t kombizeile = 15;
};

// A row of a table with its label at the left margin on the same line.
void zeilemitmarke(int marke, const Schnittkrafttabelle& t, int16_t zeile) {
    const float y0 = y();
    common::druckexy(0, y0, text(marke));
    schnittkraftzeile5(y0, t, zeile);
}

void kopf(Trägerlauf& l) {
    Statikkontext& k = l.k;
    platform::DrawingOutput& a = aus();
    a.setFontSize(16);
    a.Print(text(40) + "  " + project::nachweismaske(k.xK + k.kragarm1, "####,###.0#") + " [mm]");
    a.setFontSize(10);
    if (static_cast<float>(k.nachweiskatze) != k.maßgebendekatze) a.Print(text(150));
    a.Print();
    a.setFontSize(12);
    a.Print(text(41));
    a.Print(text(242));
    a.Print(text(46));
    float yl = 0;
    lastfallausgabe(yl, k.anzahlkatzen, k.T);
    if (!k.hallenbetrieb) {
        Winddaten w;
        w.L = k.L;
        w.kragarm1 = k.kragarm1;
        w.kragarm2 = k.kragarm2;
        w.x = k.xK;
        w.maßgebendekatze = static_cast<int>(std::lround(k.maßgebendekatze));
        std::copy(&k.radort[0][0][0], &k.radort[0][0][0] + 36, &w.radort[0][0][0]);
        w.anzahlkatzen = k.anzahlkatzen;
        w.h = k.h;
        w.d = k.z;
        w.e = k.krantyp == 1 ? k.träger.apsi : 0;
        std::copy(k.katzl7, k.katzl7 + 3, w.katzl7);
        if (k.krantyp == 1)
            std::copy(k.katzl9, k.katzl9 + 3, w.lasthöhe);
        else
            std::copy(k.katzl8, k.katzl8 + 3, w.lasthöhe);
        std::copy(k.katzwindfläche, k.katzwindfläche + 3, w.katzwindfläche);
        w.lastwindfläche = k.lastwindfläche;
        w.v3 = k.v3;
        w.cabrücke = k.cabrücke;
        w.calast = k.calast;
        w.krantyp = k.krantyp;
        const Windergebnis e = auflagerkräfte(w, k.T);
        k.gesamtwindlast = e.gesamtwindlast;
        k.windmoment = e.kippterm;
        zeilemitmarke(66, k.T, 11);
    }
    if (k.krantyp == 2) {
        zeilemitmarke(375, k.T, 13);
        zeilemitmarke(376, k.T, 14);
    }
    float x = 0, yy = y();
    teilsicherheitslegende(x, yy, k.krantyp);
}

// The builder of combination lfindex; false for an index that has none.
void kombinationbilden(Trägerlauf& l, int16_t gruppe, int16_t lfindex) {
    Statikkontext& k = l.k;
    Schnittkrafttabelle& T = k.T;
    const Kombinationsdaten& d = l.daten;
    if (gruppe == 1 && lfindex == 1) kombiA1(d, T, k.acc, l.R);
    if (gruppe == 1 && lfindex == 3) kombiA3(d, T, k.beschleunigung, l.filast, l.R);
    if (gruppe == 2 && lfindex == 1) kombiB1(d, T, k.accw, l.R);
    if (gruppe == 2 && lfindex == 3) kombiB3(d, T, k.beschleunigungw, l.filast, l.R);
    if (gruppe != 3) return;
    switch (lfindex) {
        case 1:
            kombiC1(d, T, l.filast, l.R);
            break;
        case 3:
        case 4: {
            Prüflast p;
            p.hallenbetrieb = k.hallenbetrieb;
            p.prüfart = lfindex == 3 ? 1 : 2;
            p.prüffaktor = lfindex == 3 ? k.fstatpl : k.fdynpl;
            k.beschleunigunglfc3 = lfindex == 3 ? 0 : prüflastbeschleunigung(k);
            p.prüfbeschleunigung = k.beschleunigunglfc3;
            kombiC3(d, T, p, l.filast, l.R);
            break;
        }
        case 5: {
            const Pufferergebnis e = kombiC4(d, T, kranpuffer(k), l.R);
            k.pufferwegkr = e.pufferweg;
            k.fi7 = e.fi7;
            // The buffer deceleration is the crane's acceleration of C4 and of the trolley
            // wheels' buffer combination.
            k.beschleunigungw = e.pufferverzögerung;
            k.beschleunigungp = k.beschleunigungw;
            k.beschleunigungprad = k.beschleunigungw;
            break;
        }
        case 6:
            kombiC6(d, T, k.notverz, l.filast, l.R);
            break;
        case 7:
            kombiC7(d, T, k.fiL, l.R);
            break;
        default:
            break;
    }
}

void kopfzeile(Trägerlauf& l, int16_t gruppe, int16_t lfindex) {
    Statikkontext& k = l.k;
    platform::DrawingOutput& a = aus();
    if (gruppe == 3 && lfindex == 1) {
        const float y0 = y();
        const std::string s = std::string(1, buchstabe(gruppe)) + "1 (";
        a.PrintOnLine(s);
        const auto w1 = static_cast<float>(a.TextWidth(s));
        a.setFontName("Symbol");
        const auto w2 = static_cast<float>(a.TextWidth("F"));
        common::druckexy(w1, y0 - 0.3f, "F");
        a.setFontName("Times New Roman");
        common::druckexy(w1 + w2, y0, "2,c)");
        return;
    }
    if (gruppe != 3) l.richtungsfaktor = l.kombizeile == 15 ? 1.0f : -1.0f;
    const bool wechsel = k.beschleunigungw != k.accw;
    a.Print(kombinationskopf(gruppe, lfindex, k.krantyp, l.kombizeile, wechsel));
}

void legende(Trägerlauf& l, int16_t gruppe, int16_t lfindex) {
    const Statikkontext& k = l.k;
    project::Legendenfaktoren f = legendenfaktoren(k);
    const float r = l.richtungsfaktor;
    if (lfindex == 1) {
        f.accA = r * k.acc;
        f.accB = r * k.accw;
    } else {
        f.accA = r * k.beschleunigung;
        f.accB = r * k.beschleunigungw;
    }
    f.accprobe = lfindex == 1 ? k.beschleunigunglfc3 : r * k.beschleunigunglfc3;
    f.accnot = lfindex == 1 ? k.notverz : r * k.notverz;
    faktorenlegende(gruppe, lfindex, f, feld, k.krantyp);
}

void bemessungskräfte(Trägerlauf& l) {
    const Statikkontext& k = l.k;
    platform::DrawingOutput& a = aus();
    umbruch(250);
    a.setFontSize(12);
    schnittkraftkopfET(k.krantyp == 1 ? 3 : 0);
    umbruch(260);
    if (k.krantyp != 1)
        schnittkraftzeile5(y(), k.T, l.kombizeile);
    else
        schnittkraftzeileWK(y(), k.T, l.R[static_cast<std::size_t>(l.kombizeile)], l.kombizeile);
    a.Print();
    if (k.krantyp != 1 || k.qtyp < 200)
        a.Print(text(48));
    else if (k.qtyp > 200)
        a.Print(text(3));
}

// The factors of the wheel-load combination, columns 5 to 13 of its table.
// filast, beschleunigungw and fi7 are the combination's own.
Radkraftfaktoren radfaktoren(const Statikkontext& k, int16_t gruppe, int16_t lfindex, float filast,
                             float beschleunigungw, float fi7) {
    const float fi2 = k.fi2[static_cast<std::size_t>(k.nachweiskatze)];
    const float wind = k.hallenbetrieb ? 0.0f : static_cast<float>(0.16 * k.windmoment);
    if (gruppe == 1)
        return {lfindex == 1 ? 1.1f : 1.0f,
                1.22f,
                lfindex == 1 ? fi2 : filast,
                1.34f,
                k.fi5kr,
                1.34f,
                1.0f,
                k.beschleunigung,
                0};
    if (gruppe == 2)
        return {lfindex == 1 ? 1.1f : 1.0f,
                1.16f,
                lfindex == 1 ? fi2 : filast,
                1.22f,
                k.fi5kr,
                1.22f,
                1.0f,
                beschleunigungw,
                k.windmoment};
    switch (lfindex) {
        case 1:
            return {1.1f, 1.1f, filast, 1.1f, 0, 1.1f, 1.0f, 0, 0};
        case 3:
            return {1.1f, 1.1f, 1.0f, 1.1f, 0, 1.1f, k.fstatpl, 0, wind};
        case 4:
            return {1.1f, 1.1f, filast, 1.1f, k.fi5kr, 1.1f, k.fdynpl, prüflastbeschleunigung(k),
                    wind};
        case 5:
            return {1.0f, 1.1f, 1.0f, 1.1f, fi7, 1.1f, 1.0f, beschleunigungw, 0};
        case 6:
            return {1.0f, 1.1f, filast, 1.1f, k.fi5kr, 1.1f, 1.0f, k.notverz, 0};
        default:
            return {1.0f, 1.1f, k.fiL, 1.1f, 0, 0, 1.0f, 0, 0};
    }
}

// Box codes: below 100 outside 50..60.
bool kastencode(int16_t c) { return c < 100 && !(c >= 50 && c <= 60); }

// The web welds of a box girder under the trolley wheels (underslung trolley and suspension
// crane), the angle trolley's printers by code.
bool schienencode(int16_t c) { return (c > 110 && c < 120) || (c > 220 && c < 230); }

// The angle trolley's weld and ratio printers by section code and edition.
void winkelnahtnachweis(Trägerlauf& l, const project::Punktspannungen& s, const Radkräfte& rk) {
    const Statikkontext& k = l.k;
    const Trägerdaten& g = k.träger;
    project::Berichtsziel ziel{l.lauf, k.fehlertext0, k.nurmax};
    const float R = l.R[static_cast<std::size_t>(l.kombizeile)];
    const auto fy12d = static_cast<float>(k.fy12 / 1.1), fy15d = static_cast<float>(k.fy15 / 1.1);
    const float sk = k.katzl11[static_cast<std::size_t>(std::lround(k.maßgebendekatze))];
    const auto naht7 = [&](float länge) {
        Stegnahtwerte2025 w;
        w.variante = 7;
        w.tau = s.τ;
        w.sigmagrenz = fy15d;
        w.kraft2 = rk.radkraft1;
        w.kraft6 = rk.radkraft2;
        w.nahtdicke = g.amassog;
        w.blechdicke = k.t15;
        w.länge = länge;
        w.abzug1 = g.schottbreite;
        w.abzug2 = sk;
        w.fybrnaht = k.fybrnaht;
        spannungsausgabe5(w, ziel);
    };
    if (schienencode(k.qtyp)) {
        if (!k.v2025) {
            project::Nahtwerte w;
            w.qtyp = k.qtyp;
            w.punktanzahl = g.npu;
            w.sigma = s.σ;
            w.tau = s.τ;
            w.fy1 = k.fy12;
            w.fy2 = k.fyr;
            w.a = g.amassog;
            w.d = g.doppelkehlnaht;
            w.t1 = k.t12;
            w.t2 = k.r3;
            w.l = k.spannungslänge;
            w.F = R;
            project::trägerverhältnisausgabe(w, ziel);
            return;
        }
        Profilnahtwerte w;
        w.punktanzahl = g.npu;
        w.tau = s.τ;
        w.sigmagrenz = fy12d;
        w.dicke1 = g.amassog;
        w.dicke2 = k.t12;
        w.dicke3 = k.r3;
        w.länge = k.spannungslänge;
        w.kraft = R;
        w.fybrnaht = k.fybrnaht;
        spannungsausgabe1(w, ziel);
        if (k.qtyp < 220) naht7(g.ogurtbreite + k.r2);
        return;
    }
    if (!k.v2025) {
        Winkelverhältniswerte w;
        w.sigma = s.σ;
        w.tau = s.τ;
        w.fy1 = k.fy12;
        w.fy2 = k.fy10;
        w.nahtdicke = g.amassog;
        w.durchgeschweisst = g.ugurtnaht;
        w.doppelkehlnaht = g.doppelkehlnaht;
        w.dicke1 = k.t12;
        w.dicke2 = k.t10;
        w.länge = k.spannungslänge;
        w.kraft = R;
        spannungsausgabe2(w, ziel);
        return;
    }
    Winkelnahtwerte w;
    w.tau = s.τ;
    w.sigmagrenz = fy12d;
    w.fybrnaht = k.fybrnaht;
    w.nahtdicke = g.amassog;
    w.blechdicke = k.t12;
    w.länge = k.spannungslänge;
    w.kraft = R;
    spannungsausgabe3(w, ziel);
    if (k.qtyp < 110) naht7(g.ogurtbreite);
}

void nahtnachweis(Trägerlauf& l, const project::Punktspannungen& s, const Radkräfte& rk) {
    Statikkontext& k = l.k;
    if (k.krantyp == 1) {
        winkelnahtnachweis(l, s, rk);
        return;
    }
    if (!kastencode(k.qtyp)) return;
    const Trägerdaten& g = k.träger;
    const float katzl9 = k.katzl9[static_cast<std::size_t>(std::lround(k.maßgebendekatze))];
    project::Berichtsziel ziel{l.lauf, k.fehlertext0, k.nurmax};
    if (!k.v2025) {
        project::Stegnahtwerte w;
        w.m = 0;
        w.sigma = s.σ;
        w.tau = s.τ;
        w.fy = k.fy12;
        w.F2 = rk.radkraft1;
        w.F6 = rk.radkraft2;
        w.a = g.amassug;
        w.t1 = k.t12;
        w.t2 = k.t8;
        w.l1 = k.ugurtbreite;
        w.l2 = g.schottbreite;
        w.c = katzl9;
        project::spannungsausgabe4(w, ziel);
        return;
    }
    Stegnahtwerte2025 w;
    w.variante = 0;
    w.tau = s.τ;
    w.sigmagrenz = static_cast<float>(k.fy12 / 1.1);
    w.kraft2 = rk.radkraft1;
    w.kraft6 = rk.radkraft2;
    w.nahtdicke = g.amassug;
    w.blechdicke = k.t12;
    w.länge = k.ugurtbreite;
    w.abzug1 = g.schottbreite;
    w.abzug2 = katzl9;
    w.fybrnaht = k.fybrnaht;
    spannungsausgabe5(w, ziel);
}

// Plate buckling of the welded sections panel by panel.
void beulen(Trägerlauf& l, const project::Punktspannungen& s) {
    Statikkontext& k = l.k;
    const Trägerdaten& g = k.träger;
    Stegbeulwerte w;
    w.krantyp = k.krantyp;
    w.fysteg1 = k.fy12;
    w.fysteg2 = k.fy15;
    w.fygurt = k.fy10;
    w.fyzusatz = k.fyr;
    w.steghöhe = g.steghöhe;
    w.stegdicke1 = k.t12;
    w.stegdicke2 = k.t15;
    w.stegdicke3 = k.r3;
    w.zusatzdicke = k.r4;
    if ((k.qtyp >= 111 && k.qtyp <= 119) || (k.qtyp >= 221 && k.qtyp <= 229))
        w.profilbreite = core::textzuzahl(k.hwert[1]);
    w.lichteweite = g.schottbreite;
    w.feldlänge = g.schottabstand;
    w.gurtdicke = k.t10;
    for (std::size_t i = 0; i < 5; ++i) {
        w.steifen.art[i + 1] = static_cast<int16_t>(g.st0[i][0]);
        w.steifen.lage[i + 1] = g.st0[i][1];
    }
    w.querschnittscode = k.qtyp;
    w.stegneigung = g.stegwinkel;
    w.gurtbreite = g.ogurtbreite;
    w.lastlänge = k.Lw;
    w.radkraft = l.R[static_cast<std::size_t>(l.kombizeile)];
    project::Berichtsziel ziel{l.lauf, k.fehlertext0, k.nurmax};
    if (beulnachweisausgabe(w, s.σ, ziel)) l.k.infotext = common::messagetextlesen(988);
}

// The point stresses of row kombizeile of T and their von Mises lines; after A1 the
// section's proportions. grenze receives the limit stresses.
project::Punktspannungen vergleich(Trägerlauf& l, const Schnittkrafttabelle& T, bool nachA1,
                                   std::vector<float>& grenze) {
    Statikkontext& k = l.k;
    const Trägerdaten& g = k.träger;
    const int n = g.npu;
    project::Punktspannungen s(static_cast<std::size_t>(std::max(n, 20)));
    punktspannungen(T, l.kombizeile, g.ehs, n, s, l.R[static_cast<std::size_t>(l.kombizeile)]);
    project::Berichtsziel ziel{l.lauf, k.fehlertext0, k.nurmax};
    grenze.assign(32, 0.0f);
    Vergleichswerte v;
    v.sigma = s.σ;
    v.tau = s.τ;
    v.qtyp = k.qtyp;
    v.krantyp = k.krantyp;
    v.punktanzahl = static_cast<int16_t>(n);
    v.fyug = k.fy8;
    v.fyog = k.fy10;
    v.fysteg = k.fy12;
    v.fysteg2 = k.fy15;
    v.fyzusatz = k.fyr;
    v.gammasmugwert = g.gammasmugwert;
    if (k.qtyp < 200)
        vergleichsspannungausgabe1(v, grenze, ziel);
    else if (k.qtyp > 200)
        vergleichsspannungausgabe2(v, grenze, ziel);
    if (nachA1) prüfeträgerquerschnitt(k.pathakt, k.qtyp, k.krantyp, s.σ, l.lauf);
    return s;
}

// The buckling lines under text 58: rolled sections row by row, welded ones panel by panel.
void beulzeilen(Trägerlauf& l, const project::Punktspannungen& s) {
    const Statikkontext& k = l.k;
    const Trägerdaten& g = k.träger;
    if ((k.qtyp >= 100 && k.qtyp <= 110) || (k.qtyp >= 120 && k.qtyp <= 200)) {
        project::Iprofilbeulen p;
        p.fysteg = k.fy12;
        p.fygurt = k.fy10;
        p.steghöhe = g.steghöhe;
        p.stegdicke = k.t12;
        p.gurtdicke = k.t10;
        p.gurtbreite = g.ogurtbreite;
        project::beulzeileausgabe(p, s.σ, l.lauf, k.fehlertext0, project::einträgerbeulen);
    } else {
        beulen(l, s);
    }
}

// The wheel forces of the combination over every trolley.
Radkräfte kombinationsradkräfte(const Trägerlauf& l, const Radkraftfaktoren& f) {
    const Statikkontext& k = l.k;
    std::vector<Radkraftkatze> katzen;
    for (std::size_t i = 0; i < k.katzen.size() && i < 3; ++i)
        katzen.push_back({&k.katzen[i], k.katzl7[i], k.katzl8[i], k.katzl9[i], k.katzl10[i]});
    return radkraftkombination(katzen, f, k.ugurtbreite, k.risikobeiwert, l.kombizeile)
        .value_or(Radkräfte{});
}

void beweise(Trägerlauf& l, int16_t gruppe, int16_t lfindex) {
    Statikkontext& k = l.k;
    platform::DrawingOutput& a = aus();
    const Trägerdaten& g = k.träger;
    const int n = g.npu;
    project::Berichtsziel ziel{l.lauf, k.fehlertext0, k.nurmax};
    std::vector<float> grenze;
    const project::Punktspannungen s = vergleich(l, k.T, gruppe == 1 && lfindex == 1, grenze);
    a.Print();
    umbruch(250);
    a.setFontSize(12);
    Radkräfte radkraft;
    if (k.krantyp != 1) {
        const Radkräfte rk = kombinationsradkräfte(
            l, radfaktoren(k, gruppe, lfindex, l.filast, k.beschleunigungw, k.fi7));
        radkraft = rk;
        a.setFontSize(10);
        for (const auto& [t, wert] : {std::pair{55, rk.radkraft1}, std::pair{56, rk.radkraft2}}) {
            a.setCurrentX(20);
            a.Print(text(t) + "  " + project::nachweismaske(wert, "###0.0##") + " [kN]");
        }
        const auto kG = static_cast<std::size_t>(std::lround(k.maßgebendekatze));
        project::Lokalspannungswerte w;
        w.radlast1 = rk.radkraft1;
        w.radlast2 = rk.radkraft2;
        w.katzLi = k.katzl9[kG];
        w.ugurtbreite = k.ugurtbreite;
        w.schottbreite = g.schottbreite;
        w.sigma = s.σ;
        w.stegpunkt = static_cast<int16_t>(n);
        w.grenzspannung = grenze;
        w.fysteg1 = k.fy12;
        w.flansch = k.flansch;
        w.qtyp = k.qtyp;
        w.fehlereintrag = 3;
        project::lokalspannungausgabe1(w, ziel);
    }
    if (k.krantyp == 1 && k.qtyp < 200) {
        const float kraft = winkelradkraft(k, l.kombizeile, l.R);
        a.setFontSize(10);
        a.setCurrentX(20);
        a.Print(text(300) + "  " + project::nachweismaske(kraft, "###0.0##") + " [kN]");
        const std::size_t kR = static_cast<std::size_t>(k.nachweiskatze);
        Winkellokalwerte w;
        w.radkraft = kraft;
        w.randabstand = k.katzl11[kR];
        w.gurtbreite = g.ogurtbreite;
        w.zusatzbreite = k.qtyp < 110 ? 0.0f : k.r2;
        w.stegabstand = g.schottbreite;
        w.sigma = s.σ;
        w.grenzspannung = grenze;
        w.fysteg = k.fy15;
        w.flansch = k.flansch;
        lokalspannungausgabe2(w, ziel);
        radkraft.radkraft1 = kraft;
    }
    umbruch(240);
    a.setFontSize(10);
    nahtnachweis(l, s, radkraft);
    a.Print();
    umbruch(240);
    a.Print(text(58));
    beulzeilen(l, s);
    if (gruppe == 1 && lfindex == 1 && k.infotext == common::messagetextlesen(988)) {
        a.setForeColor(platform::vbRed);
        a.Print(k.infotext);
        a.setForeColor(platform::vbBlack);
    }
    if (gruppe == 3 && lfindex == 5) pufferwegausgabe(k.pufferwegkr, k.umax, k.fehlertext0, l.lauf);
}

void kombination(Trägerlauf& l, int16_t gruppe, int16_t lfindex) {
    Statikkontext& k = l.k;
    platform::DrawingOutput& a = aus();
    if (kombinationentfällt(gruppe, lfindex, k)) return;
    kombinationbilden(l, gruppe, lfindex);
    l.kombizeile = kombizeilewählen(k.T);
    if (k.krantyp == 1) {
        l.kombizeile = 15;
        l.richtungsfaktor = 1.0f;
    }
    for (;;) {
        a.setFontSize(14);
        if (lfindex > 1) a.Print();
        umbruch(230);
        const bool einmal = gruppe == 3 && k.krantyp == 1 && (lfindex == 3 || lfindex == 7);
        if (!(einmal && l.kombizeile == 15)) {
            kopfzeile(l, gruppe, lfindex);
            legende(l, gruppe, lfindex);
            bemessungskräfte(l);
            k.fehlertext0 = kombinationskennung(gruppe, lfindex);
            beweise(l, gruppe, lfindex);
        }
        if (k.krantyp != 1 || l.kombizeile != 15) break;
        l.richtungsfaktor = -1.0f;
        l.kombizeile = 16;
    }
}

// The girder's printers at a cantilever root: the table and combination come from the
// cantilever proof, the section, materials and trolleys from the run.
class Trägerkragarmprüfer final : public Kragarmprüfer {
  public:
    Trägerkragarmprüfer(Statikkontext& k, project::Berichtslauf& lauf)
        : l{k, lauf, kombinationsdaten(k)} {}

    void spannungen(const Schnittkrafttabelle& T, int16_t kombizeile, bool nachA1,
                    project::Berichtsziel& ziel) override {
        l.kombizeile = kombizeile;
        l.k.fehlertext0 = ziel.fehlertext0;
        s = vergleich(l, T, nachA1, grenze);
    }
    void nähte(float wurzelradfaktor, bool, const Kombinationszustand& z,
               project::Berichtsziel& ziel) override {
        l.k.fehlertext0 = ziel.fehlertext0;
        Radkräfte rk;
        if (wurzelradfaktor == 0)
            rk = kombinationsradkräfte(
                l, radfaktoren(l.k, z.gruppe, z.lfindex, z.filast, z.beschleunigungw, z.fi7));
        nahtnachweis(l, s, rk);
    }
    void beulen(project::Berichtsziel& ziel) override {
        l.k.fehlertext0 = ziel.fehlertext0;
        beulzeilen(l, s);
    }

  private:
    Trägerlauf l;
    project::Punktspannungen s;
    std::vector<float> grenze;
};

}  // namespace

std::unique_ptr<Kragarmprüfer> kragarmprüfer(Statikkontext& k, project::Berichtslauf& lauf) {
    return std::make_unique<Trägerkragarmprüfer>(k, lauf);
}

void trägernachweis(Statikkontext& k, project::Berichtslauf& lauf) {
    Trägerlauf l{k, lauf, kombinationsdaten(k)};
    platform::DrawingOutput& a = aus();
    kopf(l);
    for (int16_t gruppe = 1; gruppe <= 3; ++gruppe) {
        umbruch(220);
        a.setFontSize(14);
        a.Print();
        if (gruppe == 1) {
            umbruch(220);
            a.Print(text(47));
            a.Print();
            k.accw = k.acc;
            k.beschleunigungw = k.beschleunigung;
        } else if (gruppe == 2) {
            if (k.hallenbetrieb) continue;
            umbruch(220);
            a.Print(text(65));
            const project::Fahrbeschleunigungen f =
                project::antriebsbeschleunigung(k.acc, k.beschleunigung, k.verz, k.fantr, k.fbrems,
                                                k.gesamtwindlast, k.gesamtmasse, k.gesamtlastmasse);
            k.accw = f.a1;
            k.beschleunigungw = f.a;
            k.beschleunigungwrad = k.beschleunigungw;
            k.accwrad = k.accw;
            if (k.accw < 0) common::messageausgeben(190);
        } else {
            umbruch(220);
            a.Print(text(67));
        }
        for (int16_t lfindex = 1; lfindex <= anzahlkombinationen(gruppe); ++lfindex)
            kombination(l, gruppe, lfindex);
    }
}

}  // namespace torvel::solo::statik
