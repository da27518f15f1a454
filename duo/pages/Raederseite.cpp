/*
 * Lays out the double girder's wheel page, rows 4 to 10 with a number and a class each, and fills
 * it from two separate runs. Both collect their input from the project folder, the window's state
 * and the stress-course page. The crane run works on a copy of the page and shows it afterwards,
 * while the trolley run sets its rows one at a time and then stores them. The controls have to be
 * built before events are connected or a row is written, because later code reaches them by row
 * number.
 */
#include "duo/pages/Raederseite.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/compute/raeder/Raeder.h"
#include "duo/files/Fuehrungsrollen.h"
#include "duo/files/Krandaten.h"
#include "duo/pages/Ermuedungsseite.h"
#include "duo/pages/Krandatenseite.h"
#include "duo/pages/Kranform.h"
#include "platform/Twips.h"
#include "project/files/Basisdatei.h"
#include "project/files/Katzwege.h"
#include "project/pages/Seitenhilfen.h"
#include "project/pages/Spannungsverlaufseite.h"
#include "rules/Ermuedung.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::qs;
using project::st;

namespace {

// No wheels entered yet.
constexpr int16_t meldungKeineRäder = 342;

}  // namespace

Raederseite::Raederseite(ZProjekt& fenster)
    : project::Raederseite(fenster, fenster, fenster.ermüdungsseite(),
                           project::räderfenster(fenster), {.meldungohneräder = meldungKeineRäder}),
      d_(fenster) {
    // Creation comes first: the events can only be connected to controls that already exist.
    steuerelementeanlegen();
    ereignisseverbinden();
}

// The label numbers are passed apart from the row number i because they do not follow it: row 5
// uses Sm_label 3 and S_label 2, row 7 uses 5 and 6. The container is dereferenced for its name,
// so it must have been found before the call. Labels sit 30 units below the fields to line up with
// their text.
void Raederseite::zeile(int i, int smlabel, int slabel, QWidget* container, int oben) {
    const std::string c = st(container->objectName());
    f_.addControl({ControlKind::Label, "Sm_label", c, "sc =", 1850, oben + 30, 600, 270, smlabel});
    f_.addControl({ControlKind::TextBox, "SmWert", c, "", 2500, oben, 1000, 315, i});
    f_.addControl(
        {ControlKind::Label, "S_label", c, "Klasse:", 3650, oben + 30, 1000, 270, slabel});
    f_.addControl({ControlKind::DropDownList, "SCombo", c, "", 4700, oben, 900, 315, i});
    zeilefinden(i);
}

