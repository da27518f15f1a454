/*
 * Collects trolley motions (start, end, empty end and cycles) for six trolley combinations and
 * keeps them in a file. The constructor creates the controls, then the input rules, then the
 * events; öffnen forms the travel limits and loads the stored motions. A take-over moves the four
 * boxes into the four lists, which hold only the combination on display, while speicher holds all
 * six. The entry of speicher for the displayed combination can therefore lag behind the lists
 * until koordinatenspeichern runs. The flag noentry, shared through the project state, keeps the
 * handlers quiet while code changes the controls.
 */
#include "project/pages/Spannungsverlaufseite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "project/compute/Basisregeln.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

// Left edges in twips, used for headings, boxes and lists alike, so that each column stays
// aligned. A step of 1800 with a width of 1700 leaves a gap of 100.
constexpr int spaltenlinks[4] = {120, 1920, 3720, 5520};
constexpr int spaltenbreite = 1700, listenoben = 2700;
constexpr const char* rahmen = "Frame_Spannungsverlauf";

// Stands in for a value the user typed, with "," or ".".
float zahl(const QString& text) { return common::textzuzahl(text); }

// A shown list holds the padded text and, behind it, the text as entered.
void eintragen(QListWidget* liste, std::string text) {
    // Giving the list as parent appends the entry and makes the list its owner.
    auto* eintrag = new QListWidgetItem(qs(Listformat(text)), liste);
    eintrag->setData(Qt::UserRole, qs(text));
}

// Reads the text as entered, not the padded one, so that storing and showing again does not change
// a value. The order is that of the rows: row j of all four lists together is one motion.
std::vector<std::string> einträge(const QListWidget* liste) {
    std::vector<std::string> texte;
    for (int j = 0; j < liste->count(); ++j)
        texte.push_back(st(liste->item(j)->data(Qt::UserRole).toString()));
    return texte;
}

float summe(const std::vector<std::string>& zyklen) {
    float s = 0;
    for (const std::string& t : zyklen) s += core::textzuzahl(t);
    return s;
}

}  // namespace

// Returns false before maße is touched when the file is missing, cannot be read as a record or has
// no measure 9. The error code overload makes a file system error count as a missing file instead
// of throwing.
bool katzmaßelesen(const fs::path& satz, Katzmaße& maße) {
    std::error_code fehler;
    if (!fs::is_regular_file(satz, fehler)) return false;
    // Both double-girder kinds store these items at the same places.
    const auto k = database::katzfelderlesen(satz, database::Katzenart::zweischienen);
    if (!k || !k->maß(9)) return false;
    const auto zahl = [](const std::string* feld) { return core::textzuzahl(*feld); };
    const float anordnung = zahl(k->anordnung());
    // The length is the sum of measures 0 to 2. The reference is measure 9 for arrangement 0 and
    // the mean of measures 4 and 5 for arrangement 1, so 1.2 and 0.8 give 1.0; any other
    // arrangement leaves it at 0.
    maße.laenge = zahl(k->maß(0)) + zahl(k->maß(1)) + zahl(k->maß(2));
    maße.bezug = 0;
    if (anordnung == 0) maße.bezug = zahl(k->maß(9));
    if (anordnung == 1) maße.bezug = (zahl(k->maß(4)) + zahl(k->maß(5))) / 2;
    return true;
}

Spannungsverlaufseite::Spannungsverlaufseite(platform::Form& fenster, Hauptfenster& haupt,
                                             Spannungsverlaufvariante variante)
    : f_(fenster), haupt_(haupt), z_(haupt.zustand()), v_(std::move(variante)) {
    // The order matters: the rules and events are attached to control pointers that
    // steuerelementeanlegen sets.
    steuerelementeanlegen();
    eingabeneintragen();
    ereignisseverbinden();
}

