#include "solo/report/Querschnittsblatt.h"

#include <cmath>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/Umbruch.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"
#include "project/report/Traegerblatt.h"
#include "sectioncalc/Hprofilquerschnitt.h"
#include "sectioncalc/Kastenquerschnitt.h"
#include "sectioncalc/Zeichnungsrahmen.h"
#include "statics/Schienenliste.h"

namespace torvel::solo {

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }
const std::string& t(int k) { return common::drucktext(k); }
float zahl(const std::string& text) { return core::textzuzahl(text); }

bool zwischen(int code, int von, int bis) { return code >= von && code <= bis; }
// Angle-trolley box families on the sheet: above 10 and not from 50 to 60.
bool winkelkatzfamilie(core::Querschnittscode code) {
    return core::überUntergurtkästen(code) && !core::walzstegband(code);
}

// A date of the form d.m.yyyy as yyyymmdd; 0 when the text is none.
long datumszahl(const std::string& text) {
    int tag = 0, monat = 0, jahr = 0;
    char p1 = 0, p2 = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c%d", &tag, &p1, &monat, &p2, &jahr) != 5) return 0;
    if (p1 != '.' || p2 != '.' || tag < 1 || tag > 31 || monat < 1 || monat > 12 || jahr < 1900)
        return 0;
    return jahr * 10000L + monat * 100L + tag;
}

constexpr long date639 = 20230615;

struct Schienenwerte {
    float breite = 0, höhe = 0, fuß = 0, fläche = 0;
};

Schienenwerte listenschiene(const Blattdaten& d) {
    Schienenwerte s;
    if (d.seite.ASchiene == "A-Sch") return s;
    std::array<std::string, 8> werte;
    project::leseASchiene(d.pathtext, d.seite.ASchiene, werte);
    s.breite = zahl(werte[0]);
    s.höhe = zahl(werte[3]);
    s.fuß = zahl(werte[5]);
    s.fläche = zahl(werte[6]);
    return s;
}

// The value of a row of the stress table, as the sheet prints it.
std::string spannung(float v) {
    return core::formatMaskSingle(v, "0.0###0e+#0", common::systemZahlenformat());
}

// The heading of a sheet: an empty line in the title font, the girder's name, then an empty line
// in 14 pt.
void blattüberschrift(const Blattdaten& d) {
    common::titelschrift(a());
    a().setScaleLeft(-20);
    a().Print();
    a().Print(d.seite.Trägername);
    a().setFontSize(14);
    a().Print();
}

void kopf(const Blattdaten& d, core::Querschnittscode code, float& y0) {
    if (a().CurrentY() > 0) a().setCurrentY(0);
    blattüberschrift(d);
    y0 = static_cast<float>(a().CurrentY());
    for (const auto& [text, daten] : d.querschnitte)
        if (daten == code.wert()) a().Print(t(240) + " " + text);
}

float zeichnung(const Blattdaten& d, const project::Querschnittswerte& w,
                core::Querschnittscode code, float y0) {
    Steifenflags flags{};
    for (int k = 1; k <= 5; ++k) flags[k] = w.stvorhanden[k];
    float unten = 0;
    if (core::untergurtkastenOderKeiner(code)) {
        float y = y0 + 9;
        zeichnekastenpunkte(d, w, y, unten, flags, 1);
    } else if (winkelkatzfamilie(code) && core::unterWinkelkatzträgern(code)) {
        float y = y0 + 16;
        zeichnekastenpunkte(d, w, y, unten, flags, 2);
    } else if (core::gewalzterSteg(code)) {
        float y = y0 + 9;
        sectioncalc::zeichnekastenhprofilpunkte(querschnittsbild(d, w), y, unten,
                                                static_cast<float>(code.wert()), flags);
    } else if (core::abWinkelkatzträgern(code)) {
        float y = y0 + 9;
        sectioncalc::zeichnewinkelkatzpunkte(querschnittsbild(d, w), y, unten,
                                             static_cast<float>(code.wert()), flags);
    }
    return unten;
}

// The drawings stand about x 135, at most 70 mm wide, their labels and left dimension in front:
// a text beside one ends before this x.
constexpr double zeichnungslinks = 80;

// A line of the values' column: beside the drawing (above unten) broken before it.
void wertezeile(const std::string& text, float unten) {
    a().setCurrentX(0);
    if (a().CurrentY() < unten)
        common::druckeumbrochen(text, zeichnungslinks);
    else
        a().Print(text);
}

