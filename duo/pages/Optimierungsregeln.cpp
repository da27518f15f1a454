/*
 * Builds the rule frame's controls, wires their events and carries one rule set between its file
 * and the page. Choosing a form runs layout(), which shows the controls the form uses and sets
 * defaults, then the sketch, then laden(), which puts a stored rule set over those defaults.
 * Saving goes the other way: seite() takes a snapshot of the page, regelwertespeichern() accepts
 * or refuses it, and schreibeQuRegel() writes the project copy. The steps share the form code
 * qtyp, the rail position schienenort and the change flag, so qtyp must be set before any of them
 * runs. satzindex() has to be used both on reading and on writing the fixed values.
 */
#include "duo/pages/Optimierungsregeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "common/Eingabe.h"
#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "drawings/Prinzipskizzen.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "project/pages/Anschlusseingaben.h"
#include "rules/Dateizahlen.h"
#include "rules/Materiallisten.h"
#include "rules/QuRegel.h"
#include "rules/Querschnittsformen.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

using platform::ControlKind;
using project::färben;
using project::weitertaste;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Page fixed value i and its place in the stored rule set of the form; the rail values,
// which forms 1 to 9 do not have, go to places their rule sets do not store.
int satzindex(core::Querschnittscode q, int i) {
    // The weld material has place 16 for all forms. In the first group, value 11 goes to 7, 7 to
    // 8, and 8, 9 and 10 to 13, 14 and 15. For the other forms everything above 6 moves up by one,
    // so 7 goes to 8 and 11 to 12, and place 7 stays unused. No two page values share a place in
    // either group; keep it so, because laden() and schreibeQuRegel() both rely on it.
    if (i == 12) return 16;
    if (core::untergurtkastenOderKeiner(q)) return i == 11 ? 7 : i == 7 ? 8 : i >= 8 ? i + 5 : i;
    return i <= 6 ? i : i + 1;
}

}  // namespace

// The controls must exist before the events are connected, because the wiring finds them by name
// and index. The frame ends up closed and waits for formwählen().
Optimierungsregeln::Optimierungsregeln(platform::Form& fenster, const std::string& container,
                                       Regelprojekt projekt, bool* änderung)
    : Regelrahmen(fenster, std::move(projekt), änderung) {
    steuerelementeanlegen(container);
    ereignisseverbinden();
    schließen();
}

Optimierungsregeln::~Optimierungsregeln() = default;

// The verdict rests on the form, the rail position and the selected stiffeners as well as on the
// text, so the same rule has to be judged again when one of these changes.
rules::Prüfung Optimierungsregeln::abhängigkeitenprüfen(const std::string& t) const {
    return prüfeabhängigkeiten(t, qtyp, schienenort, steifenauswahl());
}