void Spannungsverlaufseite::steuerelementeanlegen() {
    // The outer frame comes first because the other controls name it as their parent;
    // Katzwahlframe likewise has to exist before the options below are added to it.
    f_.addControls({
        {ControlKind::Frame, rahmen, "", "", v_.links, v_.oben, 13400, 8400},
        {ControlKind::Label, "Spannungsverlauflabel", rahmen, "Berechnung Spannungsverlauf", 120,
         240, 6000, 360, 0},
        {ControlKind::Label, "Spannungsverlauflabel", rahmen, "Katzkoordinaten", 120, 1500, 3000,
         270, 1},
        {ControlKind::Label, "Spannungsverlauflabel", rahmen, "Startpunkt", spaltenlinks[0], 1950,
         spaltenbreite, 270, 2},
        {ControlKind::Label, "Spannungsverlauflabel", rahmen, "Endpunkt", spaltenlinks[1], 1950,
         spaltenbreite, 270, 3},
        {ControlKind::Label, "Spannungsverlauflabel", rahmen, "Leerende", spaltenlinks[2], 1950,
         spaltenbreite, 270, 4},
        {ControlKind::Label, "Spannungsverlauflabel", rahmen, "Anzahl Arbeitsspiele /Tag",
         spaltenlinks[3], 1950, 2900, 270, 5},
        {ControlKind::Frame, "Katzwahlframe", rahmen, "", 6600, 240, 6300, 1200},
        {ControlKind::OptionButton, "SpannungsverlaufOption1", rahmen, "Anzahl Arbeitsspiele /Tag",
         8700, 2250, 4200, 300, 0},
        {ControlKind::OptionButton, "SpannungsverlaufOption1", rahmen, "Arbeitsspielpc", 8700, 2600,
         4200, 300, 1},
        {ControlKind::CheckBox, "Spannungsverlaufcheck", rahmen, "Überlagert", 8700, 3050, 4200,
         300},
        {ControlKind::CommandButton, "SpannungsverlaufCommand", rahmen, "Übernahme", 8700, 3600,
         2000, 450},
        {ControlKind::CommandButton, "Spannungsverlaufverwurf", rahmen, "Verwurf", 10900, 3600,
         2000, 450},
    });
    // The position in this array is the combination's index everywhere: in speicher, in
    // katzkombination and in the stored file. The options stand in two rows of three, so index 4
    // ("2+3") lands at left 2170, top 720.
    static const char* kombinationen[6] = {"1", "2", "3", "1+2", "2+3", "1+2+3"};
    for (int k = 0; k < 6; ++k) {
        const int links = 120 + (k % 3) * 2050, oben = 300 + (k / 3) * 420;
        KatzwahlLabel[k] = static_cast<QLabel*>(
            f_.addControl({ControlKind::Label, "KatzwahlLabel", "Katzwahlframe", "Katzen", links,
                           oben + 30, 800, 270, k}));
        katzoption[k] = static_cast<QRadioButton*>(
            f_.addControl({ControlKind::OptionButton, "katzoption", "Katzwahlframe",
                           kombinationen[k], links + 820, oben, 1150, 300, k}));
    }
    // The fifth box is only 200 wide and stands just right of the cycles box, at 7280. It takes no
    // value: receiving the focus starts the take-over, so leaving the cycles box towards it is
    // enough to enter a motion.
    for (int i = 0; i < 5; ++i) {
        const int links = i < 4 ? spaltenlinks[i] : spaltenlinks[3] + spaltenbreite + 60;
        Katzkoordinaten[i] = static_cast<QLineEdit*>(
            f_.addControl({ControlKind::TextBox, "Katzkoordinaten", rahmen, "", links, 2300,
                           i < 4 ? spaltenbreite : 200, 315, i}));
    }
    for (int i = 0; i < 4; ++i)
        Koordinatenliste0[i] = static_cast<QListWidget*>(
            f_.addControl({ControlKind::ListBox, "Koordinatenliste0", rahmen, "", spaltenlinks[i],
                           listenoben, spaltenbreite, 330, i}));
    for (int i = 0; i < 6; ++i)
        Spannungsverlauflabel[i] = f_.control<QLabel>("Spannungsverlauflabel", i);
    QFont titel = Spannungsverlauflabel[0]->font();
    titel.setBold(true);
    titel.setPointSizeF(10);
    Spannungsverlauflabel[0]->setFont(titel);
    for (int i = 0; i < 2; ++i)
        SpannungsverlaufOption1[i] = f_.control<QRadioButton>("SpannungsverlaufOption1", i);
    Spannungsverlaufcheck = f_.control<QCheckBox>("Spannungsverlaufcheck");
    SpannungsverlaufCommand = f_.control<QPushButton>("SpannungsverlaufCommand");
    Spannungsverlaufverwurf = f_.control<QPushButton>("Spannungsverlaufverwurf");
    Frame_Spannungsverlauf = f_.findControl(rahmen);
    // It stands over the page that opened it.
    Frame_Spannungsverlauf->setAutoFillBackground(true);
    // Set before the events are connected, so the defaults (cycles per day, superimposed) run no
    // handler.
    SpannungsverlaufOption1[0]->setChecked(true);
    Spannungsverlaufcheck->setChecked(true);
    Frame_Spannungsverlauf->hide();
}

