// The rule set on the section-form page: the set-up of a chosen form, the page to and from
// a Regelsatz, the checks and the writing on accept, the rule boxes and their keys.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "core/Querschnittscode.h"
#include "platform/PictureBox.h"
#include "rules/Regelfenster.h"
#include "rules/Regeln.h"

namespace torvel::rules {

namespace {

// Ticks the entries whose whole text equals a stored name; other names are passed over.
void ankreuzen(QListWidget* liste, const std::vector<std::string>& namen) {
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* eintrag = liste->item(i);
        const bool gewählt =
            std::find(namen.begin(), namen.end(), eintrag->text().toStdString()) != namen.end();
        // Every entry gets a state, ticked or not, so ticks left from the rule set shown before do
        // not linger. An empty list of names clears the whole list.
        eintrag->setCheckState(gewählt ? Qt::Checked : Qt::Unchecked);
    }
}

int anzahlangekreuzt(const QListWidget* liste) {
    return static_cast<int>(angekreuzt(liste).size());
}

// "BU:" names its box as "BU".
std::string ohnedoppelpunkt(std::string caption) {
    // Only one colon at the very end goes, so "TO, TS:" gives "TO, TS". An empty caption passes
    // through unchanged.
    if (caption.ends_with(':')) caption.pop_back();
    return caption;
}

// What one check of the page finds wanting: each name once, in the order met, and the first
// box met, which takes the focus.
class Mängelliste {
  public:
    void eintragen(const std::string& name, QWidget* feld = nullptr) {
        if (std::find(namen_.begin(), namen_.end(), name) == namen_.end()) namen_.push_back(name);
        // The box is recorded apart from the name. A finding without a box, such as a list with
        // nothing ticked, leaves erstes null, so a later finding that brings a box still takes the
        // focus.
        if (!erstes) erstes = feld;
    }
    bool leer() const { return namen_.empty(); }
    std::string namen() const {
        std::string liste;
        // The separator is put in front of each name except the first, so "BU" and "TU" become
        // "BU, TU".
        for (const std::string& name : namen_) liste += (liste.empty() ? "" : ", ") + name;
        return liste;
    }
    QWidget* erstes = nullptr;

  private:
    std::vector<std::string> namen_;
};

}  // namespace