void querschnittswerte(const Blattdaten& d, const project::Querschnittswerte& w,
                       core::Querschnittscode code, float y0, float unten) {
    const auto& abm = d.seite.Abmessung;
    const float T = zahl(abm[3]);
    const float alpha = zahl(abm[14]);
    a().setFontSize(12);
    a().setCurrentX(0);
    a().setCurrentY(y0 + 10);
    a().Print();
    if (alpha != 0) {
        if (code.wert() != 1 && code.wert() != 11) wertezeile(t(71), unten);
        a().Print();
        common::druckewerthinterlabel(45, 0, alpha, t(99) + " = ", project::gradeinheit());
        a().Print();
    }
    wertezeile(t(2) + " [mm]", unten);
    a().Print();
    common::druckewerthinterlabel(45, 0, w.A, t(4) + " = ", " [mm**2]");
    common::druckewerthinterlabel(45, 0, w.IY, "IY   = ", " [mm**4]");
    common::druckewerthinterlabel(45, 0, w.IZ, "IZ   = ", " [mm**4]");
    common::druckewerthinterlabel(45, 0, w.IT, "IT   = ", " [mm**4]");
    wertezeile(t(6), unten);
    common::druckewerthinterlabel(45, 0, w.AY, "AY   = ", " [mm**2]");
    common::druckewerthinterlabel(45, 0, w.AZ, "AZ   = ", " [mm**2]");
    wertezeile(t(7), unten);
    common::druckewerthinterlabel(45, 1, w.ys, "YS   = ", " [mm]");
    common::druckewerthinterlabel(45, 1, T / 2 + w.zs, "ZS   = ", " [mm]");
    if (w.ys != w.ysmp || w.zs != w.zsmp) {
        wertezeile(t(278), unten);
        common::druckewerthinterlabel(45, 1, w.ysmp, "YM   = ", " [mm]");
        common::druckewerthinterlabel(45, 1, T / 2 + w.zsmp, "ZM   = ", " [mm]");
    }
    if (std::fabs(w.apsi) > 0.0001f)
        common::druckewerthinterlabel(45, 2, w.apsi * 57.2958f, t(8) + "=", project::gradeinheit());
    if (!d.schienemittragend) wertezeile(t(9), unten);
}

// Two parts on one line, the second at x 80.
void zweispaltig(const std::string& links, const std::string& rechts) {
    const double y = a().CurrentY();
    a().Print(links);
    a().setCurrentY(y);
    a().setCurrentX(80);
    a().Print(rechts);
}

void werkstoffe(const Blattdaten& d, core::Querschnittscode code) {
    const auto& m = d.seite.QuMatCombo;
    if (d.seite.krantyp != core::Krantyp::einträgerWinkelkatze) {
        a().Print(t(10) + ":    " + m[0]);
        if (m[1] != m[0] && d.seite.krantyp == core::Krantyp::einträgerUntergurtkatze)
            a().Print(t(11) + ": " + m[1]);
        return;
    }
    a().setFontSize(10);
    const bool mitProfil = core::obergurtprofilband(code) || core::winkelkatzHProfilband(code);
    const bool einStahl =
        m[1] == m[0] && m[4] == m[0] && m[5] == m[0] && (!mitProfil || m[6] == m[0]);
    if (einStahl) {
        a().Print(t(10) + ":    " + m[0]);
        return;
    }
    zweispaltig(t(10) + "  TU:    " + m[0], t(10) + "  TO:    " + m[1]);
    zweispaltig(t(10) + "  TS1:   " + m[4], t(10) + "  TS2:   " + m[5]);
    if (core::mitHProfil(code)) a().Print(t(10) + "  H-Pr:  " + m[6]);
}

void zgüte(const Blattdaten& d, core::Querschnittscode code) {
    const auto& abm = d.seite.Abmessung;
    a().setFontSize(12);
    int text = 0;
    if (d.seite.krantyp != core::Krantyp::einträgerWinkelkatze && zahl(abm[3]) >= 15 &&
        !zwischen(code.wert(), 50, 59))
        text = 235;
    if (d.seite.krantyp == core::Krantyp::einträgerWinkelkatze && zahl(abm[1]) >= 15 &&
        core::unterWinkelkatzträgern(code))
        text = 241;
    if (text == 0) return;
    const float y = static_cast<float>(a().CurrentY());
    common::druckexy(0, y, t(text));
    const auto xug = static_cast<float>(common::hinter(50, a().TextWidth(t(text))));
    common::druckexy(xug, y, d.seite.ComboUG);
    auto x = static_cast<float>(common::hinter(100, xug + a().TextWidth(d.seite.ComboUG)));
    common::druckesymbol("g", "sm", x, y);
    common::druckexy(x, y, " =  " + d.seite.GammasmUG);
}

