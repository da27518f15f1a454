#include "duo/report/kapitel/Querschnittsdaten.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Combodatei.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "duo/files/Berichtsdateien.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Traegerdatensatz.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "platform/Drawing.h"
#include "project/files/Girderpfad.h"
#include "project/pages/Hauptfenster.h"
#include "project/report/Berichtsinhalt.h"
#include "sectioncalc/Hprofilquerschnitt.h"
#include "sectioncalc/Kastenquerschnitt.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;
using common::druckewert;
using common::drucktext;

namespace {

constexpr int32_t datum636 = 20230414;

platform::DrawingOutput& a() { return common::ausgabe(); }
// The right end of a text line, the footer's width.
constexpr double zeilenende = 175;

void zeile(const std::string& text = {}) { a().Print(text); }

// The shortest decimal text of a number, in the system's format.
std::string zahltext(float wert) { return common::zahlAlsText(wert); }

// Text of the section form c in list 1 of the language file Combo.<lang>; empty when none.
std::string formname(const fs::path& datei, int16_t c) {
    const auto name = core::formnamelesen(datei, c);
    if (!name) throw std::runtime_error("Combo file missing");
    return *name;
}

// Stiffener values of the record as the drawings take them.
sectioncalc::Steifenwerte steifen(const std::array<int16_t, 6>& werte) {
    sectioncalc::Steifenwerte s{};
    std::copy(werte.begin(), werte.end(), s.begin());
    return s;
}

// The plate forms the box drawing takes beside the boxes: 31 to 109 and 121 to 299.
bool plattenform(core::Querschnittscode c) {
    return (core::überEinfachenKästen(c) && core::vorHProfilband(c)) ||
           (core::überGewalztemHProfil(c) && !core::obergurtprofilband(c) && core::einzellig(c));
}

// The values a box and a two-cell box drawing both take.
template <class Q>
void kastenwerte(const Trägerdatensatz& d, Q& q) {
    q.qtyp = d.c.wert();
    q.brog = d.BO, q.brug = d.BU, q.dog = d.TO, q.dug = d.TU;
    q.dst1 = d.TS1, q.dst2 = d.TS2, q.abst = d.AS;
    q.bsch = d.br, q.hosch = d.hr, q.bschfuss = d.bschfuss;
    q.ys = d.YS, q.zs = d.ZS, q.apsi = d.psi;
    q.sth = steifen(d.sth);
    q.stl1 = steifen(d.stl1);
    q.stl2 = steifen(d.stl2);
    q.stdi = steifen(d.stdi);
    q.ASchieneT = d.ASchieneT;
}

void kastenzeichnen(const Berichtszustand& z, const Trägerdatensatz& d, int16_t träger, float y0) {
    const core::Querschnittscode c = d.c;
    if (!z.rufendeform) return;
    if (core::zweizellig(c)) {
        sectioncalc::Zweizellerquerschnitt q;
        kastenwerte(d, q);
        q.fall1 = träger;
        q.hst = d.HS;
        q.st0 = steifen(d.st0);
        q.brog3 = d.BO3, q.dog3 = d.TO3, q.hst3 = d.HS3, q.dst3 = d.TS3, q.abst3 = d.AS3;
        q.pathtext = z.projekt.pathtext;
        float cy1 = 0;
        z.rufendeform->zeichnequerschnitt01(q, y0 + 17, cy1);
        return;
    }
    const bool kasten = core::einfacherKasten(c) || core::hProfilObergurt(c);
    if (!kasten && !plattenform(c)) return;
    sectioncalc::Kastenquerschnitt q;
    kastenwerte(d, q);
    // The rail web's side: the girder's own unless the rail stands over the outer web.
    q.brindex = 1;
    if (kasten) q.brindex = d.schieneinnen ? träger : (träger == 1 ? 2 : 1);
    q.hst0 = d.HS;
    q.alfasteg0 = d.alfa;
    q.stindex = steifen(d.stindex);
    if (core::hProfilObergurt(c)) {
        // The H-profile part's sizes, as the section page's boxes would hold them.
        float* ziel[] = {&q.H, &q.B, &q.S, &q.T};
        for (std::size_t i = 0; i < 4; ++i) *ziel[i] = sectioncalc::rahmen::zahl(d.hw[i]);
        q.Htext1 = d.Htext1;
        q.Htext2 = d.Htext2;
    }
    float cy0 = y0 + 12, cy1 = 0;
    z.rufendeform->zeichnequerschnitt0(q, cy0, cy1);
}

void wertezeilen(const Trägerdatensatz& d) {
    const core::Querschnittscode c = d.c;
    if (d.alfa != 0) {
        if (!d.gewalzt()) zeile(drucktext(71));
        zeile();
    }
    zeile(drucktext(2) + " [mm]");
    zeile();
    if (!core::walzprofilMitSchiene(c) && core::einzellig(c))
        druckewert(45, 0, d.alfa, drucktext(99) + " = ", project::gradeinheit());
    druckewert(45, 0, d.A, drucktext(4) + " = ", " [mm**2]");
    druckewert(45, 0, d.IY, "IY   = ", " [mm**4]");
    druckewert(45, 0, d.IZ, "IZ   = ", " [mm**4]");
    druckewert(45, 0, d.IT, "IT   = ", " [mm**4]");
    a().setFontSize(10);
    zeile();
    zeile(drucktext(6));
    druckewert(45, 0, d.AY, "AY   = ", " [mm**2]");
    druckewert(45, 0, d.AZ, "AZ   = ", " [mm**2]");
    zeile(drucktext(7));
    druckewert(45, 1, d.YS, "YS   = ", " [mm]");
    druckewert(45, 1, d.ZS + d.bezug / 2, "ZS   = ", " [mm]");
    if (d.ZS != d.ZM || d.YS != d.YM) {
        zeile(drucktext(278));
        druckewert(45, 1, d.YM, "YM   = ", " [mm]");
        druckewert(45, 1, d.ZM + d.bezug / 2, "ZM   = ", " [mm]");
    } else {
        zeile();
    }
    if (std::abs(d.psi) > 0.0001f)
        druckewert(45, 2, d.psi * 57.2958f, drucktext(8) + "=", project::gradeinheit());
    a().setFontSize(12);
    zeile();
    druckewert(45, 0, d.metergewicht, drucktext(265), " [kg/m] ");
    if (!d.gewalzt() && core::überUntergurtkästen(c) && d.k == 0)
        zeile(drucktext(9));
    else
        zeile();
}

// A material line; the second of a pair stands on the first one's line at x = 80.
std::string werkstoff(const std::string& platte, const std::string& trenner,
                      const std::string& name) {
    return drucktext(10) + "  " + platte + trenner + name;
}

void paar(const std::string& links, const std::string& rechts) {
    const double y = a().CurrentY();
    zeile(links);
    const double weiter = a().CurrentY();
    a().setCurrentY(y);
    a().setCurrentX(80);
    zeile(rechts);
    a().setCurrentY(weiter);
}

void werkstoffe(const Trägerdatensatz& d) {
    const core::Querschnittscode c = d.c;
    const auto& m = d.m;
    if (core::überUntergurtkästen(c)) {
        a().setFontSize(10);
        paar(werkstoff("TO", ":   ", m[0]), werkstoff("TU", ":   ", m[1]));
        if (core::eigeneStegdicken(c)) {
            paar(werkstoff("TS1", ":  ", m[2]), werkstoff("TS2", ":  ", m[3]));
            if (core::hProfilObergurt(c)) {
                a().setCurrentX(80);
                zeile(werkstoff("H-Pr", ":  ", m[4]));
            }
        } else {
            zeile(werkstoff("TS ", ":  ", m[2]));
        }
    }
    if (core::zweizellig(c)) paar(werkstoff("TO3", ":   ", m[7]), werkstoff("TS3", ":   ", m[8]));
    if (core::untergurtkastenOderKeiner(c)) {
        zeile(drucktext(10) + "  :       " + m[2]);
        zeile(drucktext(10) + "  " + "TU" + ":  " + m[1]);
        if (d.TU >= 15) {
            const double y = a().CurrentY();
            const float x = common::druckezgüte(static_cast<float>(y), drucktext(235), d.zq);
            a().setCurrentX(x);
            a().setCurrentY(y);
            zeile(" =  " + d.gsm);
        }
    }
}

void nähte(const Berichtszustand& z, const Trägerdatensatz& d) {
    const core::Querschnittscode c = d.c;
    a().setFontSize(12);
    zeile();
    if (z.projekt.V2025)
        zeile(drucktext(50) + ":      " + drucktext(229) + "  " + zahltext(d.fynaht) +
              " [N/mm**2]");
    else
        zeile(drucktext(50));
    std::string W = d.durchgeschweißt == 1 ? drucktext(63) : drucktext(64);
    if (d.doppelkehlnaht == 1) {
        if (core::hProfilObergurt(c))
            W = drucktext(246) + "; " + W;
        else
            W = W + "; " + drucktext(53);
    }
    const std::string naht = drucktext(51);
    if (core::untergurtkastenOderKeiner(c)) druckewert(50, 0, d.a2, naht + " TS =", " [mm]");
    if (core::grundkasten(c)) {
        druckewert(50, 0, d.a2, naht + " TS2 =", " [mm]");
        druckewert(50, 0, d.a1, naht + " TS1 =", " [mm], " + W);
    }
    if (core::zweizellig(c)) {
        druckewert(50, 0, d.a2, naht + " TS1,2 =", " [mm]");
        druckewert(50, 0, d.a1, naht + " TS3 =", " [mm], " + W);
    }
    if (core::hProfilObergurt(c)) {
        druckewert(50, 0, d.a2, naht + " TS2 =", " [mm]");
        druckewert(50, 0, d.a1, "H-Pr. - TS1 =", " [mm], " + W);
    }
    if (core::gleichstegig(c)) druckewert(45, 0, d.a1, naht + " =", " [mm], " + W);
    if (core::überUntergurtkästen(c)) druckewert(50, 0, d.au, drucktext(52), " [mm] ");
    if (core::untergurtkastenOderKeiner(c)) druckewert(50, 0, d.au, drucktext(52), " [mm], " + W);
    if (d.e18 != 0 && (core::grundkasten(c) || core::überGewalztemHProfil(c))) {
        if (d.datum < datum636)
            druckewert(95, 0, d.e18, drucktext(78) + " ", " [mm]");
        else
            druckewert(95, 0, d.e18, drucktext(89) + " ", " [%]");
    }
}

void schotte(const Trägerdatensatz& d) {
    const core::Querschnittscode c = d.c;
    zeile();
    zeile(drucktext(230));
    // Each value ends at its column or behind its label; the third moves to the next line
    // when it would run past the line's end.
    const double y = a().CurrentY();
    a().setCurrentX(0);
    double ende = common::druckewerthinterlabel(28, 0, d.td, drucktext(231), " [mm] ");
    double weiter = a().CurrentY();
    a().setCurrentY(y);
    a().setCurrentX(common::hinter(48, ende));
    ende = common::druckewerthinterlabel(85, 0, d.sd, drucktext(232), " [mm] ");
    const auto dritter = [&](float xwert, const std::string& label, const std::string& einheit) {
        double x = common::hinter(110, ende);
        double zeile = y;
        if (common::endehinterlabel(x, static_cast<float>(xwert - 110 + x), 0, d.e15, label,
                                    einheit) > zeilenende) {
            x = 0;
            zeile = weiter;
        }
        a().setCurrentY(zeile);
        a().setCurrentX(x);
        common::druckewerthinterlabel(static_cast<float>(xwert - 110 + x), 0, d.e15, label,
                                      einheit);
        weiter = std::max(weiter, a().CurrentY());
    };
    if (d.e15 != 0 && (core::grundkasten(c) || core::zweizellig(c)))
        dritter(168, drucktext(233), " % ");
    else if (core::untergurtkastenOderKeiner(c))
        dritter(144, drucktext(243), " [mm] ");
    a().setCurrentY(weiter);
    a().setCurrentX(0);
    if (!(core::überEinfachenKästen(c) && core::einzellig(c))) return;
    zeile();
    if (d.e15 < 100) {
        zeile(drucktext(234) + "  " + zahltext(d.e15) + "   [N/mm**2] ");
    } else if (d.e15 > 100) {
        const float sigma = d.punkte.empty() ? 0 : d.punkte.back()[6] * 1000;
        zeile(drucktext(234) + "  " +
              core::formatMaskSingle(sigma, "##0.0##", common::systemZahlenformat()) +
              "   [N/mm**2] ");
        druckewert(60, 0, d.e15, drucktext(273), "   [mm] ");
    }
}

void spannungstabelle(const Trägerdatensatz& d) {
    const core::Querschnittscode c = d.c;
    a().setCurrentY(a().CurrentY() + 5);
    a().setCurrentX(0);
    const bool sechs = d.e15 == 0 || (core::überEinfachenKästen(c) && core::vorHProfilband(c)) ||
                       core::untergurtkastenOderKeiner(c) || d.gewalzt();
    const int spalten = sechs ? 6 : 7;
    zeile(drucktext(sechs ? 5 : 19));
    const float y1 = static_cast<float>(a().CurrentY()) + 1;
    common::druckexy(0, y1, "Pt.");
    static const char* const namen[] = {"Sigma-X", "Tau-Y",   "Tau-Z",    "Tau-X",
                                        "Sigma-y", "Sigma-Z", "Sig-Y-sec"};
    for (int j = 1; j <= spalten; ++j) common::druckexy(24.5f * j - 14, y1, namen[j - 1]);
    a().setFontSize(10);
    for (std::size_t i = 0; i < d.punkte.size(); ++i) {
        const double y = a().CurrentY();
        a().setCurrentX(1);
        a().PrintOnLine("P" + std::to_string(i + 1));
        for (int j = 1; j <= spalten; ++j) {
            const std::string t =
                core::formatMaskSingle(d.punkte[i][static_cast<std::size_t>(j - 1)] * 1000,
                                       "0.0###0e+#0", common::systemZahlenformat());
            a().setCurrentX(24.5 * j + 2 - a().TextWidth(t));
            a().setCurrentY(y);
            a().PrintOnLine(t);
        }
        a().setCurrentY(y);
        zeile();
    }
}

void seite(Berichtszustand& z, Trägerdatensatz& d, int16_t träger) {
    const core::Querschnittscode c = d.c;
    zeile();
    zeile(d.name + " (" + std::to_string(träger) + ")");
    a().setFontSize(14);
    zeile();
    float y0 = static_cast<float>(a().CurrentY());
    if (d.gewalzt()) {
        zeile(d.profil);
    } else {
        const std::string form =
            formname(z.projekt.pathtext / ("Combo." + z.projekt.printersprache), d.c.wert());
        if (!form.empty()) zeile(drucktext(240) + " " + form);
    }
    if (d.gewalzt())
        zeichnehprofilträger(z, y0, d.B, d.T, d.S, d.H, d.R, d.hr, d.br, d.ZS, d.BU, d.TU, d.HL,
                             d.SU, d.RU);
    else
        kastenzeichnen(z, d, träger, y0);
    a().setFontSize(12);
    a().setCurrentX(0);
    a().setCurrentY(y0 + 7);
    zeile();
    wertezeilen(d);
    if (d.gewalzt()) {
        if (core::gewalztesHProfil(c) && d.m[1] != d.m[0])
            zeile(drucktext(10) + " :  " + d.m[0] + " ;  " + drucktext(11) + " : " + d.m[1]);
        else
            zeile(drucktext(10) + " :  " + d.m[0]);
    } else {
        werkstoffe(d);
        nähte(z, d);
        schotte(d);
    }
    spannungstabelle(d);
}

int32_t heute() {
    const QDate h = QDate::currentDate();
    return h.year() * 10000 + h.month() * 100 + h.day();
}

}  // namespace