// Sets visibility, captions and start values for the form in qtyp. Three branches exclude each
// other, and each one both shows and hides, because the controls still stand as the form chosen
// before left them. Visibility is more than looks here: seiteprüfen and steifenauswahl skip hidden
// lists. The start values written here are picked up by regelsatzlesen as the base of the rule set
// it reads.
void Regeln::seitevorbereiten() {
    // An index of -1 goes with a control that is found by its name alone; the others belong to a
    // numbered group.
    const auto zeigen = [this](std::initializer_list<std::pair<const char*, int>> namen, bool an) {
        for (auto [name, index] : namen) findControl(name, index)->setVisible(an);
    };
    const auto beschriften = [this](const char* name, int index, const std::string& caption) {
        setzetext(findControl(name, index), caption);
    };
    const bool wkatz = familiegewählt(Familie::Wkatz);
    // Both captions are read from labels on the page rather than written in code. The first two
    // branches put nahtog1 on NahtLabel2, the last one nahtog2.
    const std::string nahtog1 = text(findControl("Nahtlabel21"));
    const std::string nahtog2 = text(findControl("Nahtlabel22"));
    // The qualifier is needed: inside the class the bare name finds the int member, not the
    // function of the namespace. The stored number is the last material list seiteprüfen looks at.
    letztewstliste = rules::letztewstliste(qtyp);
    zeigen({{"Festwert", 16}, {"Nahtlabel4", -1}, {"Nahtlabel5", -1}, {"NahtLabel1", -1}}, true);
    zeigen({{"UUlabel", -1},
            {"Festwert", 12},
            {"Schienenlabel", 3},
            {"Festwert", 13},
            {"Schienenlabel", 4},
            {"Festwert", 14}},
           core::abWinkelkatzträgern(qtyp));
    zeigen({{"Nahtabstlabel", 1}, {"Festwert", 11}}, false);
    if (core::untergurtkastenOderKeiner(qtyp)) {
        zeigen({{"Festwert", 0},
                {"ComboUGR", -1},
                {"Infocommand5", -1},
                {"Schottlabel", 3},
                {"Festwert", 7},
                {"ugurtsnahtregel", -1},
                {"ugurtnahtregel", -1},
                {"alfaLabel", -1},
                {"grdlabel", -1},
                {"InfoCommand2", -1}},
               true);
        zeigen({{"Quersteife", -1},
                {"quersteifenabstand", -1},
                {"Frame_Schiene", -1},
                {"AMassG", 2},
                {"Nahtlabel3", -1},
                {"Ogurtsnahtregel", -1},
                {"Ogurtnahtregel", -1},
                {"InfoCommand4", -1},
                {"ComboOGR", -1},
                {"WstListe", 2},
                {"WstListe", 3},
                {"Wstlabel", 2},
                {"Wstlabel", 3},
                {"Wstlabel", 7},
                {"Wstlabel", 8},
                {"Zwblabel", -1},
                {"Zwischenbiegung", -1},
                {"zwlabel1", -1},
                {"Infocommand7", -1}},
               false);
        beschriften("Dickenlabel", 2, "TS:");
        beschriften("Bulabel", 0, "BU");
        beschriften("NahtLabel2", -1, nahtog1);
        beschriften("Wstlabel", 5, "TU:");
        beschriften("Wstlabel", 6, "TO, TS:");
        beschriften("Syntaxregeln", 4, "If (BU=>400) then TS=>8");
        beschriften("Syntaxregeln", 6, "AS=BU-100-2*TS");
        // The start value of box 4 is 10 for these forms and 50 in the two other branches.
        // regelfelderleeren makes the same choice, so change both places together.
        Festwert(4)->setText(QStringLiteral("10"));
    } else if (core::unterWinkelkatzträgern(qtyp)) {
        zeigen({{"Frame_Schiene", -1},
                {"Ogurtsnahtregel", -1},
                {"Ogurtnahtregel", -1},
                {"WstListe", 2},
                {"Wstlabel", 2},
                {"Wstlabel", 7},
                {"Zwblabel", -1},
                {"Zwischenbiegung", -1},
                {"Infocommand7", -1}},
               true);
        zeigen({{"ComboUGR", -1},
                {"Infocommand5", -1},
                {"ugurtsnahtregel", -1},
                {"ugurtnahtregel", -1},
                {"InfoCommand4", -1},
                {"ComboOGR", -1}},
               false);
        // Boxes 0 and 7 depend on the family in this branch: for Wkatz box 7 is shown and box 0
        // hidden, for other families box 7 is hidden and box 0 shown unless the form has an H
        // profile.
        zeigen({{"Festwert", 0}, {"alfaLabel", -1}, {"grdlabel", -1}, {"InfoCommand2", -1}},
               !wkatz && !core::mitHProfil(qtyp));
        zeigen({{"Schottlabel", 3}, {"Festwert", 7}}, wkatz);
        // regelsatzvonseite reads box 0 even while it is hidden, so it needs a defined value here
        // and not the one left from another form.
        if (!wkatz) Festwert(0)->setText(QStringLiteral("0"));
        beschriften("Dickenlabel", 2, "TSi:");
        beschriften("Wstlabel", 5, "TU:");
        beschriften("Wstlabel", 6, "TO:");
        beschriften("NahtLabel2", -1, nahtog1);
        Festwert(4)->setText(QStringLiteral("50"));
        const bool zweistege = core::zweistegig(qtyp);
        zeigen({{"AMassG", 2},
                {"Nahtlabel3", -1},
                {"zwlabel1", -1},
                {"WstListe", 3},
                {"Wstlabel", 3},
                {"Wstlabel", 8}},
               zweistege);
        // The cross-stiffener controls are the exact opposite of the group above: they appear only
        // for forms that are not zweistegig.
        zeigen({{"Quersteife", -1}, {"quersteifenabstand", -1}}, !zweistege);
        if (zweistege) {
            // Takes back part of the hiding done at the top of this branch, and only for Wkatz
            // with a zweistegig form. This line therefore has to come after that block.
            zeigen({{"InfoCommand4", -1}, {"ComboOGR", -1}}, wkatz);
            beschriften("Bulabel", 0, "BU");
            beschriften("Wstlabel", 7, "TS1:");
            beschriften("Wstlabel", 8, "TS2:");
            beschriften("Syntaxregeln", 4, "If (BU=>400) then TS1=>8");
            beschriften("Syntaxregeln", 6, "AS=BU-100-2*TS1");
            control<QLineEdit>("Zwischenbiegung")->setText(QStringLiteral("25"));
        } else {
            beschriften("Bulabel", 0, "BO");
            beschriften("Wstlabel", 7, "TS:");
            beschriften("Syntaxregeln", 4, "If (BU=>400) then TS=>8");
            beschriften("Syntaxregeln", 6, "AS=BO-100-2*TS");
            control<QLineEdit>("Zwischenbiegung")->setText(QStringLiteral("0"));
        }
    } else {
        zeigen({{"Frame_Schiene", -1},
                {"Frame_Zusatzregeln", -1},
                {"zwlabel1", -1},
                {"Infocommand7", -1},
                {"AMassG", 2},
                {"Nahtlabel3", -1},
                {"WstListe", 2},
                {"WstListe", 3},
                {"Wstlabel", 2},
                {"Wstlabel", 3},
                {"Wstlabel", 7},
                {"Wstlabel", 8},
                {"Zwblabel", -1},
                {"Zwischenbiegung", -1}},
               true);
        zeigen({{"quersteifenabstand", -1},
                {"Quersteife", -1},
                {"alfaLabel", -1},
                {"grdlabel", -1},
                {"InfoCommand2", -1},
                {"Festwert", 0},
                {"ComboUGR", -1},
                {"Infocommand5", -1},
                {"Schottlabel", 3},
                {"Festwert", 7},
                {"ugurtsnahtregel", -1},
                {"ugurtnahtregel", -1},
                {"InfoCommand4", -1},
                {"ComboOGR", -1},
                {"NahtLabel1", -1},
                {"Ogurtnahtregel", -1},
                {"Ogurtsnahtregel", -1}},
               false);
        beschriften("Dickenlabel", 2, "TSi:");
        beschriften("Bulabel", 0, "BU");
        beschriften("NahtLabel2", -1, nahtog2);
        beschriften("Syntaxregeln", 4, "If (BU=>400) then TS1=>8");
        beschriften("Syntaxregeln", 6, "AS=BU-100-TS2");
        beschriften("Wstlabel", 5, "TU:");
        beschriften("Wstlabel", 6, "TO:");
        beschriften("Wstlabel", 7, "TS1:");
        beschriften("Wstlabel", 8, "TS2:");
        control<QCheckBox>("schienemittragend")->setChecked(true);
        control<QLineEdit>("Zwischenbiegung")->setText(QStringLiteral("25"));
        Festwert(4)->setText(QStringLiteral("50"));
        Festwert(12)->setText(QStringLiteral("50"));
    }
    // The H-profile controls cut across the three branches, so they are switched once for all of
    // them. Material list 4 belongs to this group and is visible only for such forms.
    const bool hprofil = core::mitHProfil(qtyp);
    zeigen({{"HProflabel", -1},
            {"Combo1", 4},
            {"Combo1", 5},
            {"Wstlabel", 4},
            {"Wstlabel", 9},
            {"WstListe", 4}},
           hprofil);
    Festwert(16)->setText(QStringLiteral("235"));
    steifenzeigen();
}