void Optimierungsregeln::steuerelementeanlegen(const std::string& c) {
    const std::string r = rahmen;
    constexpr int bh = 315, lh = 285, ib = 285;  // box, label and "?" heights and width
    f_.addControls({
        {ControlKind::BorderlessFrame, r, c, "", 0, 0, 13335, 6700},
        {ControlKind::PictureBox, "Prinzip1", r, "", 9800, 60, 3500, 3800},
    });
    // The insertion below counts entries in this list: the list must hold at least four, and a
    // change to the order in which regelzeilen() returns its rows moves the button to another
    // place.
    std::vector<platform::ControlSpec> zeilen = regelzeilen("TSi:");
    // The "?" of the thickness rules stands after TU.
    zeilen.insert(zeilen.begin() + 4,
                  platform::ControlSpec{ControlKind::CommandButton, "InfoCommand", r, "?", 3540,
                                        420, ib, bh, 4});
    anlegen(zeilen);
    f_.addControls({
        {ControlKind::Label, "Abhlabel", r, "Abhängig", 120, 2260, 1400, lh},
        {ControlKind::TextBox, "Abhängigkeitsregel", r, "", 120, 2560, 3380, bh},
        // fixed values
        {ControlKind::Label, "alfaLabel", r, "a = [°]", 3950, 100, 1400, lh},
        {ControlKind::TextBox, "festwert", r, "0", 5400, 60, 650, bh, 0},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 6070, 60, ib, bh, 3},
        {ControlKind::Label, "UOLabel", r, "UO=>", 3950, 460, 1400, lh},
        {ControlKind::TextBox, "festwert", r, "60", 5400, 420, 650, bh, 4},
        {ControlKind::Label, "Schottlabel", r, "Schott Dicke", 3950, 820, 1400, lh, 0},
        {ControlKind::TextBox, "festwert", r, "4", 5400, 780, 650, bh, 5},
        {ControlKind::Label, "Schottlabel", r, "Abstand", 3950, 1180, 1400, lh, 1},
        {ControlKind::TextBox, "festwert", r, "1500", 5400, 1140, 650, bh, 6},
        {ControlKind::Label, "Ziellabel", r, "f3 < 1 /", 3950, 1540, 1400, lh, 0},
        {ControlKind::TextBox, "festwert", r, "500", 5400, 1500, 650, bh, 1},
        {ControlKind::Label, "Ziellabel", r, "f4 < 1 /", 3950, 1900, 1400, lh, 1},
        {ControlKind::TextBox, "festwert", r, "800", 5400, 1860, 650, bh, 7},
        {ControlKind::Label, "Ziellabel", r, "nh > [Hz]", 3950, 2260, 1400, lh, 2},
        {ControlKind::TextBox, "festwert", r, "1.2", 5400, 2220, 650, bh, 2},
        {ControlKind::Label, "Ziellabel", r, "nv > [Hz]", 3950, 2620, 1400, lh, 3},
        {ControlKind::TextBox, "festwert", r, "2.2", 5400, 2580, 650, bh, 3},
        {ControlKind::Label, "Schottlabel", r, "HK=", 3950, 2980, 1400, lh, 3},
        {ControlKind::TextBox, "festwert", r, "", 5400, 2940, 650, bh, 11},
        {ControlKind::Label, "NahtLabel", r, "Nahtmaterial fy", 3950, 3340, 1400, lh, 3},
        {ControlKind::TextBox, "festwert", r, "235", 5400, 3300, 650, bh, 12},
        // rail
        {ControlKind::Label, "Schienenlabel", r, "Schien", 6400, 100, 900, lh, 0},
        {ControlKind::ComboBox, "ASchieneOP", r, "A-Sch", 7350, 60, 1200, bh},
        {ControlKind::Label, "Schienenlabel", r, "Hoch", 6400, 460, 900, lh, 1},
        {ControlKind::TextBox, "festwert", r, "", 7350, 420, 700, bh, 8},
        {ControlKind::Label, "Schienenlabel", r, "Breit", 6400, 820, 900, lh, 2},
        {ControlKind::TextBox, "festwert", r, "", 7350, 780, 700, bh, 9},
        {ControlKind::Label, "Nahtabstlabel", r, "effektive Naht", 6400, 1180, 1500, lh},
        {ControlKind::TextBox, "festwert", r, "0", 7950, 1140, 600, bh, 10},
        {ControlKind::CheckBox, "regelmittragend", r, "mittragend", 6400, 1500, 2100, bh},
        {ControlKind::Label, "Schienenlabel", r, "H-Prof.:", 6400, 1900, 900, lh, 3},
        {ControlKind::DropDownList, "Combo1", r, "", 7350, 1860, 900, bh, 4},
        {ControlKind::DropDownList, "Combo1", r, "", 8350, 1860, 900, bh, 5},
        // welds
        {ControlKind::Label, "NahtLabel", r, "NahtUG", 6400, 2260, 900, lh, 0},
        {ControlKind::TextBox, "AMassG", r, "", 7350, 2220, 600, bh, 0},
        {ControlKind::Label, "NahtLabel", r, "NahtOG", 6400, 2620, 900, lh, 1},
        {ControlKind::TextBox, "AMassG", r, "", 7350, 2580, 600, bh, 1},
        {ControlKind::Label, "NahtLabel", r, "NahtOGS", 6400, 2980, 900, lh, 2},
        {ControlKind::TextBox, "AMassG", r, "", 7350, 2940, 600, bh, 2},
        {ControlKind::CheckBox, "Ogurtsnahtregel", r, "durch- geschweißt", 8000, 2220, 1780, bh},
        {ControlKind::CheckBox, "Doppelkehlnahtregel", r, "Doppel- Kehlnaht", 8000, 2580, 1780, bh},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 8000, 2940, ib, bh, 10},
        {ControlKind::DropDownList, "ComboUGR", r, "", 6400, 3300, 2200, bh},
        {ControlKind::Label, "Gammassug", r, "1.0", 8700, 3330, 550, lh},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 9300, 3300, ib, bh, 5},
        // transverse stiffeners, secondary flange width
        {ControlKind::Label, "Quersteife", r, "Quersteifenabstand", 120, 2980, 2500, lh},
        {ControlKind::TextBox, "quersteifenabstand", r, "", 2700, 2940, 800, bh},
        {ControlKind::Label, "Zwblabel", r, "SekFlbreite %", 120, 3340, 2500, lh},
        {ControlKind::TextBox, "Zwischenbiegung", r, "0", 2700, 3300, 600, bh},
        {ControlKind::CommandButton, "InfoCommand", r, "?", 3340, 3300, ib, bh, 11},
    });
    anlegen(steifenspalten(1, 5, 3940, 900));
    f_.addControl({ControlKind::Label, "Wstlabel", r, "Material", 120, 5300, 1800, lh, 0});
    anlegen(werkstoffspalten("Wstlabel", {4, 5, 6, 7, 9}, {"TU:", "TO:", "TS1:", "TS2:", "H-Pr.:"},
                             5580, 800));
    // syntax examples
    f_.addControl({ControlKind::Frame, "Syntaxframe", r, "", 9800, 3940, 3500, 2700});
    syntaxanlegen("TS1", 300);
    listenfüllen(project::schienentypen);
}

