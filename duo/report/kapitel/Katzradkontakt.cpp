// The trolley wheels' contact proof: the rail block, then one block per trolley with its
// shear-depth diagram, on a page of its own.
#include <cmath>
#include <memory>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/files/Katzradleser.h"
#include "duo/files/Komponentenleser.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kapitel/Radkontakt.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "project/report/Nachweisdruck.h"
#include "project/report/Radkontaktblatt.h"
#include "project/report/Radkontaktzeilen.h"
#include "project/report/Radskizzen.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;
using common::ausgabe;
using common::drucktext;
using project::kontaktzahl;

namespace {

constexpr int textKeineSchienenbreite = 494, textKeinSatz = 496;
// The result lines' x, right of the shear-depth diagram.
constexpr double ergebnisspalte = 38;
// The hardness column's heading.

// Items side by side on one line; each item ends the line, the next one goes back up.
class Zeile {
  public:
    Zeile() : y_(ausgabe().CurrentY()) {}
    Zeile& operator()(float x, const std::string& text) {
        auto& a = ausgabe();
        a.setCurrentY(y_);
        a.setCurrentX(x);
        a.Print(text);
        return *this;
    }

  private:
    double y_;
};

struct Kontaktseite {
    Berichtszustand& z;
    core::Krantyp krantyp;
    std::shared_ptr<const Berichtsdateien> dateien;
    Katzradwerte rad;
    Katzradträger träger;