void nähte(const Blattdaten& d, core::Querschnittscode code) {
    const auto& abm = d.seite.Abmessung;
    a().Print();
    if (d.seite.v2025)
        a().Print(t(50) + ":      " + t(89) + "  " + abm[21] + " [N/mm**2]");
    else
        a().Print(t(50));
    std::string s = d.ugurtnahtwert == 1 ? t(63) : d.ugurtnahtwert == 0 ? t(64) : std::string();
    if (d.seite.doppelkehlnaht) s += "; " + t(72);
    const float a12 = zahl(abm[12]), a13 = zahl(abm[13]);
    if (d.seite.krantyp != core::Krantyp::einträgerWinkelkatze) {
        common::druckewerthinterlabel(45, 0, a12, t(51), " [mm] ");
        common::druckewerthinterlabel(45, 0, a13, t(52), " [mm], " + s);
    } else if (core::abWinkelkatzträgern(code)) {
        common::druckewerthinterlabel(45, 0, a12, t(358), " [mm], " + s);
        common::druckewerthinterlabel(45, 0, a13, t(359), " [mm] ");
    } else {
        common::druckewerthinterlabel(45, 0, a12, t(51), " [mm], " + s);
        common::druckewerthinterlabel(45, 0, a13, t(52), " [mm] ");
    }
}

// The angle-trolley weld of a rail that does not act: % from the date of the new rule on.
// Returns true when it ran: from there on the sheet ignores errors.
bool nahtreduktion(const Blattdaten& d, core::Querschnittscode code, std::string& qudatum) {
    const float a6 = zahl(d.seite.Abmessung[6]);
    if (d.seite.krantyp != core::Krantyp::einträgerWinkelkatze || !(a6 > 0) ||
        core::hProfilband(code))
        return false;
    qudatum = d.seite.datum;
    if (datumszahl(d.Datum) != 0) qudatum = d.Datum;
    if (datumszahl(qudatum) >= date639)
        common::druckewerthinterlabel(90, 0, a6, t(73), " [%] ");
    else
        common::druckewerthinterlabel(90, 0, a6, t(74), " [mm] ");
    return true;
}

void schotte(const Blattdaten& d, core::Querschnittscode code) {
    const auto& abm = d.seite.Abmessung;
    a().Print();
    a().Print(t(230));
    // Each part at its place, or after the part before it where that reaches further.
    const double y = a().CurrentY();
    const double dicke = common::druckewerthinterlabel(30, 0, zahl(abm[8]), t(231), " [mm] ");
    a().setCurrentY(y);
    a().setCurrentX(common::hinter(55, dicke));
    const double abstand = common::druckewerthinterlabel(90, 0, zahl(abm[9]), t(232), " [mm] ");
    a().setCurrentY(y);
    if (core::unterWinkelkatzträgern(code)) {
        a().setCurrentX(common::hinter(115, abstand));
        if (core::untergurtkastenOderKeiner(code))
            common::druckewerthinterlabel(150, 0, zahl(abm[15]), t(233), " [mm] ");
        else if (winkelkatzfamilie(code))
            common::druckewerthinterlabel(150, 0, zahl(abm[18]), t(233), " [mm] ");
    } else {
        a().setCurrentX(common::hinter(110, abstand));
        if (zahl(abm[15]) != 0)
            common::druckewerthinterlabel(168, 0, zahl(abm[15]), t(234) + " ", " %");
    }
}

