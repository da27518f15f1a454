/*
 * Puts the finished checks of one connection row on the current output object; the checks
 * themselves are made elsewhere, and here they only decide relation signs, messages and which
 * points appear. The two block functions pick the layout from the flags kept with the row, and
 * each layout hands the pen's height back in y, so that blocks can follow one another. A failing
 * block ends in a red line and also enters an error in the run's list. The height function counts
 * the same lines without printing them, so a line added to a layout has to be added there too.
 */
#include "project/report/Anschlusslinien.h"

#include <cmath>
#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

using common::ausgabe;
using common::drucktext;

constexpr int kUngültig = 399;  // print text: value cannot be proved
constexpr int kPunkte = anschlusspunkte;

// Only text 49 shows in the block; the given text goes to the error list behind ziel.fehlertext0.
// The colour is put back to black because the following lines print in whatever colour is set.
void fehlerblock(Berichtsziel& ziel, int text) {
    auto& a = ausgabe();
    a.setForeColor(platform::vbRed);
    a.Print(drucktext(49));
    ziel.lauf.fehlereintragen(ziel.fehlertext0 + " " + drucktext(text));
    a.setForeColor(platform::vbBlack);
}

// "value relation limit"; a check that cannot be proved prints the relation of a failure with
// print text 399. The suffix names the limit and is left out with the message.
std::string vergleich(const Grenzprüfung& p, const char* kleiner, const char* größer,
                      const std::string& suffix) {
    constexpr const char* m = "####0.##0";
    // The value may be NaN or infinite here. It is then left out, and the line holds just the
    // relation and the message.
    if (!p.gültig)
        return (std::isfinite(p.wert) ? nachweismaske(p.wert, m) : std::string()) + größer +
               drucktext(kUngültig);
    // The relation follows versagt(), not the printed digits, so two numbers that look equal after
    // rounding can still carry the sign of a failure.
    return nachweismaske(p.wert, m) + (p.versagt() ? größer : kleiner) +
           nachweismaske(p.grenze, m) + suffix;
}

void zeile(const std::string& text) { ausgabe().Print(text); }

}  // namespace

// Prints the tension line of the governing bolt, then one line per slip entry. Printing starts at
// the pen; the incoming y is not read.
void gleitnachweisausgabe(float& y, const Schraubenlinienwerte& w, const Schraubenprüfung& e,
                          Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setFontSize(12);
    zeile(drucktext(182));
    const int k = e.maßgebend;
    // With a single column outside direction 2 there is no left or right bolt, so the labels name
    // just the first or the nth row.
    const bool spalte1 = w.richtung != 2 && w.einespalte == 1;
    const std::string t199 = drucktext(199);
    // Corner names for i from 1 to 4; element 0 is an empty filler because the corners count from
    // 1. Direction 2 swaps the axes: corner 3 reads "n (+Y)" with "(+X)" normally, and "n (+X)"
    // with "(+Y)" in direction 2.
    auto ecke = [&](int i) {
        static constexpr std::array<const char*, 5> y1{"", "  1 (-Y), ", "  1 (-Y), ", " n (+Y), ",
                                                       " n (+Y), "};
        static constexpr std::array<const char*, 5> x1{"", " (+X)", " (-X)", " (+X)", " (-X)"};
        static constexpr std::array<const char*, 5> y2{"", "  1 (-X), ", "  1 (-X), ", " n (+X), ",
                                                       " n (+X), "};
        static constexpr std::array<const char*, 5> x2{"", " (+Y)", " (-Y)", " (+Y)", " (-Y)"};
        const auto j = static_cast<std::size_t>(i);
        return w.richtung == 2 ? y2[j] + t199 + x2[j] : y1[j] + t199 + x1[j];
    };
    const std::string t228 = drucktext(228);
    const std::string label = spalte1 ? (k == 1 ? "  1 (-Y):            Fextern  =  "
                                                : "  n (+Y):           Fextern  =  ")
                                      : ecke(k) + " :         Fextern  =  ";
    zeile("  " + t228 + label + vergleich(e.zug, "  <=  ", "  >  ", "  (" + w.rdtext + ")"));
    y = static_cast<float>(a.CurrentY());
    // The break is asked for once, between tension and slip lines; the slip lines below have no
    // check of their own.
    if (a.CurrentY() > 230) common::seitenumbruch(10, y);

    for (const Schraubenprüfung::Gleitlinie& g : e.gleit) {
        const int i = g.ort;
        const std::string label = spalte1 ? (i == 1 ? "  1 (-Y):   Fsd = " : "  n (+Y):   Fsd = ")
                                          : ecke(i) + " :  Fsd = ";
        zeile("  " + drucktext(196) + "  " + t228 + label +
              vergleich(g.kraft, "  <=   ", "   >   ", "  (FsRd)"));
    }
    // One message covers the block, however many of its lines fail.
    if (e.versagt()) fehlerblock(ziel, 365);
    y = static_cast<float>(a.CurrentY());
}