// There are five stiffener lists but only four height boxes, each with a second label numbered
// five higher (list 1 has labels 1 and 6, list 4 has labels 4 and 9). List 5 has one label and no
// height, hence the bound of 4 here and in the methods that read and fill the page.
void Regeln::steifenzeigen() {
    const Steifenbelegung belegung = steifenInGebrauch(qtyp);
    for (int k = 1; k <= 5; ++k) {
        findControl("Steifenlabel", k)->setVisible(belegung[k]);
        StList(k)->setVisible(belegung[k]);
        if (k <= 4) {
            STwert(k)->setVisible(belegung[k]);
            findControl("Steifenlabel", k + 5)->setVisible(belegung[k]);
        }
    }
    // Heights 1 and 2 get start values only when list 3 is in use: 75 and 50 for the forms of the
    // first branch of seitevorbereiten, 75 and 75 otherwise. A rule set that is read afterwards is
    // written over them.
    if (belegung[3]) {
        STwert(1)->setText(QStringLiteral("75"));
        STwert(2)->setText(core::untergurtkastenOderKeiner(qtyp) ? QStringLiteral("50")
                                                                 : QStringLiteral("75"));
    }
}

Steifenauswahl Regeln::steifenauswahl() const {
    // Hidden lists keep the zero from this initialisation, whatever is still ticked in them.
    // isHidden asks whether the list itself was hidden, so the count does not depend on its page
    // being on screen, as isVisible would.
    Steifenauswahl auswahl{};
    for (int k = 1; k <= 5; ++k)
        if (!StList(k)->isHidden()) auswahl[k] = anzahlangekreuzt(StList(k));
    return auswahl;
}

