#include "duo/report/statik/Radlastdaten.h"

#include <algorithm>
#include <cstdio>

#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "drawings/Skizzenzeichner.h"
#include "duo/compute/Huellkurven.h"
#include "platform/Drawing.h"
#include "project/report/Flanschpunkte.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

namespace {

constexpr int32_t datum636 = 20230414;

float zahl(const std::string& t) { return static_cast<float>(core::textzuzahl(t)); }

void wertzeile(const std::string& label, float wert, const std::string& einheit) {
    common::druckewertmittext(60, 38, 1, wert, label, "=", einheit);
}

void stützzeile(float x, float y, const std::string& text, float wert) {
    common::druckexy(x, y,
                     text + core::formatMaskSingle(wert, "###0.0#", common::systemZahlenformat()));
}

// The printed lines of the local flange stresses (crane types 3 and 4).
void flanschzeilen(int16_t q, const project::Flanschspannungen& f) {
    platform::DrawingOutput& a = common::ausgabe();
    const std::string punkt = common::drucktext(54);
    auto y = static_cast<float>(a.CurrentY());
    stützzeile(20, y, punkt + " 2:  Sigma-X2 =  ", f.sigmax2);
    y = static_cast<float>(a.CurrentY());
    stützzeile(20, y, punkt + " 1:  Sigma-X1 =  ", f.sigmax1);
    stützzeile(80, y, "Sigma-Y1 =  ", f.sigmay1);
    y = static_cast<float>(a.CurrentY());
    stützzeile(20, y, punkt + " 0:  Sigma-X0 =  ", f.sigmax0);
    stützzeile(80, y, "Sigma-Y0 =  ", f.sigmay0);
    if (q != 102 && q != 110)
        stützzeile(20, static_cast<float>(a.CurrentY()), punkt + " 3:  Sigma-Z3 =  ", f.sigmaz3);
    else
        a.Print();
}

}  // namespace

bool vordatum636(const std::string& qudatum) {
    int t = 0, m = 0, j = 0;
    char p1 = 0, p2 = 0;
    if (std::sscanf(qudatum.c_str(), "%d%c%d%c%d", &t, &p1, &m, &p2, &j) != 5 || p1 != '.' ||
        p2 != '.')
        return false;
    return j * 10000 + m * 100 + t < datum636;
}

