// The trolley wheels' contact proof of the drives chapter: the rail block, then one block per
// trolley with its shear-depth diagram, on a page of its own.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Radkontaktblatt.h"
#include "project/report/Radkontaktzeilen.h"
#include "project/report/Radskizzen.h"
#include "solo/files/Laufkatzen.h"
#include "solo/files/Raddaten.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/kapitel/Antriebsdatenausgabe.h"
#include "statics/Radfaktoren.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::kontaktzahl;

namespace {

// The hardness column's heading.

float zahl(const std::string& text) { return core::textzuzahl(text); }
float alstext(float f) { return core::textzuzahl(core::numberTextSingle(f)); }

// Items side by side on the line that starts at the current position.
void nebeneinander(std::initializer_list<std::pair<float, std::string>> teile) {
    const float y = float(ausgabe().CurrentY());
    for (const auto& [x, text] : teile) druckexy(x, y, text);
}

struct Katzradseite {
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    Katzraddaten rad;
    Katzräder katzen;
    std::string schienenwerkstoff;
    float schienenhbw = 0;

    int16_t kontakt() const { return rad.kontakt - 4; }
    int16_t sauberkeit() const { return rad.sauberkeit - 2; }
    bool winkel() const { return krantyp == core::Krantyp::einträgerWinkelkatze; }
    void prinzipskizze(const Berichtszustand& z, const Berichtsdateien& dateien);
    void schienenblock() const;
    // False when the chapter ends in this block (rail hardness 0); a wheel or rail without
    // hardness enters the run's failure list.
    bool katzblock(std::size_t i, double& start, project::Berichtslauf& lauf) const;
};

void Katzradseite::prinzipskizze(const Berichtszustand& z, const Berichtsdateien& dateien) {
    auto& a = ausgabe();
    a.setFontSize(10);
    a.setScaleTop(a.ScaleTop() - 17);
    a.setScaleLeft(-20);
    if (!winkel()) {
        if (kontakt() == 0) common::skizzeamrand([&] { project::zeichnelinienprinzipHK(0); });
        if (kontakt() == 1) common::skizzeamrand([&] { project::zeichnepunktprinzipHK(0); });
        // The trolley runs on the girder's flange: its material is the rail's.
        core::Querschnittscode qtyp;
        std::string werkstoff;
        // A material not found gives hardness 0: no proof past the factors.
        schienenhbw = schienenwerkstofflesen(z.projekt.pathakt, z.projekt.pathdb / "Material", qtyp,
                                             werkstoff, girderquelle(dateien))
                          .value_or(0);
        schienenwerkstoff = werkstoff;
    } else {
        if (kontakt() == 0) common::skizzeamrand([&] { project::zeichnelinienprinzip(0); });
        if (kontakt() == 1) common::skizzeamrand([&] { project::zeichnepunktprinzip(); });
        schienenwerkstoff = rad.schienenwerkstoff;
        schienenhbw = zahl(rad.hbwSchiene);
    }
    a.setScaleTop(a.ScaleTop() + 17);
}

void Katzradseite::schienenblock() const {
    auto& a = ausgabe();
    a.setFontSize(14);
    a.setCurrentY(18);
    a.setCurrentX(65);
    a.Print(drucktext(441 + kontakt()));
    if (winkel()) {
        a.setCurrentX(68);
        a.Print(drucktext(2) + "  [mm]");
        nebeneinander({{70, "bh  = " + kontaktzahl(katzen.breite)}, {110, "r3  = " + rad.r3}});
    }
    nebeneinander(
        {{100, drucktext(10)},
         {static_cast<float>(common::vorrahmen(140, project::härtekopf())), project::härtekopf()}});
    nebeneinander(
        {{68, drucktext(445) + ":"}, {100, schienenwerkstoff}, {160, kontaktzahl(schienenhbw)}});
    a.Print();
    a.setCurrentX(65);
    a.Print(drucktext(444) + "  " + drucktext(445) + " = " + rad.toleranzklasse);
    a.setCurrentX(65);
    const std::string umgebung = drucktext(450 + sauberkeit());
    a.Print(winkel() ? drucktext(447 + rad.lagerung) + ";   " + umgebung : umgebung);
    a.setCurrentY(50);
    a.Print();
}

bool Katzradseite::katzblock(std::size_t i, double& start, project::Berichtslauf& lauf) const {
    auto& a = ausgabe();
    const std::size_t n = katzen.katzen.size();
    const Katzrad& k = katzen.katzen[i];
    const Katzradsatz& s = rad.satz[i];
    a.setCurrentY(start);
    a.setFontSize(16);
    if (i == 0 || (i == 1 && n < 3)) a.Print();
    a.Print(drucktext(87) + " T" + std::to_string(i + 1) + ": " + k.katzname);
    const double p = a.CurrentY();
    const float hbwRad = zahl(s.hbw);
    const std::string kennung = drucktext(87) + " T" + std::to_string(i + 1);
    if (hbwRad == 0) {
        const std::string meldung = common::messagetextlesen(246);
        a.Print(meldung);
        lauf.fehlereintragen(kennung + ": " + meldung);
        start = a.CurrentY();
        return true;
    }

    // The diagram sits by the trolley index on a pitch of 67 mm.
    const float tiefer = 68 + 67 * float(i) + (i == 1 && n < 3 ? 6 : 0);
    a.setScaleTop(a.ScaleTop() - tiefer);
    a.setScaleLeft(a.ScaleLeft() - 5);
    a.setFontSize(10);
    common::skizzeamrand([&] { project::zeichneschubtiefe(); });
    a.setScaleLeft(a.ScaleLeft() + 5);
    a.setScaleTop(a.ScaleTop() + tiefer);

    a.setFontSize(14);
    a.setCurrentY(p);
    const bool punkt = kontakt() == 1;
    const auto t = [](const std::string& v) { return v; };
    const std::string Dw = "Dw  = " + kontaktzahl(k.Dka);
    if (!winkel())
        if (punkt)
            nebeneinander({{68, Dw}, {96, "b  = " + t(s.bb)}, {124, "rk  = " + t(s.r3wrk)}});
        else
            nebeneinander({{68, Dw},
                           {96, "W  = " + t(s.w)},
                           {124, "b  = " + t(s.bb)},
                           {152, "r3w  = " + t(s.r3wrk)}});
    else if (punkt)
        nebeneinander({{68, Dw},
                       {96, "B  = " + t(s.w)},
                       {124, "r3w  = " + t(s.bb)},
                       {152, "rk  = " + t(s.r3wrk)}});
    else
        nebeneinander({{68, Dw}, {96, "W  = " + t(s.w)}});
    nebeneinander(
        {{100, drucktext(10)},
         {static_cast<float>(common::vorrahmen(140, project::härtekopf())), project::härtekopf()}});
    nebeneinander({{68, drucktext(87)}, {100, s.werkstoff}, {160, kontaktzahl(hbwRad)}});
    a.setCurrentX(68);
    a.Print(drucktext(444) + " " + drucktext(446) + "  " + rad.radtoleranz);

    const auto klasse = core::parseFileNumber(rad.toleranzklasse);
    if (!klasse) throw std::runtime_error("Katzrad: tolerance class " + rad.toleranzklasse);
    const float f1 = alstext(
        project::abminderungsfaktor(kontakt(), zahl(winkel() ? rad.r3 : s.r3wrk), zahl(s.w)));
    const float f2 =
        alstext(project::radfaktortabelle(core::roundAwayTo<int>(*klasse).value_or(0), rad.lagerung,
                                          kontakt(), krantyp == core::Krantyp::einträgerHängekran));
    project::faktorzeilen(37, f1, f2);

    float b = zahl(s.bb);
    if (winkel()) {
        b = katzen.breite - 2 * zahl(rad.r3);
        if (punkt) b = std::min(b, zahl(s.w) - 2 * zahl(s.bb));
    }
    if (schienenhbw == 0) {
        // Under the result lines, right of the shear-depth diagram.
        project::nichtnachgewiesen(lauf, kennung, project::textKeineSchienenhärte, 38);
        return false;
    }

    const int16_t m = s.werkstoffart;
    project::widerstandszeile(
        project::punktkontaktwiderstand(m, k.Dka, hbwRad, schienenhbw, b, f1, f2, true));
    const std::string zm = project::schubtiefe(kontakt(), b, k.maxradlast, k.Dka, zahl(s.r3wrk), m);
    if (!zm.empty()) project::schubtiefezeile(zm, k.maxradlast);
    float schiene = 0, radwert = 0;
    project::linienkontaktwiderstand(schiene, radwert, m, hbwRad, schienenhbw, k.Dka, b);
    project::ermüdungszeilen(schiene, radwert, 479);
    const auto ff3 = project::schräglaufwinkel(2, 0, 0, k.katzL2, katzen.breite, k.katzL2,
                                               zahl(rad.radtoleranz));
    if (ff3 && std::isfinite(*ff3)) project::ffzeile(f1, *ff3, sauberkeit());
    start = a.CurrentY();
    return true;
}

}  // namespace

