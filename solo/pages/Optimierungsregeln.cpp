/*
 * Builds the rules panel and moves its values between the controls, a rule-set record and the
 * QuRegel file. formwählen opens a section form: layout shows the controls that form uses and puts
 * in its defaults, then laden lays the stored rule set over them. On the way back seite reads the
 * controls, regelsatz turns the result into the record, and speichern has it written after the
 * checks. The controls themselves hold the values; qtyp, p_, datum_ and schienentag_ are shared
 * beside them. qtyp must be right before layout, laden or regelsatz run, since each branches on
 * it.
 */
#include "solo/pages/Optimierungsregeln.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "project/pages/Anschlusseingaben.h"
#include "rules/Dateizahlen.h"
#include "rules/QuRegel.h"
#include "rules/Querschnittsformen.h"
#include "sectioncalc/Querschnittszeichnungen.h"
#include "solo/compute/Regelpruefung.h"
#include "solo/pages/Querschnittsskizzen.h"
#include "statics/Profiltabellen.h"
#include "statics/Schienenliste.h"

namespace torvel::solo {

using platform::ControlKind;
using project::färben;
using project::weitertaste;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The panel kinds by code.
bool gleichstege(core::Querschnittscode q) { return core::untergurtkastenOderKeiner(q); }
// A code for which neither test holds is the third kind, the two-web form; layout calls it
// zweistege, elsewhere it is the branch left over after et and zelle.
bool zweizeller(core::Querschnittscode q) { return core::abWinkelkatzträgern(q); }

// The two-cell and two-web forms share one file family. Reading and writing both take it from
// here, so a rule set is read back in the family it was written in.
rules::Familie familie(core::Querschnittscode q) {
    return gleichstege(q) ? rules::Familie::Eintr : rules::Familie::Wkatz;
}

}  // namespace

// The order counts: ereignisseverbinden looks controls up by name and index, so
// steuerelementeanlegen has to create them first. The panel ends up closed until a form is chosen.
Optimierungsregeln::Optimierungsregeln(platform::Form& fenster, const std::string& container,
                                       Regelprojekt projekt, bool* änderung)
    : Regelrahmen(fenster, std::move(projekt), änderung) {
    leereregelbleibt = true;
    steuerelementeanlegen(container);
    ereignisseverbinden();
    schließen();
}

Optimierungsregeln::~Optimierungsregeln() = default;

rules::Prüfung Optimierungsregeln::abhängigkeitenprüfen(const std::string& t) const {
    return prüfeabhängigkeiten(t, p_.krantyp, qtyp, steifenauswahl());
}

const rules::Regelsprache& Optimierungsregeln::regelsprache() const {
    return regeltabelle(p_.krantyp, qtyp).sprache;
}

int16_t Optimierungsregeln::steifendatenmeldung() const { return keinesteifendaten; }