// Same pattern as the corner layout, but the bolts are named by side. Here 1 means +Y, while in
// the single-column labels above 1 means -Y, so the numbers cannot be carried from one layout to
// the other.
void anschlusskraftausgabe(float& y, const Schraubenlinienwerte& w, const Schraubenprüfung& e,
                           Berichtsziel& ziel) {
    auto& a = ausgabe();
    a.setFontSize(12);
    zeile(drucktext(182));
    const std::string t199 = drucktext(199);
    zeile("  " + t199 + (e.maßgebend == 1 ? "  +Y:      Fextern  =  " : "  -Y:      Fextern  =  ") +
          vergleich(e.zug, "  <=  ", "  >  ", "  (" + w.rdtext + ")"));
    for (const Schraubenprüfung::Gleitlinie& g : e.gleit)
        zeile("  " + drucktext(196) + "  " + t199 +
              (g.ort == 1 ? "  +Y:  Fsd = " : "   -Y:  Fsd = ") +
              vergleich(g.kraft, "  <=   ", "   >   ", "  (FsRd)"));
    if (e.versagt()) fehlerblock(ziel, 365);
    y = static_cast<float>(a.CurrentY());
}

namespace {

// The heading prints in the font size found on entry, which linienhöhe counts as 12 points; the
// switch to 10 points afterwards is for the point lines.
void kopf(float y) {
    auto& a = ausgabe();
    a.setCurrentY(y + 2.0);
    a.setCurrentX(0);
    a.Print(drucktext(57));
    a.setFontSize(10);
}

// Y is read after the possible page break, since the texts of a row are placed by absolute height
// and would otherwise keep the height from the page before.
float punktzeile(int i) {
    float y = 0;
    common::seitenumbruch(258, y);
    y = static_cast<float>(ausgabe().CurrentY());
    druckebei(0, y, "Pt " + std::to_string(i));
    return y;
}

}  // namespace

// The shear limit is the same for all points, while the normal stress limit belongs to the point.
// The relation signs come from the flags of the check and are not worked out again from the
// numbers.
void spannungsausgabe7(float& y, const Anschlusspunktwerte& w, const Anschlusspunktprüfung& e,
                       Berichtsziel& ziel) {
    const float tauRd = e.tauRd;
    kopf(y);
    for (int i = 1; i <= kPunkte; ++i) {
        if (!e.gezeigt(i, ziel.nurMax)) continue;
        const float yz = punktzeile(i);
        const Punktprüfung& x = e.punkte[static_cast<std::size_t>(i)];
        if (!x.gültig) {
            druckebei(9, yz, drucktext(kUngültig));
            continue;
        }
        const float t = std::abs(x.tau), s = std::abs(x.sigma), g = x.grenze;
        druckebei(9, yz, "Abs(Tau) =");
        rechtsbündigbei(40, yz, nachweismaske(t, "##,##0.0"));
        druckebei(40.5, yz, x.schubüber ? " > " : " <= ");
        rechtsbündigbei(58, yz, nachweismaske(tauRd, "##,##0.0"));
        // From |σ| on, a wide value pushes the texts after it to the right.
        const std::string sigma = "Abs(Sigma) =       " + nachweismaske(s, "##,##0.0");
        druckebei(65, yz, sigma);
        // ende carries the right edge of the last text along the row. A sigma text 30 wide ends at
        // 95 and leaves the sign in its column at 98; one 36 wide ends at 101 and pushes it on.
        double ende = 65 + ausgabe().TextWidth(sigma);
        ende = druckehinter(98, ende, yz, x.normalüber ? " >  " : " <= ");
        ende = rechtsbündighinter(115, ende, yz, nachweismaske(g, "##,##0.0"));
        ende = druckehinter(123, ende, yz,
                            drucktext(62) + "  " + nachweismaske(x.wert, w.interaktionsmaske));
        druckehinter(162, ende, yz, x.wertüber ? " > 1.0" : " <= 1.0");
    }
    if (e.versagt()) fehlerblock(ziel, 364);
    y = static_cast<float>(ausgabe().CurrentY());
}