// The order matters: the page is prepared first, its values then form the base of satz, and the
// file is read into that. If reading fails, the page stays with the prepared values, and the date
// and editor labels are left as they were.
void Regeln::regelsatzlesen() {
    seitevorbereiten();
    // satz starts as a copy of the page, so a field that the reader does not set holds the page's
    // value and not an empty one.
    Regelsatz satz = regelsatzvonseite();
    if (leseQuRegel(quregelpfad(pathdbregeln, qtyp), qtyp, familie(), satz)) {
        // The tag is looked up in the rail table only when the set has none, the rail is not
        // counted as load-bearing and the rail is not "A-Sch". For a rail the table does not hold,
        // werte keeps its initial values and so does the tag.
        if (!satz.schienemittragend && satz.schiene != "A-Sch" && satz.schienentag.empty()) {
            Schienendaten werte{};
            leseASchiene(satz.schiene, werte);
            satz.schienentag = werte[6];
        }
        regelsatzanzeigen(satz);
        Datum->setText(QString::fromStdString(satz.datum));
        namebearbeiter->setText(QString::fromStdString(satz.bearbeiter));
    }
    // Runs after the check box has received its stored state, and also when no rule set could be
    // read.
    schienemittragend_Click();
    for (const char* name : {"QuRegelFrame1", "Syntaxframe"}) findControl(name)->show();
    // A shown Prinzip also serves as the sign that a form is open: regelsatzspeichern does nothing
    // while it is hidden.
    Prinzip->show();
}

void Regeln::regelsatzanzeigen(const Regelsatz& satz) {
    for (int i = 0; i < 3; ++i) {
        BreitenRegel(i)->setText(QString::fromStdString(satz.breitenregel[i]));
        Dickenregel(i)->setText(QString::fromStdString(satz.dickenregel[i]));
    }
    Abhängigkeitsregel()->setText(QString::fromStdString(satz.abhängigkeitsregel));
    // Index 15 has no part in the exchange with the page. regelsatzvonseite leaves out the same
    // index, and the two loops have to stay alike.
    for (int i = 0; i < 17; ++i)
        if (i != 15) Festwert(i)->setText(QString::fromStdString(satz.festwert[i]));
    control<QCheckBox>("schienemittragend")->setChecked(satz.schienemittragend);
    {
        // The stored rail values stand; choosing the rail from code reads nothing from the list.
        const QSignalBlocker still(findControl("ASchieneOP"));
        setzetext(findControl("ASchieneOP"), satz.schiene);
    }
    // The tag is not read back from a control. It waits in this member until regelsatzvonseite
    // puts it into the next Regelsatz, so it must be set along with the rail.
    schienentag_ = satz.schienentag;
    for (int j = 0; j < 5; ++j) ankreuzen(WstListe(j), satz.werkstoffe[j]);
    // Ticking and renumbering change the list items, and Qt signals such changes just as it does a
    // user's click. The flag marks the ones made by code and is lowered again once all five lists
    // are done.
    klicksperre = true;
    for (int k = 1; k <= 5; ++k) {
        if (k <= 4) STwert(k)->setText(QString::fromStdString(satz.steifenhöhe[k]));
        ankreuzen(StList(k), satz.steifenprofile[k]);
        steifennummerieren(k);
    }
    klicksperre = false;
    setzetext(findControl("ComboUGR"), satz.plattenqualitätUG);
    setzetext(findControl("ComboOGR"), satz.plattenqualitätOG);
    for (int i = 0; i < 3; ++i) setzetext(findControl("AMassG", i), satz.amass[i]);
    control<QCheckBox>("ugurtsnahtregel")->setChecked(satz.ugurtdurchgeschweißt);
    control<QCheckBox>("ugurtnahtregel")->setChecked(satz.ugurtdoppelkehlnaht);
    control<QCheckBox>("Ogurtsnahtregel")->setChecked(satz.ogurtdurchgeschweißt);
    control<QCheckBox>("Ogurtnahtregel")->setChecked(satz.ogurtdoppelkehlnaht);
    setzetext(findControl("Zwischenbiegung"), satz.zwischenbiegung);
    setzetext(findControl("quersteifenabstand"), satz.quersteifenabstand);
    setzetext(findControl("Combo1", 4), satz.hprofilreihe);
    setzetext(findControl("Combo1", 5), satz.hprofilgröße);
}