// Connects one fixed value with the shared handling of the base and adds what differs by index:
// zero is allowed only for 0 and 10, value 4 is checked against the rail, and 8 and 9 are tied to
// the rail list.
void Optimierungsregeln::festwertverbinden(int i) {
    festwertboxverbinden(box("festwert", i),
                         {.nullerlaubt = [i] { return i == 0 || i == 10; },
                          .nachprüfen =
                              [this, i] {
                                  // Value 4 is the one that limits the rail foot, so the other
                                  // fixed values pass here without a look at the rail.
                                  if (i != 4 || schienenfußpasst()) return true;
                                  common::messageausgeben(255);
                                  return false;
                              },
                          .taste =
                              [this, i](int taste) {
                                  // A height or width typed by hand no longer belongs to a rail of
                                  // the list, so the list goes back to its "A-Sch" entry. Key code
                                  // 0 does not count as typing.
                                  if ((i == 8 || i == 9) && taste != 0)
                                      kombisetzen("ASchieneOP", -1, "A-Sch");
                              },
                          .keyup = [this, i](int taste) { festwert_KeyUp(i, taste); }});
}

void Optimierungsregeln::ereignisseverbinden() {
    regelboxenverbinden();
    // Boxes 0 to 12 are all created for every form; layout() merely hides those a form does not
    // use, so they can be connected once here.
    for (int i = 0; i <= 12; ++i) festwertverbinden(i);
    steifenverbinden();
    nahtverbinden(2, 0xFFFF, f_.findControl("InfoCommand", 10),
                  project::zweiträgerregeln.nahtmeldung);
    qualitätverbinden();
    // A return of 0 accepts the entry. The limit is exclusive: 100 is refused with 2, 101 is
    // accepted.
    eingaben_.eintragen(box("quersteifenabstand"),
                        [](float abstand) -> int16_t { return abstand > 100 ? 0 : 2; });
    // Negative values are refused at every rail position. The upper limit of 100 holds only with
    // the rail over the web: 120 gives 2 there, but 0 at the other positions.
    eingaben_.eintragen(box("Zwischenbiegung"), [this](float wert) -> int16_t {
        if (wert < 0) return 13;
        return schienenort == überSteg && wert > 100 ? 2 : 0;
    });
    f_.connectEvents(box("quersteifenabstand"),
                     {
                         .lostFocus =
                             [this] {
                                 QLineEdit* b = box("quersteifenabstand");
                                 // Leaving the box empty is no entry, so the other box keeps its
                                 // value. A valid distance, in contrast, clears Zwischenbiegung,
                                 // because the distance replaces it.
                                 if (b->text().isEmpty()) return;
                                 if (eingaben_.verlassen(b)) setzetext("Zwischenbiegung", -1, "");
                             },
                         .keyUp =
                             [this](int& taste, int) {
                                 change = true;
                                 if (weitertaste(taste)) fokus(box("festwert", 0));
                             },
                     });
    f_.connectEvents(box("Zwischenbiegung"),
                     {
                         .lostFocus =
                             [this] {
                                 QLineEdit* b = box("Zwischenbiegung");
                                 if (b->text().isEmpty()) return;
                                 if (!eingaben_.verlassen(b)) return;
                                 // The reverse clearing is limited to the rail in the middle of
                                 // the top flange; at the other positions a stiffener distance
                                 // stays when this value is entered.
                                 if (schienenort == mitteOG)
                                     setzetext("quersteifenabstand", -1, "");
                                 färben(b, weiß);
                             },
                         .keyUp =
                             [this](int& taste, int) {
                                 change = true;
                                 if (!weitertaste(taste)) return;
                                 // An empty box at another rail position sends the focus to the
                                 // stiffener distance, the other way to give this entry. Otherwise
                                 // the entry is finished and the focus moves on to the "?" button.
                                 if (schienenort == überSteg || !text("Zwischenbiegung").empty())
                                     return fokus(f_.findControl("InfoCommand", 11));
                                 fokus(box("quersteifenabstand"));
                             },
                     });
    schieneverbinden();
    for (int i : {3, 4, 5, 10, 11})
        f_.connectEvents(f_.control<QPushButton>("InfoCommand", i), {.click = [this, i] {
                             // The callback belongs to the owner of the frame; without one the "?"
                             // buttons do nothing.
                             if (info) info(static_cast<int16_t>(i));
                         }});
}