void spannungsausgabe8(float& y, const Anschlusspunktwerte& w, const Anschlusspunktprüfung& e,
                       Berichtsziel& ziel) {
    kopf(y);
    auto& a = ausgabe();
    for (int i = 1; i <= kPunkte; ++i) {
        if (!e.gezeigt(i, ziel.nurMax)) continue;
        const float yz = punktzeile(i);
        const Punktprüfung& x = e.punkte[static_cast<std::size_t>(i)];
        if (!x.gültig) {
            druckebei(9, yz, drucktext(kUngültig));
            continue;
        }
        const float s = std::abs(x.sigma), g = x.grenze;
        // The perpendicular sign is made of two prints: the label holds the bar, and an underscore
        // is set where " |" begins, directly behind "Abs(Sigma" and "Abs(Tau". The label equates
        // both stresses, so one number serves for them.
        const std::string teil1 = "Abs(Sigma", teil2 = teil1 + " |" + " ) = Abs(Tau";
        const std::string label = teil2 + " |" + " ) = ";
        druckebei(9, yz, label);
        druckebei(9 + a.TextWidth(teil1), yz, "_");
        druckebei(9 + a.TextWidth(teil2), yz, "_");
        // A wide value pushes the texts after it to the right; it may cover the label's
        // trailing blank.
        double ende = 9 + a.TextWidth(teil2 + " |" + " ) =");
        ende = rechtsbündighinter(58, ende, yz, nachweismaske(s, "##,##0.0"));
        ende = druckehinter(60, ende, yz,
                            (x.normalüber ? " >   " : " <= ") + nachweismaske(g, "##,##0.0"));
        ende = druckehinter(84, ende, yz, "Tau =");
        // Unlike the stress ratio layout, this one prints tau with its sign.
        ende = rechtsbündighinter(102, ende, yz, nachweismaske(x.tau, "##,##0.0"));
        ende =
            druckehinter(110, ende, yz, drucktext(62) + "  " + nachweismaske(x.wert, "###0.0##"));
        druckehinter(155, ende, yz,
                     (x.wertüber ? " >   " : " <= ") + nachweismaske(w.fdanschluss, "##,##0.0"));
    }
    // These 2 mm are the extra 2 that linienhöhe adds for the 2025 edition.
    a.setCurrentY(a.CurrentY() + 2.0);
    if (e.versagt()) fehlerblock(ziel, 364);
    y = static_cast<float>(a.CurrentY());
}

// The flag must match the way the row was proved, because maßgebend and ort mean corners in one
// layout and sides in the other.
void schraubenblock(float& y, const Anschlusszeilenbefund& b, Berichtsziel& ziel) {
    if (b.ecken)
        gleitnachweisausgabe(y, b.schraubenwerte, b.schrauben, ziel);
    else
        anschlusskraftausgabe(y, b.schraubenwerte, b.schrauben, ziel);
}

// The same value x.wert is shown against 1.0 in one layout and against fdanschluss in the other,
// so the edition has to be that of the proof.
void punktblock(float& y, const Anschlusszeilenbefund& b, Berichtsziel& ziel) {
    if (b.v2025)
        spannungsausgabe8(y, b.nahtwerte, b.punkte, ziel);
    else
        spannungsausgabe7(y, b.nahtwerte, b.punkte, ziel);
}

double linienhöhe(const Anschlusszeilenbefund& b, bool nurMax) {
    auto& a = ausgabe();
    const double größe = a.FontSize();
    // The font size is changed just to measure the line heights and is restored before returning.
    a.setFontSize(12);
    const double zeile12 = a.TextHeight();
    a.setFontSize(10);
    const double zeile10 = a.TextHeight();
    a.setFontSize(größe);
    double h = 0;
    if (b.geschraubt) {
        // Heading and tension line make the 2. With four slip lines and a failure that gives 2 + 4
        // + 1 = 7 lines of 12 points.
        const auto zeilen = 2 + b.schrauben.gleit.size() + (b.schrauben.versagt() ? 1 : 0);
        h += static_cast<double>(zeilen) * zeile12;
    }
    if (b.nahtgeprüft) {
        int punkte = 0;
        for (int i = 1; i <= kPunkte; ++i) punkte += b.punkte.gezeigt(i, nurMax) ? 1 : 0;
        // The leading 2 is the gap that kopf leaves above its heading; points and message count at
        // 10 points.
        h += 2 + zeile12 + (punkte + (b.punkte.versagt() ? 1 : 0)) * zeile10 + (b.v2025 ? 2 : 0);
    }
    return h;
}

}  // namespace torvel::project
