/*
 * Builds the wheel page's controls in code and starts the crane-wheel and trolley-wheel runs from
 * it. The constructor creates the controls first and connects their events afterwards. Each run
 * takes the page's boxes as a Radseite, passes it with the order from auftrag() to the free
 * function of the same name, and shows the boxes again only if something was computed. Messages
 * from the run itself follow once the boxes show the result.
 */
#include "solo/pages/Raederseite.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Programmumgebung.h"
#include "core/Krantyp.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "solo/compute/raeder/Raeder.h"
#include "solo/files/Raddaten.h"
#include "solo/pages/EProjekt.h"
#include "solo/pages/Ermuedungsseite.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

constexpr int boxhöhe = 420, texthöhe = 300;
// Corner of the crane part frame inside the page frame. The crane rows are written in page
// positions and reduced by it, so a label at 6240, 540 lands at 240, 240 within the part frame.
constexpr int kx = 6000, ky = 300;

}  // namespace

Raederseite::Raederseite(EProjekt& fenster)
    : project::Raederseite(fenster, fenster, fenster.ermüdungsseite(),
                           project::räderfenster(fenster),
                           {.meldungohnekranrad = true,
                            .spektrennurmitgeschichte = true,
                            .katzblockverbergen = true,
                            .adkrradändert = true}),
      e_(fenster) {
    steuerelementeanlegen();
    ereignisseverbinden();
}

// All four controls of a row carry the index i, and zeilefinden(i) runs only after they have been
// added. Labels sit 60 below the top edge of the boxes. The "Klasse:" label fills the gap up to
// the drop-down list less 60: 5820 - 4815 - 60 = 945 in the trolley rows, and the same 945 in the
// crane and roller rows.
void Raederseite::zeile(int i, QWidget* container, int oben, const Zeilenort& ort) {
    const std::string c = project::st(container->objectName());
    f_.addControl(
        {ControlKind::Label, "Sm_label", c, "sc =", ort.smlabel, oben + 60, 580, texthöhe, i});
    f_.addControl(
        {ControlKind::TextBox, "SmWert", c, "", ort.smwert, oben, ort.breite, boxhöhe, i});
    f_.addControl({ControlKind::Label, "S_label", c, "Klasse:", ort.slabel, oben + 60,
                   ort.scombo - ort.slabel - 60, texthöhe, i});
    f_.addControl({ControlKind::DropDownList, "SCombo", c, "", ort.scombo, oben, 1000, boxhöhe, i});
    zeilefinden(i);
}

void Raederseite::steuerelementeanlegen() {
    const std::string r = project::räderrahmen, kr = project::kranradrahmen,
                      ka = project::katzradrahmen, fr = project::führungsrollenrahmen;
    // Each frame stands in the list ahead of the controls that name it as their container: r
    // first, then kr, then fr inside kr, and ka before its labels. Keep that order when adding
    // entries.
    f_.addControls({
        {ControlKind::Frame, r, "", "", 0, 800, 13400, 8400},
        {ControlKind::Label, "Ermüdungslabel1", r, "Ermüdungsdaten", 120, 250, 3000, 300, 14},
        {ControlKind::Label, "Ermüdungslabel1", r, "SCparameter", 120, 650, 1500, 300, 13},
        {ControlKind::CommandButton, "KranradErmüdungsCommand", r, "Rechne", 1720, 600, 1200, 360},
        {ControlKind::Label, "Spannungsverlaufhinweis", r, "OhneSpannungsverlauf", 120, 1200, 5600,
         1500},
        // The crane rows: positions in the page less the part frame's corner (kx, ky).
        {ControlKind::BorderlessFrame, kr, r, "", kx, ky, 7300, 2700},
        {ControlKind::Label, "Label12", kr, "Kranrad", 6240 - kx, 540 - ky, 2300, texthöhe},
        {ControlKind::Label, "Label11", kr, "Kranradzahl", 6780 - kx, 1020 - ky, 4800, texthöhe},
        {ControlKind::TextBox, "ADKrRad", kr, "1", 11640 - kx, 960 - ky, 500, boxhöhe, 1},
        {ControlKind::Label, "Label13", kr, "Schiene", 6240 - kx, 1500 - ky, 2300, texthöhe},
        {ControlKind::Label, "Label9", kr, "Bahnanteil", 6780 - kx, 1980 - ky, 4800, texthöhe},
        {ControlKind::TextBox, "ADKrRad", kr, "100", 11640 - kx, 1920 - ky, 700, boxhöhe, 2},
        {ControlKind::Label, "Label10", kr, "%", 12480 - kx, 1980 - ky, 300, texthöhe},
        {ControlKind::BorderlessFrame, fr, kr, "", 6240 - kx, 2400 - ky, 6975, 600},
        {ControlKind::Label, "Label14", fr, "Führungsrolle", 0, 60, 2300, texthöhe},
        {ControlKind::Frame, ka, r, "", 5880, 3000, 7095, 4575},
        {ControlKind::Label, "Label7", ka, "KSchiene", 360, 300, 2600, texthöhe},
        {ControlKind::Label, "Label8", ka, "KRad", 360, 840, 5300, texthöhe},
        {ControlKind::TextBox, "ADKrRad", ka, "1", 5820, 780, 500, boxhöhe, 3},
    });
    // The rows below take their containers from frame members, so this lookup stands between
    // creating the frames and the first call of zeile.
    steuerelementefinden();
    const Zeilenort kranzeile{8580 - kx, 9180 - kx, 10635 - kx, 11640 - kx, 1200};
    zeile(4, Frame_Kranradermüdung1, 480 - ky, kranzeile);
    zeile(5, Frame_Kranradermüdung1, 1440 - ky, kranzeile);
    zeile(6, Frame_Frollen, 0, {2340, 2940, 4395, 5400, 1200});
    // Positions here count from the roller frame, which itself starts at page x 6240. 6240 + 2340
    // = 8580 gives the same column as rows 4 and 5, so moving the frame breaks the alignment
    // unless these values move too.
    zeile(7, Frame_Katzradermüdung, 240, {3000, 3600, 4815, 5820, 1000});
    // Trolley rows follow 840 apart at 1680, 2520 and 3360. The last box ends at 3780, inside the
    // frame's height of 4575; a fourth row at 4200 would end at 4620 and no longer fit.
    for (int i = 8; i <= 10; ++i) {
        const int oben = 1680 + (i - 8) * 840;
        // The cast relies on the Label kind yielding a QLabel. The pointer is stored under the row
        // number, so entries 8 to 10 belong to these rows.
        LabelKR[i] = static_cast<QLabel*>(f_.addControl(
            {ControlKind::Label, "LabelKR", ka, "Katze T", 360, oben + 60, 2500, texthöhe, i}));
        zeile(i, Frame_Katzradermüdung, oben, {3000, 3600, 4815, 5820, 1000});
    }
}