    bool hängekran() const { return core::mitHängekatze(krantyp); }
    void prinzipskizze();
    void schienenblock();
    // False when the chapter ends in this block (rail hardness 0). A rail without width or
    // hardness prints a "not proved" line and enters the run's failure list.
    bool katzblock(std::size_t i, double& y0);
};

void Kontaktseite::prinzipskizze() {
    auto& a = ausgabe();
    a.setFontSize(10);
    a.setScaleTop(a.ScaleTop() - 17);
    a.setScaleLeft(-20);
    if (!hängekran()) {
        if (rad.kontakt == 0) common::skizzeamrand([&] { project::zeichnelinienprinzip(1); });
        if (rad.kontakt == 1) common::skizzeamrand([&] { project::zeichnepunktprinzip(); });
    } else {
        if (rad.kontakt == 0) common::skizzeamrand([&] { project::zeichnelinienprinzipHK(0); });
        if (rad.kontakt == 1) common::skizzeamrand([&] { project::zeichnepunktprinzipHK(0); });
        const auto s =
            schienenwerkstofflesen(z.projekt.pathakt, z.projekt.pathdb / "Material", *dateien);
        if (s.girder) {
            z.trägerqtyp = s.qtyp;
            rad.schienenwerkstoff = s.werkstoff;
        }
        rad.schienenhbw = s.hbw;
    }
    a.setScaleTop(a.ScaleTop() + 17);
}

void Kontaktseite::schienenblock() {
    auto& a = ausgabe();
    a.setFontSize(14);
    a.setCurrentY(18);
    a.setCurrentX(65);
    a.Print(drucktext(441 + rad.kontakt));
    if (!hängekran()) {
        a.setCurrentX(68);
        a.Print(drucktext(2) + "  [mm]");
        Zeile zeile;
        // A rail width the girder file does not give is left out.
        if (träger.bh) zeile(70, "bh  = " + kontaktzahl(*träger.bh));
        zeile(100, "r3  = " + rad.r3);
        if (rad.kontakt == 1) zeile(130, "rk  = " + rad.rk);
    }
    Zeile()(100, drucktext(10))(static_cast<float>(common::vorrahmen(140, project::härtekopf())),
                                project::härtekopf());
    Zeile()(68, drucktext(445) + ":")(100, rad.schienenwerkstoff)(160,
                                                                  kontaktzahl(rad.schienenhbw));
    const std::string umgebung = drucktext(450 + rad.umgebung);
    if (!core::hängekran(krantyp)) {
        if (rad.kontakt == 0) {
            Zeile()(68, drucktext(444))(70 + static_cast<float>(a.TextWidth(drucktext(444))),
                                        drucktext(445) + " = " + rad.toleranzklasse);
        } else {
            a.Print();
        }
        a.setCurrentX(68);
        a.Print(rad.kontakt == 0 ? drucktext(447 + rad.lagerung) + ";   " + umgebung : umgebung);
    }
    if (hängekran()) {
        a.Print();
        a.setCurrentX(68);
        a.Print(umgebung);
    }
}

bool Kontaktseite::katzblock(std::size_t i, double& y0) {
    auto& a = ausgabe();
    const int n = träger.anzahl;
    a.setCurrentY(y0);
    a.setFontSize(16);
    if (i == 0 || (i == 1 && n < 3)) a.Print();
    a.Print(drucktext(87) + " T" + std::to_string(i + 1) + ": " + träger.namen[i]);
    const double y = a.CurrentY();
    y0 = y;
    // A trolley without its record or its wheel set prints its heading and why nothing follows.
    const auto& katze = träger.katzen[i];
    const auto& satz = rad.satz[i];
    const std::string kennung = drucktext(87) + " T" + std::to_string(i + 1);
    if (!katze || !satz) {
        a.setFontSize(14);
        project::nichtnachgewiesen(z, kennung, textKeinSatz, ergebnisspalte);
        y0 = a.CurrentY();
        return true;
    }

    const float tiefer = 68 + 67 * static_cast<float>(i) + (i == 1 && n < 3 ? 6 : 0);
    a.setScaleLeft(a.ScaleLeft() - 5);
    a.setScaleTop(a.ScaleTop() - tiefer);
    a.setFontSize(10);
    common::skizzeamrand([&] { project::zeichneschubtiefe(); });
    a.setScaleTop(a.ScaleTop() + tiefer);
    a.setScaleLeft(a.ScaleLeft() + 5);

    a.setFontSize(14);
    a.setCurrentY(y);
    Zeile zeile;
    zeile(68, "Dw  = " + kontaktzahl(katze->D));
    if (core::mitObenlaufkatze(krantyp)) {
        if (rad.kontakt == 0) zeile(100, "W  = " + satz->W);
        if (rad.kontakt == 1) zeile(100, "B  = " + satz->B)(130, "r3w  = " + satz->r3w);
    } else if (core::hängekran(krantyp)) {
        if (rad.kontakt == 0)
            zeile(100, "W  = " + satz->W)(124, "b  = " + satz->B)(152, "r3w  = " + satz->r3w);
        if (rad.kontakt == 1) zeile(100, "b  = " + satz->B)(124, "rk  = " + satz->r3w);
    }
    Zeile()(100, drucktext(10))(static_cast<float>(common::vorrahmen(140, project::härtekopf())),
                                project::härtekopf());
    Zeile()(68, drucktext(87) + ":")(100, satz->werkstoff)(160, kontaktzahl(satz->hbw));
    a.setCurrentX(68);
    a.Print(drucktext(444) + " " + drucktext(446) + "  " + rad.radtoleranz);

    // f1 and f2 go on as the texts they are stored as.
    const auto alstext = [](float f) { return core::textzuzahl(core::numberTextSingle(f)); };
    const float r3 = core::textzuzahl(hängekran() ? satz->r3w : rad.r3);
    const float f1 =
        alstext(project::abminderungsfaktor(rad.kontakt, r3, core::textzuzahl(satz->W)));
    const float f2 = alstext(project::radfaktortabelle(
        core::roundAwayTo<int>(core::textzuzahl(rad.toleranzklasse)).value_or(0), rad.lagerung,
        rad.kontakt));
    project::faktorzeilen(37, f1, f2);
    y0 = a.CurrentY();

    float b = core::textzuzahl(satz->B);
    if (!hängekran()) {
        // Without the rail width nothing from the contact width on can be proved.
        if (!träger.bh) {
            project::nichtnachgewiesen(z, kennung, textKeineSchienenbreite, ergebnisspalte);
            y0 = a.CurrentY();
            return true;
        }
        b = *träger.bh - 2 * core::textzuzahl(rad.r3);
        const float c = core::textzuzahl(satz->B) - 2 * core::textzuzahl(satz->r3w);
        if (rad.kontakt == 1 && c < b) b = c;
    }
    if (rad.schienenhbw == 0) {
        project::nichtnachgewiesen(z, kennung, project::textKeineSchienenhärte, ergebnisspalte);
        return false;
    }

    project::widerstandszeile(project::punktkontaktwiderstand(
        satz->werkstoffgruppe, katze->D, satz->hbw, rad.schienenhbw, b, f1, f2));
    const std::string zm = project::schubtiefe(rad.kontakt, b, katze->FSd, katze->D,
                                               core::textzuzahl(hängekran() ? satz->r3w : rad.rk),
                                               satz->werkstoffgruppe);
    if (!zm.empty()) project::schubtiefezeile(zm, katze->FSd);
    float schiene = 0, radwert = 0;
    project::linienkontaktwiderstand(schiene, radwert, satz->werkstoffgruppe, satz->hbw,
                                     rad.schienenhbw, katze->D, b);
    project::ermüdungszeilen(schiene, radwert, 479);
    const float toleranz = core::textzuzahl(rad.radtoleranz);
    const auto ff3 = hängekran() ? project::schräglaufwinkel(2, 0, 0, katze->führungsbasis, 0,
                                                             katze->führungsbasis, toleranz)
                                 : project::schräglaufwinkel(2, katze->führung, katze->spiel,
                                                             katze->führungsbasis, *träger.bh,
                                                             katze->führungsbasis, toleranz);
    if (ff3) project::ffzeile(f1, *ff3, rad.umgebung);
    y0 = a.CurrentY();
    return true;
}

}  // namespace

void katzradkontaktausgabe(Berichtszustand& z) {
    if (!satzpfad(z.projekt.pathakt, "katzrad")) return;
    const fs::path material = z.projekt.pathdb / "Material";
    Kontaktseite s{z, z.kranform(), laufdateien(z), {}, {}};
    s.träger = trägerlesenkatzrad(*s.dateien, datenbank(z), z.kranform());
    const auto rad = katzradlesen(z.projekt.pathakt, material, z.kranform(), *s.dateien);
    if (rad && !rad->materialdatei)
        platform::dialogs().msgBox((material / "Werkstoffgrunddaten").string() + " fehlt/missing!",
                                   platform::vbCritical);

    float y = 0;
    common::seitenumbruch(10, y);
    kapitelüberschrift(478);
    // A trolley-wheel file that ends before its rail block leaves nothing to print.
    if (!rad) return;
    s.rad = *rad;
    s.prinzipskizze();
    s.schienenblock();
    double y0 = ausgabe().CurrentY() + (s.hängekran() ? 5 : 0);
    for (std::size_t i = 0; i < 3 && static_cast<int>(i) < s.träger.anzahl; ++i)
        if (!s.katzblock(i, y0)) return;
}

}  // namespace torvel::duo::bericht