// Positions within the combination's travel (message 58), a share in per cent up to 100
// (message 2); the take-over asks for all four.
void Spannungsverlaufseite::eingabeneintragen() {
    // The rule is evaluated at the time of the check, so it follows the combination selected then
    // and not the one at start-up.
    for (int i = 0; i < 3; ++i)
        eingaben_.eintragen(Katzkoordinaten[i], [this](float v) { return positionsregel(v); });
    // The unit is asked for at each check: 120 gives message 2 while per cent is selected and
    // passes as a number of cycles. Exactly 100 is still allowed.
    eingaben_.eintragen(Katzkoordinaten[3], [this](float zyklen) -> int16_t {
        return prozent() && zyklen > 100 ? 2 : 0;
    });
}

void Spannungsverlaufseite::ereignisseverbinden() {
    for (int i = 0; i < 5; ++i) {
        f_.connectEvents(Katzkoordinaten[i],
                         {.change = [this, i] { Katzkoordinaten_Change(i); },
                          .gotFocus = [this, i] { Katzkoordinaten_GotFocus(i); },
                          .lostFocus = [this, i] { Katzkoordinaten_LostFocus(i); },
                          .keyPress = [this](int& k) { Katzkoordinaten_KeyPress(k); },
                          .keyUp = [this, i](int& k, int) { Katzkoordinaten_KeyUp(i, k); }});
    }
    for (int k = 0; k < 6; ++k)
        f_.connectEvents(katzoption[k], {.click = [this, k] { katzoption_Click(k); }});
    for (int i = 0; i < 2; ++i)
        f_.connectEvents(SpannungsverlaufOption1[i],
                         {.click = [this, i] { SpannungsverlaufOption1_Click(i); }});
    f_.connectEvents(SpannungsverlaufCommand,
                     {.click = [this] { SpannungsverlaufCommand_Click(); }});
    f_.connectEvents(Spannungsverlaufverwurf,
                     {.click = [this] { Spannungsverlaufverwurf_Click(); }});
}

fs::path Spannungsverlaufseite::katzwegepfad() const { return z_.pathakt / "katzwege"; }

// A control that is not visible on screen gets no focus, and a null pointer is accepted.
void Spannungsverlaufseite::fokus(QWidget* w) {
    if (w && w->isVisible()) w->setFocus();
}

// ------------------------------------------------------------------------------- opening

bool Spannungsverlaufseite::spannungsverlaufstart(int16_t modus) {
    // A variant may wrap the opening: it receives it as a callable, decides whether and when to
    // run it, and supplies the result. Without such a hook it runs directly.
    const auto öffnung = [this, modus] { return öffnen(modus); };
    return v_.öffnen ? v_.öffnen(öffnung) : öffnung();
}