void spannungstabelle(const Blattdaten& d, const project::Querschnittswerte& w,
                      core::Querschnittscode code) {
    const int c =
        d.seite.krantyp == core::Krantyp::einträgerWinkelkatze && zahl(d.seite.Abmessung[15]) != 0
            ? 7
            : 6;
    a().Print(t(c == 6 ? 5 : 293));
    static const char* const titel[] = {"Sigma-X", "Tau-Y",   "Tau-Z",    "Tau-X",
                                        "Sigma-y", "Sigma-Z", "Sig-Y-sec"};
    const float abstand = c == 6 ? 28.0f : 24.5f;
    const float y1 = static_cast<float>(a().CurrentY()) + 2;
    common::druckexy(0, y1, "Pt.");
    for (int i = 1; i <= c; ++i) common::druckexy(abstand * i - 14, y1, titel[i - 1]);
    a().setFontSize(10);
    const bool freieNamen = core::mitHProfil(code);
    const int n = static_cast<int>(w.punkte.size());
    for (int i = 1; i <= n; ++i) {
        int nummer = i;
        if (!freieNamen && i >= 9 && winkelkatzfamilie(code) && i != n) {
            const int st = i - 8 <= 5 ? w.stnummer[static_cast<std::size_t>(i - 8)] : 0;
            if (st == 0) continue;
            nummer = st + 8;
        }
        const double y = a().CurrentY();
        a().setCurrentX(1);
        a().Print("P" + std::to_string(nummer));
        for (int j = 1; j <= c; ++j) {
            const float v =
                w.punkte[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] * 1000;
            const std::string text = spannung(v);
            float x = 0;
            if (c == 7 || freieNamen) {
                x = 24.5f * j + 2 - static_cast<float>(a().TextWidth(text));
            } else {
                const std::string maß =
                    core::formatMaskSingle(v, "0.#####0e+#0", common::systemZahlenformat());
                x = 28.0f * j + 2 - static_cast<float>(a().TextWidth(maß));
            }
            a().setCurrentY(y);
            a().setCurrentX(x);
            a().Print(text);
        }
    }
}

// Runs one step of the sheet; once errors are ignored a failing step is left out.
template <class F>
void schritt(bool ignorieren, F&& f) {
    if (!ignorieren) {
        f();
        return;
    }
    try {
        f();
    } catch (...) {
    }
}

// Prints a sheet; a failure of the output shows "Printererror" and leaves the output as it is.
template <class F>
bool gedruckt(F&& drucke) {
    try {
        drucke();
        return true;
    } catch (...) {
        sectioncalc::rahmen::printererror();
        return false;
    }
}

}  // namespace

void zeichnekastenpunkte(const Blattdaten& d, const project::Querschnittswerte& w, float& y0,
                         float& ende, const Steifenflags& flags, int variante) {
    const auto& abm = d.seite.Abmessung;
    const core::Querschnittscode code = w.code;
    sectioncalc::Kastenquerschnitt q;
    q.qtyp = static_cast<float>(code.wert());
    q.brog = zahl(abm[0]);
    q.dog = zahl(abm[1]);
    q.brug = zahl(abm[2]);
    q.dug = zahl(abm[3]);
    q.hst0 = zahl(abm[4]);
    q.dst1 = zahl(abm[5]);
    q.dst2 = zahl(abm[core::bisUntergurtbandende(code) ? 6 : 20]);
    q.abst = zahl(abm[7]);
    q.alfasteg0 = zahl(abm[14]);
    q.ASchieneT = d.seite.ASchiene;
    q.hosch = zahl(abm[10]);
    q.bsch = zahl(abm[11]);
    if (d.seite.ASchiene != "A-Sch") {
        const Schienenwerte s = listenschiene(d);
        q.bsch = s.breite;
        q.hosch = s.höhe;
        q.bschfuss = s.fuß;
    }
    if (core::hProfilObergurt(code)) {
        q.H = zahl(d.hwert[0]);
        q.B = zahl(d.hwert[1]);
        q.S = zahl(d.hwert[2]);
        q.T = zahl(d.hwert[3]);
        q.Htext1 = d.seite.Combo1[2];
        q.Htext2 = d.seite.Combo1[3];
    }
    q.ys = w.ys;
    q.zs = w.zs;
    q.apsi = w.apsi;
    for (int k = 1; k <= 5; ++k) {
        if (!flags[k]) continue;
        const sectioncalc::Steifenzeile& z = d.steifen[static_cast<std::size_t>(k - 1)];
        q.stindex[k] = static_cast<float>(k);
        q.sth[k] = zahl(z.ort);
        q.stl1[k] = zahl(z.lang1);
        q.stl2[k] = zahl(z.lang2);
        q.stdi[k] = zahl(z.dick);
    }
    sectioncalc::zeichnekastenpunkteeinträger(q, y0, ende, variante);
}