void trägerergebnisausgabe(Berichtszustand& z, int16_t träger) {
    // Girder2 as the chapter wrote it; Girder as the run read it.
    const auto d = trägerdatensatzlesen(
        girderdatei(*laufdateien(z), project::trägerpfad(z.projekt.pathakt, träger)),
        z.projekt.pathtext, heute());
    if (!d) throw std::runtime_error("girder file missing or short");
    z.trägerqtyp = d->c;
    Trägerdatensatz satz = *d;
    auto& aus = a();
    if (aus.CurrentY() > 0) aus.setCurrentY(0);
    common::titelschrift(aus);
    aus.setScaleLeft(-20);
    sectioncalc::rahmen::gefangen([&] { seite(z, satz, träger); });
}

void zeichnehprofilträger(const Berichtszustand& z, float& y, float B, float T, float S, float H,
                          float R, float hr, float br, float ZS, float& BU, float& TU, float HL,
                          float SU, float RU) {
    const core::Querschnittscode c = z.trägerqtyp;
    const bool mitSchiene = core::walzprofilMitSchiene(c);
    sectioncalc::Hprofilquerschnitt p;
    p.qtyp = static_cast<float>(c.wert());
    p.H = H, p.B = B, p.S = S, p.T = T, p.R = R;
    p.hR = mitSchiene ? hr : 0;
    p.bR = mitSchiene ? br : 0;
    p.RU = RU, p.HU = HL, p.BU = BU, p.SU = SU, p.TU = TU;
    p.schienemittragend = !(mitSchiene && br < 0);
    p.ASchHP = p.schienemittragend ? "A-Sch" : "A" + core::numberTextSingle(-br);
    p.pathtext = z.projekt.pathtext;
    p.zs = ZS;
    p.apsi = 0;
    const float tb = core::gewalztesHProfil(c) ? TU : T;
    const float hw = H - T - tb;
    float ynext = 0;
    sectioncalc::zeichnehprofil(p, y, ynext, {.bericht = true});
    // A section of no size is drawn not at all and leaves its sizes.
    if (!core::gewalztesHProfil(c) && std::max(B, hw) > 0 && std::isfinite(std::max(B, hw))) {
        BU = B;
        TU = T;
    }
}

}  // namespace torvel::duo::bericht