// The last number of an entry is the control's index. For Festwert it is the item's place in
// Regelsatz::festwert and not its place on the screen: box 8 stands between boxes 1 and 2.
// Renumbering a box would therefore shift what is loaded and saved, as well as the focus order in
// Festwert_KeyUp.
void Optimierungsregeln::steuerelementeanlegen(const std::string& c) {
    const std::string r = rahmen;
    constexpr int bh = 315, lh = 285, ib = 285;  // box, label and "?" heights and width
    // Fixed values in two columns, rail and welds in a third; the first column's labels stand
    // clear of the rules' unit "[mm]".
    constexpr int la = 4050, ba = 5000, lb = 5750, bb = 7200, ls = 7950, bs = 8650;
    // Top edge of row n: row 3 starts at 60 + 3 * 360 = 1140. Labels beside a box sit 40 lower so
    // that their text lines up with it.
    const auto zeile = [](int n) { return 60 + n * 360; };
    f_.addControls({
        {ControlKind::BorderlessFrame, r, c, "", 0, 0, 13335, 5900},
        {ControlKind::PictureBox, "Prinzip1", r, "", 9800, 60, 3500, 3800},
    });
    anlegen(regelzeilen("TS:"));
    f_.addControls({
        {ControlKind::Label, "LabelDimension", r, "[mm]", 3540, 100, 400, lh},
        // sub-frames the page places; they hold no controls
        {ControlKind::BorderlessFrame, "Frame_Ulabel", r, "", 3950, 2900, 0, 0},
        {ControlKind::BorderlessFrame, "Frame_Zusatzregeln", r, "", 3950, 0, 0, 0},
        {ControlKind::Label, "Abhlabel", r, "Abhängig", 120, 2260, 1400, lh},
        {ControlKind::TextBox, "Abhängigkeitsregel", r, "AS=BU-100", 120, 2560, 3380, bh},
        {ControlKind::Label, "Datum", r, "", 120, 2980, 1300, lh},
        {ControlKind::Label, "namebearbeiter", r, "", 1500, 2980, 1500, lh},
        // fixed values
        {ControlKind::Label, "alfaLabel", r, "a = [°]", la, zeile(0) + 40, 900, lh},
        {ControlKind::TextBox, "Festwert", r, "0", ba, zeile(0), 650, bh, 0},
        {ControlKind::Label, "Ziellabel", r, "f3 < 1 /", la, zeile(1) + 40, 900, lh, 0},
        {ControlKind::TextBox, "Festwert", r, "500", ba, zeile(1), 650, bh, 1},
        {ControlKind::Label, "Ziellabel", r, "f4 < 1 /", la, zeile(2) + 40, 900, lh, 1},
        {ControlKind::TextBox, "Festwert", r, "800", ba, zeile(2), 650, bh, 8},
        {ControlKind::Label, "Ziellabel", r, "nv > [Hz]", la, zeile(3) + 40, 900, lh, 2},
        {ControlKind::TextBox, "Festwert", r, "1.2", ba, zeile(3), 650, bh, 2},
        {ControlKind::Label, "Ziellabel", r, "nh > [Hz]", la, zeile(4) + 40, 900, lh, 3},
        {ControlKind::TextBox, "Festwert", r, "2.2", ba, zeile(4), 650, bh, 3},
        {ControlKind::Label, "UOLabel", r, "UO=>", la, zeile(5) + 40, 900, lh},
        {ControlKind::TextBox, "Festwert", r, "10", ba, zeile(5), 650, bh, 4},
        {ControlKind::Label, "UULabel", r, "UU=", la, zeile(6) + 40, 900, lh},
        {ControlKind::TextBox, "Festwert", r, "10", ba, zeile(6), 650, bh, 12},
        {ControlKind::Label, "Schottlabel", r, "SDicke", lb, zeile(0) + 40, 1400, lh, 0},
        {ControlKind::TextBox, "Festwert", r, "4", bb, zeile(0), 650, bh, 5},
        {ControlKind::Label, "Schottlabel", r, "SAbstand", lb, zeile(1) + 40, 1400, lh, 1},
        {ControlKind::TextBox, "Festwert", r, "1500", bb, zeile(1), 650, bh, 6},
        {ControlKind::Label, "Schottlabel", r, "Shmass", lb, zeile(2) + 40, 1400, lh, 2},
        {ControlKind::TextBox, "Festwert", r, "10", bb, zeile(2), 650, bh, 7},
        {ControlKind::Label, "Zwblabel", r, "Zwbieg %", lb, zeile(3) + 40, 1400, lh},
        {ControlKind::TextBox, "Festwert", r, "25", bb, zeile(3), 650, bh, 15},
        {ControlKind::Label, "Nahtmateriallabel", r, "Nahtmaterial", lb, zeile(4) + 40, 1400, lh},
        {ControlKind::TextBox, "Festwert", r, "235", bb, zeile(4), 650, bh, 16},
        // welds
        {ControlKind::Label, "NahtLabel1", r, "NahtUG", lb, zeile(5) + 40, 1400, lh},
        {ControlKind::TextBox, "AMassG", r, "", bb, zeile(5), 650, bh, 0},
        {ControlKind::Label, "NahtLabel2", r, "NahtOG", lb, zeile(6) + 40, 1400, lh},
        {ControlKind::TextBox, "AMassG", r, "", bb, zeile(6), 650, bh, 1},
        {ControlKind::Label, "Nahtlabel21", r, "Naht", lb, zeile(7), 100, lh},
        {ControlKind::Label, "Nahtlabel22", r, "Naht UG", lb, zeile(7), 100, lh},
        {ControlKind::CommandButton, "InfoCommand6", r, "?", 6300, zeile(8), ib, bh},
        // rail
        {ControlKind::Label, "Schienenlabel", r, "Schien", ls, zeile(0) + 40, 650, lh, 0},
        {ControlKind::ComboBox, "ASchieneOP", r, "A-Sch", bs, zeile(0), 1100, bh},
        {ControlKind::Label, "Schienenlabel", r, "Hoch", ls, zeile(1) + 40, 650, lh, 1},
        {ControlKind::TextBox, "Festwert", r, "", bs, zeile(1), 700, bh, 9},
        {ControlKind::Label, "Schienenlabel", r, "Breit", ls, zeile(2) + 40, 650, lh, 2},
        {ControlKind::TextBox, "Festwert", r, "", bs, zeile(2), 700, bh, 10},
        {ControlKind::Label, "Schienenlabel", r, "Hoch2", ls, zeile(3) + 40, 650, lh, 3},
        {ControlKind::TextBox, "Festwert", r, "", bs, zeile(3), 700, bh, 13},
        {ControlKind::Label, "Schienenlabel", r, "Breit2", ls, zeile(4) + 40, 650, lh, 4},
        {ControlKind::TextBox, "Festwert", r, "", bs, zeile(4), 700, bh, 14},
        {ControlKind::Label, "Nahtabstlabel", r, "effektive Naht", ls, zeile(5) + 40, 1200, lh},
        {ControlKind::TextBox, "Festwert", r, "0", ls + 1250, zeile(5), 550, bh, 11},
        {ControlKind::CheckBox, "schienemittragendregel", r, "mittragend", ls, zeile(6), 1800, bh},
        // The plate qualities and their factor, between the weld options and the sketch.
        {ControlKind::DropDownList, "ComboUGR", r, "", ls - 375, zeile(7), 1875, bh},
        {ControlKind::Label, "Gammassug", r, "1.0", ls + 1520, zeile(7) + 40, 330, lh},
        {ControlKind::CheckBox, "UgurtnahtRegel", r, "durch- geschweißt", 3950, zeile(7), 1800, bh},
        {ControlKind::CheckBox, "Doppelkehlnahtregel", r, "Doppel- Kehlnaht", lb, zeile(7), 1800,
         bh},
        // H-profile under the rail
        {ControlKind::Label, "HProflabel", r, "H-Pof.:", 3100, 3000, 950, lh},
        {ControlKind::DropDownList, "Combo1", r, "", 4100, 2950, 1000, bh, 4},
        {ControlKind::DropDownList, "Combo1", r, "", 5200, 2950, 1000, bh, 5},
    });
    anlegen(steifenspalten(1, 2, 3360, 900));
    anlegen(steifenspalten(3, 5, 3720, 540));
    f_.addControls({
        {ControlKind::Label, "Wstlabel", r, "Material", 120, 4700, 1800, lh, 0},
        {ControlKind::Label, "Wstlabel", r, "", 4020, 4700, 1800, lh, 4},
        {ControlKind::Label, "Wstlabel", r, "", 5970, 4700, 1800, lh, 5},
    });
    anlegen(werkstoffspalten("Wstlabelop", {0, 1, 2, 3, 4}, {"TU", "TO, TS", "TS1", "TS2", "H-Pr."},
                             4980, 600));
    // syntax examples
    f_.addControl({ControlKind::Frame, "Syntaxframe", r, "", 9800, 3940, 3500, 1900});
    syntaxanlegen("TS", 210);
    // These two labels only store wording: layout reads their texts to build the captions of
    // NahtLabel1 and NahtLabel2, so they stay hidden but must exist.
    f_.findControl("Nahtlabel21")->hide();
    f_.findControl("Nahtlabel22")->hide();
    // Works on a copy, so U8 and U9 are offered in this panel without changing the common list.
    std::vector<std::string> schienen = project::schienentypen;
    schienen.insert(schienen.end(), {"U8", "U9"});
    listenfüllen(schienen);
}