// The chain runs 0, 4, 10, 5, 6, 8, 9, 2, 3, 1, 7. It cannot be derived from the indices, so a new
// fixed value has to be linked in by hand between its neighbours.
void Optimierungsregeln::festwert_KeyUp(int index, int KeyCode) {
    if (!weitertaste(KeyCode)) return;
    int nächster = -1;
    switch (index) {
        case 0:
            nächster = 4;
            break;
        case 4:
            // Value 10 is skipped while hidden, and 4 then leads straight to 5. Visibility is
            // asked relative to the frame, so the answer does not depend on whether the widgets
            // around the frame are on show.
            nächster = box("festwert", 10)->isVisibleTo(f_.findControl(rahmen)) ? 10 : 5;
            break;
        case 10:
            nächster = 5;
            break;
        case 5:
            nächster = 6;
            break;
        case 6:
            nächster = 8;
            break;
        case 8:
            nächster = 9;
            break;
        case 9:
            nächster = 2;
            break;
        case 2:
            nächster = 3;
            break;
        case 3:
            nächster = 1;
            break;
        case 1:
            nächster = 7;
            break;
        default:
            return;  // 7, 11 and 12 keep the focus
    }
    fokus(box("festwert", nächster));
}

// Only the simple box forms have this limit, and without a chosen rail there is nothing to check.
// With 60 in value 4, a foot of 150 fails because 75 is greater than 60, while a foot of 120 gives
// exactly 60 and passes.
bool Optimierungsregeln::schienenfußpasst() const {
    if (!core::einfacherKasten(qtyp)) return true;
    const auto schiene = gewählteschiene();
    return !schiene ||
           !(project::schienenwert(*schiene, 5) / 2 > rules::dateizahl(text("festwert", 4)));
}

void Optimierungsregeln::ASchieneOP_Click() { schieneübernehmen("festwert", 8, 9); }

// With the tick set, the rail is described by height and width alone: the rail list goes back to
// "A-Sch" and is hidden, and value 10 becomes "0" and is hidden with its label. Removing the tick
// shows these controls again but does not bring back the earlier rail or value. With the rail in
// the middle of the top flange the tick changes nothing here.
void Optimierungsregeln::regelmittragend_Click() {
    if (schienenort == mitteOG) return;
    QWidget* schiene = f_.findControl("ASchieneOP");
    if (angehakt("regelmittragend")) {
        schiene->hide();
        kombisetzen("ASchieneOP", -1, "A-Sch");
        for (int i : {8, 9}) box("festwert", i)->show();
        f_.findControl("Nahtabstlabel")->hide();
        box("festwert", 10)->hide();
        setzetext("festwert", 10, "0");
        return;
    }
    schiene->show();
    box("festwert", 10)->show();
    f_.findControl("Nahtabstlabel")->show();
}