Radlastwerte radlastdaten(const Radlastauftrag& a) {
    Radlastwerte w;
    const Trägerwerte& t = *a.träger;
    const int16_t q = a.qtyp, i = a.brücke;
    const bool gewalzt = q > 110 && q < 120;
    const bool unterflansch = a.krantyp == 3 || a.krantyp == 4;
    Maßgebendesrad& rad = w.rad;
    platform::DrawingOutput& o = common::ausgabe();

    // 1. Rolled sections.
    if (gewalzt) {
        w.b1 = (t.hwerte[1][i] - t.hwerte[3][i]) / 2;
        w.b2 = t.ogurtbreite + w.b1 - t.schottbreite - t.steg2dicke;
    }
    // 2, 3. Envelope and load length; the flange envelope runs here so that the lines below
    // show this bridge's wheel.
    if (unterflansch) {
        rad = hüllkurveflansch(i, a.katzen, a.katzspur);
    } else {
        rad = hüllkurveträger(i, a.katzen, t.schho, q < 300 ? t.ogurtdicke : t.To3, a.katzspur);
        if (gewalzt) rad.l = static_cast<float>(rad.l + 2 * (t.hwerte[3][i] - t.ogurtdicke));
        rad.s = 1;
    }
    if (q != 103 && q > 30 && (q < 111 || (q > 120 && q < 300)))
        rad.l = static_cast<float>(rad.l + t.schottbreite);

    // 4. Sketch.
    const float ybild = static_cast<float>(o.CurrentY() - 8);
    if ((q > 10 && q < 30) || gewalzt || q > 300)
        zeichneradbild(2, 88, ybild);
    else if (q > 30 && q < 103)
        zeichneradbild(3, 88, ybild);
    else if (q == 103)
        zeichneradbild(4, 98, ybild);

    // 5, 6. Heading and wheel loads.
    o.setFontSize(13);
    o.setCurrentY(o.CurrentY() + 8);
    o.PrintOnLine(common::drucktext(350));
    if (q < 30)
        o.PrintOnLine(common::drucktext(351));
    else if (q > 30 && q != 103)
        o.PrintOnLine(common::drucktext(352));
    else if (q == 103)
        o.PrintOnLine(common::drucktext(353));
    o.Print();
    wertzeile("R(" + common::drucktext(42) + ") ", rad.G, " [kN]");
    wertzeile("R(" + common::drucktext(43) + ")", rad.Q, " [kN]");
    wertzeile("r", rad.D / 2, " [mm]");

    // 7 to 10. Load introduction; bottom-flange trolleys have none to print.
    const float nahtabstand = zahl(t.nahtabstand);
    const float c = 1 + nahtabstand / 100;
    const auto lastlinien = [&](bool drucken) {
        if (drucken && (nahtabstand != 0 || gewalzt))
            o.Print(common::drucktext(TEXT_LASTEINLEITUNG_GURT) + ":");
        if (drucken && q != 110 && q != 120) {
            float h = t.schho + t.ogurtdicke;
            if (gewalzt) h = t.schho + t.hwerte[3][i];
            if (q >= 300) h = t.schho + t.To3;
            wertzeile("h", h, " [mm]");
        }
        if (drucken && (q < 110 || q > 120)) wertzeile("L", rad.l, " [mm]");
        if (gewalzt) {
            w.L2 = c * (t.hwerte[0][i] + rad.l - 2 * t.hwerte[3][i]);
            rad.l = c * rad.l;
            if (!drucken) return;
            wertzeile("L", rad.l, " [mm]");
            o.Print(common::drucktext(TEXT_LASTEINLEITUNG_NAHT) + ":");
            wertzeile("h", t.hwerte[0][i] / 2 + t.schho, " [mm]");
            wertzeile("L", w.L2, " [mm]");
            return;
        }
        w.L2 = rad.l;
        if (nahtabstand == 0) return;
        if (drucken) o.Print(common::drucktext(TEXT_LASTEINLEITUNG_NAHT) + ":");
        if (vordatum636(t.qudatum)) {
            w.L2 = rad.l + 2 * nahtabstand;
            if (drucken) wertzeile("h", t.schho + t.ogurtdicke + nahtabstand, " [mm]");
        } else {
            w.L2 = c * rad.l;
            rad.l = w.L2;
            if (drucken && q < 300) wertzeile("h", t.schho + t.ogurtdicke, " [mm]");
            if (drucken && q > 300) wertzeile("h", t.schho + t.To3, " [mm]");
        }
        if (drucken) wertzeile("L", w.L2, " [mm]");
    };
    lastlinien(!unterflansch);

    // 11.
    o.setCurrentY(nahtabstand != 0 || gewalzt ? 100 : 85);

    // 12. Local bending of the bottom flange.
    if (!unterflansch) return w;
    project::zeichneflanschpunkte(q < 10);
    o.setFontSize(12);
    float n = 0;
    if (rad.k >= 0 && static_cast<std::size_t>(rad.k) < a.katzen.size())
        n = a.katzen[static_cast<std::size_t>(rad.k)].katzLi;
    const project::Flanschgeometrie g{
        n, t.ugurtdicke, t.ugurtbreite, t.stegdicke, t.schottbreite, t.steghöhe, t.flanschneigung};
    const auto f = project::flanschbiegungrechnen(project::gewalzterflansch(q), g, w.meldungen);
    if (f) w.flansch = *f;
    o.Print();
    if (t.flanschneigung == 1) o.Print(common::drucktext(245));
    o.Print(common::drucktext(244));
    o.setFontSize(10);
    flanschzeilen(q, w.flansch);
    // Local stresses of 0 would let the girder proof pass without the wheel's flange bending.
    if (!f && a.lauf)
        project::nichtnachgewiesen(*a.lauf, common::drucktext(360) + " " + std::to_string(a.brücke),
                                   project::textFlanschgeometrie);
    if (q < 10) {
        o.Print();
        o.Print(common::drucktext(268));
    }
    // The basic load table follows at 70 mm, but never over the flange lines just printed.
    o.setCurrentY(std::max(o.CurrentY(), 70.0));
    o.setCurrentX(0);
    return w;
}

std::pair<float, float> radbildgröße(int16_t bild) {
    // Pixels at 96 dpi in mm.
    const auto mm = [](int px) { return static_cast<float>(px * 25.4 / 96); };
    switch (bild) {
        case 2:
            return {mm(334), mm(262)};
        case 3:
            return {mm(356), mm(252)};
        default:
            return {mm(281), mm(252)};
    }
}