// Zero is accepted in box 0, the angle, and for the angle-trolley crane also in box 11, the
// effective weld, which schienemittragendregel_Click itself sets to 0. The crane type is looked up
// when the check asks, not when the box is connected.
void Optimierungsregeln::festwertverbinden(int i) {
    festwertboxverbinden(
        box("Festwert", i),
        {.nullerlaubt =
             [this, i] {
                 return i == 0 || (p_.krantyp == core::Krantyp::einträgerWinkelkatze && i == 11);
             },
         .keyup = [this, i](int taste) { Festwert_KeyUp(i, taste); }});
}

void Optimierungsregeln::ereignisseverbinden() {
    regelboxenverbinden();
    // Covers the indexes 0 to 16 without a gap; a further Festwert box needs this bound raised,
    // and the one in seite too.
    for (int i = 0; i <= 16; ++i) festwertverbinden(i);
    steifenverbinden();
    nahtverbinden(1, gelb, f_.findControl("InfoCommand6"), project::einträgerregeln.nahtmeldung);
    qualitätverbinden();
    for (const char* name : {"UgurtnahtRegel", "Doppelkehlnahtregel"})
        f_.connectEvents(f_.findControl(name), {.click = [this] { geändert(); }});
    for (int i : {4, 5})
        f_.connectEvents(f_.control<QComboBox>("Combo1", i), {.click = [this] { geändert(); }});
    schienenlisteverbinden([this] { ASchieneOP_Click(); }, [this] { geändert(); });
    f_.connectEvents(f_.findControl("schienemittragendregel"),
                     {.click = [this] { schienemittragendregel_Click(); }});
    f_.connectEvents(f_.control<QPushButton>("InfoCommand6"), {.click = [this] {
                         if (info) info(6);
                     }});
}

