#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/Eingabe.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "duo/report/kapitel/Haengeseiten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kapitel/Komponentenleser.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"

namespace torvel::duo::bericht {

namespace {

using common::ausgabe;

const std::string& dt(int nummer) { return common::drucktext(nummer); }

std::string maske(float wert, const char* m) {
    return core::formatMaskSingle(wert, m, common::systemZahlenformat());
}

float endlich(float wert) {
    if (!std::isfinite(wert)) throw std::domain_error("value not finite");
    return wert;
}

// The vertical origin lowered for the sketch and back, also when the sketch fails.
class Ursprung {
  public:
    explicit Ursprung(double tiefer) : tiefer_(tiefer) {
        ausgabe().setScaleTop(ausgabe().ScaleTop() - tiefer_);
    }
    ~Ursprung() { ausgabe().setScaleTop(ausgabe().ScaleTop() + tiefer_); }
    Ursprung(const Ursprung&) = delete;
    Ursprung& operator=(const Ursprung&) = delete;

  private:
    double tiefer_;
};

using Beschriftung = std::array<const char*, 15>;
constexpr std::array<Beschriftung, 4> beschriftungen = {{
    {"L1", "L10", "H ", "BO", "TO", "BU", "TU", "TS", "r ", "P ", "US", "D ", "L3", "L4", "R "},
    {"L1", "L10", "H ", "BO", "TO", "BU", "TU", "TS", "AS", "P ", "US", "D ", "L3", "L4", "R "},
    {"L1", "L10", "H ", "B ", "T ", "TS", " r", "Ta", "L2", "P ", "US", "D ", "L3", "L4", "R "},
    {"L1", "L10", "H ", "B ", "T ", "TS", " r", "L2", "L3", "P ", "US", "D ", "L4", "L4", "R "},
}};

// Label and "    =" at x, the value ending at x + 38, on the current line.
void eintrag(double x, const std::string& label, float wert) {
    auto& a = ausgabe();
    a.setCurrentX(x);
    a.PrintOnLine(label + "    =");
    rechtsbündig(float(x + 38), maske(wert, "###,###0.0"));
}

bool leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void abmessungen(const database::Hängekopftr& k, const std::array<float, 16>& d, int16_t fall3) {
    auto& a = ausgabe();
    const Beschriftung& label = beschriftungen[static_cast<std::size_t>(k.lage)];
    const float l10 = d[1];
    for (int q = 0; q <= 14; q += 2) {
        bool links = true, rechts = q < 14;
        if (q == 12) {
            if (k.lage <= 1 || (k.lage == 3 && fall3 == 0)) continue;
            if (k.lage == 3) rechts = false;
            if (fall3 == 0) rechts = false;
        }
        if (q == 8 && k.lage == 2 && fall3 == 0) links = false;
        if (q == 0 && l10 == 0) rechts = false;
        if (q == 6 && k.lage == 3 && fall3 == 0) rechts = false;
        const auto i = static_cast<std::size_t>(q);
        if (links) eintrag(0, label[i], d[i]);
        if (rechts) eintrag(70, label[i + 1], d[i + 1]);
        if (q == 2 && k.lage != 1 && !leer(k.profilreihe)) {
            a.setCurrentX(135);
            a.PrintOnLine(k.profilreihe + k.größe);
        }
        a.Print();
    }
}

void massen(const std::array<float, 4>& m, int16_t fall3) {
    auto& a = ausgabe();
    a.setCurrentY(a.CurrentY() + 2);
    a.Print(dt(3));
    eintrag(0, "Mr", m[0]);
    eintrag(70, "Mk", m[1]);
    a.Print();
    eintrag(0, "Mh", m[2]);
    if (fall3 != 0) eintrag(70, "Mf", m[3]);
    a.Print();
}

void nähte(const database::Hängekopftr& k, bool V2025) {
    if (k.lage != 1 && k.lage != 2) return;
    auto& a = ausgabe();
    a.setCurrentY(a.CurrentY() + 2);
    if (V2025)
        a.Print(dt(46) + "   ;   " + dt(229) + "  " + maske(common::textzuzahl(k.fy), "###0.0#") +
                " [N/mm**2] ");
    else
        a.Print(dt(46));
    // One weld: its size, with the weld kind by its flag unless the edition or a zero size
    // leaves it out; no line for a flag other than 0 and 1 where the kind belongs.
    const auto naht = [&](const std::string& vorsatz, const std::string& größe, float flag,
                          bool nullohneart) {
        const float mass = endlich(common::textzuzahl(größe));
        const std::string kopf = vorsatz + maske(mass, "##0.0#") + " [mm]  ";
        if (V2025 || (nullohneart && mass == 0))
            a.Print(kopf);
        else if (flag == 1)
            a.Print(kopf + dt(43));
        else if (flag == 0)
            a.Print(kopf + dt(44));
    };
    if (k.lage == 1) {
        naht("    TO-TS: ", k.naht1, k.durchwert[0], true);
        naht("    TU-TS: ", k.naht2, k.durchwert[1], true);
    } else {
        naht("    U-TA: ", k.naht1, k.durchwert[0], false);
    }
}

void seite(Berichtszustand& z, const std::string& kname, int16_t fall3, float radstand) {
    auto& a = ausgabe();
    common::titelschrift(a);
    a.setScaleLeft(-15);
    a.setCurrentY(0);
    a.Print();
    const std::string titel = dt(30) + "   " + kname;
    if (a.TextWidth(titel) > 180) a.setFontSize(18);
    a.Print(titel);

    const auto datei = satzpfad(datenbank(z).pathdbHKkt, kname);
    if (!datei) throw std::runtime_error("record missing");
    const auto k = database::leseHängekopftr(*datei);
    if (!k) throw std::runtime_error("record damaged");
    std::array<float, 16> d{};
    for (std::size_t i = 0; i < k->abmessung.size() && i < d.size(); ++i)
        d[i] = endlich(common::textzuzahl(k->abmessung[i]));
    d[14] = radstand;
    std::array<float, 4> m{};
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = endlich(common::textzuzahl(k->massen[i]));
    const float l10 = d[1];

    a.setFontSize(12);
    a.setScaleLeft(-14);
    {
        Ursprung u(k->lage < 2 ? 20 : 15);
        const database::Hängeskizze skizze{fall3, true, trägercode(z.projekt.pathakt)};
        const int16_t ohnepaar = l10 > 0 ? 0 : 1;
        if (l10 >= 0 && k->lage < 2)
            database::zeichnehktkasten(k->lage, ohnepaar, skizze);
        else if (l10 >= 0)
            database::zeichnehktprofil(ohnepaar, k->lage, skizze);
    }

    a.setScaleLeft(-20);
    a.setCurrentY(60);
    a.Print();
    a.setFontSize(12);
    a.Print(dt(2));
    abmessungen(*k, d, fall3);
    massen(m, fall3);
    const double ym = a.CurrentY();
    a.Print();
    a.setCurrentY(a.CurrentY() + 2);
    a.PrintOnLine(dt(39) + "  " + k->werkstoff);
    if (k->lage == 2) {
        a.setCurrentX(80);
        a.PrintOnLine("(Ta):  " + k->werkstoffTA);
    }
    a.Print();
    nähte(*k, z.projekt.V2025);

    a.setCurrentY(a.CurrentY() + 2);
    a.Print(dt(33));
    a.setFontSize(12);
    const auto q = database::leseSatzquerschnitt(*datei, 32, k->lage == 0 ? 6 : 8);
    if (!q) throw std::runtime_error("section values missing");
    const database::Satzquerschnittswerte& w = q->werte;
    for (float wert : {w.A, w.Ay, w.Az, w.It, w.Iy, w.Iz, w.ys, w.zs}) endlich(wert);
    for (const auto& punkt : q->punkte)
        for (float wert : punkt) endlich(wert);
    const float zs = std::abs(w.zs);
    const double y0 = a.CurrentY();
    a.setCurrentY(ym);
    database::massezeile(w.A);
    database::zeichnehktschnitt(k->lage, y0, d, w.ys, zs);
    a.setCurrentY(y0);
    a.setCurrentX(0);
    const float gurt = k->lage < 2 ? d[6] : d[4];
    database::schnittwertzeilen({w.A, w.Ay, w.Az, w.It, w.Iy, w.Iz, w.ys}, false, zs + gurt / 2);
    a.setCurrentY(a.CurrentY() + 3);
    a.Print(dt(35));
    database::spannungen(a.CurrentY() + 2, q->punkte);
}

}  // namespace

int16_t trägercode(const std::filesystem::path& pathakt) {
    const auto datei = satzpfad(pathakt, "Girder");
    if (!datei) return 0;
    core::SeqReader leser(*datei);
    std::string feld;
    if (!leser.readField(feld)) return 0;
    const float code = std::abs(common::textzuzahl(feld));
    return code < 32767 ? static_cast<int16_t>(code) : 0;
}

void HKTDatenausgabe(Berichtszustand& z, const std::string& kname, int16_t fall3, float radstand) {
    try {
        seite(z, kname, fall3, radstand);
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbOKOnly);
    }
}

}  // namespace torvel::duo::bericht
