#include "project/report/Faktorenlegende.h"

#include <algorithm>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "platform/Drawing.h"
#include "project/report/Faktorzeilen.h"

namespace torvel::project {

namespace {

const std::string eins = "  = 1.0";

std::string beschleunigung(const std::string& vor, float a) {
    return vor + common::zahlAlsText(a) + "[m/sec**2]";
}

// Index of trolley t: the plain index for one trolley, else followed by the trolley number.
std::string katzindex(const std::string& index, int16_t anzahl, int t) {
    return anzahl == 1 ? index : index + std::to_string(t + 1);
}

void katzeinträge(Legendenzeile& z, const std::string& index, int16_t anzahl,
                  const std::array<float, 3>& werte) {
    for (int t = 0; t < std::min<int>(anzahl, 3); ++t)
        faktoreintrag(z, "F", katzindex(index, anzahl, t), gleich(werte[t]));
}

void risiko(Legendenzeile& z, float risikobeiwert) {
    common::druckesymbol("g", risikoindex, z.x, z.y);
    common::druckexy(z.x, z.y, gleich(risikobeiwert));
}

void legendeAB(Legendenzeile& z, int16_t gruppe, int16_t kombination, const Legendenfaktoren& f,
               const Legendenform& form, const std::array<float, 3>& fi5ka) {
    const int16_t n = f.anzahlkatzen;
    faktoreintrag(z, "F", "1", kombination == 1 ? gleich(1.1) : eins);
    if (kombination != 9) {
        if (n == 1) {
            if (kombination == 1) faktoreintrag(z, "F", "2", gleich(f.fi2[0]));
            if (kombination == 3) faktoreintrag(z, "F", "5ka", gleich(fi5ka[0]));
        } else {
            for (int t = 0; t < std::min<int>(n, 3); ++t) {
                if (kombination == 1) {
                    // Below 1 the index stands alone; the next item keeps its place.
                    const std::string wert = gleich(f.fi2[t]);
                    common::druckesymbol("F", "2" + std::to_string(t + 1), z.x, z.y);
                    if (f.fi2[t] > 1) common::druckexy(z.x, z.y, wert);
                    if (f.fi2[t] == 1) common::druckexy(z.x, z.y, eins);
                    // No value printed: end the line all the same, so that the next line
                    // does not fall onto this one.
                    if (f.fi2[t] < 1) common::druckexy(z.x, z.y, "");
                    z.x = static_cast<float>(z.x + 6 + common::ausgabe().TextWidth(wert));
                }
                if (kombination == 3)
                    faktoreintrag(z, "F", "5ka" + std::to_string(t + 1), gleich(fi5ka[t]));
            }
        }
        if (n > 1) z.neu();
        faktoreintrag(z, "F", "5kr", gleich(f.fi5kr));
        faktoreintrag(z, "F", "pos", gleich(f.fipos));
        common::druckexy(z.x, z.y, beschleunigung(form.acc, gruppe == gruppeB ? f.accB : f.accA));
    }
    z.neu();
    const bool a = gruppe == gruppeA;
    faktoreintrag(z, "g", "p1", gleich(a ? 1.22 : 1.16));
    if (form.p1f && (!a || form.p1fA)) faktoreintrag(z, "g", "p1f", gleich(a ? 0.95 : 0.97));
    faktoreintrag(z, "g", "p2", gleich(a ? 1.34 : 1.22));
    if (kombination != 9) {
        faktoreintrag(z, "g", "p4", gleich(a ? 1.34 : 1.22));
        if (!a) faktoreintrag(z, "g", "p5", gleich(1.22));
    } else {
        faktoreintrag(z, "g", "p5", gleich(1.22));
        faktoreintrag(z, "g", "p6", gleich(1.16));
    }
    risiko(z, f.risikobeiwert);
}

void legendeC(Legendenzeile& z, int16_t kombination, const Legendenfaktoren& f,
              const Legendenform& form, const std::array<float, 3>& fi5ka) {
    const int16_t n = f.anzahlkatzen, versatz = form.versatz;
    // Φ1: 1.0 for the buffer, emergency-stop and C7 numbers.
    const bool ohneφ1 = kombination >= 5 && kombination <= 8;
    const std::string φ1 = ohneφ1 ? eins : gleich(1.1);
    common::druckesymbol("F", "1", z.x, z.y);
    common::druckexy(z.x, z.y, φ1);
    z.x =
        static_cast<float>(z.x + 6 + common::ausgabe().TextWidth(form.φ1eigen ? φ1 : gleich(1.1)));
    if (kombination == 1) {
        std::array<float, 3> fi2c{};
        for (int t = 0; t < 3; ++t) fi2c[t] = f.fi2c[t] == 0 ? f.fi2[t] : f.fi2c[t];
        katzeinträge(z, "2", n, fi2c);
    }
    if (kombination == 3) faktoreintrag(z, "F", "6", eins);
    if (kombination == 4) {
        faktoreintrag(z, "F", "5kr", gleich(f.fi5kr));
        std::array<float, 3> fi6{};
        for (int t = 0; t < 3; ++t) fi6[t] = static_cast<float>((1 + f.fi2[t]) * 0.5);
        katzeinträge(z, "6", n, fi6);
        common::druckexy(z.x, z.y, beschleunigung(form.acc, f.accprobe));
    }
    if (kombination == 5) {
        faktoreintrag(z, "F", "7", gleich(f.fi7));
        common::druckexy(z.x, z.y, beschleunigung(form.acc, f.accB));
    }
    if (kombination == 6 && versatz == 1) faktoreintrag(z, "F", "7", gleich(f.fi7));
    if (kombination - versatz == 6) {
        faktoreintrag(z, "F", "5kr", gleich(f.fi5kr));
        katzeinträge(z, "5ka", n, fi5ka);
        common::druckexy(z.x, z.y, beschleunigung(form.accnot, f.accnot));
    }
    if (kombination - versatz == 7) {
        common::druckesymbol("F", "L", z.x, z.y);
        common::druckexy(z.x, z.y, gleich(f.fiL));
    }
    z.neu();
    faktoreintrag(z, "g", "p1", gleich(1.1));
    if (form.p1f) faktoreintrag(z, "g", "p1f", gleich(1.0));
    faktoreintrag(z, "g", "p2", gleich(1.1));
    if (kombination == 4 && !f.hallenbetrieb) faktoreintrag(z, "g", "p5", gleich(1.16));
    faktoreintrag(z, "g", "p7", gleich(1.1));
    risiko(z, f.risikobeiwert);
}

}  // namespace

void faktorenlegende(int16_t gruppe, int16_t kombination, const Legendenfaktoren& f,
                     const Legendenform& form) {
    // The larger of each trolley's two Φ5 values.
    std::array<float, 3> fi5ka{};
    for (int t = 0; t < 3; ++t) fi5ka[t] = std::max(f.fi5ka[t][1], f.fi5ka[t][2]);
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(9);
    Legendenzeile z;
    z.neu();
    if (gruppe == gruppeA || gruppe == gruppeB) legendeAB(z, gruppe, kombination, f, form, fi5ka);
    if (gruppe == gruppeC) legendeC(z, kombination, f, form, fi5ka);
    a.Print("");
}

void kombinationsumbruch(int16_t grenze, int16_t tabellengrenze, int zusatzzeilen) {
    platform::DrawingOutput& a = common::ausgabe();
    const double größe = a.FontSize();
    a.setFontSize(14);
    double kopf = (2 + zusatzzeilen) * a.TextHeight();
    a.setFontSize(9);
    kopf += 2 * a.TextHeight();
    a.setFontSize(größe);
    float y = 0;
    if (a.CurrentY() > grenze || a.CurrentY() + kopf > tabellengrenze) common::seitenumbruch(0, y);
}

}  // namespace torvel::project
