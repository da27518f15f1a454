/*
 * Prints the drive section of the report from the drive data file: crane drive, trolley drive,
 * emergency braking and buffers. The values arrive as text and are printed without conversion. All
 * blocks write to one shared output and go on from the pen, font and left margin that the block
 * before has left, so their order matters. The entry function prints the heading before it looks
 * for any file, and its result is false only when the combo file is missing.
 */
#include "project/report/Antriebsausgabe.h"

#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Combodatei.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "project/files/Antriebsdatei.h"
#include "project/pages/Hauptfenster.h"

namespace torvel::project {

namespace {

using common::drucktext;
namespace fs = std::filesystem;

constexpr int16_t antriebsartgruppe = 4;
const char* const grundschrift = "Times New Roman";

// Heading margin, an empty line, the text, body margin.
void überschrift(platform::DrawingOutput& a, int text) {
    // ScaleLeft is the coordinate of the left edge, so -18 instead of -20 puts a heading 2 units
    // further left than the body text.
    a.setScaleLeft(-18);
    a.Print();
    a.Print(drucktext(text));
    a.setScaleLeft(-20);
}

// Sets the font completely, since the output may come with any state, and leaves 14 points for the
// blocks that follow.
void kopf(platform::DrawingOutput& a) {
    a.setFontName(grundschrift);
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-18);
    a.setCurrentY(0);
    a.Print();
    a.Print(drucktext(125));
    a.setFontSize(14);
    a.Print();
    a.Print(drucktext(126));
    a.setScaleLeft(-20);
    a.Print();
}

// The line at X 10 unless its value is empty.
void kraftzeile(platform::DrawingOutput& a, int text, const std::string& wert) {
    if (wert.empty()) return;
    a.setCurrentX(10);
    a.Print(drucktext(text) + "  " + wert + " [kN]");
}

// Speed, acceleration pair, drive and braking forces from value i on.
void fahrwerte(platform::DrawingOutput& a, const Antriebsdaten& d, size_t i) {
    // Reads five values in a row: speed at i, the two accelerations, then drive and braking force.
    // Crane and trolley share this code, so both groups have to keep that order.
    const auto& w = d.wert;
    a.Print(drucktext(135) + "  " + w[i] + " [m/min]");
    a.setCurrentX(10);
    // One of the two accelerations is enough to print the pair; the other then stays blank.
    if (!w[i + 1].empty() || !w[i + 2].empty())
        a.Print(drucktext(136) + "  " + w[i + 1] + " [m/s**2];  " + drucktext(137) + "  " +
                w[i + 2] + " [m/s**2]");
    kraftzeile(a, 138, w[i + 3]);
    kraftzeile(a, 139, w[i + 4]);
}

void kranfahrantrieb(platform::DrawingOutput& a, const Antriebsdaten& d, const std::string& art,
                     bool achtRäder) {
    // With eight wheels only arrangements 0 and 3 have a text. Otherwise the number is added to
    // 127, so 1 gives text 128. A result of 0 drops the whole line, d.satz[0] included.
    int anordnungstext = 0;
    if (achtRäder)
        anordnungstext = d.anordnung == 0 ? 127 : d.anordnung == 3 ? 290 : 0;
    else if (d.anordnung >= 0)
        anordnungstext = 127 + d.anordnung;
    if (anordnungstext) a.Print(drucktext(anordnungstext) + "   " + d.satz[0]);
    if (d.koppelung == 1) a.Print("  " + drucktext(130));
    a.Print("  " + drucktext(134) + "  " + d.wert[Antriebswert::antriebsmasse] + " [kg] ;  " +
            drucktext(277) + "  " + d.wert[Antriebswert::antriebslage] + " [mm]");
    // A getriebespiel of 0 picks text 131, and 1 picks text 132.
    a.Print(drucktext(133) + "  " + art + ";  " + drucktext(131 + d.getriebespiel));
    // phi5: the Greek letter with its index half a millimetre high, the value at X 18.
    const double y = a.CurrentY();
    a.setFontName("Symbol");
    a.setCurrentX(10);
    a.setCurrentY(y - 0.5);
    a.Print("f5");
    // Print has moved the pen to the next line, so the saved height is set again to bring the
    // value beside the letter.
    a.setCurrentY(y);
    a.setCurrentX(18);
    a.setFontName(grundschrift);
    a.Print("=  " + d.wert[Antriebswert::fi5kr]);
    a.Print();
    fahrwerte(a, d, Antriebswert::vmax);
}

void katzfahrantrieb(platform::DrawingOutput& a, const Antriebsdaten& d, int16_t fahrmotortext) {
    überschrift(a, 140);
    a.Print();
    if (!d.satz[1].empty()) a.Print(drucktext(fahrmotortext) + "  " + d.satz[1]);
    fahrwerte(a, d, Antriebswert::vmaxka);
}

void notbremsung(platform::DrawingOutput& a, const Antriebsdaten& d) {
    überschrift(a, 141);
    a.Print();
    // The heading texts of the two drives, 126 and 140, serve here as line labels.
    a.Print(drucktext(126) + "  " + drucktext(139) + "  " + d.wert[Antriebswert::fnotaus] +
            " [kN]");
    a.Print(drucktext(140) + "  " + drucktext(139) + "  " + d.wert[Antriebswert::fnotauska] +
            " [kN]");
}

// One buffer: name, characteristic letter, Fmax, Umax and mass, then xi and phi7 in Symbol.
void puffer(platform::DrawingOutput& a, int titel, const std::string& name, int kennlinie,
            const std::array<std::string, antriebswerte>& w, size_t i) {
    a.Print(drucktext(titel) + "  " + name);
    a.setCurrentX(10);
    // Characteristics count from 0: 0 prints "A", 2 prints "C".
    a.Print(drucktext(143) + "  " + std::string(1, static_cast<char>('A' + kennlinie)));
    a.setCurrentX(10);
    a.Print("Fmax =  " + w[i] + " [kN] ;    " + "Umax =  " + w[i + 1] + " [mm] ;   " +
            drucktext(144) + w[i + 3] + " [kg]");
    a.setCurrentX(10);
    // The Symbol font stays set on return. The caller has to change back before ordinary text, or
    // make use of it.
    a.setFontName("Symbol");
    a.Print("x =   " + w[i + 2] + "      " + "f7 =   " + w[i + 4]);
}

void pufferdaten(platform::DrawingOutput& a, const Antriebsdaten& d, Hauptfenster* fenster) {
    überschrift(a, 142);
    const double y0 = a.CurrentY();
    // The three sketches stand at X 20, 50 and 80, all from the same height; without a window they
    // are left out.
    if (fenster)
        for (int16_t k = 1; k <= 3; ++k)
            fenster->zeichnepuffer0(k, 20.0f + 30.0f * static_cast<float>(k - 1),
                                    static_cast<float>(y0));
    // The last sketch leaves the pen 5 mm below its top: the text goes on 17 mm below it.
    a.setCurrentY(a.CurrentY() + 12);
    a.setCurrentX(0);
    a.setFontSize(14);
    const std::string stoß = drucktext(145) + "  " + d.wert[Antriebswert::vpuffer] + " % Vmax";
    // Any lastführung other than 0 or 1 prints no impact speed at all.
    if (d.lastführung == 0) a.Print(stoß);
    if (d.lastführung == 1) a.Print(stoß + "  " + drucktext(146));
    a.Print();
    puffer(a, 126, d.satz[2], d.kranpuffer, d.wert, Antriebswert::fpumax);
    a.setFontName(grundschrift);
    a.Print();
    // The trolley's characteristics are numbered from 3, so 3 becomes "A" again. Symbol is
    // deliberately not reset afterwards: the "f" below needs it to appear as phi.
    puffer(a, 140, d.satz[3], d.katzpuffer - 3, d.wert, Antriebswert::fpumaxka);
    a.Print();
    // phi L with its index 2 mm lower, under the heading printed above it afterwards.
    a.setCurrentX(10);
    const double y = a.CurrentY();
    a.setCurrentY(y + 8);
    a.Print("f");
    // The width has to be measured while Symbol is still set; after the font change the index
    // would no longer sit directly behind the letter.
    a.setCurrentX(10 + a.TextWidth("f"));
    a.setFontName(grundschrift);
    a.setCurrentY(y + 10);
    a.Print("L = " + d.wert[Antriebswert::fiL]);
    a.setScaleLeft(-18);
    a.setCurrentY(y);
    a.Print();
    // The empty line has moved the pen, so y is set once more for the heading.
    a.setCurrentY(y);
    a.Print(drucktext(147));
    a.setScaleLeft(-20);
    a.setCurrentY(y + 20);
    a.Print();
}

}  // namespace