// The counterpart of regelsatzanzeigen; a new field has to be added to both. All controls are
// read, hidden ones too, so values from a hidden box also end up in the set. Date and editor are
// those of now, not those shown on the page.
Regelsatz Regeln::regelsatzvonseite() const {
    Regelsatz satz;
    satz.datum = heute();
    satz.bearbeiter = Bearbeiter;
    for (int i = 0; i < 3; ++i) {
        satz.breitenregel[i] = BreitenRegel(i)->text().toStdString();
        satz.dickenregel[i] = Dickenregel(i)->text().toStdString();
    }
    satz.abhängigkeitsregel = Abhängigkeitsregel()->text().toStdString();
    for (int i = 0; i < 17; ++i)
        if (i != 15) satz.festwert[i] = Festwert(i)->text().toStdString();
    satz.schienemittragend = control<QCheckBox>("schienemittragend")->isChecked();
    satz.schiene = text(findControl("ASchieneOP"));
    satz.schienentag = schienentag_;
    for (int j = 0; j < 5; ++j) satz.werkstoffe[j] = angekreuzt(WstListe(j));
    for (int k = 1; k <= 5; ++k) {
        if (k <= 4) satz.steifenhöhe[k] = STwert(k)->text().toStdString();
        // Stiffener entries pass through steifenprofil before they are stored, while materials are
        // stored as their list text. To be ticked again on display, a stored name must equal the
        // whole text of an entry.
        satz.steifenprofile[k].clear();
        for (const std::string& eintrag : angekreuzt(StList(k)))
            satz.steifenprofile[k].push_back(steifenprofil(eintrag));
    }
    satz.plattenqualitätUG = text(findControl("ComboUGR"));
    satz.plattenqualitätOG = text(findControl("ComboOGR"));
    for (int i = 0; i < 3; ++i) satz.amass[i] = text(findControl("AMassG", i));
    satz.ugurtdurchgeschweißt = control<QCheckBox>("ugurtsnahtregel")->isChecked();
    satz.ugurtdoppelkehlnaht = control<QCheckBox>("ugurtnahtregel")->isChecked();
    satz.ogurtdurchgeschweißt = control<QCheckBox>("Ogurtsnahtregel")->isChecked();
    satz.ogurtdoppelkehlnaht = control<QCheckBox>("Ogurtnahtregel")->isChecked();
    satz.zwischenbiegung = text(findControl("Zwischenbiegung"));
    satz.quersteifenabstand = text(findControl("quersteifenabstand"));
    satz.hprofilreihe = text(findControl("Combo1", 4));
    satz.hprofilgröße = text(findControl("Combo1", 5));
    return satz;
}

// The page is checked before the file is written: a refused rule set never replaces the
// stored one.
void Regeln::regelsatzspeichern() {
    if (Prinzip->isHidden()) return;
    Datum->setText(QString::fromStdString(heute()));
    if (!seiteprüfen()) return;
    const Regelsatz satz = regelsatzvonseite();
    // When writing fails, the page is neither cleared nor closed, so the entries are still there
    // for another attempt.
    if (!schreibeQuRegel(quregelpfad(pathdbregeln, qtyp), qtyp, familie(), satz)) {
        meldung(990);
        return;
    }
    // The printout receives only the form code and the Wkatz flag, not satz, and it runs while the
    // boxes still hold the accepted set.
    regelsatzausgabe(qtyp, familiegewählt(Familie::Wkatz));
    regelfelderleeren();
    formschließen();
}