// Moves the focus on after a key that weitertaste accepts. The chain follows the indexes and the
// form: for two cells 0, 4, 12, 9, 10, 13, 14; for the other forms 4 leads to 5 and 6 instead. The
// limits go 2, 3, 1 and then to the dependency rule.
void Optimierungsregeln::Festwert_KeyUp(int index, int KeyCode) {
    if (!weitertaste(KeyCode)) return;
    const bool zelle = zweizeller(qtyp);
    QWidget* abhängig = box("Abhängigkeitsregel");
    QWidget* ziel = nullptr;
    const auto fest = [this](int i) { return box("Festwert", i); };
    switch (index) {
        case 0:
            ziel = fest(4);
            break;
        case 1:
        case 7:
            ziel = abhängig;
            break;
        case 2:
            ziel = fest(3);
            break;
        case 3:
            ziel = fest(1);
            break;
        case 4:
            ziel = fest(zelle ? 12 : 5);
            break;
        case 5:
            ziel = fest(6);
            break;
        case 6:
            // The angle-trolley crane goes from the diaphragm spacing straight to the dependency
            // rule; the other cranes pass box 7 first, which leads there as well.
            ziel = p_.krantyp == core::Krantyp::einträgerWinkelkatze ? abhängig : fest(7);
            break;
        case 9:
            ziel = fest(10);
            break;
        case 10:
            ziel = zelle ? fest(13) : nullptr;
            break;
        case 12:
            ziel = fest(9);
            break;
        case 13:
            ziel = fest(14);
            break;
        // Boxes without a successor, such as 14 to 16, leave ziel null, and fokus is called with
        // that.
        default:
            break;
    }
    fokus(ziel);
}