sectioncalc::Querschnittsbild querschnittsbild(const Blattdaten& d,
                                               const project::Querschnittswerte& w) {
    sectioncalc::Querschnittsbild b;
    auto& f = b.felder;
    const auto& abm = d.seite.Abmessung;
    for (std::size_t i = 0; i < abm.size(); ++i) f.abmessung[i] = abm[i];
    // The calculator keeps the second web and the second rail in other slots.
    f.abmessung[6] = abm[20];
    f.abmessung[13] = abm[19];
    f.abmessung[15] = abm[16];
    f.abmessung[16] = abm[17];
    f.hwert = d.hwert;
    f.steifen = d.steifen;
    f.qtyp = w.code;
    f.schienemittragend = d.schienemittragend;
    f.aschiene = d.seite.ASchiene;
    f.profilserie = d.seite.Combo1[2];
    f.profilgröße = d.seite.Combo1[3];
    b.pathtext = d.pathtext;
    b.ys = w.ys;
    b.zs = w.zs;
    b.apsi = w.apsi;
    return b;
}

float metermasse(const Blattdaten& d, core::Querschnittscode qtyp, float A) {
    const auto& abm = d.seite.Abmessung;
    const float alpha = zahl(abm[14]) * 0.0174533f;
    const float hv = zahl(abm[4]) * std::cos(alpha);
    const float AS = zahl(abm[7]);
    const float bo = AS + 2 * hv * std::tan(alpha);
    // The cut-out at the diaphragm's top: "Shmass" of the family, none where the box holds
    // another value.
    float shmass = 0;
    if (core::untergurtkastenOderKeiner(qtyp)) shmass = zahl(abm[15]);
    if (core::zweistegkasten(qtyp) || core::hProfilObergurt(qtyp)) shmass = zahl(abm[18]);
    const float abstand = zahl(abm[9]);
    if (abstand == 0) throw std::domain_error("no diaphragm spacing");
    const float md = zahl(abm[8]) * 7.85f / 1000 / abstand * (AS + bo) / 2 * (hv - shmass);
    const bool schieneDazu = core::zweistegig(qtyp) && !d.schienemittragend;
    if (schieneDazu) {
        if (!abm[10].empty() || !abm[11].empty()) A += zahl(abm[10]) * zahl(abm[11]);
        if (d.seite.ASchiene != "A-Sch") A += listenschiene(d).fläche;
    }
    return md + A * 7.85f / 1000;
}

void querschnittsblatt(const Blattdaten& d, const project::Querschnittswerte& w,
                       std::string& qudatum) {
    const core::Querschnittscode code = w.code;
    float y0 = 0;
    kopf(d, code, y0);
    const float unten = zeichnung(d, w, code, y0);
    querschnittswerte(d, w, code, y0, unten);
    if (unten > a().CurrentY()) a().setCurrentY(unten + 5);
    a().Print();
    werkstoffe(d, code);
    zgüte(d, code);
    nähte(d, code);
    const bool ignorieren = nahtreduktion(d, code, qudatum);
    schritt(ignorieren, [&] { schotte(d, code); });
    float masse = 0;
    schritt(ignorieren, [&] { masse = metermasse(d, code, w.A); });
    schritt(ignorieren, [&] {
        a().Print();
        common::druckewerthinterlabel(45, 0, masse, t(239), " [kg/m] ");
        float y = static_cast<float>(a().CurrentY()) + 5;
        if (unten + 5 > y) y = unten + 5;
        a().setCurrentY(y);
    });
    schritt(ignorieren, [&] { spannungstabelle(d, w, code); });
}

bool kastenblattgedruckt(const Blattdaten& d, const project::Querschnittswerte& w,
                         std::string& qudatum) {
    return gedruckt([&] { querschnittsblatt(d, w, qudatum); });
}

Blattausgang trägerergebnis0(const Blattdaten& d, const project::Querschnittswerte& w,
                             bool testansicht, common::Druckfenster& rufform) {
    Blattausgang aus;
    common::ausgabestart(6000, testansicht, rufform);
    if (!kastenblattgedruckt(d, w, aus.qudatum)) return aus;
    aus.gerechnet = true;
    common::ausgabeende(testansicht);
    return aus;
}

}  // namespace torvel::solo