// With modus 1 the limits and lists are prepared but the frame is not shown. The result is false
// when the collective check refuses or a trolley record is missing. With no trolley, message 57
// appears and the result is true, though nothing has been loaded.
bool Spannungsverlaufseite::öffnen(int16_t modus) {
    const float L = v_.spannweite ? v_.spannweite() : 0;
    const Katzenwahl katzen = v_.katzen ? v_.katzen() : haupt_.suchekatze();
    // Limited to 3 because the lengths, references and limits below are arrays indexed per
    // trolley.
    const int n = std::clamp<int>(katzen.anzahlkatzen, 0, 3);
    const std::array<float, 2> P = v_.katzpuffer ? v_.katzpuffer() : std::array<float, 2>{0, 0};
    // Applies only to two or more trolleys with an empty collective. In modus 1 the check is
    // skipped unless the variant sets meldung60still.
    if ((modus != 1 || v_.meldung60still) && n > 1 && v_.kollektivleer && v_.kollektivleer()) {
        const int16_t tab = z_.tastenindex;
        // The message box is replaced by the variant's own error report only in modus 1, outside
        // the three listed tabs and when that hook is set.
        if (modus != 1 || tab == 3 || tab == 41 || tab == 42 || !v_.berichtsfehler)
            common::messageausgeben(60);
        else
            v_.berichtsfehler(60);
        return false;
    }
    if (n == 0) {
        common::messageausgeben(57);
        return true;
    }
    std::array<float, 3> laenge{}, bezug{};
    for (int t = 0; t < n; ++t) {
        const fs::path satz = v_.katzordner() / katzen.katzname[t];
        Katzmaße m;
        // Without its record no limit can be formed: the page stays closed.
        if (!(v_.katzmaße ? v_.katzmaße(satz, m) : katzmaßelesen(satz, m))) {
            platform::dialogs().msgBox("File " + satz.string() + " fehlt/missing!",
                                       platform::vbCritical);
            Frame_Spannungsverlauf->hide();
            return false;
        }
        laenge[t] = m.laenge;
        bezug[t] = m.bezug;
    }
    const auto g = project::katzgrenzen(L, P[0], P[1], n, laenge, bezug);
    for (int t = 0; t < n; ++t) katzgrenzen[t] = g[t];

    // Under noentry, katzoption_Click stops before it stores, so the lists of the previous opening
    // are not written into speicher. The combination index is therefore set by hand below.
    z_.noentry = true;
    katzoption[0]->setChecked(true);
    z_.noentry = false;
    katzkombination = 0;
    for (int k = 0; k < 6; ++k) {
        // Only combinations of trolleys that exist are offered: with two these are "1", "2" and
        // "1+2" (indices 0, 1 and 3). With a single trolley no option is shown and combination 0
        // stays in force.
        const bool zeigen = n == 3 || (n == 2 && (k == 0 || k == 1 || k == 3));
        katzoption[k]->setVisible(zeigen);
        KatzwahlLabel[k]->setVisible(zeigen);
    }
    for (QListWidget* liste : Koordinatenliste0) liste->clear();
    katzwegelesen();
    if (modus == 1) return true;
    Frame_Spannungsverlauf->show();
    Frame_Spannungsverlauf->raise();
    return true;
}

// ------------------------------------------------------------------------------- lists

Katzgrenze Spannungsverlaufseite::kombinationsbereich() const {
    return kombinationsgrenzen(katzgrenzen, katzkombination);
}

void Spannungsverlaufseite::listenhöhe() {
    // One row more than there are motions, up to a limit: 3 motions give 1320 twips, while 15
    // would give 5280 and are cut to 5000. All four lists follow the cycles list so that their
    // rows stay level.
    const int höhe = std::min(330 * (Koordinatenliste0[3]->count() + 1), 5000);
    for (QListWidget* liste : Koordinatenliste0)
        liste->resize(liste->width(), platform::twipsToPixels(höhe));
}

void Spannungsverlaufseite::boxenleeren() {
    // The earlier flag is restored rather than set to false, because katzoption_Click can call
    // this while öffnen still needs noentry to be true.
    const bool vorher = z_.noentry;
    z_.noentry = true;
    // Set, not cleared as by an edit: the empty box is its own value from now on.
    for (int i = 0; i < 4; ++i) Katzkoordinaten[i]->setText({});
    z_.noentry = vorher;
}

// Replaces the stored motions of the combination on display, so it has to run before
// katzkombination changes.
void Spannungsverlaufseite::koordinatenspeichern() {
    for (int i = 0; i < 4; ++i) speicher[katzkombination][i] = einträge(Koordinatenliste0[i]);
}

void Spannungsverlaufseite::koordinatenzeigen() {
    const Fahrtliste& s = speicher[katzkombination];
    // The cycles column decides the number of rows. A shorter column is filled up with empty texts
    // and a longer one is cut, so the four lists always end up equally long.
    for (int i = 0; i < 4; ++i) {
        Koordinatenliste0[i]->clear();
        for (std::size_t j = 0; j < s[3].size(); ++j)
            eintragen(Koordinatenliste0[i], j < s[i].size() ? s[i][j] : "");
    }
    listenhöhe();
}