// 9 and 10 are the boxes for the height and the width of the rail.
void Optimierungsregeln::ASchieneOP_Click() { schieneübernehmen("Festwert", 9, 10); }

// Fits the rail inputs to the tick. Besides the user's click, layout and laden call it directly
// after setting the tick, so that visibility and values follow it.
void Optimierungsregeln::schienemittragendregel_Click() {
    geändert();
    // In the two-cell form the rail counts as acting whatever the tick says: a tick the user
    // removes is set again here.
    if (zweizeller(qtyp) || angehakt("schienemittragendregel")) {
        anhaken("schienemittragendregel", true);
        f_.findControl("ASchieneOP")->hide();
        // "A-Sch" is the text for no list rail; laden compares with it before it takes over a rail
        // from the rule set.
        kombisetzen("ASchieneOP", -1, "A-Sch");
        for (int i : {8, 9}) box("Festwert", i)->show();
        anzeigen({{"Festwert", 11}, {"Nahtabstlabel", -1}}, false);
        // An acting rail has no effective weld of its own in the panel, so the hidden box is put
        // to 0; otherwise seite would still read the old number.
        setzetext("Festwert", 11, "0");
        return;
    }
    anzeigen({{"ASchieneOP", -1}, {"Festwert", 11}, {"Nahtabstlabel", -1}}, true);
}

void Optimierungsregeln::formwählen(int16_t code) {
    textsave_ = text("Querschnitt_Regeln");
    formöffnen(code, 3, true, [this] {
        // layout has to come before laden: it writes defaults such as "AS=BU-80" into the boxes,
        // which would overwrite loaded values if the order were turned round.
        layout();
        skizze([this] { zeichnen(); });
        laden();
    });
}

void Optimierungsregeln::zeichnen() const {
    if (gleichstege(qtyp)) {
        zeichneskizzeTS(qtyp.wert(), 0);
    } else if (zweizeller(qtyp)) {
        sectioncalc::zeichneskizzewinkelkatze(qtyp.wert(), 0);
    } else {
        zeichneskizzeTS12(qtyp.wert(), 0);
    }
}

