/*
 * Computes the crane runway loads through kranbahnrechnen and, in the printing modes, lays them
 * out as a chapter of plan, wheel loads, moments, buffer and drive forces and side forces. The
 * sections pass no positions to each other; each begins at the output object's CurrentY where the
 * one before stopped, so kapitel fixes their order. The tables keep to rows of 8 mm in a frame 175
 * wide. The plan is drawn in coordinates of its own, starting at 0, and is moved into place
 * through ScaleTop.
 */
#include "solo/report/kranbahn/Kranbahnlasten.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Zeichenelemente.h"
#include "common/Systemformat.h"
#include "core/Krantyp.h"
#include "core/NumberFormat.h"
#include "platform/Drawing.h"
#include "project/report/Bahnlasttabellen.h"

namespace torvel::solo {

using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::dick;
using project::dünn;
using project::lastzahl;
using project::rechtsbündigbei;

namespace {

constexpr int16_t meldungDateifehlt = 21;

void stärke(int16_t n) { ausgabe().setDrawWidth(common::strichstärke(n)); }

// A frame 175 wide from y with inner lines every 8 mm and the columns at x.
void rahmen(float y, float höhe, std::initializer_list<float> spalten) {
    auto& a = ausgabe();
    dick();
    a.Box(0, y, 175, y + höhe);
    dünn();
    // The 0.01 keeps rounding from putting an inner line on the frame's lower edge: a height of 64
    // gives seven lines, from y + 8 to y + 56, and so eight rows.
    for (float z = y + 8; z < y + höhe - 0.01f; z += 8) a.Line(0, z, 175, z);
    for (float x : spalten) a.Line(x, y, x, y + höhe);
}

void kopf() {
    project::bahnkapitelkopf(12);
    ausgabe().setFontSize(14);
    ausgabe().Print();
}

// Shifts the page origin so that the figure's own y 0 falls on the current line, then restores it.
// y0 + 42 is a page coordinate, so ScaleTop must be back at oben before CurrentY is set.
void plan(core::Krantyp krantyp, int16_t führung) {
    auto& a = ausgabe();
    float y0 = static_cast<float>(a.CurrentY());
    if (krantyp == core::Krantyp::einträgerHängekran) y0 -= 5;
    const double oben = a.ScaleTop();
    a.setScaleTop(oben - y0);
    zeichnekranbahnlasten(krantyp, führung);
    a.setScaleTop(oben);
    a.setCurrentY(y0 + 42);
    a.Print();
    if (krantyp == core::Krantyp::einträgerHängekran) a.Print(drucktext(370));
}

void radlasttabelle(const Kranbahnergebnis& e) {
    auto& a = ausgabe();
    a.setFontSize(14);
    float ypos = static_cast<float>(a.CurrentY()) + 1;
    rahmen(ypos, 64, {63, 91, 119, 147});
    ypos += 1;
    druckexy(10, ypos, drucktext(13));
    druckexy(70, ypos, " R1.1");
    druckexy(98, ypos, " R1.2");
    druckexy(126, ypos, " R2.1");
    druckexy(154, ypos, " R2.2");
    // Row c is one load part with text 14 + c, column j one wheel, counted from 1. The right edge
    // 62 + 28j lies 1 mm left of the column line, for example 90 for wheel 1 beside the line at
    // 91.
    for (size_t c = 0; c <= 6; ++c) {
        ypos += 8;
        druckexy(1, ypos, drucktext(static_cast<int16_t>(14 + c)));
        for (size_t j = 1; j <= 4; ++j)
            rechtsbündigbei(62.0f + 28.0f * static_cast<float>(j), ypos, lastzahl(e.radlast[j][c]));
    }
    // ypos still stands on the last row; 8 further is 1 mm below the frame, as 1 + 7 * 8 + 8 = 65
    // against a height of 64.
    if (e.LAMFaktorMW > 0.05f) {
        a.setFontSize(10);
        druckexy(5, ypos + 8, drucktext(481));
        a.setFontSize(14);
    }
}

void momententabelle(const Kranbahnergebnis& e, const Kranbahndruckwerte& d) {
    auto& a = ausgabe();
    a.Print();
    a.setFontSize(14);
    a.setCurrentY(a.CurrentY() + 1);
    a.Print(drucktext(21));
    float ypos = static_cast<float>(a.CurrentY()) + 1;
    rahmen(ypos, 32, {85, 130});
    ypos += 1;
    druckexy(1, ypos, drucktext(27));
    druckexy(90, ypos, drucktext(25));
    druckexy(135, ypos, drucktext(26));
    // Mdreh counts from 1 and holds two values a row: 1 and 2, then 3 and 4, then 5 and 6. Divided
    // by the lever arm, the moments appear as forces.
    for (size_t i = 0; i <= 2; ++i) {
        ypos += 8;
        druckexy(10, ypos, drucktext(static_cast<int16_t>(22 + i)));
        rechtsbündigbei(120, ypos, lastzahl(e.Mdreh[2 * i + 1] / d.hebelarm));
        rechtsbündigbei(165, ypos, lastzahl(e.Mdreh[2 * i + 2] / d.hebelarm));
    }
}

// "Pu = " behind the first buffer line, the force at 108 and the travel at 164 on line y.
void pufferwerte(float y, float textbreite, float kraft, float weg) {
    // The vertical position is set anew before each piece because output can move it to the next
    // line; without this the travel could slip below the force.
    auto& a = ausgabe();
    a.setCurrentY(y);
    a.setCurrentX(textbreite + 3);
    a.Print("Pu = ");
    a.setCurrentY(y);
    common::druckewert(108, 1, kraft, "", " [kN]");
    a.setCurrentY(y);
    a.setCurrentX(122);
    common::druckewert(164, 1, weg, drucktext(29), " [mm]");
}

void zweiwerte(int16_t text1, float wert1, int16_t text2, float wert2) {
    auto& a = ausgabe();
    const double ypos = a.CurrentY();
    common::druckewert(70, 1, wert1, drucktext(text1), " [kN]");
    a.setCurrentX(90);
    a.setCurrentY(ypos);
    common::druckewert(160, 1, wert2, drucktext(text2), " [kN]");
}

void pufferzeilen(const Kranbahnergebnis& e, const Kranbahndruckwerte& d) {
    auto& a = ausgabe();
    a.Print();
    float ypos = static_cast<float>(a.CurrentY());
    const std::string s = drucktext(28) + " V = " + core::strTextSingle(d.vpuffer) + "% Vmax)";
    // The width of the first buffer line also places the values of the second, so that both "Pu =
    // " stand under each other although text 172 has a length of its own.
    const float textbreite = static_cast<float>(a.TextWidth(s));
    a.Print(s);
    pufferwerte(ypos, textbreite, d.pufferkraft[0], d.pufferweg[0]);
    ypos = static_cast<float>(a.CurrentY());
    a.Print(drucktext(172));
    pufferwerte(ypos, textbreite, d.pufferkraft[1], d.pufferweg[1]);
    a.setCurrentX(0);
    zweiwerte(30, e.fantr, 31, e.fbrems);
    a.Print();
    a.Print(drucktext(32));
    common::druckewert(70, 1, d.pufferkraft[2], drucktext(33), " [kN]");
    a.setCurrentX(0);
    zweiwerte(34, d.fantrka, 35, d.fbremska);
}

// Writes mue0 and alpha with Greek letters: the Symbol font shows m and a as mu and alpha. The
// width of " m0 = " has to be measured while Symbol is still set, or the number behind it would be
// placed by the width in Times New Roman.
void schräglaufzeile(const Kranbahndruckwerte& d) {
    auto& a = ausgabe();
    a.setCurrentY(a.CurrentY() + 0.5);
    const float ypos = static_cast<float>(a.CurrentY());
    float xpos = static_cast<float>(a.TextWidth(drucktext(36)));
    a.setCurrentX(0);
    a.Print(drucktext(36));
    a.setFontName("Symbol");
    druckexy(xpos, ypos - 1, " m0 = ");
    xpos += static_cast<float>(a.TextWidth(" m0 = "));
    a.setFontName("Times New Roman");
    a.setCurrentY(ypos);
    a.setCurrentX(xpos);
    a.Print(core::formatMaskSingle(d.mue0, "#0.0##", common::systemZahlenformat()) + " ;");
    a.setCurrentY(ypos - 1);
    a.setCurrentX(xpos + 15);
    a.setFontName("Symbol");
    a.Print("a =");
    a.setFontName("Times New Roman");
    a.setCurrentY(ypos);
    a.setCurrentX(xpos + 24);
    a.Print(core::formatMaskSingle(d.alpha, "#0.###0", common::systemZahlenformat()) + " )");
}

// Prints ykraft1 with its stored signs: the wheels in columns 1 to 4, the guide force Y-F in
// column 5. The right edges 53 + 24k run from 77 to 173, 2 mm short of the column lines.
void seitenkrafttabelle(core::Krantyp krantyp, const Kranbahnergebnis& e) {
    auto& a = ausgabe();
    a.Print(drucktext(27) + ", " + drucktext(286) + " Y-F");
    float ypos = static_cast<float>(a.CurrentY()) + 1;
    rahmen(ypos, 24, {55, 79, 103, 127, 151, 175});
    ypos += 1;
    if (krantyp == core::Krantyp::einträgerHängekran) {
        a.setFontSize(12);
        druckexy(5, ypos, drucktext(371));
        a.setFontSize(14);
    }
    druckexy(60, ypos, " Y-1.1");
    druckexy(84, ypos, " Y-1.2");
    druckexy(108, ypos, " Y-2.1");
    druckexy(132, ypos, " Y-2.2");
    druckexy(156, ypos, "Y-F");
    for (size_t p = 1; p <= 2; ++p) {
        ypos += 8;
        druckexy(1, ypos, drucktext(static_cast<int16_t>(2 * p + 13)));
        for (size_t k = 1; k <= 5; ++k)
            rechtsbündigbei(53.0f + 24.0f * static_cast<float>(k), ypos, lastzahl(e.ykraft1[p][k]));
    }
}

void kapitel(core::Krantyp krantyp, const Kranbahnergebnis& e, const Kranbahndruckwerte& d) {
    plan(krantyp, e.führung);
    radlasttabelle(e);
    momententabelle(e, d);
    pufferzeilen(e, d);
    schräglaufzeile(d);
    seitenkrafttabelle(krantyp, e);
}

// --- the crane plan ---

void linie(float x1, float y1, float x2, float y2) { ausgabe().Line(x1, y1, x2, y2); }
void kasten(float x1, float y1, float x2, float y2) { ausgabe().Box(x1, y1, x2, y2); }
void kreis(float x, float y) { ausgabe().Circle(x, y, 1); }

// A rail with its end carriage at x: axis, outline, the rail beyond both ends, the
// longitudinal forces and their text at xtext.
void schiene(float x, float xtext) {
    stärke(1);
    linie(x, 4, x, 34);
    stärke(2);
    kasten(x - 2, 4, x + 2, 34);
    stärke(3);
    linie(x, 4, x, 0);
    linie(x, 34, x, 43);
    common::zeichnepfeil(x, 38, 3);
    druckexy(xtext, 39, "Pu, -Fa, Fbr");
}

// A guide-force arrow from x1 to x2 at y with its head at xs.
void pfeil(float x1, float x2, float y, float xs, int16_t code) {
    linie(x1, y, x2, y);
    common::zeichnepfeil(xs, y, code);
}

}  // namespace

void zeichnekranbahnlasten(core::Krantyp krantyp, int16_t führung) {
    auto& a = ausgabe();
    // The rails lie in mirror image about x = 74. For a suspension crane e moves them 24 inwards,
    // from 12 and 136 to 36 and 112, which leaves the girder ends overhanging; for the angle
    // trolley d lifts the girder by 3.
    const float e = krantyp == core::Krantyp::einträgerHängekran ? 24.0f : 0.0f;
    const float d = krantyp == core::Krantyp::einträgerWinkelkatze ? 3.0f : 0.0f;
    a.setFontName("Times New Roman");
    a.setFontSize(12);
    a.setFontBold(false);
    a.setFontItalic(false);
    druckexy(e, 3, "R1.2");
    druckexy(e, 30, "R1.1");
    schiene(e + 12, e + 14);
    stärke(2);
    if (krantyp != core::Krantyp::einträgerHängekran) {
        kasten(14, 16 - d, 134, 22 - d);
    } else {
        // The girder is drawn in three pieces, 38 to 110, 14 to 34 and 114 to 134, so that it
        // stops at the outlines of the end carriages instead of crossing them.
        kasten(e + 14, 16, 134 - e, 22);
        kasten(14, 16, e + 10, 22);
        kasten(138 - e, 16, 134, 22);
    }
    schiene(136 - e, 138 - e);
    druckexy(140 - e, 3, "R2.2");
    druckexy(140 - e, 30, "R2.1");
    stärke(3);
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        kasten(20, 17, 32, 25);
        kasten(115, 17, 127, 25);
        druckexy(24, 20, "A1");
        druckexy(119, 20, "A2");
    } else {
        kasten(20, 14, 32, 16);
        kasten(20, 22, 32, 24);
        kasten(115, 14, 127, 16);
        kasten(115, 22, 127, 24);
        stärke(1);
        for (float x : {115.0f, 127.0f, 20.0f, 32.0f}) linie(x, 16, x, 22);
        druckexy(24, 17, "A1");
        druckexy(119, 17, "A2");
    }
    stärke(3);
    linie(70, 19 - d, 70, 11 - d);
    linie(70, 19 - d, 78, 19 - d);
    common::zeichnepfeil(70, 11 - d, 3);
    druckexy(73, 9 - d, "X");
    common::zeichnepfeil(78, 19 - d, 1);
    druckexy(79, 17 - d, "Y");
    // With 0 there are no guide rollers and the side forces act at the wheels of both rails. With
    // 1 rollers and forces sit at the left rail, with 2 at the right, and a suspension crane with
    // 1 shows them at both.
    if (führung == 0) {
        pfeil(e + 14, e + 20, 5, e + 14, 2);
        druckexy(e + 21, 3, "HM1, Y-F");
        pfeil(e + 14, e + 20, 33, e + 20, 1);
        druckexy(e + 21, 31, "HM1");
        pfeil(134 - e, 128 - e, 5, 128 - e, 2);
        druckexy(118 - e, 3, "HM2");
        pfeil(134 - e, 128 - e, 33, 134 - e, 1);
        druckexy(118 - e, 31, "HM2");
    }
    if (führung == 1) {
        stärke(2);
        for (float y : {2.0f, 36.0f}) {
            kreis(e + 10, y);
            kreis(e + 14, y);
        }
        stärke(3);
        pfeil(e + 15, e + 21, 2, e + 14, 2);
        druckexy(e + 22, 0, "HM, Y-F");
        pfeil(e + 15, e + 21, 36, e + 21, 1);
        druckexy(e + 22, 34, "HM");
    }
    if (führung == 2 || (führung == 1 && krantyp == core::Krantyp::einträgerHängekran)) {
        stärke(2);
        for (float y : {2.0f, 36.0f}) {
            kreis(134 - e, y);
            kreis(138 - e, y);
        }
        stärke(3);
        pfeil(127 - e, 133 - e, 2, 127 - e, 2);
        druckexy(110 - e, 0, "Y-F, HM");
        pfeil(127 - e, 133 - e, 36, 133 - e, 1);
        druckexy(119 - e, 34, "HM");
    }
    a.setFontName("Times New Roman");
}

void Kranbahnlasten(const Kranbahnauftrag& a, bool& ok, int16_t fall, Kranbahnergebnis& e) {
    ok = true;
    const bool drucken = fall < 2;
    // The heading goes out before anything is computed; a printing run that fails therefore ends
    // with the heading and the message.
    if (drucken) kopf();
    Kranbahndruckwerte d;
    const Kranbahnstand stand = kranbahnrechnen(a, e, d);
    if (stand != Kranbahnstand::gerechnet) {
        ok = false;
        if (stand == Kranbahnstand::fehlerimmer || fall < 3)
            common::messageausgeben(meldungDateifehlt);
        return;
    }
    if (drucken) kapitel(a.krantyp, e, d);
}

}  // namespace torvel::solo