void Raederseite::steuerelementeanlegen() {
    const std::string r = project::räderrahmen, kr = project::kranradrahmen,
                      ka = project::katzradrahmen;
    // Parents are given by name, and each frame is listed ahead of the controls placed in it.
    f_.addControls({
        {ControlKind::Frame, r, "", "", 0, 800, 13400, 8400},
        {ControlKind::Label, "Ermüdungslabel1", r, "Ermüdungsdaten", 120, 250, 3000, 300, 14},
        {ControlKind::Label, "Ermüdungslabel1", r, "SCparameter", 120, 650, 1500, 300, 13},
        {ControlKind::CommandButton, "KranradErmüdungsCommand", r, "Rechne", 1720, 600, 1200, 360},
        {ControlKind::Label, "Spannungsverlaufhinweis", r, "OhneSpannungsverlauf", 120, 3800,
         12900, 700},
        {ControlKind::Frame, kr, r, "", 120, 1100, 6300, 2500},
        {ControlKind::Label, "Label12", kr, "Kranrad", 120, 330, 1700, 270},
        {ControlKind::Label, "Label11", kr, "Kranradzahl", 120, 730, 1700, 270},
        {ControlKind::TextBox, "ADKrRad", kr, "1", 2500, 700, 1000, 315, 1},
        {ControlKind::Label, "Label13", kr, "Schiene", 120, 1130, 1700, 270},
        {ControlKind::Label, "Label9", kr, "Bahnanteil", 120, 1530, 1700, 270},
        {ControlKind::TextBox, "ADKrRad", kr, "100", 2500, 1500, 1000, 315, 2},
        {ControlKind::Label, "Label10", kr, "%", 3600, 1530, 300, 270},
        {ControlKind::BorderlessFrame, project::führungsrollenrahmen, kr, "", 0, 1870, 6200, 400},
        {ControlKind::Label, "Label14", project::führungsrollenrahmen, "Führungsrollen", 120, 60,
         1700, 270},
        {ControlKind::Frame, ka, r, "", 6700, 1100, 6300, 2500},
        {ControlKind::Label, "Label7", ka, "KSchiene", 120, 330, 1700, 270},
        {ControlKind::Label, "Label8", ka, "KRad", 120, 730, 1700, 270},
        {ControlKind::TextBox, "ADKrRad", ka, "1", 2500, 700, 1000, 315, 3},
    });
    // This lookup has to stand between the frames above and the rows below, since zeile takes the
    // frames as pointers.
    steuerelementefinden();
    zeile(4, 4, 4, Frame_Kranradermüdung1, 300);
    zeile(5, 3, 2, Frame_Kranradermüdung1, 1100);
    zeile(6, 6, 5, Frame_Frollen, 30);
    zeile(7, 5, 6, Frame_Katzradermüdung, 300);
    // Rows 8 to 10 are the three trolleys, 400 units apart: tops at 1100, 1500 and 1900. A fourth
    // would start at 2300 and, at 315 high, overrun the frame's 2500.
    for (int i = 8; i <= 10; ++i) {
        const int oben = 1100 + (i - 8) * 400;
        LabelKR[i] = static_cast<QLabel*>(f_.addControl(
            {ControlKind::Label, "LabelKR", ka, "Katze T", 120, oben + 30, 1700, 270, i}));
        zeile(i, i, i, Frame_Katzradermüdung, oben);
    }
}

// ------------------------------------------------------------------------------- entry

project::Räderkran Raederseite::kranlesen() {
    // Without readable crane data the default value goes back. A trolley counts when its name is
    // neither empty nor "0", so the names "A", "0" and "" give one. The guide roller check is
    // reached only while führung[0] is zero.
    project::Räderkran k;
    const auto kd = krandatenladen(krandatenpfad(z_.pathakt));
    if (!kd) return k;
    for (const auto& katze : kd->katze) k.katzen += katze.name != "0" && !katze.name.empty();
    k.führungsrollen = !kd->führung[0] && prüfeführungsrollen(z_.pathakt, kranform(z_));
    return k;
}

void Raederseite::nachstart() {
    Krandatenseite& kran = d_.krandatenseite();
    // The digit in the first caption marks the work as done; without this test a second start
    // would append another digit to all three captions.
    if (!kran.Krankatzlabel[0]->text().contains('1'))
        for (int k = 0; k < 3; ++k) {
            kran.Krankatzlabel[k]->setText(kran.Krankatzlabel[k]->text() + QString::number(k + 1));
            kran.KranKatzCombo[k]->raise();
        }
}

// Gathers everything the crane run needs into one value, so that the button and the refresh
// compute from the same sources. The files and the window's state are read anew on each call.
Kranradauftrag Raederseite::kranradauftrag() const {
    project::Basisdaten b;
    project::basisdatenlesen(z_.pathakt / "Basisdaten", b);
    const project::Spannungsverlaufseite& sv = d_.ermüdungsseite().spannungsverlauf();
    Kranradauftrag a;
    a.pathakt = z_.pathakt;
    a.pathtext = z_.pathtext;
    a.db = d_.db;
    a.krantyp = kranform(z_);
    a.qtyp = d_.qtyp;
    a.span = core::textzuzahl(b.wert[1]);
    // Bounded by the shorter of the two, so surplus entries are dropped and missing ones keep
    // their default.
    for (std::size_t i = 0; i < a.fertig.size() && i < d_.fertigvektor.size(); ++i)
        a.fertig[i] = d_.fertigvektor[i];
    for (std::size_t i = 0; i < a.Basisdatenwert.size(); ++i) a.Basisdatenwert[i] = b.wert[i];
    a.KollektivList3 = b.stufenlast;
    a.KollektivList4 = b.stufenanteil;
    a.wege.einheit = sv.prozent() ? 1 : 0;
    a.wege.überlagert = sv.überlagert();
    a.wege.kombinationen = sv.speicher;
    a.heute = common::heute();
    return a;
}