// The same controls serve the three kinds of form, so each group gets its visibility set both
// ways, shown or hidden. A control shown for one kind only must also be hidden for the others
// here, or it would remain from the form opened before.
void Optimierungsregeln::layout() {
    const core::Querschnittscode q = qtyp;
    const bool et = gleichstege(q), zelle = zweizeller(q), zweistege = !et && !zelle;
    anzeigen({{"alfaLabel", -1}, {"Festwert", 0}}, et);
    anzeigen({{"Schottlabel", 2}, {"Festwert", 7}}, !zelle);
    anzeigen({{"ComboUGR", -1}, {"Gammassug", -1}}, !zelle);
    anzeigen({{"Zwblabel", -1}, {"Festwert", 15}}, !et);
    anzeigen({{"UULabel", -1}, {"Festwert", 12}}, zelle);
    // The weld material depends on p_.v2025 and not on the form; laden puts its value into the box
    // under the same condition.
    anzeigen({{"Nahtmateriallabel", -1}, {"Festwert", 16}}, p_.v2025);
    anzeigen({{"Schienenlabel", 0},
              {"ASchieneOP", -1},
              {"Schienenlabel", 1},
              {"Festwert", 9},
              {"Schienenlabel", 2},
              {"Festwert", 10},
              {"schienemittragendregel", -1}},
             !et);
    anzeigen({{"Schienenlabel", 3}, {"Festwert", 13}, {"Schienenlabel", 4}, {"Festwert", 14}},
             zelle);
    // The rail's click shows the effective weld again when the rail does not act.
    anzeigen({{"Nahtabstlabel", -1}, {"Festwert", 11}}, false);
    anzeigen({{"Wstlabelop", 2},
              {"WstListe", 2},
              {"Wstlabelop", 3},
              {"WstListe", 3},
              {"Wstlabel", 4},
              {"Wstlabel", 5}},
             !et);
    anzeigen({{"Wstlabelop", 4}, {"WstListe", 4}, {"HProflabel", -1}, {"Combo1", 4}, {"Combo1", 5}},
             core::mitHProfil(q));
    setzetext("Wstlabelop", 1, et ? "TO, TS" : "TO");
    setzetext("Dickenlabel", 2, et ? "TS:" : "TSi:");
    setzetext("Syntaxregeln", 4, et ? "If (BU=>400) then TS=>8" : "If (BU=>400) then TS1=>8");
    // Example texts for the syntax frame. With BU=400 and a web of 8 the first two give 400 - 100
    // - 16 = 284; the two-cell one takes off TS2 once and gives 292.
    setzetext("Syntaxregeln", 6,
              et          ? "AS=BU-100-2*TS"
              : zweistege ? "AS=BU-100-2*TS1"
                          : "AS=BU-100-TS2");
    if (zweistege) {
        // Gives "Naht UG" and "Naht OG" from the stored word "Naht"; the two-cell form below takes
        // both stored texts as they are.
        setzetext("NahtLabel1", -1, text("Nahtlabel21") + " UG");
        setzetext("NahtLabel2", -1, text("Nahtlabel21") + " OG");
        setzetext("Abhängigkeitsregel", -1, "AS=BU-80");
    } else if (zelle) {
        setzetext("NahtLabel1", -1, text("Nahtlabel22"));
        setzetext("NahtLabel2", -1, text("Nahtlabel21"));
        setzetext("Festwert", 12, "50");
    }
    // Start values for a form without a stored rule set; where laden finds one, it replaces both.
    if (!et) {
        setzetext("Festwert", 15, "25");
        setzetext("Festwert", 4, "50");
    }
    const rules::Steifenbelegung st = rules::steifenInGebrauch(q.wert());
    for (int i = 1; i <= 5; ++i) {
        anzeigen({{"Steifenlabel", i}, {"StList", i}}, st[i]);
        // There are five stiffener lists but only four STwert boxes, so index 5 must not reach
        // STwert.
        if (i <= 4) anzeigen({{"STwert", i}}, st[i]);
    }
    if (st[3]) {
        setzetext("STwert", 1, "75");
        setzetext("STwert", 2, "75");
    }
    anhaken("schienemittragendregel", zelle);
    // Needed although laden calls it too: laden returns early when no rule set can be read, and
    // the rail list shown further up would then stay visible in the two-cell form.
    if (zelle) schienemittragendregel_Click();
}

