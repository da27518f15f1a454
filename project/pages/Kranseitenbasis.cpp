/*
 * Builds the crane-data page's shared controls on the project window, wires their events and fills
 * their lists and mass grids. Controls are laid out by name first, then steuerelementesuchen turns
 * the names into pointers, and the event, list, grid and display methods work through those
 * pointers, so they must come after it. Most events are passed on to the shared handler object
 * ereignisse, a few to the page's own methods. The page stays hidden from the lookup until
 * seitezeigen.
 */
#include "project/pages/Kranseitenbasis.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Programmumgebung.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "project/pages/Projektfenster.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Zelleneditor.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {
// Name of the page's frame: the parent in both layout tables and the key of its lookup.
constexpr const char* F = "Frame_Krandaten";
constexpr int h = 360, lh = 300;  // heights of boxes and labels
}  // namespace

Kranseitenbasis::Kranseitenbasis(Projektfenster& fenster)
    : ereignisse(fenster.z), fenster_(fenster) {}

void Kranseitenbasis::meldung(int16_t n) { common::messageausgeben(n); }

// An entry "0" counts as no choice, the same as an empty one.
bool Kranseitenbasis::gewählt(const std::string& name) { return !name.empty() && name != "0"; }

// The error_code form does not throw: a missing or unreachable path gives false, and so does a
// folder.
bool Kranseitenbasis::vorhanden(const fs::path& datei) {
    std::error_code fehler;
    return fs::is_regular_file(datei, fehler);
}

std::string Kranseitenbasis::listentext(const QComboBox* liste) { return listenwahl(liste); }

bool Kranseitenbasis::kranseiteverlassen() {
    return ereignisse.kranseiteverlassen(Frame_Krandaten, fenster_.Frame_Übernahme,
                                         fenster_.Übernehmen);
}

// The frame is listed ahead of the controls that name it as their parent. Positions count from the
// frame's corner: Spannweite ends at 11450 + 1250 = 12700, inside the width of 13335.
void Kranseitenbasis::kopfzeilenanlegen() {
    fenster_.addControls({
        {ControlKind::BorderlessFrame, F, "", "", 0, 800, 13335, 8600},
        {ControlKind::PictureBox, "Prinzip", F, "", 60, 60, 10750, 3400},
        {ControlKind::Label, "Kranlabel3", F, "S =", 10900, 120, 500, lh},
        {ControlKind::TextBox, "Spannweite", F, "", 11450, 60, 1250, h},
    });
}

// Needs the frame from kopfzeilenanlegen. Both grids are named "Flexgrid" and differ only in the
// last number, 0 or 1, by which they are looked up later. The lower one ends at 7300 + 1200 =
// 8500, just inside the frame's height of 8600.
void Kranseitenbasis::fusszeilenanlegen() {
    fenster_.addControls({
        {ControlKind::Label, "Kranlabel15", F, "Kopfträger", 10100, 4600, 2000, lh},
        {ControlKind::ComboBox, "KopfträgerCombo", F, "", 10100, 4900, 3100, h},

        {ControlKind::Label, "Kranlabel13", F, "Massen", 60, 5760, 1550, lh},
        {ControlKind::Label, "Kranlabel8", F, "Einzelmasse", 60, 6100, 1550, lh},
        {ControlKind::Grid, "Flexgrid", F, "", 1650, 6060, 10900, 1200, 0},
        {ControlKind::Label, "Kranlabel14", F, "Verteilt", 60, 7360, 1550, lh},
        {ControlKind::Grid, "Flexgrid", F, "", 1650, 7300, 10900, 1200, 1},
    });
    katzplätzeanlegen(fenster_, F);
}

// Every name looked up here must already be on the window, since the results are used at once
// without a check. köpfe holds the column headings of grid 0 and grid 1.
void Kranseitenbasis::steuerelementesuchen(const std::array<const char*, 2>& köpfe) {
    platform::Form& f = fenster_;
    Frame_Krandaten = f.findControl(F);
    Frame_Krandaten->hide();
    Prinzip = f.control<platform::PictureBox>("Prinzip");
    Spannweite = f.control<QLineEdit>("Spannweite");
    Spannweite->setReadOnly(true);
    for (int i = 0; i < 8; ++i) Krandaten[i] = f.control<QLineEdit>("Krandaten", i);
    for (int k = 0; k < 3; ++k) {
        KranKatzCombo[k] = f.control<QComboBox>("KranKatzCombo", k);
        Krankatzlabel[k] = f.control<QLabel>("Krankatzlabel", k);
    }
    for (int i = 0; i < 6; ++i)
        RichtungsOption0[i] = f.control<QRadioButton>("RichtungsOption0", i);
    // Indices 0, 2 and 4: the first option of each pair starts chosen.
    for (int k = 0; k < 3; ++k) RichtungsOption0[2 * k]->setChecked(true);
    for (int g = 0; g < 2; ++g) {
        Flexgrid[g] = f.control<platform::Grid>("Flexgrid", g);
        Flexgrid[g]->setFormatString(köpfe[g]);
        Flexgrid[g]->setRows(10);
    }
    KopfträgerCombo = f.control<QComboBox>("KopfträgerCombo");
    for (QComboBox* liste : KranKatzCombo) keinwortsetzen(liste);
    keinwortsetzen(KopfträgerCombo);
    for (int i = 0; i < 3; ++i) Führungsoption[i] = f.control<QRadioButton>("Führungsoption", i);
    Führungsoption[0]->setChecked(true);
    Kranlabel10 = f.control<QLabel>("Kranlabel10");
    Kranlabel15 = f.control<QLabel>("Kranlabel15");
    FrollenLabel = f.control<QLabel>("FrollenLabel");
    FrollenLabel->hide();
    Kranlabel2_0 = f.control<QLabel>("Kranlabel2", 0);
}