// Checks in stages and stops at the first stage that fails: number limits, empty required boxes,
// missing ticks and values too small, more than one H-profile material, then the dependency rule.
// Later stages can therefore count on the required boxes being filled. The range rules are not
// parsed again here; that happens when their boxes are left.
bool Regeln::seiteprüfen() {
    if (QLineEdit* abgewiesen = zahlfelder_.abgewiesen()) {
        färben(abgewiesen, true);
        return false;
    }
    const auto caption = [this](const char* name, int index = -1) {
        return text(findControl(name, index));
    };
    // One message names every box a check finds wanting; the focus goes to the first.
    const auto melden = [this](int16_t nummer, const Mängelliste& mängel) {
        common::messagemittextausgeben(nummer, "\r\n" + mängel.namen());
        fokus(mängel.erstes);
        return false;
    };
    const auto amass = [this](int i) { return findControl("AMassG", i); };
    std::vector<std::pair<QWidget*, std::string>> pflicht;
    for (int i = 0; i < 3; ++i) {
        // Width rule 1 may stay empty; the other two width rules, all three thickness rules and
        // the dependency rule are required. These six boxes are also the ones regelfelderleeren
        // clears.
        if (i != 1) pflicht.emplace_back(BreitenRegel(i), caption("Breitenlabel", i));
        pflicht.emplace_back(Dickenregel(i), caption("Dickenlabel", i));
    }
    pflicht.emplace_back(Abhängigkeitsregel(), caption("AbhängigkeitsLabel"));
    const std::pair<QWidget*, std::string> nähte[] = {{amass(0), caption("NahtLabel1")},
                                                      {amass(1), caption("NahtLabel2")},
                                                      {amass(2), caption("Nahtlabel3")}};
    // The conditions may overlap, so a weld box can be listed twice. That does no harm, as
    // Mängelliste keeps each name once.
    if (core::unterWinkelkatzträgern(qtyp)) pflicht.insert(pflicht.end(), {nähte[0], nähte[1]});
    if (familiegewählt(Familie::Zweitr) && core::grundkastenband(qtyp)) pflicht.push_back(nähte[2]);
    if (core::abWinkelkatzträgern(qtyp) || core::hProfilObergurt(qtyp))
        pflicht.insert(pflicht.end(), {nähte[1], nähte[2]});
    Mängelliste fehlend;
    for (const auto& [feld, name] : pflicht)
        if (text(feld).empty()) fehlend.eintragen(ohnedoppelpunkt(name), feld);
    if (!fehlend.leer()) {
        melden(23, fehlend);
        // Missing entries still lead to a printout, but the method returns false and nothing is
        // written.
        regelsatzausgabe(qtyp, familiegewählt(Familie::Wkatz));
        return false;
    }
    Mängelliste ungültig;
    bool hprofilmehrfach = false;
    for (int k = 0; k <= letztewstliste; ++k) {
        if (WstListe(k)->isHidden()) continue;
        const int n = anzahlangekreuzt(WstListe(k));
        // The caption of a material list is found five places further on: list 0 has label 5
        // ("TU:"), list 2 has label 7. These names keep their colon.
        if (n == 0) ungültig.eintragen(caption("Wstlabel", 0) + "  " + caption("Wstlabel", k + 5));
        // Several H-profile materials are only noted here. They have a message of their own, which
        // appears once nothing else is left to complain about.
        if (k == 4 && n > 1) hprofilmehrfach = true;
    }
    for (int i = 1; i <= 4; ++i) {
        if (StList(i)->isHidden()) continue;
        const std::string name = "St" + std::to_string(i);
        // The limit itself is refused, so a height of 1 fails. If the ticks are missing as well,
        // the name, such as "St1", still appears once in the message, and the height box gets the
        // focus unless an earlier finding has it.
        if (!(common::textzuzahl(STwert(i)->text()) > 1)) ungültig.eintragen(name, STwert(i));
        if (anzahlangekreuzt(StList(i)) == 0) ungültig.eintragen(name);
    }
    const auto größerals = [this, &ungültig](int i, float grenze, const std::string& name) {
        if (!(common::textzuzahl(Festwert(i)->text()) > grenze))
            ungültig.eintragen(name, Festwert(i));
    };
    größerals(16, 1, caption("Nahtlabel4"));
    if (!familiegewählt(Familie::Eintr)) {
        // All rail boxes are reported under one caption, so two or four bad values give a single
        // name in the message, with the focus on the first of them unless an earlier finding has
        // it.
        std::vector<int> schiene{9, 10};
        if (core::abWinkelkatzträgern(qtyp)) schiene.insert(schiene.end(), {13, 14});
        for (int i : schiene) größerals(i, 1, caption("Schienenlabel", 0));
    }
    // größerals does not look at visibility. In these forms box 7 is shown only for Wkatz, yet its
    // value has to exceed 1 for any other family that passes this test too.
    if (!familiegewählt(Familie::Zweitr) && core::unterWinkelkatzträgern(qtyp))
        größerals(7, 1, "HK");
    größerals(4, 1, "UO");
    if (core::abWinkelkatzträgern(qtyp)) größerals(12, 1, "UU");
    if (core::mitHProfil(qtyp)) {
        for (int i : {4, 5})
            if (text(findControl("Combo1", i)).empty())
                ungültig.eintragen(caption("HProflabel"), findControl("Combo1", i));
    }
    // These boxes are measured against 0 instead of 1, so a value such as 0.9 is accepted here.
    for (int i : {1, 2, 3, 8}) größerals(i, 0, caption("Ziellabel", 0));
    if (!ungültig.leer()) return melden(2, ungültig);
    if (hprofilmehrfach) {
        meldung(72);
        return false;
    }
    const std::string regel = Abhängigkeitsregel()->text().toStdString();
    // Both checks are computed before the loop starts, but messages are shown only up to the first
    // one that fails. A check that passes can bring messages too, so they are shown before ok is
    // tested.
    for (const Prüfung& p :
         {prüfezuweisungen(regel, qtyp), prüfesteifenregel(regel, steifenauswahl())}) {
        meldungen(p.meldungen);
        if (!p.ok) return false;
    }
    return true;
}