void Spannungsverlaufseite::listenleeren() {
    for (QListWidget* liste : Koordinatenliste0) liste->clear();
    // Empties all six combinations, not just the one on display.
    speicher = {};
    listenhöhe();
}

std::array<std::vector<Fahrtwerte>, 6> Spannungsverlaufseite::fahrten() const {
    std::array<std::vector<Fahrtwerte>, 6> f;
    for (int c = 0; c < 6; ++c) {
        Fahrtliste liste = speicher[c];
        // The displayed combination is read from the lists, so motions not yet copied to speicher
        // are included, and speicher itself stays unchanged.
        if (c == katzkombination)
            for (int i = 0; i < 4; ++i) liste[i] = einträge(Koordinatenliste0[i]);
        // Here the start column sets the number of motions; a value missing from another column
        // counts as 0.
        for (std::size_t j = 0; j < liste[0].size(); ++j) {
            Fahrtwerte w{};
            for (int i = 0; i < 4; ++i)
                w[i] = j < liste[i].size() ? core::textzuzahl(liste[i][j]) : 0;
            f[c].push_back(w);
        }
    }
    return f;
}

bool Spannungsverlaufseite::prozent() const { return SpannungsverlaufOption1[1]->isChecked(); }
bool Spannungsverlaufseite::überlagert() const { return Spannungsverlaufcheck->isChecked(); }
// Tells whether the frame itself was hidden; unlike isVisible, it does not depend on whether the
// windows around it are shown.
bool Spannungsverlaufseite::sichtbar() const { return !Frame_Spannungsverlauf->isHidden(); }
void Spannungsverlaufseite::verbergen() { Frame_Spannungsverlauf->hide(); }

// ------------------------------------------------------------------------------- take-over

common::Regelbefund Spannungsverlaufseite::positionsregel(float position) const {
    // A cycles value of exactly "0" deletes the motion at these positions, wherever they lie.
    if (Katzkoordinaten[3]->text() == QStringLiteral("0")) return {};
    // Both limits belong to the range. With a lower limit of 1.5, a position of 1.2 gives message
    // 58 with "< " and the limit, and 1.5 passes.
    const Katzgrenze g = kombinationsbereich();
    if (position < g.unten) return {58, "< " + common::zahlAlsText(g.unten)};
    if (position > g.oben) return {58, "> " + common::zahlAlsText(g.oben)};
    return {};
}

bool Spannungsverlaufseite::eingabeabgewiesen() {
    // The comparison is with the text, not the number: only "0" allows empty positions, while
    // "0.0" needs all of them filled. The first empty box gets message 16 and the focus, and the
    // rules are checked only once none is empty.
    if (Katzkoordinaten[3]->text() != QStringLiteral("0"))
        for (int i = 0; i < 4; ++i)
            if (Katzkoordinaten[i]->text().isEmpty()) {
                common::messageausgeben(16);
                fokus(Katzkoordinaten[i]);
                return true;
            }
    return eingaben_.abgewiesen() != nullptr;
}