// The trolleys named by the crane data; the roller row with a roller guide and the rollers'
// record in Kranrad. No crane data: no trolleys, no rollers.
project::Räderkran Raederseite::kranlesen() {
    project::Räderkran k;
    const Kopfträgerwahl kt = suchektname(z_.pathakt);
    k.katzen = solo::suchekatze(z_.pathakt).anzahlkatzen;
    // The conditions are tested from left to right: kranradlesen is called only for a valid end
    // carriage with fall3 equal to 1.
    k.führungsrollen = kt.ok && kt.fall3 == 1 && kranradlesen(z_.pathakt, z_.krantyp);
    return k;
}

// Gathers the order anew for each run from the page state, the main window's database folders and
// finished vector, and the percentages and trips of the stress-history page. Nothing is cached, so
// a changed folder or entry takes effect at the next run.
Katzradauftrag Raederseite::auftrag() const {
    Katzradauftrag a;
    a.pathakt = z_.pathakt;
    a.pathtext = z_.pathtext;
    a.db.pathdbkt = e_.pathdbkt;
    a.db.pathdbHprofKt = e_.pathdbHprofKt;
    a.db.pathdbhkt = e_.pathdbhkt;
    a.db.pathdbek = e_.pathdbek;
    a.db.pathdbwk = e_.pathdbwk;
    a.krantyp = z_.krantyp;
    a.fertig = e_.fertigvektor;
    const project::Spannungsverlaufseite& sv = ermüdung_.spannungsverlauf();
    a.prozent = sv.prozent();
    a.fahrten = sv.fahrten();
    a.heute = common::heute();
    return a;
}

// A run's boxes shown; a KranradSmc that could not be written is named.
void Raederseite::zeigen(const project::Radseite& s, bool gespeichert) {
    // The boxes are shown before the write failure is reported, so the computed values are on the
    // page even when the file could not be saved.
    seitezeigen(s);
    if (!gespeichert)
        common::messagemittextausgeben(project::meldungNichtgeschrieben,
                                       project::kranradsmcpfad(z_.pathakt).string());
}

void Raederseite::rechnekranrad() {
    project::Radseite s = seite();
    // The solo:: prefix is required: inside the class the plain name finds the member, which takes
    // no arguments. If gerechnet is false, s is dropped and the page keeps its boxes.
    const Kranradlauf lauf = solo::rechnekranrad(auftrag(), s);
    if (lauf.gerechnet) zeigen(s, lauf.gespeichert);
    for (int16_t m : lauf.meldungen) common::messageausgeben(m);
}

void Raederseite::rechnekatzrad() {
    project::Radseite s = seite();
    const Katzradlauf lauf = solo::rechnekatzrad(auftrag(), s);
    if (lauf.gerechnet) zeigen(s, lauf.gespeichert);
    // This run returns a single message number with 0 for none, whereas the crane-wheel run
    // returns a list that may hold several.
    if (lauf.meldung != 0) common::messageausgeben(lauf.meldung);
}

}  // namespace torvel::solo
