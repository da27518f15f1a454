/*
 * Draws the sketches of box and H-profile end carriages with their dimension lines and letters,
 * and two bare cross-sections with numbered points. The two sketch functions create one drawer and
 * hand it through helpers, each of which adds a view or section at fixed coordinates. Pen width,
 * font size and horizontal shift live in that drawer and carry over from helper to helper, so the
 * order of the calls matters. The two cross-section functions use no drawer and write straight to
 * the current output, at a height the caller gives. Larger y values lie lower on the page.
 */
#include "drawings/Kopftraegerskizze.h"

#include <vector>

#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "drawings/Skizzenzeichner.h"

namespace torvel::project {

namespace {

using Zeichner = Skizzenzeichner;

// --- Box end carriage ---

void kastenseitenansicht(Zeichner& z, int16_t ktform, bool loch, bool rollen) {
    // Form 2 has two holes, at 38 and 62, where the others have one at 50. Form 3 has no right
    // end: its box runs on to 95, and the right guide roller and buffer are left out.
    const bool zweiloch = ktform == 2;
    const bool rechtsende = ktform != 3;
    const std::vector<double> löcher =
        zweiloch ? std::vector<double>{38, 62} : std::vector<double>{50};
    z.haar();
    if (loch) {
        for (double x : löcher) z.kreis(x, 17.5, 4);
    }
    z.breite(2);
    z.rechteck(10, rechtsende ? 90 : 95, 10, 25);
    z.radbogen(20, 20, 8);
    z.radbogen(80, 20, 8);
    if (rollen) {
        z.rechteck(4, 12, 28, 30);
        z.rechteck(7, 10, 22, 28);
        if (rechtsende) {
            z.rechteck(87.5, 95.5, 28, 30);
            z.rechteck(90, 93.5, 22, 28);
        }
    }
    z.breite(1);
    z.maß(20, 37, 80, 37, "R", 0);
    if (rollen) z.maß(8, 37, 20, 37, "L1", 0);
    z.maß(10, 5, 20, 5, "L2", 0);
    // Only the first hole gets a dimension. Its ends lie one radius of 4 to each side of the
    // centre, at 34 and 42 for form 2 and at 46 and 54 otherwise; the two vertical lines further
    // down use the same places.
    const double lochx = zweiloch ? 38 : 50;
    if (loch) z.kurzmaß(lochx - 4, 5, lochx + 4, 5, " d", 0);
    z.maß(30, 10, 30, 25, "H", 1);
    z.maß(13, 15, 13, 25, "P", 1);
    if (rollen) z.senkrecht(8, 26, 38);
    // These lines lead from the parts to the dimensions. They end one unit beyond the dimension
    // line they serve: at 4 for the one at 5, at 38 for the one at 37.
    z.senkrecht(10, 4, 10);
    z.senkrecht(20, 4, 38);
    z.senkrecht(80, 18, 38);
    z.linie(18, 20, 22, 20);
    z.linie(78, 20, 82, 20);
    if (loch) {
        z.senkrecht(lochx - 4, 17.5, 4);
        z.senkrecht(lochx + 4, 17.5, 4);
        for (double x : löcher) {
            z.linie(x - 2, 17.5, x + 2, 17.5);
            z.senkrecht(x, 15.5, 19.5);
        }
    }
    z.linie(80, 28, 65, 28);
    z.pfeil(30, 28, 3);
    z.senkrecht(30, 28, 32);
    z.text(31, 30, "OS");
    if (rechtsende) z.puffer(90, 95, 15, 86, 12);
    z.puffer(5, 10, 15, 3, 10);
    z.text(82.5, 18, "Mr");  // right of the wheel centre's mark (78 to 82)
    z.hinweis(8, 9, 10, 11, 2, 5, "Mk");
    if (rollen) z.hinweis(7, 30, 5, 32, 2, 31.5, "Mf");

    // From here on the thin pen: the right wheel as a full circle and the lines that carry its
    // diameter. With centre 20 and radius 8 the wheel reaches from 12 to 28, which are the ends of
    // D and the height of the line under the wheels. Section A begins with this pen.
    z.haar();
    z.kreis(80, 20, 8);
    z.maß(69, 12, 69, 28, "D", 1);
    z.linie(20, 28, 32, 28);
    z.linie(67, 12, 79, 12);
}

// The wheel of a section: flange lines, rims and axis.
void schnittrad(Zeichner& z, double x, double y) {
    // The point given is the upper left corner. The wheel fills 8 by 16 units from there, the same
    // diameter as in the side view, with a rim of 1 at each side and the tread set in by 1 between
    // them. For (114, 12) that is 114 to 122 and 12 to 28.
    z.linie(x + 1, y + 1, x + 7, y + 1);
    z.linie(x + 1, y + 15, x + 7, y + 15);
    z.rechteck(x, x + 1, y, y + 16);
    z.rechteck(x + 7, x + 8, y, y + 16);
}

// Section through the carriage with the girder joined at its right side. The wheel comes first,
// while the thin pen of the side view is still set; the plates then follow with width 2.
void schnittA(Zeichner& z, int16_t ktform, bool einträgerkette) {
    schnittrad(z, 114, 12);
    z.breite(2);
    z.rechteck(112, 125, 10, 11);
    z.rechteck(124, 126, 10, 25);
    z.rechteck(111, 112, 10, 13.5);
    z.rechteck(111, 112, 21, 24.5);
    z.linie(111, 25, 114, 25);
    z.linie(111, 23.5, 114, 23.5);
    z.linie(122, 25, 126, 25);
    z.linie(122, 23.5, 126, 23.5);
    z.breite(1);
    // For form 1 the girder's lower edge runs straight on and its upper edge rises from 10 to 4.
    // For the other forms the upper edge is straight and the lower one drops from 25 to 31.
    if (ktform == 1) {
        z.linie(126, 25, 141, 25);
        z.linie(126, 10, 141, 4);
        z.senkrecht(128, 9.8, 25);
    } else {
        z.linie(126, 10, 141, 10);
        z.linie(126, 25, 141, 31);
        z.senkrecht(128, 10, 25.3);
    }
    // The broken line closes the girder's open end. The flag changes it for form 1 only; with any
    // other form it has no effect.
    if (ktform == 1 && einträgerkette)
        z.kette(141, 3, 23, 0, 3, 0, 1);
    else
        z.kette(141, 5, 28, 0, 3, 0, 1);
    // Covers the gap that the two pieces of the outer plate leave between 13.5 and 21.
    z.rechteck(110.8, 111.8, 13.5, 21.5);
    z.kette(113, 20, 10, 2, 0, 0.5, 0);
    z.kette(109, 17.5, 5, 1.5, 0, 0.5, 0);
    z.senkrecht(110.8, 4, 10);
    z.senkrecht(126, 4, 10);
    z.maß(110.8, 5, 126, 5, "B", 0);
    z.kurzmaß(111, 10, 111, 11, "TO", 4);
    z.kurzmaß(111, 23.5, 111, 25, "TU", 4);
    z.senkrecht(111, 25, 35);
    z.senkrecht(112, 25, 35);
    z.kurzmaß(111, 34, 112, 34, "TA", 2);
    z.senkrecht(124, 25, 35);
    z.senkrecht(126, 25, 35);
    z.kurzmaß(124, 34, 126, 34, "TI", 1);
    // The larger font stays set after the letter A. Section B writes its own letter with it before
    // going back to 12.
    z.schrift(16);
    z.text(130, 14, "A");
}

// Plate dimensions of section B or C drawn alone at the place of A (coordinates there).
struct Blechmaße {
    // The places in which the dimensions of B and C differ; what both share is written out in the
    // function below. The values are filled in by position, so a new or moved field changes the
    // meaning of both lists. For B, TU lies between the heights 29.4 and 30, and TA between 122
    // and 122.6.
    double tuOben, tuUnten, taInnen, taAußen, taMaß, tiInnen, tiMaß, bHilfsende, bHöhe;
};
void blechmaße(Zeichner& z, const Blechmaße& m) {
    const double dx = z.dx;
    // The coordinates here are already those of the place of A, so the section's shift must not
    // apply to them: with -30 the line at 122 would land at 92. The shift is put back at the end
    // for the caller.
    z.dx = 0;
    z.breite(1);
    z.kurzmaß(122, 14, 122, 14.6, "TO", 4);
    z.kurzmaß(122, m.tuOben, 122, m.tuUnten, "TU", 4);
    z.senkrecht(m.taInnen, 30, 38);
    z.senkrecht(m.taAußen, 30, 38);
    z.kurzmaß(m.taMaß, 37, m.taAußen, 37, "TA", 2);
    z.senkrecht(m.tiInnen, 30, 38);
    z.senkrecht(134.2, 30, 38);
    z.kurzmaß(m.tiMaß, 37, 134.2, 37, "TI", 1);
    z.senkrecht(134.2, 14, m.bHilfsende);
    z.maß(121.8, m.bHöhe, 134.2, m.bHöhe, "B", 0);
    z.dx = dx;
}

// Carriage outline of sections B and C, open at the bottom between the wheel flanges.
void kastenumriss(Zeichner& z, double x, double breite) {
    // One stroke from the lower left lip over the top to the lower right lip. Each lip is 2 long,
    // so a width of 12 leaves an opening of 8: for x = 152 from 154 to 162, just where the wheel
    // stands. The pen stays at width 3 afterwards.
    z.breite(3);
    z.linie(x + 2, 30, x, 30);
    z.senkrecht(x, 30, 14);
    z.linie(x, 14, x + breite, 14);
    z.senkrecht(x + breite, 14, 30);
    z.linie(x + breite, 30, x + breite - 2, 30);
}

// Drawn alone, section B stands where A would; in the overview right of A with its letter.
void schnittB(Zeichner& z, bool allein) {
    // The shift of -30 brings the left edge from 152 to 122, the place the plate dimensions are
    // written for.
    z.dx = allein ? -30 : 0;
    if (allein) z.haar();
    schnittrad(z, 154, 17);
    z.kette(152, 25, 10, 2, 0, 0.5, 0);
    z.senkrecht(152, 1, 15);
    for (double y : {1, 2, 13, 14}) z.linie(152, y, 177, y);
    z.kette(177, 0, 15, 0, 2.5, 0, 0.8);
    // Must come before the font goes back to 12, as the letter uses the size section A has left.
    if (!allein) z.text(155, 5, "B");
    z.schrift(12);
    z.rechteck(164, 166, 22, 28);
    z.rechteck(166, 171, 20, 27);
    kastenumriss(z, 152, 12);
    if (allein) blechmaße(z, {29.4, 30, 122, 122.6, 121.8, 133.2, 133, 6, 7});
    z.dx = 0;
}

// Section with the girder set on top and a plate hanging down at 194 to 196. Drawn alone it moves
// by 60, which brings its edge from 182 to the same 122 as section B and lets both share the plate
// dimensions.
void schnittC(Zeichner& z, bool allein) {
    z.dx = allein ? -60 : 0;
    // Sets the pen itself, because section B leaves it at width 3 in the overview.
    z.breite(1);
    schnittrad(z, 184, 17);
    z.kette(182, 25, 10, 2, 0, 0.5, 0);
    z.senkrecht(182, 6, 20);
    z.linie(182, 6, 207, 6);
    z.linie(182, 7, 207, 7);
    z.linie(182, 13, 196, 13);
    z.linie(182, 14, 194, 14);
    z.rechteck(194, 196, 13, 29);
    z.linie(196, 28, 207, 28);
    z.kette(207, 3, 27, 0, 2.5, 0, 0.8);
    if (!allein) {
        // Section B has gone back to font 12, so the size for the letter is set again here.
        z.schrift(16);
        z.text(200, 10, "C");
    }
    z.schrift(12);
    kastenumriss(z, 182, 12);
    if (allein) blechmaße(z, {29.6, 30.2, 121.7, 122.4, 121.7, 133.3, 133.3, 9, 10});
    z.dx = 0;
}

// --- H-profile end carriage ---

void hprofräderhöhe(Zeichner& z, bool rollen) {
    // The view with the wheels at the height of the profile: wheel blocks at 10 to 30 and 70 to
    // 90, the profile between them with flanges 1.5 thick.
    z.breite(2);
    z.rechteck(10, 30, 10, 25);
    z.rechteck(70, 90, 10, 25);
    z.rechteck(30, 70, 8, 25);
    z.linie(30, 9.5, 70, 9.5);
    z.linie(30, 23.5, 70, 23.5);
    z.senkrecht(31, 9.5, 23.5);
    z.senkrecht(69, 9.5, 23.5);
    z.radbogen(20, 20, 8);
    z.radbogen(80, 20, 8);
    if (rollen) {
        z.rechteck(4.5, 12.5, 28, 30);
        z.rechteck(87.5, 95.5, 28, 30);
        z.rechteck(7, 10, 22, 28);
        z.rechteck(90, 93.5, 22, 28);
    }
    z.breite(1);
    z.maß(20, 37, 80, 37, "R", 0);
    if (rollen) z.maß(8, 37, 20, 37, "L1", 0);
    // L2 appears twice because the wheel centre at 20 halves its block from 10 to 30.
    z.maß(10, 5, 20, 5, "L2", 0);
    z.maß(20, 5, 30, 5, "L2", 0);
    z.senkrecht(30, 4, 10);
    z.maß(45, 8, 45, 25, "H", 1);
    z.maß(13, 15, 13, 25, "P", 1);
    if (rollen) z.senkrecht(8, 26, 38);
    z.senkrecht(10, 4, 10);
    z.senkrecht(20, 4, 38);
    z.senkrecht(80, 18, 38);
    z.linie(18, 20, 22, 20);
    z.linie(78, 20, 82, 20);
    z.pfeil(45, 28, 3);
    z.senkrecht(45, 28, 32);
    z.text(39, 30, "OS");
    z.puffer(90, 95, 15, 86, 12);
    z.puffer(5, 10, 15, 3, 10);
    z.text(82.5, 18, "Mr");  // right of the wheel centre's mark (78 to 82)
    z.text(22, 13, "Mk");
    if (rollen) z.hinweis(7, 30, 5, 32, 2, 31.5, "Mf");
    z.haar();
    z.kreis(80, 20, 8);
    z.maß(64, 12, 64, 28, "D", 1);
    z.linie(20, 28, 80, 28);
    z.linie(63, 12, 79, 12);
    // One pair of broken lines at each joint between wheel block and profile, near 30 and 70.
    for (double x : {27, 66})
        for (double y : {13, 21}) z.kette(x, y, 8, 2, 0, 0.5, 0);
}

// The view with the wheel blocks under the profile, to the right of the other one. The blocks
// begin at 25.2, just below the profile's lower edge at 25. The wheels end at 43, so OS measures
// 18 here against a diameter of 16; in the other view the wheels reach only 3 below the profile.
void hprofräderunten(Zeichner& z, bool rollen) {
    z.breite(2);
    z.rechteck(130, 150, 25.2, 40.2);
    z.rechteck(190, 210, 25.2, 40.2);
    z.rechteck(130, 210, 8, 25);
    z.linie(130, 9.5, 210, 9.5);
    z.linie(130, 23.5, 210, 23.5);
    z.radbogen(140, 35, 8);
    z.radbogen(200, 35, 8);
    if (rollen) {
        z.rechteck(124.5, 132.5, 43, 45);
        z.rechteck(207.5, 215.5, 43, 45);
        z.rechteck(127, 130, 37, 43);
        z.rechteck(210, 213.5, 37, 43);
    }
    z.breite(1);
    for (double x : {134, 145, 194, 205}) z.kette(x, 21, 8, 0, 2, 0, 0.5);
    z.kreis(200, 35, 8);
    z.maß(184, 27, 184, 43, "D", 1);
    z.linie(183, 27, 199, 27);
    z.puffer(210, 215, 30, 206, 12);
    z.puffer(125, 130, 30, 123, 10);
    z.senkrecht(140, 15, 49);
    z.senkrecht(200, 31, 49);
    z.linie(140, 43, 200, 43);
    if (rollen) z.senkrecht(128.3, 40, 49);
    z.linie(137.5, 35, 142.5, 35);
    z.linie(197.5, 35, 202.5, 35);
    z.maß(140, 48, 200, 48, "R", 0);
    z.maß(160, 8, 160, 25, "H", 1);
    z.maß(160, 25, 160, 43, "OS", 1);
    z.maß(133, 30, 133, 40, "P", 1);
    z.maß(130, 16, 140, 16, "L2", 0);
    if (rollen) z.maß(128.3, 48, 140, 48, "L1", 0);
    z.text(201, 33, "Mr");
    if (rollen) z.hinweis(127, 45, 125, 47, 122, 46.5, "Mf");
    z.text(142, 28, "Mk");
}

// Stands between 103 and 118, in the space between the two wheel views, and so fits with either of
// them or both. Flanges and height match the profile in those views.
void hprofschnitt(Zeichner& z) {
    z.breite(2);
    z.rechteck(103, 118, 8, 9.5);
    z.rechteck(103, 118, 23.4, 25);
    z.senkrecht(110, 9.5, 23.4);
    z.senkrecht(111, 9.5, 23.4);
    z.breite(1);
    z.maß(103, 5, 118, 5, "B", 0);
    z.senkrecht(103, 4, 9);
    z.senkrecht(118, 4, 9);
    z.kurzmaß(107, 23, 107, 24.5, "T ", 8);
    z.kurzmaß(110, 14, 111, 14, "S", 1);
    z.hinweis(111, 23.6, 114, 20.6, 114, 18, "r");
}

}  // namespace

// Draws the side view and, by anschlusstyp, all three sections (0) or one of them (1 to 3); with
// any other value the side view stands alone. Hole and rollers appear only for the value 1. A, B
// and C must keep this order, as B takes over the pen and font that A leaves.
void zeichnekopfträger(int16_t ktform, int16_t mitbohrung, int16_t mitführungsrollen,
                       int16_t anschlusstyp, bool einträgerkette) {
    Zeichner z;
    z.schrift(12);
    kastenseitenansicht(z, ktform, mitbohrung == 1, mitführungsrollen == 1);
    if (anschlusstyp == 0 || anschlusstyp == 1) schnittA(z, ktform, einträgerkette);
    if (anschlusstyp == 0 || anschlusstyp == 2) schnittB(z, anschlusstyp == 2);
    if (anschlusstyp == 0 || anschlusstyp == 3) schnittC(z, anschlusstyp == 3);
}

// Variant 0 shows both wheel views, 1 and 2 one of them, while the profile section is drawn for
// every value. The captions are written only when both views are there to be told apart.
void zeichneHProfKT(int16_t fall3, int16_t variante) {
    Zeichner z;
    z.schrift(12);
    const bool rollen = fall3 == 1;
    if (variante == 0) {
        z.text(45, 1, " OS < D ");
        z.text(160, 1, " OS > D ");
    }
    if (variante == 0 || variante == 1) hprofräderhöhe(z, rollen);
    if (variante == 0 || variante == 2) hprofräderunten(z, rollen);
    hprofschnitt(z);
}

// A box 40 high with its right side fixed at 155, growing to the left with the width. The left
// side is broken by a centred gap of the size of the hole: with 10 its pieces run from y0 to y0 +
// 15 and from y0 + 25 to y0 + 40. The hole must not exceed 40, or the pieces would reach outside
// the box.
void zeichnekastenschnitt(double y0, double breite, double loch, double ys, double zs) {
    platform::DrawingOutput& o = common::ausgabe();
    o.setDrawWidth(common::strichstärke(2));
    o.Line(155, y0, 155, y0 + 40);
    o.Line(155, y0, 155 - breite, y0);
    o.Line(155, y0 + 40, 155 - breite, y0 + 40);
    const double steg = 155 - breite;
    if (loch != 0) {
        o.Line(steg, y0, steg, y0 + (40 - loch) / 2);
        o.Line(steg, y0 + 40, steg, y0 + 40 - (40 - loch) / 2);
    } else {
        o.Line(steg, y0, steg, y0 + 40);
    }
    common::druckexy(156, float(y0 - 2), "P2");
    common::druckexy(156, float(y0 + 38), "P1");
    common::druckexy(157, float(y0 + 18), "TI");
    common::druckexy(float(steg - 6), float(y0 - 2), "P4");
    common::druckexy(float(steg - 6), float(y0 + 38), "P3");
    // The axes are placed from the middle of the width and from the lower edge upwards. A width of
    // 20 with ys = 2 and zs = 18 gives x = 147 and y0 + 22.
    common::zeichneachsenkreuz(float(155 - breite / 2 + ys), float(y0 + 40 - zs), 0);
}

// The open counterpart of the box above, with the same height and right edge but a single web line
// in the middle of the width.
void zeichnehprofschnitt(double y0, double breite, double ys, double zs) {
    platform::DrawingOutput& o = common::ausgabe();
    o.setDrawWidth(common::strichstärke(2));
    o.Line(155, y0, 155 - breite, y0);
    o.Line(155, y0 + 40, 155 - breite, y0 + 40);
    o.Line(155 - breite / 2, y0, 155 - breite / 2, y0 + 40);
    const double xc = 155 - breite / 2 + ys;
    common::zeichneachsenkreuz(float(xc), float(y0 + 40 - zs), 0);
    common::druckexy(float(xc + breite / 2 + 1), float(y0 + 38), "P1");
    common::druckexy(float(xc + breite / 2 + 1), float(y0 - 2), "P4");
    common::druckexy(float(xc - breite / 2 - 6), float(y0 + 38), "P5");
    common::druckexy(float(xc - breite / 2 - 6), float(y0 - 2), "P6");
    common::druckexy(float(xc - 7), float(y0 + 1), "P3");
    common::druckexy(float(xc - 7), float(y0 + 34), "P2");
}

}  // namespace torvel::project