void katzradkontaktausgabe(Berichtszustand& z) {
    const fs::path& pathakt = z.projekt.pathakt;
    if (!core::findNoCase(pathakt, "Katzrad")) return;
    Katzradseite s;
    s.krantyp = z.krantyp;
    const auto dateien = laufdateien(z);
    const auto katzen = DsglesenKa(datenbankpfade(z), z.krantyp, 0, *dateien);
    if (!katzen) throw std::runtime_error("trolley records");
    s.katzen = *katzen;
    if (!katzradrücklesen(pathakt, z.krantyp, s.rad, bytequelle(*dateien)).ok())
        throw std::runtime_error("Katzrad");
    // The rail support counts only for the angle trolley's own rail.
    if (!s.winkel()) s.rad.lagerung = 1;

    float y = 0;
    common::seitenumbruch(10, y);
    auto& a = ausgabe();
    a.setFontSize(20);
    a.setScaleLeft(-18);
    a.setCurrentY(0);
    a.Print();
    a.Print(drucktext(478));
    s.prinzipskizze(z, *dateien);
    s.schienenblock();
    double start = a.CurrentY();
    for (std::size_t i = 0; i < s.katzen.katzen.size() && i < 3; ++i)
        if (!s.katzblock(i, start, z)) return;
}

}  // namespace torvel::solo