void Optimierungsregeln::schieneverbinden() {
    schienenlisteverbinden([this] { ASchieneOP_Click(); }, [this] { change = true; });
    f_.connectEvents(f_.findControl("regelmittragend"),
                     {.click = [this] { regelmittragend_Click(); }});
}

// The order inside the callback matters: layout() writes defaults into the fields, so running it
// after laden() would overwrite the values just loaded.
void Optimierungsregeln::formwählen(int16_t code) {
    formöffnen(code, 4, false, [this] {
        layout();
        skizze([this] { drawings::zeichneprinzip(qtyp, false); });
        laden();
    });
}

// Fits the frame to the form in qtyp: visibility, captions, syntax examples and the defaults that
// depend on the form. Later calls override earlier ones for the same control, so the order of the
// groups counts.
void Optimierungsregeln::layout() {
    const core::Querschnittscode q = qtyp;
    const auto zeigen = [this](std::initializer_list<std::pair<const char*, int>> namen, bool an) {
        for (auto [name, index] : namen) f_.findControl(name, index)->setVisible(an);
    };
    const bool et = core::untergurtkastenOderKeiner(q);
    zeigen({{"Schottlabel", 3},
            {"festwert", 11},
            {"ComboUGR", -1},
            {"Gammassug", -1},
            {"InfoCommand", 5}},
           et);
    zeigen({{"Schienenlabel", 0},
            {"ASchieneOP", -1},
            {"Schienenlabel", 1},
            {"festwert", 8},
            {"Schienenlabel", 2},
            {"festwert", 9},
            {"regelmittragend", -1},
            {"Wstlabel", 6},
            {"WstListe", 2},
            {"Zwblabel", -1},
            {"Zwischenbiegung", -1},
            {"InfoCommand", 11}},
           !et);
    zeigen({{"Nahtabstlabel", -1},
            {"festwert", 10},
            {"AMassG", 2},
            {"NahtLabel", 2},
            {"Wstlabel", 7},
            {"WstListe", 3}},
           core::zweistegig(q));
    // Has to follow the group above, which shows the rail list for every form outside the first
    // group. This narrows it to the two-web forms; the remaining ones keep just the height and
    // width boxes.
    zeigen({{"ASchieneOP", -1}}, core::zweistegig(q));
    zeigen({{"Quersteife", -1}, {"quersteifenabstand", -1}}, core::gleichstegig(q));
    zeigen({{"Schienenlabel", 3}, {"Combo1", 4}, {"Combo1", 5}, {"Wstlabel", 9}, {"WstListe", 4}},
           core::hProfilObergurt(q));
    // The angle is hidden for forms with an H-profile top flange, and further down its value is
    // set to "0", so no angle from another form is carried along unseen.
    zeigen({{"alfaLabel", -1}, {"festwert", 0}, {"InfoCommand", 3}}, !core::hProfilObergurt(q));
    // Forms 1 to 9 show the weld material once a rule set is loaded.
    zeigen({{"NahtLabel", 3}, {"festwert", 12}}, p_.v2025 && !et);
    setzetext("Dickenlabel", 2, et || core::gleichstegig(q) ? "TS:" : "TSi:");
    setzetext("Wstlabel", 6, core::gleichstegig(q) ? "TS:" : "TS1:");
    setzetext("Wstlabel", 5, et ? "TO, TS:" : "TO:");
    setzetext("Steifenlabel", 5, core::hProfilObergurt(q) ? "St5: 50%AS" : "St5: 50%BO");
    // This default is more than an example: laden() takes it from the page into the rule set, so
    // it stands when no stored rule set is found.
    setzetext("Abhängigkeitsregel", -1, core::gleichstegig(q) ? "AS=BO-80" : "AS=BU-80");
    setzetext("Syntaxregeln", 4,
              core::zweistegig(q) ? "If (BU=>400) then TS1=>8" : "If (BU=>400) then TS=>8");
    setzetext("Syntaxregeln", 6,
              core::zweistegig(q)     ? "AS=BU-100-2*TS1"
              : core::gleichstegig(q) ? "AS=BO-100-2*TS"
                                      : "AS=BU-100-2*TS");
    // Forms of the first group start with 10 here, not with the 60 the box was created with. A
    // loaded rule set can still replace it.
    if (et) setzetext("festwert", 4, "10");
    if (core::hProfilObergurt(q)) setzetext("festwert", 0, "0");
    // Only the stiffeners this form uses are shown. There are lists for 1 to 5 but height fields
    // for 1 to 4 only, hence the inner condition; the fifth has its height in its caption, 50% of
    // AS or BO.
    const rules::Steifenbelegung st = rules::steifenInGebrauch(q.wert());
    for (int i = 1; i <= 5; ++i) {
        zeigen({{"Steifenlabel", i}, {"StList", i}}, st[i]);
        if (i <= 4) zeigen({{"STwert", i}}, st[i]);
    }
    // Where the third stiffener is in use, the heights of the first two start at 75.
    if (st[3]) {
        setzetext("STwert", 1, "75");
        setzetext("STwert", 2, "75");
    }
    // laden() sets this tick only for forms outside the first group, so it is cleared here;
    // otherwise the tick of the form shown before would stay.
    anhaken("regelmittragend", false);
}