void Optimierungsregeln::laden() {
    // Starts from the panel's present state, so an item the reader leaves untouched keeps the
    // default layout has set. The rail, its tag and the weld material are reset first, so that
    // nothing of them is carried over from the form shown before.
    rules::Regelsatz satz = regelsatz();
    satz.schiene = "A-Sch";
    satz.schienentag.clear();
    satz.festwert[16] = "235";
    // Without a readable rule set the panel stays as layout left it, and datum_ keeps its value.
    if (!rules::leseQuRegel(regelquelle(), qtyp.wert(), familie(qtyp), satz)) return;
    datum_ = satz.datum;
    setzetext("Datum", -1, common::datumanzeige(datum_));
    setzetext("namebearbeiter", -1, satz.bearbeiter);
    regelnsetzen(satz);
    const bool et = gleichstege(qtyp), zelle = zweizeller(qtyp);
    // Item 7 is left out for the other forms because in a two-cell set it carries the effective
    // weld, see regelsatz; the two-web form fetches it further down. Item 10, the rail width, is
    // left out for the form with equal webs, which shows no rail inputs.
    for (int i = 0; i <= 10; ++i)
        if (!(i == 7 && !et) && !(i == 10 && et)) setzetext("Festwert", i, satz.festwert[i]);
    listensetzen(satz, rules::letztewstliste(qtyp.wert()), !et);
    // The quality's Click shows its partial factor.
    const auto wähle = [this](const std::string& qualität) {
        auto* ugr = f_.control<QComboBox>("ComboUGR");
        const int i = ugr->findText(qs(qualität));
        // A quality the list does not contain leaves the present choice standing.
        if (i >= 0) ugr->setCurrentIndex(i);
    };
    if (et) {
        wähle(satz.plattenqualitätUG);
        setzetext("AMassG", 0, satz.amass[0]);
        setzetext("AMassG", 1, satz.amass[1]);
        anhaken("UgurtnahtRegel", satz.ugurtdurchgeschweißt);
        anhaken("Doppelkehlnahtregel", satz.ugurtdoppelkehlnaht);
    } else {
        // Two-cell sets keep their welds in places 1 and 2 with place 0 empty, the two-web form in
        // 0 and 1. regelsatz uses the same places when writing, so the two have to be changed
        // together.
        setzetext("AMassG", 0, satz.amass[zelle ? 1 : 0]);
        setzetext("AMassG", 1, satz.amass[zelle ? 2 : 1]);
        anhaken("UgurtnahtRegel", satz.ogurtdurchgeschweißt);
        anhaken("Doppelkehlnahtregel", satz.ogurtdoppelkehlnaht);
        if (satz.schiene != "A-Sch") {
            kombisetzen("ASchieneOP", -1, satz.schiene);
            schienentag_ = schienentag(satz);
        }
        // Must precede the click handler below: if the set has an effective weld of 5 and also an
        // acting rail, the handler puts the box back to 0.
        if (!zelle) setzetext("Festwert", 11, satz.festwert[11]);
        anhaken("schienemittragendregel", satz.schienemittragend);
        schienemittragendregel_Click();
        // Older rule sets kept a list rail as its negated width.
        const std::string breite = text("Festwert", 10);
        // Tests the text with prüfezahl before converting it, so an empty or non-numeric width is
        // left alone. An acting rail is excluded, as its list is hidden and reset.
        if (!satz.schienemittragend && !breite.empty() && common::prüfezahl(breite) &&
            rules::dateizahl(breite) < 0) {
            // "-75" loses its sign here: the width box then shows 75 and the list "A75".
            const std::string betrag = breite.substr(1);
            setzetext("Festwert", 10, betrag);
            kombisetzen("ASchieneOP", -1, "A" + betrag);
        }
        // The record keeps this value in a field of its own, zwischenbiegung, not in festwert[15];
        // regelsatz fills that field from box 15.
        setzetext("Festwert", 15, satz.zwischenbiegung);
        if (zelle) {
            for (int i : {12, 13, 14}) setzetext("Festwert", i, satz.festwert[i]);
        } else {
            setzetext("Festwert", 7, satz.festwert[7]);
            wähle(satz.plattenqualitätOG);
        }
        if (core::mitHProfil(qtyp)) {
            kombisetzen("Combo1", 4, satz.hprofilreihe);
            kombisetzen("Combo1", 5, satz.hprofilgröße);
        }
    }
    if (p_.v2025) setzetext("Festwert", 16, satz.festwert[16]);
}