void Regeln::regelfelderleeren() {
    for (QLineEdit* feld : {BreitenRegel(0), Dickenregel(0), Dickenregel(1), BreitenRegel(2),
                            Dickenregel(2), Abhängigkeitsregel()})
        feld->clear();
    Festwert(0)->setText(QStringLiteral("0"));
    // qtyp must still be the form just saved, as it decides between 10 and 50, the same values
    // seitevorbereiten sets.
    Festwert(4)->setText(core::untergurtkastenOderKeiner(qtyp) ? QStringLiteral("10")
                                                               : QStringLiteral("50"));
    Festwert(1)->setText(QStringLiteral("500"));
    // The frequency targets go back to their start values, horizontal 1.2 and vertical 2.2.
    Festwert(2)->setText(QStringLiteral("1.2"));
    Festwert(3)->setText(QStringLiteral("2.2"));
    Festwert(7)->setText(QStringLiteral("10"));
}

// Rule boxes.

void Regeln::regelboxereignisse() {
    QLineEdit* abhängig = Abhängigkeitsregel();
    // Enter (13) is set to 0 on key press through the reference. Moving on is left to the key-up
    // handler, which gets its own key code and still sees 13.
    const auto schlucken = [](int& taste) {
        if (taste == 13) taste = 0;
    };
    struct Nachbarn {
        QWidget *weiter, *re, *li, *auf, *ab;
    };
    // The boxes form one chain: width 0, thickness 0, width 1, thickness 1, width 2, thickness 2,
    // dependency rule. Right and down go forward, left and up go back; from width 1, up leads to
    // thickness 0 and down to thickness 1. At both ends a box names itself as neighbour, so the
    // focus stays.
    const auto nachbarn = [this, abhängig](QLineEdit* box) -> Nachbarn {
        for (int i = 0; i < 3; ++i) {
            const int davor = i == 0 ? 0 : i - 1;
            if (box == BreitenRegel(i))
                return {Dickenregel(i), Dickenregel(i), i == 0 ? box : Dickenregel(davor),
                        i == 0 ? box : Dickenregel(davor), Dickenregel(i)};
            QWidget* nächstes = i < 2 ? static_cast<QWidget*>(BreitenRegel(i + 1)) : abhängig;
            if (box == Dickenregel(i))
                return {nächstes, nächstes, BreitenRegel(i), BreitenRegel(i), nächstes};
        }
        return {abhängig, abhängig, abhängig, Dickenregel(2), abhängig};
    };
    for (int i = 0; i < 3; ++i) {
        for (auto [box, art] : {std::pair{BreitenRegel(i), Regelart::Breite},
                                std::pair{Dickenregel(i), Regelart::Dicke}}) {
            // The neighbours are looked up once and copied into the handler as pointers, so the
            // controls must exist before this method runs and must not be replaced later.
            const Nachbarn n = nachbarn(box);
            connectEvents(
                box, {
                         .gotFocus = [this, box] { färben(box, true); },
                         .validate = [this, box,
                                      art](bool& cancel) { cancel = !regelboxprüfen(box, art); },
                         .keyPress = schlucken,
                         .keyUp =
                             [this, box, art, n](int& taste, int) {
                                 // Enter moves on only when the rule is accepted. Arrow keys go
                                 // straight to keyupop without this check.
                                 if (taste == 13 && !regelboxprüfen(box, art)) return;
                                 keyupop(change, taste, box, n.weiter, n.re, n.li, n.auf, n.ab);
                             },
                     });
        }
    }
    const Nachbarn n = nachbarn(abhängig);
    connectEvents(abhängig,
                  {
                      .gotFocus = [abhängig] { färben(abhängig, true); },
                      .lostFocus =
                          [this, abhängig] {
                              // abhängigkeitsregelprüfen does not touch the colour, unlike
                              // regelboxprüfen, so this box loses its highlight here.
                              färben(abhängig, false);
                              common::wertannehmen(abhängig);
                          },
                      .validate = [this](bool& cancel) { cancel = !abhängigkeitsregelprüfen(); },
                      .keyPress = schlucken,
                      .keyUp =
                          [this, abhängig, n](int& taste, int) {
                              if (taste == 13 && !abhängigkeitsregelprüfen()) return;
                              keyupop(change, taste, abhängig, n.weiter, n.re, n.li, n.auf, n.ab);
                          },
                  });
}