// Fills the page from the stored rule set. The present page values go into the set first, so
// whatever leseQuRegel() does not set keeps the default from layout(). If no rule set can be read,
// the method returns and the page stays as layout() left it.
void Optimierungsregeln::laden() {
    rules::Regelsatz satz;
    const Regelseite s = seite();
    satz.abhängigkeitsregel = s.abhängigkeitsregel;
    for (int i = 0; i <= 12; ++i) satz.festwert[satzindex(qtyp, i)] = s.festwert[i];
    satz.schiene = s.aschiene;
    satz.schienemittragend = false;
    satz.steifenhöhe = s.stwert;
    satz.zwischenbiegung = s.zwischenbiegung;
    if (!rules::leseQuRegel(regelquelle(), qtyp, rules::Familie::Zweitr, satz)) return;
    regelnsetzen(satz);
    for (int i = 0; i <= 12; ++i) setzetext("festwert", i, satz.festwert[satzindex(qtyp, i)]);
    // Outside V2025 the field is hidden and the weld material is fixed at 235, whatever the rule
    // set holds.
    if (!p_.v2025) setzetext("festwert", 12, "235");
    kombisetzen("ASchieneOP", -1, satz.schiene);
    // The tag has no control on the page. It is kept in the member so that seite() can hand it on
    // when the rules are saved.
    schienentag_ = schienentag(satz);
    listensetzen(satz, 4, core::überUntergurtkästen(qtyp));
    for (int i = 0; i <= 2; ++i) setzetext("AMassG", i, satz.amass[i]);
    const bool et = core::untergurtkastenOderKeiner(qtyp);
    // One pair of check boxes serves both flanges: forms of the first group read the bottom flange
    // entries, the others those of the top flange.
    qobject_cast<QCheckBox*>(f_.findControl("Ogurtsnahtregel"))
        ->setChecked(et ? satz.ugurtdurchgeschweißt : satz.ogurtdurchgeschweißt);
    qobject_cast<QCheckBox*>(f_.findControl("Doppelkehlnahtregel"))
        ->setChecked(et ? satz.ugurtdoppelkehlnaht : satz.ogurtdoppelkehlnaht);
    if (et) {
        if (p_.v2025)
            for (QWidget* w : {f_.findControl("NahtLabel", 3), f_.findControl("festwert", 12)})
                w->show();
        QComboBox* ugr = f_.control<QComboBox>("ComboUGR");
        // findText() gives -1 for a quality that is not in the list; the maximum turns this into
        // 0, the first entry, so the box does not end up without a selection.
        ugr->setCurrentIndex(std::max(0, ugr->findText(qs(satz.plattenqualitätUG))));
    } else {
        anhaken("regelmittragend", satz.schienemittragend);
        // These lines only hide the controls. The resets of regelmittragend_Click() are not
        // repeated here.
        if (satz.schienemittragend)
            for (const char* name : {"ASchieneOP", "Nahtabstlabel"}) f_.findControl(name)->hide();
        if (satz.schienemittragend) box("festwert", 10)->hide();
        setzetext("Zwischenbiegung", -1, satz.zwischenbiegung);
        // An empty stored distance does not overwrite the field.
        if (!satz.quersteifenabstand.empty())
            setzetext("quersteifenabstand", -1, satz.quersteifenabstand);
        setzetext("Combo1", 4, satz.hprofilreihe);
        setzetext("Combo1", 5, satz.hprofilgröße);
    }
}

