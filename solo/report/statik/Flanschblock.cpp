#include "solo/report/statik/Flanschblock.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Zeichenelemente.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "platform/Drawing.h"
#include "project/report/Flanschpunkte.h"
#include "project/report/Nachweisdruck.h"
#include "solo/report/statik/Statikzeilen.h"

namespace torvel::solo::statik {

using core::Krantyp;

using statikdruck::aus;
using statikdruck::text;

namespace {

constexpr int textHauptträger = 360;

void linie(float x1, float y1, float dx, float dy) { aus().Line(x1, y1, x1 + dx, y1 + dy); }
void marke(float x, float y, const char* s) {
    aus().setCurrentX(x);
    aus().setCurrentY(y);
    aus().Print(s);
}

std::string wert(float v) { return project::nachweismaske(v, "###0.0#"); }

// The result lines at x 20 (and 80); with Sigma-Z3 unless the flange has no point 3.
void flanschwerte(const Statikkontext& k, bool mitZ3) {
    const project::Flanschspannungen& f = k.flansch;
    const std::string p = text(54);
    const auto zeile = [](float x, const std::string& s) {
        common::druckexy(x, static_cast<float>(aus().CurrentY()), s);
    };
    zeile(20, p + " 2:  Sigma-X2 =  " + wert(f.sigmax2));
    float y0 = static_cast<float>(aus().CurrentY());
    zeile(20, p + " 1:  Sigma-X1 =  " + wert(f.sigmax1));
    common::druckexy(80, y0, "Sigma-Y1 =  " + wert(f.sigmay1));
    y0 = static_cast<float>(aus().CurrentY());
    zeile(20, p + " 0:  Sigma-X0 =  " + wert(f.sigmax0));
    common::druckexy(80, y0, "Sigma-Y0 =  " + wert(f.sigmay0));
    if (mitZ3)
        zeile(20, p + " 3:  Sigma-Z3 =  " + wert(f.sigmaz3));
    else
        aus().Print();
}

void unterflansch(const Statikkontext& k) {
    const bool mittelsteg = core::walzstegband(k.qtyp) || core::walzträgercode(k.qtyp, false);
    project::zeichneflanschpunkte(!mittelsteg);
    aus().setFontSize(12);
    aus().Print();
    if (k.flanschflag == 1) aus().Print(text(265));
    aus().Print(text(53));
    aus().setFontSize(10);
    flanschwerte(k, !(mittelsteg));
}

void winkelflansch(const Statikkontext& k) {
    const Trägerdaten& g = k.träger;
    aus().setFontSize(13);
    aus().Print(text(350));
    aus().Print(text(351));
    aus().Print();
    common::druckewertmittext(60, 38, 1, k.W1, text(42) + "R(1) ", "=", " [kN]");
    common::druckewertmittext(60, 38, 1, k.W2, text(43) + "R(2)", "=", " [kN]");
    common::druckewertmittext(60, 38, 1, k.katzraddm / 2, "r", "=", " [mm]");
    const float hoch = core::mitHProfil(k.qtyp) ? k.r4 + g.schienenhöhe : k.t10 + g.schienenhöhe;
    if (flanschinausbreitung(k.qtyp) || core::mitHProfil(k.qtyp))
        common::druckewertmittext(60, 38, 1, hoch, "h", "=", " [mm]");
    if (flanschinausbreitung(k.qtyp)) common::druckewertmittext(60, 38, 1, k.Lw, "L", "=", " [mm]");
    aus().setCurrentY(core::mitHProfil(k.qtyp) ? 100 : 85);
    if (!core::unterWinkelkatzträgern(k.qtyp)) return;
    zeichneflanschpunkte2();
    aus().setFontSize(12);
    aus().Print(text(53));
    aus().setFontSize(10);
    flanschwerte(k, true);
}

}  // namespace

void zeichneflanschpunkte2() {
    platform::DrawingOutput& a = aus();
    const double links = a.ScaleLeft(), oben = a.ScaleTop();
    const auto y0 = static_cast<float>(a.CurrentY());
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    a.setFontBold(false);
    a.setFontItalic(false);
    const int w1 = common::strichstärke(1);
    a.setDrawWidth(w1);
    a.setScaleLeft(-140);
    a.setScaleTop(oben - (y0 > 90 ? 100 : 90));
    common::zeichneschrittlinie(-2, 16, 16, 2, 0, 0.5f, 0);
    linie(5, 5.5f, 0, 21);
    linie(6, 27.5f, -1, -1);
    linie(5, 5.5f, 1, -1);
    linie(6, 4.5f, 0, 23);
    a.Arc(9, 5.5, 22.2, 4.577388, 4.847388);
    linie(12, 4.5f, 0, 23);
    linie(12, 4.5f, 1, 1);
    linie(12, 27.5f, 1, -1);
    linie(13, 5.5f, 0, 21);
    for (auto [x, s, lx] : {std::tuple{4.0f, "2", 3.0f}, std::tuple{9.0f, "1", 8.0f},
                            std::tuple{16.5f, "0", 15.0f}}) {
        linie(x, 2, 0, -3);
        marke(lx, -5, s);
    }
    linie(16, 4, 3, 3);
    marke(19, 5, "3");
    a.setDrawWidth(4);
    linie(14.5f, 4.5f, 1, 1);
    a.setDrawWidth(2);
    linie(4, 2, 24, 0);
    linie(4, 2, 0, 2.5f);
    linie(4, 4.5f, 24.5f, 0);
    linie(16, 4.5f, 0, 28);
    linie(17, 4.5f, 0, 27.5f);
    a.setDrawWidth(w1);
    common::zeichneschrittlinie(26, 0, 30, 0, 3, 0, 1);
    marke(8, 10, "R");
    a.setDrawWidth(2);
    linie(9, 5.5f, 0, 5);
    common::zeichnepfeil(9, 4.5f, 3);
    a.setDrawWidth(w1);
    a.setScaleLeft(links);
    a.setScaleTop(oben);
    a.setCurrentY(y0 + 10);
    a.Print();
}

void flanschblock(Statikkontext& k, project::Berichtslauf& lauf) {
    const bool berechnet = flanschrechnen(k);
    if (k.krantyp == Krantyp::einträgerWinkelkatze)
        winkelflansch(k);
    else
        unterflansch(k);
    // Local stresses of 0 would let the girder proof pass without the wheel's flange bending.
    if (!berechnet)
        project::nichtnachgewiesen(lauf, text(textHauptträger), project::textFlanschgeometrie);
}

}  // namespace torvel::solo::statik