bool Regeln::regelboxprüfen(QLineEdit* box, Regelart art) {
    // An empty box is let through so that the user can move about a half-filled page. seiteprüfen
    // asks for the required ones on accept.
    if (box->text().isEmpty()) {
        färben(box, false);
        return true;
    }
    const Prüfung p = prüfebereichsregel(box->text().toStdString(), art);
    meldungen(p.meldungen);
    if (!p.ok) {
        common::wertzurück(box);
        return false;
    }
    färben(box, false);
    return true;
}

bool Regeln::abhängigkeitsregelprüfen() {
    const std::string regel = Abhängigkeitsregel()->text().toStdString();
    bool ok = true;
    // All three checks run and all their messages are shown, even after one has failed; the result
    // is true only if every one passes. This differs from seiteprüfen, which stops at the first
    // failure.
    for (const Prüfung& p : {prüfeabhängigkeitsregel(regel, qtyp), prüfezuweisungen(regel, qtyp),
                             prüfesteifenregel(regel, steifenauswahl())}) {
        meldungen(p.meldungen);
        ok = ok && p.ok;
    }
    return ok;
}

void Regeln::keyupop(bool& geändert, int& KeyCode, QWidget* selbst, QWidget* weiter, QWidget* re,
                     QWidget* li, QWidget* auf, QWidget* ab) {
    common::pfeiltastenfokus(geändert, KeyCode, selbst, weiter, re, li, auf, ab);
    // The highlight goes only if the focus really moved. Left on width 0 names the box itself as
    // the target, and it then stays highlighted.
    if (!selbst->hasFocus()) färben(selbst, false);
}

void Regeln::validate(bool& Cancel, QWidget* selbst) {
    const std::string eingabe = text(selbst);
    const auto prüfen = [this, &Cancel](std::initializer_list<Prüfung> prüfungen) {
        // Cancel is reset here and not at the start of validate, so it keeps the caller's value
        // when no rule box has the text. With several checks, one failure is enough to set it.
        Cancel = false;
        for (const Prüfung& p : prüfungen) {
            meldungen(p.meldungen);
            if (!p.ok) Cancel = true;
        }
    };
    // The text decides which check applies, not the widget passed in. The dependency rule is
    // compared first, then width and thickness for 0 to 2, and the first match wins; if width 0
    // and thickness 1 hold the same text, it is checked as a width rule.
    if (eingabe == Abhängigkeitsregel()->text().toStdString()) {
        prüfen({prüfeabhängigkeitsregel(eingabe, qtyp), prüfezuweisungen(eingabe, qtyp)});
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (eingabe == BreitenRegel(i)->text().toStdString())
            return prüfen({prüfebereichsregel(eingabe, Regelart::Breite)});
        if (eingabe == Dickenregel(i)->text().toStdString())
            return prüfen({prüfebereichsregel(eingabe, Regelart::Dicke)});
    }
}

}  // namespace torvel::rules
