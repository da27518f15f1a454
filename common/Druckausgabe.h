#pragma once
// The output object of every printout (printer or preview strip) with its pages,
// page breaks, footer and number printing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace torvel::platform {
class DrawingOutput;
}

namespace torvel::common {

class Druckfenster;

// The current output object.
platform::DrawingOutput& ausgabe();
// True while the output goes to a picture (preview or a window's picture box).
bool vorschau();
// The printing window of the current output.
Druckfenster* ausgabeform();
// The window whose child "Progressbar1" shows the progress of an output.
void fortschrittsformsetzen(QWidget* fenster);

// The printer of the next printouts: by name (a name containing "PDF" writes pdfPfad),
// or any drawing output (tests). Without a choice the default printer is used.
void druckerwählen(const std::string& druckername, const std::filesystem::path& pdfPfad = {});
void druckersetzen(std::unique_ptr<platform::DrawingOutput> drucker);
platform::DrawingOutput& drucker();

// The printer choice of a print run: the system's printers and the PDF writer, the one
// chosen last preselected. A printer whose name contains "PDF" writes the file chosen in
// the save chooser, offered as dateiname.pdf. False when the user cancelled, or when the
// printer is not there (a message says so).
bool druckerauswahl(const std::string& dateiname);

// A private temporary folder of this program run, removed at its end.
const std::filesystem::path& temporärordner();

void ausgabestart(int32_t höhe, bool vorschau, Druckfenster& fenster);
void bildzielsetzen(Druckfenster& fenster);
void bildhöhesetzen(int32_t n);
int strichstärke(int16_t n);
// The font of a page title: Times New Roman 20, neither bold nor italic.
void titelschrift(platform::DrawingOutput& a);
// The body's width from its x = 0 (ScaleLeft −20) to the footer frame's right end [mm].
inline constexpr double rahmenbreite = 175;
// The footer frame's right end in the current coordinates.
double rahmenende();
// Where a text meant to start at x goes so that it ends inside the footer frame.
double vorrahmen(double x, const std::string& text);
// The text from x = 0 in lines that end inside the footer frame, broken at blanks.
void druckeumbrochen(const std::string& text);
// ScaleLeft of a sketch as wide as the page: its x = 0 lies 6.5 mm right of the page's left edge,
// so that it ends inside the footer frame.
inline constexpr double skizzenrand = -6.5;
// Draws a sketch (zeichne draws it at the current origin) inside the footer frame's width: one
// that would begin left of the body's margin moved right to begin there, and one that would
// then reach past the frame shrunk about its left end and top (fonts keep their size). Returns
// the factor it was shrunk by (1: not shrunk). Origin and scale are as before afterwards, the
// current position where the sketch left it in the coordinates it was drawn in.
double skizzeamrand(const std::function<void()>& zeichne);
// The gap (mm) a text keeps to the one it follows on its line.
inline constexpr double textabstand = 1.0;
// Where a text meant to start at x goes behind a text that ends at ende: at x, or textabstand
// after ende where that text reaches further.
double hinter(double x, double ende);
void druckexy(float x, float y, const std::string& text);
void kürzetext(std::string& text, int32_t breite);
void druckesymbol(const std::string& symbol, const std::string& index, float& x, float y);
// The through-thickness line of a girder sheet: the label at 0, the quality at 50 and γsm at
// 100, each behind the text before it where that reaches further. Returns x behind γsm.
float druckezgüte(float y, const std::string& bezeichnung, const std::string& qualität);
// The label, and its value by the mask of code ending at x, or standing textabstand after the
// label where the label reaches further, so that a longer translation never runs into it.
void druckewert(float x, int16_t code, float wert, const std::string& bezeichnung,
                const std::string& einheit);
// druckewert that returns the right end of the line's last text.
double druckewerthinterlabel(float x, int16_t code, float wert, const std::string& bezeichnung,
                             const std::string& einheit);
// Where druckewerthinterlabel's line would end when its label starts at start.
double endehinterlabel(double start, float x, int16_t code, float wert,
                       const std::string& bezeichnung, const std::string& einheit);
// The label, a text at xtext and the number ending at xzahl; the number as druckewert's, never
// over what precedes it. druckewertbeix likewise without the label.
void druckewertmittext(float xzahl, float xtext, int16_t code, float wert,
                       const std::string& bezeichnung, const std::string& text,
                       const std::string& einheit);
void druckewertbeix(float xtext, float xzahl, int16_t code, float wert, const std::string& text,
                    const std::string& einheit);
void seitenumbruch(int16_t grenze, float& y);
// Before a heading: a new page where the heading and its first line, in the current font, would
// not both stand above grenze, so that the heading never stays alone at the page's foot.
void kopfumbruch(int16_t grenze);
// The lowest y a line of the body reaches: 2 mm above the footer frame.
inline constexpr double körperende = 268;
// Before the last block of a chapter, of zeilen lines in the current font: a new page only where
// it would not stand above the footer frame, so that its tail never stands alone on a page.
void schlussumbruch(int zeilen);
void druckefußzeile();
void ausgabeende(bool vorschau);
std::string programmversion();

}  // namespace torvel::common