void Spannungsverlaufseite::SpannungsverlaufCommand_Click() {
    // Callers read the outcome from this flag. It stays false on every refusal and becomes true
    // after a take-over, or when all four boxes are empty and there is nothing to take over.
    spannungsverlaufok = false;
    if (std::all_of(Katzkoordinaten.begin(), Katzkoordinaten.begin() + 4,
                    [](const QLineEdit* b) { return b->text().isEmpty(); })) {
        spannungsverlaufok = true;
        return;
    }
    // Typed commas already become dots in KeyPress; this catches those that arrived otherwise,
    // such as by pasting. Under noentry the replacement does not start the typing check.
    z_.noentry = true;
    for (int i = 0; i < 4; ++i)
        if (QString t = Katzkoordinaten[i]->text(); t.contains(','))
            common::textsetzen(Katzkoordinaten[i], t.replace(',', '.'));
    z_.noentry = false;
    // Sums the cycles of the other five combinations. The displayed one is left out because its
    // entry in speicher may be out of date; its share is added from the list further down.
    float S0 = 0;
    for (int c = 0; c < 6; ++c)
        if (c != katzkombination) S0 += summe(speicher[c][3]);
    if (eingabeabgewiesen()) return;
    // The lists as they were, for a take-over that is refused at the end.
    std::array<std::vector<std::string>, 4> vorher;
    for (int i = 0; i < 4; ++i) vorher[i] = einträge(Koordinatenliste0[i]);

    std::array<float, 3> p{};
    for (int i = 0; i < 3; ++i) p[i] = zahl(Katzkoordinaten[i]->text());
    // A motion is identified by its three positions. If a row with the same ones exists it is
    // removed, and the new values are appended at the end; with 0 cycles nothing is appended,
    // which deletes the motion.
    for (int j = 0; j < Koordinatenliste0[0]->count(); ++j) {
        bool gleich = true;
        for (int i = 0; i < 3 && gleich; ++i)
            gleich = j < Koordinatenliste0[i]->count() &&
                     zahl(Koordinatenliste0[i]->item(j)->text()) == p[i];
        if (!gleich) continue;
        // takeItem hands ownership to the caller, hence the delete. The loop stops after this row,
        // so at most one motion is replaced.
        for (QListWidget* liste : Koordinatenliste0)
            if (j < liste->count()) delete liste->takeItem(j);
        break;
    }
    if (zahl(Katzkoordinaten[3]->text()) != 0)
        for (int i = 0; i < 4; ++i) eintragen(Koordinatenliste0[i], st(Katzkoordinaten[i]->text()));
    listenhöhe();
    // The total covers all combinations: 60 per cent in the others plus 30 in this list and 20
    // newly entered make 110, which is refused. As a number of cycles the same total is accepted.
    const float S = S0 + summe(einträge(Koordinatenliste0[3]));
    if (prozent() && S > 100) {
        common::messageausgeben(v_.meldungprozent);
        // Puts the lists back as they were, including a row removed above. The boxes keep their
        // values, so that only the share has to be corrected.
        for (int i = 0; i < 4; ++i) {
            Koordinatenliste0[i]->clear();
            for (const std::string& t : vorher[i]) eintragen(Koordinatenliste0[i], t);
        }
        listenhöhe();
        fokus(Katzkoordinaten[3]);
        return;
    }
    boxenleeren();
    spannungsverlaufok = true;
    fokus(Katzkoordinaten[0]);
}

// Discards only what stands in the boxes; motions already in the lists stay.
void Spannungsverlaufseite::Spannungsverlaufverwurf_Click() { boxenleeren(); }

void Spannungsverlaufseite::katzoption_Click(int index) {
    boxenleeren();
    if (z_.noentry) return;
    // The lists still belong to the old combination here. Storing after the index has changed
    // would write them over the motions of the newly chosen one.
    koordinatenspeichern();
    for (QListWidget* liste : Koordinatenliste0) liste->clear();
    katzkombination = static_cast<int16_t>(index);
    koordinatenzeigen();
}

void Spannungsverlaufseite::SpannungsverlaufOption1_Click(int index) {
    // The column heading serves as the record of the unit in force: a click on the unit it already
    // names changes nothing and asks nothing.
    if (z_.noentry || SpannungsverlaufOption1[index]->text() == Spannungsverlauflabel[5]->text())
        return;
    QListWidget* zyklen = Koordinatenliste0[3];
    if (zyklen->count() > 0 && !zyklen->item(0)->text().isEmpty()) {
        if (common::emsgbox(haupt_, common::messagetextlesen(59), 2) != platform::vbYes) {
            // Called while the option turns on: it is turned off by hand, not by the group.
            z_.noentry = true;
            // A checked button in an exclusive group ignores setChecked(false), so exclusivity is
            // lifted for that one call. noentry keeps switching the other option back on from
            // running this handler again.
            QRadioButton* geklickt = SpannungsverlaufOption1[index];
            geklickt->setAutoExclusive(false);
            geklickt->setChecked(false);
            geklickt->setAutoExclusive(true);
            SpannungsverlaufOption1[1 - index]->setChecked(true);
            z_.noentry = false;
            return;
        }
        listenleeren();
    }
    // Set last, and only once the change is accepted, because the next click is compared with this
    // text.
    Spannungsverlauflabel[5]->setText(SpannungsverlaufOption1[index]->text());
}