void Raederseite::rechnekranrad() {
    project::Radseite s = seite();
    // The duo:: prefix is needed: inside the class the plain name finds this method, not the
    // calculation. The two early exits below leave page and ktanschluss as they were; otherwise
    // the page is shown before the messages appear.
    const Kranradlauf lauf = duo::rechnekranrad(kranradauftrag(), s);
    if (lauf.ausgang == Kranradlauf::Ausgang::meldung21) return common::messageausgeben(21);
    if (lauf.ausgang == Kranradlauf::Ausgang::still) return;
    d_.ktanschluss = lauf.ktanschluss;
    seitezeigen(s);
    for (int m : lauf.meldungen) common::messageausgeben(static_cast<int16_t>(m));
}

void Raederseite::kranradauffrischen() {
    // The run starts from the stored rows; without them it would store a page never loaded.
    if (!project::Radsmcrücklesen(z_.pathakt).ok) return;
    project::Radseite s;
    // The page copy and the outcome are both dropped, which keeps this silent and leaves the
    // visible controls and ktanschluss alone. What counts is what the run stores.
    duo::rechnekranrad(kranradauftrag(), s);
}

// noentry is up while the program fills both controls, marking the change as not typed. It ends as
// false whatever it was before, so a caller cannot hold it up across this call.
void Raederseite::ergebnissetzen(int i, const std::string& text, float sc) {
    z_.noentry = true;
    SmWert[i]->setText(qs(text));
    klassezeigen(SCombo[i], rules::scklassentext(sc));
    z_.noentry = false;
}

void Raederseite::rechnekatzrad() {
    const project::Spannungsverlaufseite& sv = d_.ermüdungsseite().spannungsverlauf();
    // Fetched once, so the precondition check and the calculation see the same travels.
    const auto fahrten = sv.fahrten();
    switch (katzradvoraussetzung(d_.fertigvektor, z_.pathakt, fahrten)) {
        case Katzradhalt::still:
            return;
        case Katzradhalt::meldung21:
            return common::messageausgeben(21);
        case Katzradhalt::keiner:
            break;
    }
    // Comes before the wheel count is read from ADKrRad[3] and before results are set, so that it
    // cannot disturb the new values.
    rücklesen();
    project::Basisdaten b;
    project::basisdatenlesen(z_.pathakt / "Basisdaten", b);
    Katzradauftrag a;
    a.pathakt = z_.pathakt;
    a.pathtext = z_.pathtext;
    a.krantyp = kranform(z_);
    a.span = core::textzuzahl(b.wert[1]);
    a.basis = basiswerte(b);
    a.prozent = sv.prozent();
    a.fahrten = fahrten;
    a.ADKrRad3 = common::textzuzahl(ADKrRad[3]->text());
    a.heute = common::heute();
    const Katzradlesung l =
        katzradeingaben(a, d_.db, berichtsdateienlesen(a.pathakt, d_.db, a.krantyp));
    // No inputs means no calculation: the rows get no results and nothing is written; a message
    // number of 0 stays silent.
    if (!l.eingaben) {
        if (l.meldung) common::messageausgeben(l.meldung);
        return;
    }
    const Katzradergebnis e = duo::rechnekatzrad(*l.eingaben);
    // Trolley t goes to row t + 8: with two trolleys rows 8 and 9 are set and row 10 gets no
    // result. The rail follows in row 7, and only then is the page stored.
    for (int t = 0; t < l.eingaben->anzahlkatzen; ++t)
        ergebnissetzen(t + 8, sctext(e.sc[t]), e.sc[t]);
    ergebnissetzen(7, sctext(e.schiene), e.schiene);
    kranradsmcschreiben();
}

}  // namespace torvel::duo