std::string antriebsarttext(const fs::path& combodatei, int16_t code) {
    const auto einträge = core::combodateilesen(combodatei);
    // An unreadable file gives the same empty text as an unknown code; the caller still prints its
    // line, with the drive kind blank.
    if (!einträge) return {};
    // No record of the code: no drive kind rather than the last record's text.
    return core::combotext(*einträge, antriebsartgruppe, code).value_or(std::string());
}

bool antriebsdatenabschnitt(const Antriebsausgabe& aufruf) {
    platform::DrawingOutput& a = common::ausgabe();
    kopf(a);
    Antriebsdaten d;
    const fs::path datei = aufruf.pathakt / "Antriebsdaten";
    std::error_code fehler;
    // The bytes are fetched only for a regular file, and the error code keeps the lookup from
    // throwing. A missing or unreadable file leaves the heading alone on the page and still counts
    // as success.
    if (!fs::is_regular_file(datei, fehler) ||
        !antriebsdatenlesen(aufruf.bytequelle(datei), d).ok())
        return true;
    const fs::path combo = aufruf.pathtext / ("Combo." + aufruf.printersprache);
    std::error_code ec;
    if (!fs::is_regular_file(combo, ec)) {
        platform::dialogs().msgBox("File " + combo.string() + " fehlt/missing!",
                                   platform::vbCritical);
        // The heading is already printed at this point; false tells the caller that the section
        // stopped there.
        return false;
    }
    kranfahrantrieb(a, d, antriebsarttext(combo, d.antriebsart), aufruf.achtRäder);
    katzfahrantrieb(a, d, aufruf.fahrmotortext);
    notbremsung(a, d);
    pufferdaten(a, d, aufruf.fenster);
    return true;
}

}  // namespace torvel::project
