/*
 * Prints the wheel-load data of a girder and draws the wheel sketch beside them.
 * radlastdatendrucken chooses sketch and wording by the section code, lists the decisive wheel's
 * loads, radius and load-spreading lengths, and adds the local flange stresses for the crane types
 * that have them. The values come ready from the Radlastwerte passed in. zeichneradbild leaves
 * font and cursor as it found them, so the text continues as if nothing had been drawn. Several
 * cursor heights are fixed, because the tables that follow rely on them.
 */
#include "duo/report/statik/Radlastdaten.h"

#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "drawings/Skizzenzeichner.h"
#include "platform/Drawing.h"
#include "project/report/Flanschpunkte.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace {

// Puts all values in the same columns, so that the equals signs and units of consecutive lines
// stand below each other.
void wertzeile(const std::string& label, float wert, const std::string& einheit) {
    common::druckewertmittext(60, 38, 1, wert, label, "=", einheit);
}

void stützzeile(float x, float y, const std::string& text, float wert) {
    common::druckexy(x, y,
                     text + core::formatMaskSingle(wert, "###0.0#", common::systemZahlenformat()));
}

// The printed lines of the local flange stresses (crane types 3 and 4).
void flanschzeilen(core::Querschnittscode q, const project::Flanschspannungen& f) {
    // One height is read per point and used for both of its stresses, because printing moves the
    // cursor on. It has to be read again before the next point.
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
    // Point 3 is not shown for plain rolled and rolled H sections. The empty line in its place
    // keeps the block four lines high, so what follows starts at the same height.
    if (!core::einfachesWalzprofil(q) && !core::gewalztesHProfil(q))
        stützzeile(20, static_cast<float>(a.CurrentY()), punkt + " 3:  Sigma-Z3 =  ", f.sigmaz3);
    else
        a.Print();
}

}  // namespace

// a.träger must be set, since it is dereferenced at once; a.lauf may be null, in which case a
// missing flange proof is not recorded.
void radlastdatendrucken(const Radlastauftrag& a, const Radlastwerte& w) {
    const Trägerwerte& t = *a.träger;
    const int16_t q = a.qtyp.wert();
    const Maßgebendesrad& rad = w.rad;
    platform::DrawingOutput& o = common::ausgabe();

    const float ybild = static_cast<float>(o.CurrentY() - 8);
    // The section tests go from special to general, and the first that fits picks the sketch. A
    // section that fits none of them gets no sketch, while the text is printed all the same.
    if (core::zweistegig(q) || core::zweizellig(q))
        zeichneradbild(2, 88, ybild);
    else if (core::überEinfachenKästen(q) && core::bisEinfachesWalzprofil(q))
        zeichneradbild(3, 88, ybild);
    else if (core::walzprofilMitSchiene(q))
        zeichneradbild(4, 98, ybild);

    o.setFontSize(13);
    o.setCurrentY(o.CurrentY() + 8);
    // PrintOnLine leaves the line open so that the section's wording can follow; the empty Print
    // below ends it, also when no wording applies.
    o.PrintOnLine(common::drucktext(350));
    if (core::einfacherKasten(q))
        o.PrintOnLine(common::drucktext(351));
    else if (core::überEinfachenKästen(q) && !core::walzprofilMitSchiene(q))
        o.PrintOnLine(common::drucktext(352));
    else if (core::walzprofilMitSchiene(q))
        o.PrintOnLine(common::drucktext(353));
    o.Print();
    wertzeile("R(" + common::drucktext(42) + ") ", rad.G, " [kN]");
    wertzeile("R(" + common::drucktext(43) + ")", rad.Q, " [kN]");
    // The wheel data hold the diameter, the sketch and the formulae use the radius: D = 400 prints
    // r = 200.
    wertzeile("r", rad.D / 2, " [mm]");

    using Art = Einleitungszeile::Art;
    // The list already has its printing order: a heading for the flange or the weld, followed by
    // its h and L lines. Any kind other than a heading or h is printed as L.
    for (const Einleitungszeile& z : w.einleitung) {
        if (z.art == Art::gurtkopf)
            o.Print(common::drucktext(TEXT_LASTEINLEITUNG_GURT) + ":");
        else if (z.art == Art::nahtkopf)
            o.Print(common::drucktext(TEXT_LASTEINLEITUNG_NAHT) + ":");
        else
            wertzeile(z.art == Art::h ? "h" : "L", z.wert, " [mm]");
    }
    // A fixed height, whatever the number of lines above, so that the next block starts clear of
    // the sketch. The other crane types end here with the cursor at 85 or 100.
    o.setCurrentY(w.zweiebenen ? 100 : 85);

    // Local bending of the bottom flange.
    if (!core::hängekran(a.krantyp) && a.krantyp != Krantyp::zweiträgerKopfträgerUnten) return;
    project::zeichneflanschpunkte(core::untergurtkastenOderKeiner(q));
    o.setFontSize(12);
    o.Print();
    if (t.flanschneigung == 1) o.Print(common::drucktext(245));
    o.Print(common::drucktext(244));
    o.setFontSize(10);
    flanschzeilen(q, w.flansch);
    // Local stresses of 0 would let the girder proof pass without the wheel's flange bending.
    if (!w.flanschnachgewiesen && a.lauf)
        project::nichtnachgewiesen(*a.lauf, common::drucktext(360) + " " + std::to_string(a.brücke),
                                   project::textFlanschgeometrie);
    if (core::untergurtkastenOderKeiner(q)) {
        o.Print();
        o.Print(common::drucktext(268));
    }
    // The basic load table follows at 70 mm, but never over the flange lines just printed.
    o.setCurrentY(std::max(o.CurrentY(), 70.0));
    o.setCurrentX(0);
}

// Draws at offset x, y on the page. x is added by the sketcher through z.dx, y by the lambda Y, so
// every vertical coordinate must pass through Y or it ends up at the top of the page. Numbers of
// bild other than 2 and 3 draw the wheel, rail and load spread without a section beside them.
void zeichneradbild(int16_t bild, float x, float y) {
    project::Skizzenzeichner z;
    platform::DrawingOutput& o = z.o;
    // Font, line width and cursor are saved here because the drawing changes them; they are
    // restored at the end.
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
    // The radius is drawn at 45 degrees to the upper right, since y grows downwards; 0.7071 is the
    // cosine and sine of 45 degrees.
    z.linie(cx, Y(cy), cx + r * 0.7071, Y(cy - r * 0.7071));
    z.schrift(10);
    // Above the radius, left of it.
    z.text(cx + 3.5, Y(cy - 8.5), "r");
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
    // In the Symbol font the letter l appears as lambda. The old font is set again right after it,
    // otherwise h and L would come out as Greek letters.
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
    // The dimension line of L lies 5 below the flange; its extension lines run 1 further.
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
    // Without this the caller's next line would be printed in the sketch's font and from the place
    // of the last stroke.
    o.setFontName(schrift);
    o.setFontSize(größe);
    o.setDrawWidth(breite);
    o.setCurrentX(xalt);
    o.setCurrentY(yalt);
}

}  // namespace torvel::duo::statik
