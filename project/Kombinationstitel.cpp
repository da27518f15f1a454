/*
 * Prints the title line of one load combination on the shared output object. The two entry points
 * fill a Titelform and choose which start and brake values go with the acceleration; titel then
 * picks the wording by group and combination number. Numbers without a title print nothing.
 */
#include "project/Kombinationstitel.h"

#include "common/Module1.h"
#include "common/Module2.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

using common::drucktext;

// What differs between the programs' titles.
struct Titelform {
    char achse = 'X';
    // The brake title of A3/B3 turns the direction round (travel in X); in Y it keeps it.
    bool bremsegegenläufig = true;
    std::string c4;  // opening and text of the buffer title
};

void zeile(const std::string& text) { common::ausgabe().Print(text); }

// Also closes the bracket the title has opened: s = 1 with X gives " + X)", s = -1 gives " - X)".
// Zero counts as plus.
std::string richtungAB(char achse, float s) {
    return std::string(s < 0 ? " - " : " + ") + achse + ")";
}

// Unlike richtungAB, this sets no space between sign and axis: " +X)".
std::string richtungC(char achse, float s) {
    return std::string(s < 0 ? " -" : " +") + achse + ")";
}

void titelC1() {
    platform::DrawingOutput& a = common::ausgabe();
    // Read before the first Print, so that the later pieces are set from the line the title began
    // on. x is just the width of the first piece, which fits a title starting at x 0.
    const float y = static_cast<float>(a.CurrentY());
    a.Print("C1 (");
    const float x = static_cast<float>(a.TextWidth("C1 ("));
    a.setFontName("Symbol");
    // Measured while Symbol is still set, because the glyph's width in that font decides where
    // "2,c)" continues.
    const float breite = static_cast<float>(a.TextWidth("F"));
    common::druckexy(x, y - 0.3f, "F");
    a.setFontName("Times New Roman");
    common::druckexy(x + breite, y, "2,c)");
}

// a the acceleration used, anfahren and bremsen the drive's two values it is compared with.
void titel(int16_t gruppe, int16_t kombination, float s, float a, float anfahren, float bremsen,
           const Titelform& f) {
    if (gruppe == 1 || gruppe == 2) {
        const std::string buchstabe = gruppe == 1 ? "A" : "B";
        const std::string standard = richtungAB(f.achse, s);
        if (kombination == 1) zeile(buchstabe + "1 (" + drucktext(22) + standard);
        if (kombination == 3) {
            // The comparison is exact, so the caller must pass the very value it selected from the
            // two; an acceleration equal to neither prints no line.
            if (a == anfahren) zeile(buchstabe + "3 (" + drucktext(22) + standard);
            // When start and brake values are equal, only the drive line appears. For a brake in X
            // with s = 1 the line ends in " - X)", in Y in " + Y)".
            if (bremsen == a && bremsen != anfahren)
                zeile(buchstabe + "3 (" + drucktext(23) +
                      (f.bremsegegenläufig ? richtungAB(f.achse, -s) : standard));
        }
        return;
    }
    const std::string richtung = richtungC(f.achse, s);
    switch (kombination) {
        case 1:
            titelC1();
            break;
        case 3:
            zeile("C3 " + drucktext(68));
            break;
        case 4:
            zeile("C3 " + drucktext(69) + richtung);
            break;
        case 5:
            zeile(f.c4 + richtung);
            break;
        case 7:
            zeile("C6 " + drucktext(149) + richtung);
            break;
        case 8:
            zeile("C7 " + drucktext(148));
            break;
        default:
            break;
    }
}

}  // namespace

void kombinationstitel(int16_t gruppe, int16_t kombination, float s, float a1, float a2,
                       int16_t richtung, float acc, float accka, float verz, float verzka,
                       float accwind, float verzwind) {
    Titelform f;
    f.c4 = "C4 (" + drucktext(79);
    if (richtung == 1) {
        f.achse = 'Y';
        f.bremsegegenläufig = false;
    }
    // Group B is tested first: it compares a1 with the wind values in either direction, while the
    // axis letter still follows richtung. Group C ignores the accelerations.
    if (gruppe == 2)
        titel(gruppe, kombination, s, a1, accwind, verzwind, f);
    else if (richtung == 1)
        titel(gruppe, kombination, s, a2, accka, verzka, f);
    else
        titel(gruppe, kombination, s, a1, acc, verz, f);
}

void katzradkombititel(int16_t gruppe, int16_t kombination, float s, float a, float a1, float a2,
                       float a3, float a4) {
    Titelform f;
    // Text 70 opens with its bracket, as in the crane-wheel proof's buffer title.
    f.c4 = "C4 " + drucktext(70);
    if (gruppe == 2)
        titel(gruppe, kombination, s, a, a3, a4, f);
    else
        titel(gruppe, kombination, s, a, a1, a2, f);
}

}  // namespace torvel::project