// The panel in the rules folder's record; the project copy's own items where they differ.
rules::Regelsatz Optimierungsregeln::regelsatz() const {
    // Goes through seite, so the record holds what the controls show now. laden uses it as a
    // starting point and quregelschreiben as the content of the file.
    const Regelseite s = seite();
    const bool et = gleichstege(qtyp), zelle = zweizeller(qtyp);
    rules::Regelsatz satz;
    satz.datum = datum_;
    satz.bearbeiter = p_.bearbeiter;
    satz.breitenregel = s.breitenregel;
    satz.dickenregel = s.dickenregel;
    satz.abhängigkeitsregel = s.abhängigkeitsregel;
    satz.festwert = s.festwert;
    satz.festwert[16] = rules::mitpunkt(s.festwert[16]);
    satz.schiene = s.aschiene;
    satz.schienentag = s.aschienetag;
    satz.schienemittragend = s.mittragend;
    // The number of material lists depends on the code; lists beyond the last one keep the
    // record's defaults.
    for (int k = 0; k <= rules::letztewstliste(qtyp.wert()); ++k)
        satz.werkstoffe[k] = project::gewählte(s.wstliste[k]);
    satz.steifenhöhe = s.stwert;
    for (int n = 1; n <= 5; ++n) satz.steifenprofile[n] = gewähltetexte("StList", n);
    // The panel has one quality list for both flanges. Both fields get it, because laden reads the
    // UG field for equal webs and the OG field for the two-web form. The two weld ticks further
    // down are doubled for the same reason.
    satz.plattenqualitätUG = satz.plattenqualitätOG = s.comboUGR;
    if (et) {
        satz.amass = {s.amassg[0], s.amassg[1], ""};
    } else if (zelle) {
        satz.amass = {"", s.amassg[0], s.amassg[1]};
        // Box 7 is hidden in the two-cell form, and its place in the record takes the effective
        // weld from box 11 instead.
        satz.festwert[7] = s.festwert[11];
    } else {
        // The two-web form has two weld inputs, so the third place gets a fixed "0" and
        // amassvorspann is emptied.
        satz.amass = {s.amassg[0], s.amassg[1], "0"};
        satz.amassvorspann.clear();
    }
    satz.ugurtdurchgeschweißt = satz.ogurtdurchgeschweißt = s.ugurtnaht;
    satz.ugurtdoppelkehlnaht = satz.ogurtdoppelkehlnaht = s.doppelkehlnaht;
    satz.zwischenbiegung = s.festwert[15];
    satz.hprofilreihe = s.hprofilreihe;
    satz.hprofilgröße = s.hprofilgröße;
    return satz;
}

// Takes the controls' texts as they stand, without converting or checking them. Boxes the form
// hides are read as well, so what layout or a click handler leaves in them reaches the record.
Regelseite Optimierungsregeln::seite() const {
    Regelseite s;
    s.qtyp = qtyp;
    s.krantyp = p_.krantyp;
    s.v2025 = p_.v2025;
    seitelesen(s);
    for (int i = 0; i <= 16; ++i) s.festwert[i] = text("Festwert", i);
    s.amassg = {text("AMassG", 0), text("AMassG", 1)};
    s.ugurtnaht = angehakt("UgurtnahtRegel");
    s.doppelkehlnaht = angehakt("Doppelkehlnahtregel");
    s.comboUGR = text("ComboUGR");
    s.gammassug = text("Gammassug");
    s.aschiene = text("ASchieneOP");
    s.aschienetag = schienentag_;
    s.mittragend = angehakt("schienemittragendregel");
    s.hprofilreihe = text("Combo1", 4);
    s.hprofilgröße = text("Combo1", 5);
    return s;
}

bool Optimierungsregeln::quregelschreiben() {
    // The date has to be set before regelsatz is called below, as the record takes it from datum_.
    datum_ = common::heute();
    setzetext("Datum", -1, common::datumanzeige(datum_));
    // The section code is the file's extension: code 211 gives "QuRegel.211", so each form has its
    // own file in the folder.
    const std::string name = "QuRegel." + std::to_string(qtyp.wert());
    if (rules::schreibeQuRegel(p_.pathakt / name, qtyp.wert(), familie(qtyp), regelsatz()))
        return true;
    common::messagemittextausgeben(102, name);
    return false;
}

// Two gates: werteimrahmen first, then the result of regelwertespeichern, which gets the writing
// of the rule set as a callback. If either fails, the function returns false before it reaches
// schließen; only success clears change and closes the panel.
bool Optimierungsregeln::speichern() {
    if (!werteimrahmen()) return false;
    // The rule set is written only once the checks pass, before the optimiser's files: a
    // refused panel writes no file and stays changed.
    if (!ergebniszeigen(regelwertespeichern(seite(), regelumgebung(), beschriftung(),
                                            [this] { return quregelschreiben(); })))
        return false;
    change = false;
    schließen();
    return true;
}

}  // namespace torvel::solo