// Takes the page as one value without changing it; loading, checking and writing all start from
// here. The width and thickness rules, the stiffener heights and the list contents come from
// seitelesen() in the base, the rest from the controls of this frame.
Regelseite Optimierungsregeln::seite() const {
    Regelseite s;
    s.qtyp = qtyp;
    s.krantyp = p_.krantyp;
    s.v2025 = p_.v2025;
    s.schienenort = schienenort;
    seitelesen(s);
    for (int i = 0; i < 3; ++i) s.amassg[i] = text("AMassG", i);
    for (int i = 0; i <= 12; ++i) s.festwert[i] = text("festwert", i);
    s.aschiene = text("ASchieneOP");
    s.aschienetag = schienentag_;
    s.mittragend = angehakt("regelmittragend");
    s.ogurtsnaht = angehakt("Ogurtsnahtregel");
    s.doppelkehlnaht = angehakt("Doppelkehlnahtregel");
    s.comboUGR = text("ComboUGR");
    s.gammassug = text("Gammassug");
    s.zwischenbiegung = text("Zwischenbiegung");
    s.quersteifenabstand = text("quersteifenabstand");
    s.hprofilreihe = text("Combo1", 4);
    s.hprofilgröße = text("Combo1", 5);
    return s;
}

// Builds the rule set anew from the page and writes the project's copy for this form. The date is
// today's and the editor is the one from the project data, so saving an unchanged set still renews
// both.
void Optimierungsregeln::schreibeQuRegel() {
    const Regelseite s = seite();
    rules::Regelsatz satz;
    satz.datum = common::heute();
    satz.bearbeiter = p_.bearbeiter;
    satz.breitenregel = s.breitenregel;
    satz.dickenregel = s.dickenregel;
    satz.abhängigkeitsregel = s.abhängigkeitsregel;
    for (int i = 0; i <= 12; ++i) satz.festwert[satzindex(qtyp, i)] = s.festwert[i];
    // Must follow the loop, which has already put the raw text of value 12 into the same place 16.
    satz.festwert[16] = rules::mitpunkt(s.festwert[12]);
    satz.schiene = s.aschiene;
    satz.schienentag = s.aschienetag;
    satz.schienemittragend = s.mittragend;
    // The list entries carry their selection with them; only the selected ones are stored.
    for (int k = 0; k <= 4; ++k)
        for (const Listeneintrag& e : s.wstliste[k])
            if (e.gewählt) satz.werkstoffe[k].push_back(e.text);
    satz.steifenhöhe = s.stwert;
    for (int n = 1; n <= 5; ++n)
        for (const Listeneintrag& e : s.stlist[n])
            if (e.gewählt) satz.steifenprofile[n].push_back(rules::steifenprofil(e.text));
    satz.plattenqualitätUG = s.comboUGR;
    satz.amass = s.amassg;
    // Both flanges receive the same state, since the page has just one pair of boxes. laden()
    // picks the entry that suits the form, so either choice gives back what was ticked.
    satz.ugurtdurchgeschweißt = satz.ogurtdurchgeschweißt = s.ogurtsnaht;
    satz.ugurtdoppelkehlnaht = satz.ogurtdoppelkehlnaht = s.doppelkehlnaht;
    satz.zwischenbiegung = s.zwischenbiegung;
    satz.quersteifenabstand = s.quersteifenabstand;
    satz.hprofilreihe = s.hprofilreihe;
    satz.hprofilgröße = s.hprofilgröße;
    // The file belongs to one form: the message for code 12, say, names "QuRegel.12".
    if (!rules::schreibeQuRegel(rules::quregelpfad(p_.pathakt, qtyp), qtyp, rules::Familie::Zweitr,
                                satz))
        common::messagemittextausgeben(102, "QuRegel." + std::to_string(qtyp.wert()));
}

// The steps run from the ones that can refuse to the ones that commit: the range checks, then the
// optimiser's files, then the project copy. The flag is cleared and the frame closed only at the
// end, so a refusal leaves the page open with its entries.
bool Optimierungsregeln::speichern() {
    if (!werteimrahmen()) return false;
    Regelseite s = seite();
    // A refused rule set writes no file and stays changed, so that leaving it still asks.
    if (!ergebniszeigen(regelwertespeichern(s, regelumgebung(), beschriftung()))) return false;
    schreibeQuRegel();
    change = false;
    schließen();
    return true;
}

}  // namespace torvel::duo
