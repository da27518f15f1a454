/*
 * Draws one printout at a time onto a current output, which is a printer, the preview's picture or
 * a window's picture box, and cuts it into pages. ausgabestart chooses the target, the print
 * helpers write at its current position, seitenumbruch ends a page with its footer, and
 * ausgabeende closes the job or shows the preview. They share one program-wide state, so
 * ausgabestart has to come before page breaks and footers. A preview collects pages below one
 * another in Picture1 and saves a strip, as a rule after three pages, as a numbered bitmap.
 * Sketches are first drawn into a recorder that measures them.
 */
#include "common/Druckausgabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/Fenster.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/Umbruch.h"
#include "common/Testansicht.h"
#include "core/NumberFormat.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/Leftovers.h"
#include "platform/PictureBox.h"
#include "platform/PrinterOutput.h"
#include "platform/RecorderOutput.h"

namespace fs = std::filesystem;
using torvel::platform::DrawingOutput;

namespace torvel::common {

namespace {

// Page geometry of the footer and the preview strips, in mm.
constexpr double fußzeileoben = 270;
constexpr double fußzeilebreite = rahmenbreite;
// The page's x of the body's x = 0 (ScaleLeft −20), where the footer frame begins.
constexpr double körperrand = 20;
constexpr double fußzeilehöhe = 7;
constexpr double fußtextoben = 271;
constexpr double vollerStreifen = form5::vollerStreifen;
constexpr double neuerStreifen = 295;
constexpr int maxFortschritt = 6000;

// ausgabe only points at the current target and owns nothing; the printer it may point at belongs
// to drucker. fortschrittsform is a QPointer, so it turns null by itself when the progress window
// is destroyed.
struct Ausgabezustand {
    DrawingOutput* ausgabe = nullptr;
    bool vorschau = false;
    Druckfenster* ausgabeform = nullptr;
    QPointer<QWidget> fortschrittsform;
    std::unique_ptr<DrawingOutput> drucker;
    bool druckfehlergemeldet = false;
    int blockhalte = 0;  // open Blockhalt scopes
    std::string gewählterdrucker;
    fs::path pdfordner;
};

Ausgabezustand& zustand() {
    static Ausgabezustand z;
    return z;
}

// Throws when no ausgabestart has named a window, so page counting and margins can't run on a null
// pointer.
Druckfenster& form() {
    Druckfenster* f = zustand().ausgabeform;
    if (!f) throw std::logic_error("output without printing window");
    return *f;
}

fs::path streifendatei(int k) { return form().TMPPATH / (std::to_string(k) + ".bmp"); }

// Number masks by code; code 0 of the text variants shows no leading zero.
const char* maske(int16_t code, bool mitText) {
    // An unknown code gives null, which the callers take as "print no number".
    switch (code) {
        case 0:
            return mitText ? "###,###,###.0" : "###,###,##0.0";
        case 1:
            return "###,###0.##0";
        case 2:
            return "##0.##0";
        case 3:
            return "###,###0.0";
        case 4:
            return "##0.#0";
        default:
            return nullptr;
    }
}

// The number right-aligned at x on the line that began at y0, followed by its unit; it never
// starts closer than textabstand after ab. Returns the right end of number and unit.
double druckezahl(float x, float y0, const char* maske, float wert, const std::string& einheit,
                  double ab = -std::numeric_limits<double>::infinity()) {
    DrawingOutput& a = ausgabe();
    const std::string t = core::formatMaskSingle(wert, maske, systemZahlenformat());
    // x is where the digits end, without the unit: a number 12 wide for x = 100 starts at 88, but
    // at 91 when the text before it ends at 90.
    const double links = hinter(x - a.TextWidth(t), ab);
    a.setCurrentX(links);
    a.setCurrentY(y0);
    a.Print(t + einheit);
    return links + a.TextWidth(t + einheit);
}

void fortschrittzeigen() {
    QWidget* fenster = zustand().fortschrittsform;
    QWidget* balken = fenster ? fenster->findChild<QWidget*>("Progressbar1") : nullptr;
    if (!balken) return;
    // seitenzähler already includes the page just closed, because seitenumbruch calls this after
    // the footer. With a factor of 500 the 13th page would give 6500 and is held at 6000.
    const float breite =
        std::min<float>(form().progressbarfaktor * form().seitenzähler, maxFortschritt);
    platform::Control(balken).setWidth(static_cast<int>(breite));
    balken->repaint();
}

// Removes one whole UTF-8 character: continuation bytes (10xxxxxx) are stepped over, then their
// lead byte goes too. "aü" is 61 C3 BC; ende falls from 3 to 2 and the text is cut to 1 byte, "a".
// Empty text stays empty.
void dropletztesZeichen(std::string& text) {
    size_t ende = text.size();
    while (ende > 0 && (static_cast<unsigned char>(text[ende - 1]) & 0xC0) == 0x80) --ende;
    text.resize(ende > 0 ? ende - 1 : 0);
}

// Page k of a strip of three is complete: keep the strip as picture k, start the next.
void streifenabschließen(int k, double scaleLeft) {
    DrawingOutput& a = ausgabe();
    // CurrentY minus ScaleTop is the distance from the picture's top edge, since ScaleTop is
    // negative once a strip holds a second page. The picture has to be cropped to its content
    // before it is saved, and saved before Cls wipes it.
    a.setPageHeight(a.CurrentY() - a.ScaleTop() + 10);
    vorschaufenster().Picture1->output().savePicture(streifendatei(k).string());
    a.Cls();
    a.setPageHeight(neuerStreifen);
    a.setScaleTop(0);
    a.setCurrentY(10);
    a.setScaleLeft(scaleLeft);
    a.Print();
}

// The next page of a strip starts below a separator line.
void seitentrennen() {
    DrawingOutput& a = ausgabe();
    const double y1 = a.CurrentY();
    a.setFontSize(10);
    a.setDrawWidth(strichstärke(2));
    a.Line(-20, y1 + 10, 190, y1 + 10);
    a.setCurrentY(y1 + 10);
    // Moves the origin so that the new page counts y from 0 again. If the first page ended at y1 =
    // 275, ScaleTop goes from 0 to -285, and bildhöhesetzen(300) then makes the picture 0 + 300 +
    // 285 = 585 high. CurrentY must be 0 before that call, as the height is counted from it.
    a.setScaleTop(a.ScaleTop() - a.CurrentY());
    a.setCurrentY(0);
    bildhöhesetzen(300);
    a.setCurrentY(a.CurrentY() + form().randoben);
}

// Shows the strips of a preview of n pages (n > 1) from their pictures; a strip keeps
// its nominal height whatever the height of its picture.
bool streifenzeigen(form5& f, int n) {
    for (int i = 1; i <= 3; ++i) f.bild(i).output().Cls();
    // Three pages share a strip and three strips can be shown: 4 pages need (4 - 1) / 3 + 1 = 2
    // strips, 7 or more need 3.
    const int anzahl = std::min((n - 1) / 3 + 1, 3);
    for (int i = 1; i <= 3; ++i) {
        const bool gezeigt = i <= anzahl;
        if (gezeigt && !f.bild(i).output().loadPicture(streifendatei(i).string())) return false;
        // Only the last strip of up to 9 pages can be partly filled and takes letztheight. With
        // more pages the third strip shown is a full one.
        const double höhe = i == anzahl && n <= 9 ? f.letztheight : vollerStreifen;
        f.streifenlegen(i, (i - 1) * vollerStreifen, höhe, gezeigt);
    }
    return true;
}

// Texts of the printer choice from the preview's message file; the German ones while
// no language is set.
enum Druckertext : int16_t {
    // The values index the German table below and the entries of the message file alike, so a new
    // text must be added at the same position in both. Counting starts at 1, hence the empty entry
    // 0.
    auswahltitel = 1,
    auswahlfrage,
    pdftitel,
    pdffilter,
    druckerstartetnicht,
    pdfnichtschreibbar,
    keindrucker
};

std::string druckertext(Druckertext nummer) {
    static const char* const deutsch[] = {
        "",
        "Drucken",
        "Drucker:",
        "Als PDF-Datei speichern",
        "PDF-Dateien (*.pdf)",
        "Der Drucker kann nicht gestartet werden:",
        "Die PDF-Datei kann nicht geschrieben werden:",
        "Es ist kein Drucker eingerichtet. Die Drucktaste der Testansicht bietet den Drucker "
        "„PDF“ an.",
    };
    const fs::path datei = sprachdatei("form5Messages");
    std::error_code fehler;
    // The error_code form of exists keeps a file system error from throwing; such an error falls
    // back to the German text as well.
    if (datei.empty() || !fs::exists(datei, fehler)) return deutsch[nummer];
    return messagetextlesen(datei, nummer);
}

// Says why the printer does not print; once for each printer.
void druckfehlermelden(const platform::PrinterOutput& p) {
    Ausgabezustand& z = zustand();
    if (z.druckfehlergemeldet) return;
    // Set before the message is shown; druckersetzen clears it when another printer is installed.
    z.druckfehlergemeldet = true;
    std::string text;
    if (p.isPdf())
        text = druckertext(pdfnichtschreibbar) + "\n" + p.pdfPath();
    else if (p.name().empty())
        text = druckertext(keindrucker);
    else
        text = druckertext(druckerstartetnicht) + "\n" + p.name();
    platform::dialogs().msgBox(text, platform::vbOKOnly | platform::vbExclamation);
}

// The printer opens its job; when it cannot, a message says so.
void druckerstarten() {
    // Only a PrinterOutput has a job to open; another drawing output set through druckersetzen is
    // used as it is.
    auto* p = dynamic_cast<platform::PrinterOutput*>(zustand().drucker.get());
    if (p && !p->start()) druckfehlermelden(*p);
}

// One file name in the suggested folder: the last folder of a PDF, else the documents.
fs::path pdfvorschlag(std::string name) {
    // A slash in the name would be read as a folder: "A/B" is offered as "A_B.pdf".
    std::replace(name.begin(), name.end(), '/', '_');
    if (name.empty()) name = "Torvel";
    fs::path ordner = zustand().pdfordner;
    std::error_code fehler;
    // The remembered folder may have been deleted or unmounted since the last PDF, so it is tested
    // again at each suggestion. The home folder is the last resort.
    if (ordner.empty() || !fs::is_directory(ordner, fehler)) {
        ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
        if (ordner.empty() || !fs::is_directory(ordner, fehler))
            ordner = QDir::homePath().toStdString();
    }
    return ordner / (name + ".pdf");
}

}  // namespace

Druckfenster::Druckfenster() : TMPPATH(temporärordner()) {}

const fs::path& temporärordner() {
    // Named after program and process; those a killed or crashed run of this program left go first.
    static QTemporaryDir ordner = [] {
        // Runs once, at the first call. The QTemporaryDir is static because its destructor deletes
        // the folder; a local one would leave callers with a path that no longer exists.
        const fs::path basis = QDir::tempPath().toStdString();
        const std::string programm = QCoreApplication::applicationName().toStdString();
        platform::removeAbandonedPrivateFolders(basis, programm);
        return QTemporaryDir(
            QString::fromStdString(platform::privateFolderTemplate(basis, programm)));
    }();
    static const fs::path pfad = ordner.path().toStdString();
    return pfad;
}

// The reference is good only until the target changes, so it should be fetched anew after
// ausgabestart, bildzielsetzen or druckersetzen.
DrawingOutput& ausgabe() {
    DrawingOutput* a = zustand().ausgabe;
    if (!a) throw std::logic_error("no output started");
    return *a;
}

bool vorschau() { return zustand().vorschau; }
Druckfenster* ausgabeform() { return zustand().ausgabeform; }
void fortschrittsformsetzen(QWidget* fenster) { zustand().fortschrittsform = fenster; }

void druckerwählen(const std::string& druckername, const fs::path& pdfPfad) {
    druckersetzen(std::make_unique<platform::PrinterOutput>(druckername, pdfPfad.string()));
}

void druckersetzen(std::unique_ptr<DrawingOutput> neu) {
    Ausgabezustand& z = zustand();
    // The assignment below destroys the old printer. If it is the current output, the pointer is
    // cleared first, so that ausgabe() throws instead of returning a dangling reference.
    if (z.ausgabe == z.drucker.get()) z.ausgabe = nullptr;
    z.drucker = std::move(neu);
    z.druckfehlergemeldet = false;
}

// Creates the default printer at first use, so a run without druckerauswahl still has an output.
DrawingOutput& drucker() {
    Ausgabezustand& z = zustand();
    if (!z.drucker)
        z.drucker = std::make_unique<platform::PrinterOutput>(platform::defaultPrinterName());
    return *z.drucker;
}

bool druckerauswahl(const std::string& dateiname) {
    Ausgabezustand& z = zustand();
    const std::vector<std::string> namen = platform::printerNames();
    const auto angeboten = [&namen](const std::string& name) {
        return std::find(namen.begin(), namen.end(), name) != namen.end();
    };
    // Preselects the last choice if it is still offered, else the default printer, else the PDF
    // writer.
    std::string vorgabe = z.gewählterdrucker;
    if (!angeboten(vorgabe)) vorgabe = platform::defaultPrinterName();
    if (!angeboten(vorgabe)) vorgabe = platform::pdfPrinterName;
    platform::Dialogs& d = platform::dialogs();
    const std::string name =
        d.chooseItem(druckertext(auswahltitel), druckertext(auswahlfrage), namen, vorgabe);
    if (name.empty()) return false;
    z.gewählterdrucker = name;
    fs::path pdf;
    if (platform::isPdfPrinter(name)) {
        pdf = d.saveFileName(druckertext(pdftitel), pdfvorschlag(dateiname).string(),
                             druckertext(pdffilter));
        // Cancelling here leaves the installed printer untouched, but the PDF writer stays
        // remembered as the next preselection.
        if (pdf.empty()) return false;
        z.pdfordner = pdf.parent_path();
    }
    auto neu = std::make_unique<platform::PrinterOutput>(name, pdf.string());
    const bool da = neu->isValid();
    // The printer is installed before its error is reported, because druckersetzen clears the
    // error flag. The other way round, druckerstarten would report the same fault a second time.
    druckersetzen(std::move(neu));
    if (!da) druckfehlermelden(static_cast<platform::PrinterOutput&>(*z.drucker));
    return da;
}

// Resets the origin and colour but not the page counter, which belongs to the window and is raised
// by druckefußzeile.
void ausgabestart(int32_t höhe, bool vorschauziel, Druckfenster& fenster) {
    Ausgabezustand& z = zustand();
    z.vorschau = fenster.testansicht;
    z.ausgabeform = &fenster;
    form5& f = vorschaufenster();
    f.rufform5 = &fenster;
    const double h = std::min<int32_t>(höhe, neuerStreifen);
    if (vorschauziel) {
        f.laden();
        z.ausgabe = &f.Picture1->output();
        for (int i = 1; i <= 3; ++i) f.bild(i).output().Cls();
        f.streifenlegen(1, 0, h, true);
        // bildhöhesetzen adds CurrentY and subtracts ScaleTop, so both must be 0 here for the
        // picture to become exactly h high.
        z.ausgabe->setScaleTop(0);
        z.ausgabe->setCurrentY(0);
        bildhöhesetzen(static_cast<int32_t>(h));
        f.anzahl->setText("1");
        f.anzahl->setVisible(true);
        f.VScroll1->setValue(0);
    } else {
        z.ausgabe = &drucker();
        druckerstarten();
    }
    z.ausgabe->setForeColor(platform::vbBlack);
    z.ausgabe->setScaleLeft(0);
    z.ausgabe->setScaleTop(0);
}

// Leaves ausgabeform as it was. Functions that need the printing window, such as seitenumbruch,
// therefore still depend on an earlier ausgabestart.
void bildzielsetzen(Druckfenster& fenster) {
    if (!fenster.picturename) throw std::logic_error("printing window without picture box");
    Ausgabezustand& z = zustand();
    z.vorschau = fenster.testansicht;
    z.ausgabe = &fenster.picturename->output();
}

// Makes the picture end n below the current position, measured in the current page's coordinates:
// with CurrentY 0, ScaleTop -285 and n = 300 the height becomes 585.
void bildhöhesetzen(int32_t n) {
    DrawingOutput& a = ausgabe();
    a.setPageHeight(a.CurrentY() + n - a.ScaleTop());
}

int strichstärke(int16_t n) {
    // The printer's resolution scales the width on the printer only; the preview and a
    // window's picture box draw at screen resolution.
    if (vorschau() || zustand().ausgabe != zustand().drucker.get()) return n;
    const double twips = drucker().TwipsPerPixel();
    // Catches zero, negative and NaN resolutions before the division below.
    if (!(twips > 0)) return 2 * n;
    // Keeps lines about equally thick on paper at different resolutions. At 600 dpi a pixel is 2.4
    // twips, so the factor is 5 and n = 2 gives 10 pixels; at 1 twip the factor 12 is limited to
    // 10.
    const double faktor = std::min(12.0 / twips, 10.0);
    return static_cast<int>(std::floor(n * faktor));
}

void titelschrift(DrawingOutput& a) {
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
}

// With x = 50, a text ending at 40 leaves the start at 50, while one ending at 52.5 moves it to
// 53.5.
double hinter(double x, double ende) { return std::max(x, ende + textabstand); }

// Follows the current origin: 175 for ScaleLeft -20, 195 for ScaleLeft 0 and 188.5 for
// skizzenrand.
double rahmenende() { return rahmenbreite + körperrand + ausgabe().ScaleLeft(); }

namespace {

// The drawing state a sketch starts from, carried over to another output.
void zustandübernehmen(const DrawingOutput& von, DrawingOutput& nach) {
    // Whatever influences positions and text widths has to be copied, or the measured sketch would
    // differ from the drawn one. Page size and resolution are handed to the recorder's constructor
    // instead.
    nach.setScaleLeft(von.ScaleLeft());
    nach.setScaleTop(von.ScaleTop());
    nach.setScaleFactor(von.ScaleFactor());
    nach.setCurrentX(von.CurrentX());
    nach.setCurrentY(von.CurrentY());
    nach.setFontName(von.FontName());
    nach.setFontSize(von.FontSize());
    nach.setFontBold(von.FontBold());
    nach.setFontItalic(von.FontItalic());
    nach.setFontUnderline(von.FontUnderline());
    nach.setForeColor(von.ForeColor());
    nach.setFillStyle(von.FillStyle());
    nach.setDrawWidth(von.DrawWidth());
    nach.setDrawStyle(von.DrawStyle());
}

// Where a sketch's ink lies on the page: its left end and top, how far it moves right to begin
// at the margin and the factor that then keeps its right end inside the frame (a label keeps
// its width when the sketch shrinks).
struct Skizzenmaß {
    // links, oben and verschiebung mean something only while leer is false.
    double links = 0, oben = 0, faktor = 1, verschiebung = 0;
    bool leer = true;
};

// Works in page coordinates, so the origin the sketch set does not matter. It takes the recorder
// by non-const reference because fonts must be set on it to measure labels again.
Skizzenmaß skizzenmaß(platform::RecorderOutput& r) {
    using K = platform::DrawOp::Kind;
    // A stroke shrinks as a whole and has breite 0. A label's anchor moves with the scale but its
    // text width does not, so the two are kept apart.
    struct Stück {
        double ende, breite;  // right end of a stroke or anchor of a label, the label's width
    };
    std::vector<Stück> stücke;
    Skizzenmaß m;
    m.links = m.oben = std::numeric_limits<double>::max();
    for (const platform::DrawOp& op : r.ops()) {
        double x0 = std::min(op.pageX, op.pageX2), x1 = std::max(op.pageX, op.pageX2);
        double y0 = std::min(op.pageY, op.pageY2);
        double w = 0;
        if (op.kind == K::Text) {
            r.setFontName(op.fontName);
            r.setFontSize(op.fontSize);
            r.setFontBold(op.bold);
            r.setFontItalic(op.italic);
            x0 = x1 = op.pageX;
            y0 = op.pageY;
            w = r.TextWidth(op.text);
        } else if (op.kind == K::Arc) {
            // Uses the full ellipse around the centre, even if the arc covers only part of it.
            x0 = op.pageX - op.rx, x1 = op.pageX + op.rx, y0 = op.pageY - op.ry;
        } else if (op.kind != K::Line && op.kind != K::Box && op.kind != K::Picture) {
            continue;
        }
        m.leer = false;
        m.links = std::min(m.links, x0);
        m.oben = std::min(m.oben, y0);
        stücke.push_back({x1, w});
    }
    // Begins at the margin at the earliest and ends at the frame's right end at the latest.
    const double anfang = std::max(m.links, körperrand);
    const double breite = körperrand + rahmenbreite - anfang;
    // The smallest factor that any piece needs wins. With links = 20 there are 175 mm free; a
    // label anchored at 180 and 30 wide needs 160 + 30 = 190, so the factor is (175 - 30) / 160 =
    // 0.906. The other two conditions keep the divisor and the factor above zero.
    for (const Stück& s : stücke)
        if (s.ende + s.breite - m.links > breite && s.ende > m.links && s.breite < breite)
            m.faktor = std::min(m.faktor, (breite - s.breite) / (s.ende - m.links));
    m.verschiebung = anfang - m.links;
    return m;
}

}  // namespace

// zeichne usually runs twice, first on the recorder and then on the real output, so it must draw
// the same both times. It must not break pages, because the footer would raise the page counters
// twice.
double skizzeamrand(const std::function<void()>& zeichne) {
    Ausgabezustand& z = zustand();
    DrawingOutput& a = ausgabe();
    platform::RecorderOutput probe(a.TwipsPerPixel(), a.PageWidth(), a.PageHeight());
    zustandübernehmen(a, probe);
    z.ausgabe = &probe;
    try {
        zeichne();
    } catch (...) {
        // probe dies with this function, so the state must stop pointing at it before the
        // exception leaves.
        z.ausgabe = &a;
        throw;
    }
    z.ausgabe = &a;
    const double links = a.ScaleLeft(), oben = a.ScaleTop();
    const double endeX = probe.CurrentX(), endeY = probe.CurrentY();
    const Skizzenmaß m = skizzenmaß(probe);
    // A sketch without ink has no bounds to fit, and one inside an already scaled drawing is left
    // to the outer scale. Both are drawn unchanged.
    if (m.leer || a.ScaleFactor() != 1) {
        zeichne();
        return 1;
    }
    // The page x of the sketch as measured is p = x - links; moved by v and shrunk by f about
    // its left end l and top: l + v + (p - l) f = (x - (links + l - (l + v) / f)) f.
    const double f = m.faktor;
    a.setScaleFactor(f);
    // With links = 0, ink starting at 10, a shift of 10 and f = 0.8, ScaleLeft becomes 10 - 20 /
    // 0.8 = -15. The point x = 10 then lands at (10 + 15) * 0.8 = 20, on the margin. For f = 1
    // only the shift remains.
    a.setScaleLeft(links + m.links - (m.links + m.verschiebung) / f);
    a.setScaleTop(oben + m.oben - m.oben / f);
    zeichne();
    a.setScaleFactor(1);
    a.setScaleLeft(links);
    a.setScaleTop(oben);
    // The end position comes from the recorder, which ran with the original origin; the position
    // on a belongs to the shrunk coordinates.
    a.setCurrentX(endeX);
    a.setCurrentY(endeY);
    return f;
}

// With the frame ending at 175, a text 30 wide starts at 144 at the latest. A text wider than the
// frame gets a start left of 0.
double vorrahmen(double x, const std::string& text) {
    return std::min(x, rahmenende() - textabstand - ausgabe().TextWidth(text));
}

void druckeumbrochen(const std::string& text) { druckeumbrochen(text, rahmenende()); }

void druckeumbrochen(const std::string& text, double ende) {
    DrawingOutput& a = ausgabe();
    const double x = a.CurrentX();
    std::string zeile;
    std::size_t a0 = 0;
    while (a0 <= text.size()) {
        // Searching from a0 + 1 leaves the blank at the front of the following word: "ab cd" is
        // split into "ab" and " cd", so joining pieces restores the spacing.
        std::size_t e = text.find(' ', a0 + 1);
        if (e == std::string::npos) e = text.size();
        const std::string wort = text.substr(a0, e - a0);
        // The test for an empty line keeps a word that is too wide for a line from producing a
        // blank one; it is printed whole and runs past ende.
        if (!zeile.empty() && x + a.TextWidth(zeile + wort) > ende) {
            a.setCurrentX(x);
            a.Print(zeile);
            // Drops the leading blanks so that the continued line starts flush at x.
            zeile = wort.substr(wort.find_first_not_of(' ') == std::string::npos
                                    ? wort.size()
                                    : wort.find_first_not_of(' '));
        } else {
            zeile += wort;
        }
        if (e == text.size()) break;
        a0 = e;
    }
    a.setCurrentX(x);
    a.Print(zeile);
}

void druckexy(float x, float y, const std::string& text) {
    DrawingOutput& a = ausgabe();
    a.setCurrentX(x);
    a.setCurrentY(y);
    a.Print(text);
}

// The label starts at 0, so its width is also its end: a label 53 wide pushes the quality from 50
// to 54. druckesymbol then moves x on behind the index.
float druckezgüte(float y, const std::string& bezeichnung, const std::string& qualität) {
    DrawingOutput& a = ausgabe();
    druckexy(0, y, bezeichnung);
    const double wertx = hinter(50, a.TextWidth(bezeichnung));
    druckexy(static_cast<float>(wertx), y, qualität);
    float x = static_cast<float>(hinter(100, wertx + a.TextWidth(qualität)));
    druckesymbol("g", "sm", x, y);
    return x;
}

void kürzetext(std::string& text, int32_t breite) {
    while (!text.empty() && ausgabe().TextWidth(text) > breite) dropletztesZeichen(text);
}

// Draws the symbol in the Symbol font, slightly raised, and the index two points smaller and
// lower. x is moved to the end of the index; font name, size and the line's y are restored so the
// caller can go on from x.
void druckesymbol(const std::string& symbol, const std::string& index, float& x, float y) {
    DrawingOutput& a = ausgabe();
    const std::string schrift = a.FontName();
    const double größe = a.FontSize();
    a.setCurrentY(y - 0.6);
    a.setFontName("Symbol");
    a.setCurrentX(x);
    a.Print(symbol);
    // The width must be taken while the Symbol font is still set. That of the index is likewise
    // taken only after its smaller size is set.
    x = static_cast<float>(x + a.TextWidth(symbol) + 0.2);
    a.setCurrentX(x);
    a.setFontName(schrift);
    a.setFontSize(größe - 2);
    a.setCurrentY(y + 1);
    const float xindex = x;
    x = static_cast<float>(x + a.TextWidth(index));
    a.setCurrentX(xindex);
    a.Print(index);
    a.setFontName(schrift);
    a.setFontSize(größe);
    a.setCurrentY(y);
}

void druckewert(float x, int16_t code, float wert, const std::string& bezeichnung,
                const std::string& einheit) {
    druckewerthinterlabel(x, code, wert, bezeichnung, einheit);
}

double druckewerthinterlabel(float x, int16_t code, float wert, const std::string& bezeichnung,
                             const std::string& einheit) {
    DrawingOutput& a = ausgabe();
    // The line's y and the label's end are read before Print, which moves the current position;
    // the number could not be placed on the same line otherwise.
    const float y0 = static_cast<float>(a.CurrentY());
    const double labelende = a.CurrentX() + a.TextWidth(bezeichnung);
    a.Print(bezeichnung);
    const char* m = maske(code, false);
    return m ? druckezahl(x, y0, m, wert, einheit, labelende) : labelende;
}

// Repeats the arithmetic of druckewerthinterlabel and druckezahl without printing. A change to the
// placing there has to be made here too, or columns planned with this value will not match.
double endehinterlabel(double start, float x, int16_t code, float wert,
                       const std::string& bezeichnung, const std::string& einheit) {
    DrawingOutput& a = ausgabe();
    const double labelende = start + a.TextWidth(bezeichnung);
    const char* m = maske(code, false);
    if (!m) return labelende;
    const std::string t = core::formatMaskSingle(wert, m, systemZahlenformat());
    return hinter(x - a.TextWidth(t), labelende) + a.TextWidth(t + einheit);
}

void druckewertmittext(float xzahl, float xtext, int16_t code, float wert,
                       const std::string& bezeichnung, const std::string& text,
                       const std::string& einheit) {
    DrawingOutput& a = ausgabe();
    const float y0 = static_cast<float>(a.CurrentY());
    // The number stands behind what precedes it: the label, or the text where it comes first.
    const double labelende =
        xzahl > xtext ? xtext + a.TextWidth(text) : a.CurrentX() + a.TextWidth(bezeichnung);
    a.Print(bezeichnung);
    a.setCurrentY(y0);
    a.setCurrentX(xtext);
    a.Print(text);
    // Code 4 prints label and text but no number here, whereas druckewertbeix does print one for
    // it.
    if (const char* m = code == 4 ? nullptr : maske(code, true))
        druckezahl(xzahl, y0, m, wert, einheit, labelende);
}

void druckewertbeix(float xtext, float xzahl, int16_t code, float wert, const std::string& text,
                    const std::string& einheit) {
    DrawingOutput& a = ausgabe();
    const float y0 = static_cast<float>(a.CurrentY());
    a.setCurrentX(xtext);
    a.Print(text);
    if (const char* m = maske(code, true))
        druckezahl(xzahl, y0, m, wert, einheit, xtext + a.TextWidth(text));
}

// y is changed only when a new page starts and then holds the first line's position; otherwise the
// caller's value stays. Font name, size and boldness are saved because the footer sets its own.
void seitenumbruch(int16_t grenze, float& y) {
    DrawingOutput& a = ausgabe();
    if (!(a.CurrentY() > grenze)) return;
    // Inside an open Blockhalt the limit grenze gives way as long as one more line fits. With
    // grenze 250, CurrentY 255 and a line height of 4, 259 is below 268 and the page goes on.
    if (zustand().blockhalte > 0 && a.CurrentY() + a.TextHeight() <= körperende) return;
    y = static_cast<float>(a.CurrentY());
    const double größe = a.FontSize();
    const bool fett = a.FontBold();
    const std::string schrift = a.FontName();
    const double scaleLeft = a.ScaleLeft();
    druckefußzeile();
    fortschrittzeigen();
    // Read after the footer has counted the page, so it is the number of pages finished. In a
    // preview, pages 3 and 6 close strips 1 and 2, and pages between them get a separator line.
    const int32_t seiten = form().seitenzähler;
    if (!vorschau()) {
        a.NewPage();
        a.setCurrentY(form().randoben);
    } else if (seiten % 3 == 0 && seiten >= 3 && seiten <= 1500) {
        streifenabschließen(seiten / 3, scaleLeft);
    } else {
        seitentrennen();
    }
    a.Print();
    y = static_cast<float>(a.CurrentY());
    a.setFontSize(größe);
    a.setFontBold(fett);
    a.setFontName(schrift);
}

void kopfumbruch(int16_t grenze) {
    float y = 0;
    // Lowers the limit by one line: with grenze 260 and a height of 8 it breaks once CurrentY is
    // past 252.
    seitenumbruch(static_cast<int16_t>(grenze - ausgabe().TextHeight()), y);
}

void schlussumbruch(int zeilen) {
    DrawingOutput& a = ausgabe();
    if (a.CurrentY() + zeilen * a.TextHeight() <= körperende) return;
    float y = 0;
    // A limit of 0 forces the break at any position below the top of the page, unless an open
    // Blockhalt still has room for a line.
    seitenumbruch(0, y);
}

Blockhalt::Blockhalt(double höhe) {
    DrawingOutput& a = ausgabe();
    // A block without height, or one taller than a page, is not held and breaks at the usual
    // limits. With randoben 10 and a line height of 4 the tallest block held is 254.
    if (höhe <= 0 || höhe > körperende - form().randoben - a.TextHeight()) return;
    if (a.CurrentY() + höhe > körperende) {
        float y = 0;
        seitenumbruch(0, y);
    }
    hält_ = true;
    // Counted only after the break above, because seitenumbruch would otherwise see this hold and
    // might refuse it. A counter instead of a flag lets holds be nested.
    ++zustand().blockhalte;
}

Blockhalt::~Blockhalt() {
    if (hält_) --zustand().blockhalte;
}

// Like Blockhalt's first step but with the caller's own limit, and without holding the block
// together afterwards.
void vorletzterblock(double höhe, double grenze) {
    if (höhe <= 0 || ausgabe().CurrentY() + höhe <= grenze) return;
    float y = 0;
    seitenumbruch(0, y);
}

void druckefußzeile() {
    DrawingOutput& a = ausgabe();
    Druckfenster& f = form();
    // On the printer y = 0 lies 10 mm below the page's top edge from here on. In a preview
    // ScaleTop locates the page within its strip and must not be touched.
    if (!vorschau()) a.setScaleTop(-10);
    // The frame stands at the body's margin whatever origin the page's last block set; the
    // page's own origin comes back for what follows.
    const double scaleLeft = a.ScaleLeft();
    a.setScaleLeft(-körperrand);
    a.setFontName("Times New Roman");
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setFontSize(8);
    a.setDrawWidth(1);
    a.setCurrentY(fußzeileoben);
    a.Box(0, fußzeileoben, fußzeilebreite, fußzeileoben + fußzeilehöhe);
    std::string name = f.projektname;
    // Shortened in the footer's font, so the font must be set first. The page number's place is
    // computed from the shortened width.
    kürzetext(name, 80);
    druckexy(2, fußtextoben, name);
    // A start value of 0 leaves page numbers out. seitenzähler below counts pages regardless, as
    // strips and progress depend on it.
    if (f.seitenzahl > 0) {
        const double w = a.TextWidth(name);
        // Works out as 75 + w / 2, so a longer name pushes the number right: 90 for a name 30
        // wide.
        druckexy(static_cast<float>(160 - (170 - w) / 2), fußtextoben,
                 std::to_string(f.seitenzahl));
        ++f.seitenzahl;
    }
    const std::string produkt = "Torvel " + programmversion();
    druckexy(static_cast<float>(173 - a.TextWidth(produkt)), fußtextoben, produkt);
    a.setScaleLeft(scaleLeft);
    ++f.seitenzähler;
}

void ausgabeende(bool vorschauziel) {
    DrawingOutput& a = ausgabe();
    // A page that is still at its top, as right after a break, gets no footer and is not counted.
    if (a.CurrentY() > 10) druckefußzeile();
    if (!vorschauziel) {
        a.EndDoc();
        // A PDF the disk could not take is said, not left as if written.
        if (const auto* p = dynamic_cast<const platform::PrinterOutput*>(&a);
            p && p->isPdf() && !p->pdfWritten())
            druckfehlermelden(*p);
        return;
    }
    form5& f = vorschaufenster();
    const int n = std::max(form().seitenzähler, 1);
    f.VScroll1->setMaximum(8 + (n - 1) * 19);
    f.Seiten = static_cast<int16_t>(n);
    // Number of strips before the last one: for n = 4, s is 1 and the last strip is 2; for n = 6,
    // s is still 1.
    const int s = (n - 1) / 3;
    f.maxind = static_cast<int16_t>(s + 1);
    f.letztheight = static_cast<int16_t>(vollerStreifen);
    if (n == 1) {
        f.streifenlegen(2, vollerStreifen, vollerStreifen, false);
        f.streifenlegen(3, 2 * vollerStreifen, vollerStreifen, false);
    } else {
        // Only a last strip with fewer than three pages is cropped: n = 4 differs from 3 * 1 + 3,
        // n = 6 does not and keeps the full height.
        if (n != 3 * s + 3) {
            const double höhe = a.CurrentY() - a.ScaleTop() + 10;
            a.setPageHeight(höhe);
            f.letztheight = static_cast<int16_t>(std::nearbyint(höhe));
        }
        // The last strip has not been saved yet, since seitenumbruch saves one only when a further
        // page follows. It must be on disk before streifenzeigen clears the pictures and loads
        // them again.
        f.Picture1->output().savePicture(streifendatei(s + 1).string());
        if (!streifenzeigen(f, n)) return;
    }
    f.zeigen();
}

std::string programmversion() { return "7.1.3"; }

}  // namespace torvel::common
