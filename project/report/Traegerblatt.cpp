#include "project/report/Traegerblatt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/report/Berichtsinhalt.h"
#include "sectioncalc/Kastenbild.h"
#include "statics/Schienenliste.h"

namespace torvel::project {

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }
const std::string& t(int k) { return common::drucktext(k); }
float zahl(const std::string& text) { return core::textzuzahl(text); }

enum class Familie { F1, F2, F3, F4, F5 };

Familie familie(core::Querschnittscode code) {
    if (core::untergurtkastenOderKeiner(code)) return Familie::F1;
    if (core::einfacherKasten(code)) return Familie::F2;
    if (core::vorHProfilband(code)) return Familie::F3;
    if (core::bisHProfilObergurt(code)) return Familie::F4;
    return Familie::F5;
}

void kopf(const std::string& zeile) {
    common::titelschrift(a());
    a().setScaleLeft(-20);
    a().Print();
    a().Print(zeile);
}

// How a sheet lays out its stress table: the caption of the point column, the columns, their
// spacing (values end at abstand·k + 2), the gap above the captions and the number pattern.
struct Tabellenform {
    std::string punkt;
    int spalten;
    float abstand, oben;
    const char* maske;
};

void spannungstabelle(const sectioncalc::Querschnittsergebnis& e, const Tabellenform& form) {
    static const char* const titel[] = {"Sigma-X", "Tau-Y",   "Tau-Z",    "Tau-X",
                                        "Sigma-y", "Sigma-Z", "Sig-Y-sec"};
    const int spalten = form.spalten;
    const float abstand = form.abstand;
    const float y = static_cast<float>(a().CurrentY()) + form.oben;
    common::druckexy(0, y, form.punkt);
    float x = static_cast<float>(a().CurrentX()) - 14;
    for (int k = 0; k < spalten; ++k) {
        x += abstand;
        common::druckexy(x, y, titel[k]);
    }
    a().setFontSize(10);
    const core::NumberLocale format = common::systemZahlenformat();
    for (std::size_t i = 0; i < e.punkte.size(); ++i) {
        a().setCurrentX(1);
        const double yZeile = a().CurrentY();
        a().Print("P" + std::to_string(i + 1));
        for (int k = 1; k <= spalten; ++k) {
            a().setCurrentY(yZeile);
            const float v = e.punkte[i][k - 1] * 1000;
            const std::string s = core::formatMaskSingle(v, form.maske, format);
            a().setCurrentX(abstand * k + 2 - a().TextWidth(s));
            a().Print(s);
        }
    }
}

// Two material parts on one line, the second at x 80; an empty first part starts at x 80.
void materialzeile(const std::string& links, const std::string& rechts) {
    const double y = a().CurrentY();
    if (!links.empty()) a().Print(links);
    if (rechts.empty()) return;
    a().setCurrentY(y);
    a().setCurrentX(80);
    a().Print(rechts);
}

std::string materialteil(const std::string& platte, const std::string& trenner,
                         const std::string& material) {
    return t(10) + "  " + platte + trenner + material;
}

void querschnittswerte(const Kastenblattwerte& w, const sectioncalc::Querschnittsergebnis& e,
                       Familie f, float y1) {
    const auto& abm = w.bild.felder.abmessung;
    const float alpha = zahl(abm[14]);
    const float TU = zahl(abm[3]);
    a().setFontSize(12);
    a().setCurrentX(0);
    a().setCurrentY(y1 + 5);
    a().Print();
    if (alpha != 0) {
        if (e.code != 1 && e.code != 11) a().Print(t(71));
        a().Print();
    }
    a().Print(t(2) + " [mm]");
    a().Print();
    if (f != Familie::F5) common::druckewert(45, 0, alpha, t(99) + " = ", gradeinheit());
    common::druckewert(45, 0, e.A, t(4) + " = ", " [mm**2]");
    common::druckewert(45, 0, e.IY, "IY   = ", " [mm**4]");
    common::druckewert(45, 0, e.IZ, "IZ   = ", " [mm**4]");
    common::druckewert(45, 0, e.IT, "IT   = ", " [mm**4]");
    a().Print(t(6));
    common::druckewert(45, 0, e.AY, "AY   = ", " [mm**2]");
    common::druckewert(45, 0, e.AZ, "AZ   = ", " [mm**2]");
    a().setFontSize(10);
    a().Print();
    a().Print(t(7));
    common::druckewert(45, 1, e.ys, "YS   = ", " [mm]");
    common::druckewert(45, 1, TU / 2 + e.zs, "ZS   = ", " [mm]");
    if (e.ys != e.ysmp || e.zs != e.zsmp) {
        a().Print(t(278));
        common::druckewert(45, 1, e.ysmp, "YM   = ", " [mm]");
        common::druckewert(45, 1, TU / 2 + e.zsmp, "ZM   = ", " [mm]");
    }
    if (std::fabs(e.apsi) > 0.0001f)
        common::druckewert(45, 2, e.apsi * 57.2958f, t(8) + "=", gradeinheit());
}