namespace torvel::solo {

namespace {

float profilzahl(const Blattdaten& d, int i) { return zahl(d.hwert[static_cast<std::size_t>(i)]); }

sectioncalc::Hprofilquerschnitt profil(const Blattdaten& d, const project::Querschnittswerte& w) {
    sectioncalc::Hprofilquerschnitt p;
    p.qtyp = w.code;
    p.H = profilzahl(d, 0);
    p.B = profilzahl(d, 1);
    p.S = profilzahl(d, 2);
    p.T = profilzahl(d, 3);
    p.R = profilzahl(d, 4);
    p.RU = profilzahl(d, 7);
    p.HU = profilzahl(d, 8);
    p.BU = profilzahl(d, 9);
    p.SU = profilzahl(d, 10);
    p.TU = profilzahl(d, 11);
    p.pathtext = d.pathtext;
    p.zs = w.zs;
    p.apsi = w.apsi;
    return p;
}

}  // namespace

void profilblatt(const Blattdaten& d, const project::Querschnittswerte& w) {
    const core::Querschnittscode code = w.code;
    blattüberschrift(d);
    a().Print(d.seite.Typ);
    const float y0 = static_cast<float>(a().CurrentY());
    float ytop = y0 + 5, unten = 0;
    sectioncalc::zeichnehprofil(profil(d, w), ytop, unten, {.einträger = true});

    project::druckeprofilwerte(y0, {w.A, w.IY, w.IZ, w.IT, w.AY, w.AZ});
    if (a().CurrentY() < unten) a().setCurrentY(unten + 5);
    // The engine measures zs from the mid-plane of the lowest flange: TU of 110's lower part.
    const float T = profilzahl(d, 3), TU = profilzahl(d, 11);
    a().Print(t(7));
    common::druckewerthinterlabel(45, 1, w.ys, "YS   = ", " [mm]");
    common::druckewerthinterlabel(45, 1, project::schwerpunkthöhe(w.code, T, TU, w.zs),
                                  "ZS   = ", " [mm]");
    if (w.ys != w.ysmp || w.zs != w.zsmp) {
        a().Print(t(278));
        common::druckewerthinterlabel(45, 1, w.ysmp, "YM   = ", " [mm]");
        common::druckewerthinterlabel(45, 1, project::schwerpunkthöhe(w.code, T, TU, w.zsmp),
                                      "ZM   = ", " [mm]");
    }
    a().Print();
    a().Print();
    a().Print(t(10) + ":    " + d.seite.QuMatCombo[2]);
    if (core::gewalztesHProfil(code)) a().Print(t(11) + ":    " + d.seite.QuMatCombo[3]);
    a().Print();
    a().Print();
    common::druckewerthinterlabel(45, 0, w.A * 7.85f / 1000, t(239), " [kg/m] ");
    a().Print();
    a().Print();
    a().Print(t(5));
    static const char* const titel[] = {"Sigma-X", "Tau-Y", "Tau-Z", "Tau-X", "Sigma-Y", "Sigma-Z"};
    const float y1 = static_cast<float>(a().CurrentY()) + 2;
    common::druckexy(0, y1, project::punktspalte());
    for (int k = 1; k <= 6; ++k) common::druckexy(28.0f * k - 14, y1, titel[k - 1]);
    a().setFontSize(10);
    const core::NumberLocale format = common::systemZahlenformat();
    for (std::size_t n = 0; n < w.punkte.size(); ++n) {
        const double y = a().CurrentY();
        a().setCurrentX(1);
        a().Print("P" + std::to_string(n + 1));
        for (int k = 1; k <= 6; ++k) {
            const std::string s = core::formatMaskSingle(
                w.punkte[n][static_cast<std::size_t>(k - 1)] * 1000, "0.#####0e+#0", format);
            a().setCurrentY(y);
            a().setCurrentX(28.0f * k + 2 - a().TextWidth(s));
            a().Print(s);
        }
    }
}

bool profilblattgedruckt(const Blattdaten& d, const project::Querschnittswerte& w) {
    return gedruckt([&] { profilblatt(d, w); });
}

Blattausgang trägerergebnishprofil(const Blattdaten& d, const project::Querschnittswerte& w,
                                   bool testansicht, common::Druckfenster& rufform) {
    Blattausgang aus;
    common::ausgabestart(295, testansicht, rufform);
    if (!profilblattgedruckt(d, w)) return aus;
    common::ausgabeende(testansicht);
    aus.gerechnet = true;
    return aus;
}

}  // namespace torvel::solo