// An empty katzklick leaves the trolley lists without a click handler. Otherwise each handler
// keeps its own copy, so the caller's function need not outlive this call, but this object must
// outlive the events.
void Kranseitenbasis::listenereignisseverbinden(std::function<void(int k)> katzklick) {
    platform::Form& f = fenster_;
    for (int k = 0; k < 3; ++k) {
        // A new set for each list, because connectEvents takes it by move.
        platform::ControlEvents e;
        if (katzklick) e.click = [katzklick, k] { katzklick(k); };
        e.gotFocus = [this, k] { ereignisse.liste_GotFocus(KranKatzCombo[k]); };
        e.lostFocus = [this, k] { KranKatzCombo_LostFocus(k); };
        e.keyUp = [this, k](int&, int) { ereignisse.liste_KeyUp(KranKatzCombo[k]); };
        f.connectEvents(KranKatzCombo[k], std::move(e));
    }
    f.connectEvents(KopfträgerCombo,
                    {.click = [this] { KopfträgerCombo_Click(); },
                     .gotFocus = [this] { ereignisse.liste_GotFocus(KopfträgerCombo); },
                     .validate = [this](bool&) { KopfträgerCombo_Validate(); },
                     .keyUp = [this](int&, int) { ereignisse.liste_KeyUp(KopfträgerCombo); }});
    for (int i = 0; i < 3; ++i)
        f.connectEvents(
            Führungsoption[i],
            {.click = [this, i] { ereignisse.Führungsoption_Click(i); },
             .mouseDown = [this](int, int, double,
                                 double) { ereignisse.Führungsoption_MouseDown(Führungsoption); }});
    for (QRadioButton* option : RichtungsOption0)
        f.connectEvents(option, {.click = [this] { ereignisse.RichtungsOption0_Click(); }});
    // A text box has no click of its own: the release of the mouse stands for it.
    f.connectEvents(Spannweite,
                    {.mouseUp = [this](int, int, double, double) { Spannweite_Click(); }});
}

// Appends 1, 2 and 3 to the three captions. A "1" in the first caption marks the work as done;
// without this test a second call would turn "1" into "11".
void Kranseitenbasis::katzlabelsnummerieren() {
    if (Krankatzlabel[0]->text().contains('1')) return;
    for (int k = 0; k < 3; ++k) {
        Krankatzlabel[k]->setText(Krankatzlabel[k]->text() + QString::number(k + 1));
        KranKatzCombo[k]->raise();
    }
}

// Only grid 1, the distributed masses, is cleared with the last argument true.
void Kranseitenbasis::rasterleeren(const std::array<std::vector<int>, 2>& spaltenbreiten) {
    for (int g = 0; g < 2; ++g) massengridleeren(Flexgrid[g], spaltenbreiten[g], g == 1);
}

// The end carriage list joins the folders in the order given, and a name found in two folders
// appears twice. The pointers must not be null. The trolley folder is read once for all three
// lists.
void Kranseitenbasis::listenfüllen(const std::vector<const fs::path*>& kopfträgerordner,
                                   const fs::path& katzordner, double kleineschrift) {
    std::vector<std::string> kopfträger;
    for (const fs::path* ordner : kopfträgerordner) {
        const auto namen = dateinamen(*ordner);
        kopfträger.insert(kopfträger.end(), namen.begin(), namen.end());
    }
    const std::vector<std::string> katzen = dateinamen(katzordner);
    for (QComboBox* liste : KranKatzCombo) listefüllen(liste, katzen, kleineschrift);
    listefüllen(KopfträgerCombo, kopfträger, kleineschrift);
}

// Undoes the hiding done at lookup; the frame is raised so that no sibling covers it, and input
// starts in the first data box.
void Kranseitenbasis::seitezeigen() {
    Frame_Krandaten->show();
    Frame_Krandaten->raise();
    fenster_.Frame_Übernahme->show();
    Krandaten[0]->setFocus();
}

// The editor is told only the grid number, so row and column must be set before the click is
// passed on. g must be 0 or 1.
void Kranseitenbasis::massenzellefokussieren(Zelleneditor& editor, int g, int zeile, int spalte) {
    platform::Grid* gitter = Flexgrid[static_cast<std::size_t>(g)];
    gitter->setRow(zeile);
    gitter->setCol(spalte);
    editor.Flexgrid_Click(g);
}

}  // namespace torvel::project