void metermasse(const Kastenblattwerte& w, const sectioncalc::Querschnittsergebnis& e, Familie f) {
    const auto& abm = w.bild.felder.abmessung;
    a().setFontSize(12);
    const float alpha = zahl(abm[14]), HS = zahl(abm[4]), D = zahl(abm[7]), DT = zahl(abm[8]),
                DA = zahl(abm[9]);
    if (DA == 0) throw std::domain_error("no diaphragm spacing");
    const float mD = HS * (D + HS * std::tan(alpha * 0.0174533f)) * DT / DA * 7.85f / 1000;
    float A1 = e.A;
    const bool schieneZählt = f != Familie::F1 && !w.schienemittragend;
    if (schieneZählt) {
        if (!abm[10].empty() || !abm[11].empty()) A1 += zahl(abm[10]) * zahl(abm[11]);
        if (w.bild.felder.aschiene != "A-Sch") {
            std::array<std::string, 8> werte;
            leseASchiene(w.bild.pathtext, w.bild.felder.aschiene, werte);
            A1 += zahl(werte[6]);
        }
    }
    const float m = mD + A1 * 7.85f / 1000;
    a().Print();
    common::druckewert(45, 0, m, t(265), " [kg/m] ");
    if (schieneZählt) a().Print(t(9));
}

void werkstoffe(const Kastenblattwerte& w, Familie f) {
    const auto& mat = w.material;
    a().setFontSize(10);
    switch (f) {
        case Familie::F1: {
            a().Print(t(10) + "  :       " + mat[1]);
            if (mat[1] != mat[0]) a().Print(t(10) + "  " + w.wstLabel1 + ":  " + mat[0]);
            if (zahl(w.bild.felder.abmessung[3]) >= 15) {
                const float y = static_cast<float>(a().CurrentY());
                common::druckexy(common::druckezgüte(y, t(235), w.qualitätUG), y,
                                 " =  " + w.gammasmUG);
            }
            return;
        }
        case Familie::F3:
            materialzeile(materialteil("TO", ":   ", mat[0]), materialteil("TU", ":   ", mat[1]));
            materialzeile(materialteil("TS ", ":  ", mat[2]), "");
            return;
        default:
            materialzeile(materialteil("TO", ":   ", mat[0]), materialteil("TU", ":   ", mat[1]));
            materialzeile(materialteil("TS1", ":  ", mat[2]), materialteil("TS2", ":  ", mat[3]));
            if (f == Familie::F4) materialzeile("", materialteil("H-Pr", ":  ", mat[6]));
            if (f == Familie::F5)
                materialzeile(materialteil("TO3", ":   ", mat[7]),
                              materialteil("TS3", ":   ", mat[8]));
    }
}