void zeichneradbild(int16_t bild, float x, float y) {
    project::Skizzenzeichner z;
    platform::DrawingOutput& o = z.o;
    const std::string schrift = o.FontName();
    const double größe = o.FontSize();
    const int breite = o.DrawWidth();
    const double xalt = o.CurrentX(), yalt = o.CurrentY();
    z.dx = x;
    const auto Y = [y](double v) { return y + v; };

    // Wheel of radius r on the rail, the load R on its axle.
    const double cx = 24, cy = 20, r = 13;
    z.breite(2);
    z.kreis(cx, Y(cy), r);
    z.kreis(cx, Y(cy), 1.2);
    z.haar();
    z.linie(cx, Y(cy), cx + r * 0.7071, Y(cy - r * 0.7071));
    z.schrift(10);
    z.text(cx + 5.5, Y(cy - 8.5), "r");
    z.linie(cx, Y(2), cx, Y(cy - 1.5));
    z.pfeil(cx, Y(cy - 1.5), 4);
    z.text(cx + 1.5, Y(1), "R");

    // Rail head and foot on the top flange.
    const double kopf = cy + r, fuß = kopf + 11, gurt = fuß + 4;
    z.breite(2);
    z.rechteck(cx - 5, cx + 5, Y(kopf), Y(kopf + 5));
    z.rechteck(cx - 2, cx + 2, Y(kopf + 5), Y(fuß - 2));
    z.rechteck(cx - 8, cx + 8, Y(fuß - 2), Y(fuß));
    z.rechteck(2, 48, Y(fuß), Y(gurt));

    // Contact width lambda.
    z.haar();
    z.linie(cx - 2, Y(kopf - 3), cx - 2, Y(kopf));
    z.linie(cx + 2, Y(kopf - 3), cx + 2, Y(kopf));
    o.setFontName("Symbol");
    z.text(cx + 3, Y(kopf - 5.5), "l");
    o.setFontName(schrift);

    // The load spreads at 45 degrees through the height h to the length L at the web.
    const double h = gurt - kopf;
    z.linie(cx - 2, Y(kopf), cx - 2 - h, Y(gurt));
    z.linie(cx + 2, Y(kopf), cx + 2 + h, Y(gurt));
    z.linie(45, Y(kopf), 45, Y(gurt));
    z.linie(43, Y(kopf), 47, Y(kopf));
    z.linie(43, Y(gurt), 47, Y(gurt));
    z.text(41, Y(kopf + h / 2 - 2), "h");
    const double yL = gurt + 5;
    z.linie(cx - 2 - h, Y(gurt), cx - 2 - h, Y(yL + 1));
    z.linie(cx + 2 + h, Y(gurt), cx + 2 + h, Y(yL + 1));
    z.linie(cx - 2 - h, Y(yL), cx + 2 + h, Y(yL));
    z.text(cx - 1, Y(yL + 0.5), "L");
    // The web under the rail.
    z.breite(2);
    z.linie(cx - 2, Y(gurt), cx - 2, Y(62));
    z.linie(cx + 2, Y(gurt), cx + 2, Y(62));

    // The section family beside the wheel.
    if (bild == 2) {
        // Single web under the rail: T-shaped.
        const double m = 72;
        z.rechteck(m - 2.5, m + 2.5, Y(16), Y(19));
        z.rechteck(m - 14, m + 14, Y(19), Y(22));
        z.rechteck(m - 1, m + 1, Y(22), Y(58));
        z.rechteck(m - 10, m + 10, Y(58), Y(61));
    } else if (bild == 3) {
        // Box with two webs, rail over the middle.
        const double m = 74;
        z.rechteck(m - 2.5, m + 2.5, Y(16), Y(19));
        z.rechteck(m - 16, m + 16, Y(19), Y(22));
        z.rechteck(m - 12, m - 10, Y(22), Y(58));
        z.rechteck(m + 10, m + 12, Y(22), Y(58));
        z.rechteck(m - 16, m + 16, Y(58), Y(61));
    }
    o.setFontName(schrift);
    o.setFontSize(größe);
    o.setDrawWidth(breite);
    o.setCurrentX(xalt);
    o.setCurrentY(yalt);
}

}  // namespace torvel::duo::statik
