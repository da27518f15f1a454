/*
 * Draws the box outline to scale around a vertical centre line, then the rail mark, the labels of
 * the ten points and the axes. Lengths in the section become paper lengths through one factor, and
 * y grows downwards from the top edge. The caller's font size is restored at the end, the line
 * width is not.
 */
#include "duo/report/statik/Anschlusszeichnung.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "platform/Drawing.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace {

// A marker from its start by an offset, and its label with the top left corner at (xt, yt).
void marke(double x, double y, double dx, double dy, double xt, double yt, const std::string& p) {
    common::ausgabe().Line(x, y, x + dx, y + dy);
    common::druckexy(static_cast<float>(xt), static_cast<float>(yt), p);
}

}  // namespace

bool zeichneanschlussquerschnitt(const Anschlussskizze& s, float X0, float& Y0) {
    auto& a = common::ausgabe();
    const double schrift = a.FontSize();
    const double t = std::tan(0.0174533 * s.alpha);
    // With a negative web angle t is below 0, so the subtraction widens the top flange when H
    // exceeds hc.
    const double b1 = t < 0 ? s.b1 - 2 * (s.H - s.hc) * t : s.b1;
    const double bt = s.sb + 2 * s.hc * t;
    const double D = std::max({b1, double(s.b2), double(s.hc)});
    // Written as !(D > 0) so that a NaN is refused too. Nothing has been drawn or changed yet, so
    // leaving here needs no clean-up.
    if (!(D > 0) || !std::isfinite(D) || !std::isfinite(bt) || !std::isfinite(s.e)) return false;
    // The largest dimension fills 35 mm. With b1 = 700, b2 = 600 and hc = 500, m is 0.05: the box
    // is 25 high and its top edge reaches 17.5 to each side.
    const double m = 35 / D, hs = m / 2;
    const double x0 = X0, y0 = Y0, yb = y0 + m * s.hc;

    a.setDrawWidth(common::strichstärke(2));
    a.Line(x0 - hs * b1, y0, x0 + hs * b1, y0);
    a.Line(x0 + hs * bt, y0, x0 + hs * s.sb, yb);
    a.Line(x0 - hs * bt, y0, x0 - hs * s.sb, yb);
    a.Line(x0 - hs * s.b2, yb, x0 + hs * s.b2, yb);

    const int16_t c = s.qtyp;
    if (s.krantyp != Krantyp::zweiträgerKopfträgerUnten && c < 300) {
        // Section codes 30 to 100 put the rail mark on the centre line, other codes below 300 over
        // the top of the right web.
        const double xr = c >= 30 && c <= 100 ? x0 : x0 + hs * bt;
        a.Box(xr - 1, y0, xr + 1, y0 - 2);
    }

    a.setFontSize(8);
    a.setDrawWidth(common::strichstärke(1));
    marke(x0 + hs * s.b2 + 0.5, yb, 3, 0, x0 + hs * s.b2 + 4, yb - 2, "P1");
    marke(x0 - hs * s.b2 - 0.5, yb, -3, 0, x0 - hs * s.b2 - 8, yb - 2, "P5");
    marke(x0 + hs * s.sb, yb - 0.5, 3, -3, x0 + hs * s.sb + 4.5, yb - 5.5, "P2");
    marke(x0 - hs * s.sb, yb - 0.5, -3, -3, x0 - hs * s.sb - 6.5, yb - 5.5, "P6");
    // Webs leaning outwards point P3 and P7 inwards, their labels inside the outline.
    if (t > 0) {
        marke(x0 + hs * bt, y0 + 0.5, -3, 3, x0 + hs * bt - 2.5 - a.TextWidth("P3"), y0 + 1.8,
              "P3");
        marke(x0 - hs * bt, y0 + 0.5, 3, 3, x0 - hs * bt + 2.5, y0 + 1.8, "P7");
    } else {
        marke(x0 + hs * bt, y0 + 0.5, 3, 3, x0 + hs * bt + 4.5, y0 + 1.8, "P3");
        marke(x0 - hs * bt, y0 + 0.5, -3, 3, x0 - hs * bt - 6.5, y0 + 1.8, "P7");
    }
    // If the top flange is not the wider one, the leader of P4 runs out past the bottom flange, so
    // that its label stands directly above P1.
    if (b1 > s.b2)
        marke(x0 + hs * b1 + 0.5, y0, 3, 0, x0 + hs * b1 + 4, y0 - 2, "P4");
    else
        marke(x0 + hs * b1 + 0.5, y0, hs * (s.b2 - b1) + 3, 0, x0 + hs * s.b2 + 4, y0 - 2, "P4");
    marke(x0 - hs * b1 - 0.5, y0, -3, 0, x0 - hs * b1 - 8, y0 - 2, "P8");
    const double yc = y0 + m * (s.hc - s.e);
    // Half the web spacing at the centroid's height: sb / 2 at the bottom, growing by t per unit
    // of height up to bt / 2 at the top.
    const double xw = m * (s.sb / 2 + s.e * t);
    marke(x0 + xw + 1, yc, 3, 0, x0 + xw + 5, yc - 2, "P9");
    marke(x0 - xw - 1, yc, -3, 0, x0 - xw - 4.5 - a.TextWidth("P10"), yc - 2, "P10");

    common::zeichneachsenkreuz(X0, static_cast<float>(yc), 0);
    Y0 = static_cast<float>(yb + 5);
    a.setFontSize(schrift);
    return true;
}

}  // namespace torvel::duo::statik