void nähte(const Kastenblattwerte& w, Familie f) {
    const auto& abm = w.bild.felder.abmessung;
    const float a12 = zahl(abm[12]), a13 = zahl(abm[13]), a16 = zahl(abm[16]);
    a().setFontSize(12);
    a().Print();
    if (w.V2025)
        a().Print(t(50) + ":      " + t(229) + "  " + abm[19] + " [N/mm**2]");
    else
        a().Print(t(50));
    std::string s = w.durchgeschweißt ? t(63) : t(64);
    if (w.doppelkehlnaht) s = f == Familie::F4 ? t(246) + "; " + s : s + "; " + t(53);
    switch (f) {
        case Familie::F1:
            common::druckewert(50, 0, a12, t(51) + " TS =", " [mm]");
            common::druckewert(50, 0, a13, t(52), " [mm], " + s);
            break;
        case Familie::F3:
            common::druckewert(50, 0, a16, t(51), " [mm], " + s);
            common::druckewert(50, 0, a13, t(52), " [mm] ");
            break;
        default: {
            const std::string erste = f == Familie::F5 ? " TS1,2 =" : " TS2 =";
            common::druckewert(50, 0, a12, t(51) + erste, " [mm]");
            const std::string zweite = f == Familie::F4
                                           ? "H-Pr. - TS1 ="
                                           : t(51) + (f == Familie::F5 ? " TS3 =" : " TS1 =");
            common::druckewert(50, 0, a16, zweite, " [mm], " + s);
            common::druckewert(50, 0, a13, t(52), " [mm] ");
        }
    }
    if ((f == Familie::F2 || f == Familie::F4 || f == Familie::F5) && abm[18] != "0")
        common::druckewert(95, 0, zahl(abm[18]), t(89) + " ", " [%]");
}

void schotte(const Kastenblattwerte& w, const sectioncalc::Querschnittsergebnis& e, Familie f) {
    const auto& abm = w.bild.felder.abmessung;
    const float SF = zahl(abm[15]);
    a().Print();
    a().Print(t(230));
    const double y2 = a().CurrentY();
    common::druckewert(28, 0, zahl(abm[8]), t(231), " [mm] ");
    a().setCurrentY(y2);
    a().setCurrentX(48);
    common::druckewert(85, 0, zahl(abm[9]), t(232), " [mm] ");
    a().setCurrentY(y2);
    a().setCurrentX(110);
    if ((f == Familie::F2 || f == Familie::F4 || f == Familie::F5) && SF != 0)
        common::druckewert(168, 0, SF, t(233), " % ");
    if (f == Familie::F1) common::druckewert(144, 0, SF, t(243), " [mm] ");
    if (f != Familie::F3) return;
    a().Print();
    if (!abm[15].empty()) {
        a().Print(t(234) + "  " + abm[15] + "   [N/mm**2] ");
    }
    if (!abm[17].empty()) {
        if (e.punkte.empty()) throw std::out_of_range("no stress point");
        const float v = e.punkte.back()[6] * 1000;
        a().Print(t(234) + "  " +
                  core::formatMaskSingle(v, "##0.0##", common::systemZahlenformat()) +
                  "   [N/mm**2] ");
        common::druckewert(60, 0, zahl(abm[17]), t(273), "   [mm] ");
    }
}

}  // namespace

void trägerergebnis0(const Kastenblattwerte& w, const sectioncalc::Querschnittsergebnis& e) {
    if (a().CurrentY() > 0) a().setCurrentY(0);
    kopf(w.trägername + " (" + std::to_string(w.trägernummer) + ")");
    a().setFontSize(14);
    a().Print();
    const float y1 = static_cast<float>(a().CurrentY());
    for (const std::string& text : w.querschnittstexte) a().Print(t(240) + " " + text);

    const core::Querschnittscode code = e.code;
    const Familie f = familie(code);
    sectioncalc::Querschnittsbild bild = w.bild;
    bild.ys = e.ys;
    bild.zs = e.zs;
    bild.apsi = e.apsi;
    sectioncalc::Steifenflags flags{};
    for (int k = 1; k <= 5; ++k) flags[k] = e.steifen[k];
    float ynext = y1;
    if (f == Familie::F5) {
        sectioncalc::zeichnezweizeller(bild, y1 + 20, ynext, static_cast<float>(code.wert()), flags,
                                       w.trägernummer);
    } else {
        float ystart = y1 + 12;
        int seite = 1;
        if (f != Familie::F3) seite = w.schieneinnen ? w.trägernummer : 3 - w.trägernummer;
        sectioncalc::zeichnekastenpunkte(bild, ystart, ynext, static_cast<float>(code.wert()),
                                         flags, static_cast<int16_t>(seite));
    }

    querschnittswerte(w, e, f, y1);
    metermasse(w, e, f);
    werkstoffe(w, f);
    nähte(w, f);
    schotte(w, e, f);

    a().Print();
    double y3 = a().CurrentY();
    if (ynext + 5 > y3) y3 = ynext + 5;
    a().setCurrentY(y3);
    const bool siebenSpalten =
        zahl(w.bild.felder.abmessung[15]) != 0 && f != Familie::F1 && f != Familie::F3;
    a().Print(t(siebenSpalten ? 19 : 5));
    spannungstabelle(e, {"Pt.", siebenSpalten ? 7 : 6, 24.5f, 1, "0.0###0e+#0"});
}