// ------------------------------------------------------------------------------- boxes

void Spannungsverlaufseite::Katzkoordinaten_KeyPress(int& keyAscii) {
    // Enter (13) is swallowed, and a comma (44) is turned into a dot (46) as it is typed.
    if (keyAscii == 13) keyAscii = 0;
    if (keyAscii == 44) keyAscii = 46;
}

void Spannungsverlaufseite::Katzkoordinaten_Change(int i) {
    // Texts set by the program under noentry are not checked as typing.
    if (!z_.noentry) common::zahltippenprüfen(Katzkoordinaten[i]);
}

void Spannungsverlaufseite::Katzkoordinaten_GotFocus(int i) {
    // Runs the whole take-over; afterwards the focus goes to the first box on success, or to the
    // cycles box when the total is too high.
    if (i == 4) SpannungsverlaufCommand_Click();
    färben(Katzkoordinaten[i], Eingabefarbe::fokus);
}

void Spannungsverlaufseite::Katzkoordinaten_LostFocus(int i) {
    färben(Katzkoordinaten[i], Eingabefarbe::weiß);
    // The colour is reset in every case, but the rule is not checked for the fifth box, which has
    // none, nor while the program is changing controls.
    if (i == 4 || z_.noentry) return;
    eingaben_.verlassen(Katzkoordinaten[i]);
}

void Spannungsverlaufseite::Katzkoordinaten_KeyUp(int i, int& keyCode) {
    if (i == 4) return;
    // Row i holds the indices of the five target boxes in the order in which pfeiltastenfokus
    // takes them; box 2, for example, passes 3, 3, 1, 2, 2. The fifth box appears in no row, since
    // moving the focus there would start a take-over.
    static constexpr int ziele[4][5] = {
        {1, 1, 0, 0, 0}, {2, 2, 0, 1, 1}, {3, 3, 1, 2, 2}, {3, 1, 2, 3, 3}};
    const auto* z = ziele[i];
    common::pfeiltastenfokus(z_.change, keyCode, Katzkoordinaten[i], Katzkoordinaten[z[0]],
                             Katzkoordinaten[z[1]], Katzkoordinaten[z[2]], Katzkoordinaten[z[3]],
                             Katzkoordinaten[z[4]]);
}

// ------------------------------------------------------------------------------- file

bool Spannungsverlaufseite::katzwegeschreiben() {
    // Has to come first: without it, motions entered since the last change of combination would be
    // absent from the file.
    koordinatenspeichern();
    Katzwege wege;
    wege.bearbeiter = z_.bearbeiter;
    wege.datum = heute();
    // The number is the index of the unit's option button, and katzwegelesen uses it as such.
    wege.einheit = prozent() ? 1 : 0;
    wege.überlagert = überlagert();
    wege.kombinationen = speicher;
    if (!schreibeKatzwege(katzwegepfad(), wege)) {
        common::messagemittextausgeben(meldungNichtgeschrieben, katzwegepfad().string());
        return false;
    }
    // The heading shows the new editor and date only after the file has been written; after a
    // failure it keeps the old ones.
    if (v_.kopfzeigen) v_.kopfzeigen(wege.bearbeiter, wege.datum);
    return true;
}

void Spannungsverlaufseite::katzwegelesen() {
    // What the file does not hold is empty: motions deleted or never stored do not come back.
    speicher = {};
    const std::optional<Katzwege> wege = leseKatzwege(katzwegepfad());
    // Without a readable file, the unit and the check box keep their settings and the lists are
    // shown empty.
    if (wege) {
        if (v_.kopfzeigen) v_.kopfzeigen(wege->bearbeiter, wege->datum);
        // Otherwise the option's click handler could ask whether to delete the motions on display.
        // As it returns early under noentry, the column heading is set here by hand. einheit is
        // used as an index and has to be 0 or 1.
        z_.noentry = true;
        SpannungsverlaufOption1[wege->einheit]->setChecked(true);
        Spannungsverlaufcheck->setChecked(wege->überlagert);
        z_.noentry = false;
        Spannungsverlauflabel[5]->setText(SpannungsverlaufOption1[wege->einheit]->text());
        speicher = wege->kombinationen;
    }
    koordinatenzeigen();
}

}  // namespace torvel::project
