// The crane wheels' contact proof of the drives chapter: rail and wheel from Kranrad with the
// end carriage's diameter, the static and fatigue values, then the guide rollers.
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "core/FileLookup.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "platform/Drawing.h"
#include "project/compute/Kranradpruefung.h"
#include "project/report/Radkontaktblatt.h"
#include "project/report/Radkontaktzeilen.h"
#include "project/report/Radskizzen.h"
#include "solo/compute/raeder/Raeder.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"
#include "solo/files/Kranradfuehrung.h"
#include "solo/files/Raddaten.h"
#include "solo/report/Berichtsdatenbank.h"
#include "solo/report/kapitel/Antriebsdatenausgabe.h"
#include "solo/report/kranbahn/Kranbahnlasten.h"
#include "statics/Radfaktoren.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::kontaktzahl;
using project::Maßangabe;

namespace {

float zahl(const std::string& text) { return core::textzuzahl(text); }

// f1 and f2 go on as the texts they are held as.
float alstext(float f) { return core::textzuzahl(core::numberTextSingle(f)); }

int toleranzklasse(const std::string& text) {
    const auto n = core::parseFileNumber(text);
    if (!n) throw std::runtime_error("Kranrad: tolerance class " + text);
    return core::roundAwayTo<int>(*n).value_or(0);  // 0: in no class
}

std::optional<float> endlich(float v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// The end carriage's connection for the runway loads: the suspension crane and an end
// carriage without connection record carry no connection mass of their own.
int16_t anschlussfürbahn(const Berichtszustand& z, const Berichtsdateien& dateien,
                         const std::string& ktname) {
    if (z.krantyp == core::Krantyp::einträgerHängekran) return 1;
    const auto art = sucheKtAtyp(dateien, {z.pathdbkt, z.pathdbHprofKt, z.pathdbhkt}, ktname);
    return art ? art->anschluss : z.ktanschluss;
}

struct Kranradlage {
    const Berichtszustand& z;
    const std::shared_ptr<const Berichtsdateien> dateien;
    Kranraddaten d;
    Dsgwerte g;
    bool dsg = false;  // end carriage and base data read
    Kopfträgerwahl kt;
    float führungsweite = 0;
    int16_t typHK = 0;
    std::optional<Kranbahnergebnis> lasten;  // none when the runway loads failed
    float f2 = 1;

    core::Krantyp krantyp() const { return z.krantyp; }
    bool hänge() const { return z.krantyp == core::Krantyp::einträgerHängekran; }
    // Wheel value 1: the rail head width of the base data or the running width on the flange.
    float wert1() const { return hänge() ? zahl(d.b) : g.kopfbreitealt; }
};

void skizzen(const Kranradlage& k) {
    auto& a = ausgabe();
    a.setFontSize(10);
    a.setScaleTop(a.ScaleTop() - 17);
    a.setScaleLeft(-20);
    const int16_t führung = k.g.führungalt;
    if (!k.hänge()) {
        if (k.d.kontakt == 0) common::skizzeamrand([&] { project::zeichnelinienprinzip(führung); });
        if (k.d.kontakt == 1) common::skizzeamrand([&] { project::zeichnepunktprinzip(); });
    } else {
        if (k.d.kontakt == 0) common::skizzeamrand([&] { project::zeichnelinienprinzipHK(führung); });
        if (k.d.kontakt == 1) common::skizzeamrand([&] { project::zeichnepunktprinzipHK(führung); });
    }
    a.setScaleTop(a.ScaleTop() - 55);
    common::skizzeamrand([&] { project::zeichneschubtiefe(); });
    // The origin stays 5 mm higher for the rest of the page.
    a.setScaleTop(a.ScaleTop() + 77);
}

project::Maßzeilen maßzeilen(const Kranradlage& k) {
    const Kranraddaten& d = k.d;
    const auto m = [](const std::string& label, const std::string& wert) {
        return std::optional<Maßangabe>(Maßangabe{label, wert});
    };
    const auto t = [](const std::string& s) { return s; };
    const std::string Dw = k.dsg ? kontaktzahl(k.g.Dradalt) : "";
    const bool punkt = d.kontakt == 1;
    if (k.hänge())
        return punkt ? project::Maßzeilen{{m("Dw = ", Dw), std::nullopt},
                                          {m("rk  = ", t(d.rk)), m(" b  = ", t(d.b))}}
                     : project::Maßzeilen{{m("Dw = ", Dw), m("W  = ", t(d.wb))},
                                          {m("r3w  = ", t(d.r3w)), m(" b  = ", t(d.b))}};
    const std::string bh = k.dsg ? kontaktzahl(k.g.kopfbreitealt) : "";
    project::Maßzeilen z{{m("Dw = ", Dw), m(punkt ? "B  = " : "W  = ", t(d.wb))},
                         {m("bh  = ", bh), m("r3  = ", t(d.r3))}};
    if (punkt) z.push_back({m("rk  = ", t(d.rk)), m("r3w  = ", t(d.r3w))});
    return z;
}

// FSd0,s from the reference loads of wheels 1 to 4.
float radkraft(const Kranradlage& k) {
    return project::kranradkraft(k.lasten->radlast, 4, 5, k.hänge(), k.g.ktl10);
}

void kranradteil(Kranradlage& k) {
    auto& a = ausgabe();
    const Kranraddaten& d = k.d;
    float y = 0;
    common::seitenumbruch(10, y);
    a.setFontSize(20);
    a.setScaleLeft(-18);
    a.setCurrentY(0);
    a.Print();
    a.Print(drucktext(440));
    skizzen(k);

    a.setFontSize(14);
    project::Radklassen klassen{!k.hänge() && d.kontakt == 0,
                                d.toleranzklasse,
                                d.radtoleranz,
                                d.lagerung,
                                d.oberfläche,
                                !k.hänge()};
    project::druckeradeingaben(drucktext(441 + d.kontakt), maßzeilen(k),
                               {d.radwerkstoff, d.schienenwerkstoff}, {d.hbwRad, d.hbwSchiene},
                               klassen);

    const float f1 =
        alstext(project::abminderungsfaktor(d.kontakt, zahl(k.hänge() ? d.r3w : d.r3), zahl(d.wb)));
    k.f2 = alstext(project::radfaktortabelle(toleranzklasse(d.toleranzklasse), d.lagerung,
                                             d.kontakt, k.hänge()));
    const float wert1 = k.wert1();
    const float b = project::kranradkontaktbreite(k.hänge(), zahl(d.b), k.g.kopfbreitealt,
                                                  zahl(d.r3), zahl(d.wb), zahl(d.r3w), d.kontakt);
    const float Dw = k.g.Dradalt;
    const float hbwRad = zahl(d.hbwRad), hbwSchiene = zahl(d.hbwSchiene);
    project::Kontaktergebnis e;
    e.f1 = f1;
    e.f2 = k.f2;
    // Lines on the end carriage's diameter or the rail head width need what Dsglesen read.
    if (k.dsg) {
        e.FRd = endlich(project::punktkontaktwiderstand(d.radwerkstoffart, Dw, hbwRad, hbwSchiene,
                                                        b, f1, k.f2, true));
        float schiene = 0, rad = 0;
        project::linienkontaktwiderstand(schiene, rad, d.radwerkstoffart, hbwRad, hbwSchiene, Dw,
                                         b);
        e.referenzschiene = endlich(schiene);
        e.referenzrad = endlich(rad);
        if (const auto ff3 =
                project::schräglaufwinkel(1, k.g.führungalt, k.g.spurspielalt, k.kt.radstand, wert1,
                                          k.führungsweite, zahl(d.radtoleranz)))
            if (std::isfinite(*ff3)) e.ff3 = *ff3;
    }
    Kranbahnauftrag auftrag;
    auftrag.pathakt = k.z.projekt.pathakt;
    auftrag.pathtext = k.z.projekt.pathtext;
    auftrag.db = datenbankpfade(k.z);
    auftrag.krantyp = k.krantyp();
    auftrag.ktanschluss = anschlussfürbahn(k.z, *k.dateien, k.kt.ktname);
    auftrag.dateien = k.dateien;
    bool ok = false;
    Kranbahnergebnis lasten;
    Kranbahnlasten(auftrag, ok, 3, lasten);
    if (ok) k.lasten = lasten;
    if (k.lasten && k.dsg) {
        const float FSd = radkraft(k);
        const std::string zm =
            project::schubtiefe(d.kontakt, b, FSd, Dw, zahl(d.rk), d.radwerkstoffart);
        if (!zm.empty()) e.zm = zm, e.FSd = FSd;
    }
    project::druckeradnachweis(e, d.oberfläche, true);
}

// The guide-roller block as the file holds it.
void führungsrollenteil(const Kranradlage& k) {
    auto& a = ausgabe();
    const Führungsrollensatz& r = *k.d.führung;
    const auto& v = r.mass;  // values 8 to 15
    a.setFontSize(20);
    a.setScaleLeft(-18);
    a.Print();
    a.Print(drucktext(465));
    a.setFontSize(10);
    a.setScaleLeft(-20);

    const bool kontaktzeile = k.hänge() && k.typHK >= 2;
    const float y0 = float(a.CurrentY());
    a.setScaleTop(a.ScaleTop() - y0);
    if (!k.hänge())
        common::skizzeamrand([&] { project::zeichneFRLinie(); });
    else
        common::skizzeamrand([&] { project::zeichneFRHK(kontaktzeile ? r.kontakt : 1); });
    a.setScaleTop(a.ScaleTop() - 40);
    common::skizzeamrand([&] { project::zeichneschubtiefe(); });
    a.setScaleTop(a.ScaleTop() + y0 + 40);

    a.setFontSize(14);
    druckexy(65, y0, drucktext(2) + "  [mm]");
    float y = float(a.CurrentY());
    druckexy(70, y, "Dw = " + v[1]);
    druckexy(110, y, kontaktzeile ? "r3  = " + v[3] : "W  = " + v[4]);
    y = float(a.CurrentY());
    druckexy(70, y, "b = " + v[2]);
    if (kontaktzeile && r.kontakt == 3) druckexy(110, y, "rk  = " + v[5]);
    a.Print();
    druckexy(70, float(a.CurrentY()), drucktext(466) + "  " + v[7]);
    a.Print();
    y = float(a.CurrentY());
    druckexy(70, y, drucktext(10));
    druckexy(120, y, project::härtekopf());
    y = float(a.CurrentY());
    druckexy(70, y, r.werkstoff);
    druckexy(130, y, v[0]);

    float f1 = 1, f2 = k.f2;
    if (!k.hänge())
        f1 = project::abminderungsfaktor(0, zahl(k.d.r3), zahl(v[4]));
    else if (!kontaktzeile)
        f1 = project::abminderungsfaktor(0, zahl(v[2]), zahl(v[4]));
    else if (r.kontakt == 3)
        f1 = f2 = 1;
    else
        f1 = 0.85f;
    f1 = alstext(f1);
    const int werkstoff = r.werkstoffart - 3;
    const float Dw = zahl(v[1]), b = zahl(v[2]), hbw = zahl(v[0]);
    const float hbwSchiene = zahl(k.d.hbwSchiene);
    project::Kontaktergebnis e;
    e.f1 = f1;
    e.f2 = f2;
    e.FRd =
        endlich(project::punktkontaktwiderstand(werkstoff, Dw, hbw, hbwSchiene, b, f1, f2, true));
    // The roller force from the drive moments, shared by the rollers.
    const float anzahl = zahl(v[7]);
    if (k.lasten)
        if (const auto F =
                project::führungsrollenkraft(k.lasten->Mdreh, k.führungsweite, anzahl, false)) {
            const int kontakt = kontaktzeile && r.kontakt == 3 ? 1 : 0;
            const std::string zm = project::schubtiefe(kontakt, b, *F, Dw, zahl(v[5]), werkstoff);
            if (!zm.empty()) e.zm = zm, e.FSd = *F;
        }
    float schiene = 0, rolle = 0;
    project::linienkontaktwiderstand(schiene, rolle, werkstoff, hbw, hbwSchiene, Dw, b);
    e.referenzrad = endlich(rolle);
    project::druckerollennachweis(e, {" = "});
}

}  // namespace

void kranradkontaktausgabe(Berichtszustand& z) {
    const fs::path& pathakt = z.projekt.pathakt;
    if (!core::findNoCase(pathakt, "Kranrad")) return;
    const auto dateien = laufdateien(z);
    Kranradlage k{z, dateien, {}, {}, false, dateien->kopfträger};
    // Without an end carriage there is nothing to prove the wheel with.
    if (!k.kt.ok) {
        common::messageausgeben(180);
        return;
    }
    const Datenbankpfade db = datenbankpfade(z);
    k.g.krantyp = z.krantyp;
    k.dsg = Dsglesen(db, *dateien, k.kt.ktname, k.g);
    k.führungsweite = k.g.führungsweite;
    if (k.g.führungalt == 0 || k.führungsweite == 0) k.führungsweite = k.kt.radstand;
    if (k.hänge()) k.typHK = statik::hkttyp(db, k.kt.ktname, *dateien);

    const Dateilesung l =
        kranradrücklesen(pathakt, z.krantyp, k.hänge() && k.typHK < 2, k.d, bytequelle(*dateien));
    // The wheel block ends with the two material names; a damaged guide-roller block leaves
    // the rollers out.
    const int radzeilen = k.hänge() ? 19 : 18;
    if (l.stand == Dateilesung::Stand::fehlt || (!l.ok() && l.zeile <= radzeilen))
        throw std::runtime_error("Kranrad cut short");
    kranradteil(k);
    if (k.d.führung && k.kt.fall3 == 1) führungsrollenteil(k);
}

}  // namespace torvel::solo