void druckeprofilwerte(float y, const Profilquerschnittswerte& w) {
    a().setFontSize(14);
    a().setCurrentY(y + 9);
    a().Print();
    common::druckewert(45, 0, w.A, t(4) + " = ", " [mm**2]");
    common::druckewert(45, 0, w.IY, "IY   = ", " [mm**4]");
    common::druckewert(45, 0, w.IZ, "IZ   = ", " [mm**4]");
    common::druckewert(45, 0, w.IT, "IT   = ", " [mm**4]");
    a().setCurrentY(a().CurrentY() + 10);
    a().Print(t(6));
    common::druckewert(45, 0, w.AY, "AY   = ", " [mm**2]");
    common::druckewert(45, 0, w.AZ, "AZ   = ", " [mm**2]");
    a().setCurrentY(a().CurrentY() + 25);
}

void trägerergebnishprofil(const Hprofilblattwerte& w, const sectioncalc::Querschnittsergebnis& e) {
    const sectioncalc::Hprofilquerschnitt& p = w.profil;
    kopf(w.trägername + "(" + std::to_string(w.trägernummer) + ")");
    a().setFontSize(14);
    a().Print();
    a().Print(w.typ);
    const float y1 = static_cast<float>(a().CurrentY());
    sectioncalc::Hprofilquerschnitt profil = p;
    profil.qtyp = e.code;
    profil.zs = e.zs;
    profil.apsi = e.apsi;
    float ytop = y1 + 5, ynext = y1;
    sectioncalc::zeichnehprofil(profil, ytop, ynext, {.zweiträger = true});

    druckeprofilwerte(y1, {e.A, e.IY, e.IZ, e.IT, e.AY, e.AZ});
    if (a().CurrentY() < ynext) a().setCurrentY(ynext + 5);
    // The engine measures zs from the lower flange's mid-plane.
    const core::Querschnittscode code = e.code;
    const float unten = core::gewalztesHProfil(code) ? p.TU : p.T;
    a().Print(t(7));
    common::druckewert(45, 1, e.ys, "YS   = ", " [mm]");
    common::druckewert(45, 1, unten / 2 + e.zs, "ZS   = ", " [mm]");
    if (p.schienemittragend && core::walzprofilMitSchiene(code)) {
        a().Print(t(278));
        common::druckewert(45, 1, e.ysmp, "YM   = ", " [mm]");
        common::druckewert(45, 1, unten / 2 + e.zsmp, "ZM   = ", " [mm]");
    }
    a().Print();
    a().Print();
    if (core::gewalztesHProfil(code) && w.material != w.materialUnten)
        a().Print(t(10) + ":    " + w.material + " ;  " + t(11) + ":    " + w.materialUnten);
    else
        a().Print(t(10) + ":    " + w.material);
    a().Print();
    float m = e.A * 7.85f / 1000;
    if (!p.schienemittragend && p.ASchHP != "A-Sch") {
        std::array<std::string, 8> werte;
        leseASchiene(p.pathtext, p.ASchHP, werte);
        m += zahl(werte[6]) * 7.85f / 1000;
    }
    a().Print();
    common::druckewert(45, 0, m, t(265), " [kg/m] ");
    a().Print();
    a().Print();
    a().Print(t(5));
    spannungstabelle(e, {punktspalte(), 6, 28, 2, "0.#####0e+#0"});
}

}  // namespace torvel::project
