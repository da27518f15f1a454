// The fatigue page: the stress-history parameters sm with their classes and the weld-detail
// table of a crane family (weld, picture, detail, condition, access and hazard, γMf).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "core/Checked.h"
#include "core/Combodatei.h"
#include "core/NumberFormat.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "rules/Ermuedung.h"
#include "rules/Nahtbilder.h"
#include "rules/Regelfenster.h"
#include "rules/Regeln.h"

namespace torvel::rules {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

// Upper left corner of the first weld picture, in twips; the labels of the right-hand column line
// up with the same left edge.
constexpr int bildlinks = 5640, bildoben = 2400;

QString zahltext(float wert) { return QString::fromStdString(core::numberTextSingle(wert)); }

}  // namespace

// The sm rows count from 1 to 3, and the box and the class list of a row share that index.
QLineEdit* Regeln::SmWert(int i) const { return control<QLineEdit>("SmWert", i); }
QComboBox* Regeln::SCombo(int i) const { return control<QComboBox>("SCombo", i); }

// Creates the controls, then wires their events. The handlers share four states: klicksperre is on
// while code rather than the user moves the lists, change marks edits that keep the page from
// being left, change1 marks edits of the shown weld not yet put into ermüdungsspeicher, and
// textsave holds the list text that a later one is compared with.
void Regeln::ermüdungsseiteanlegen() {
    const std::string frame = "Frame_Ermüdung";
    addControls({
        {ControlKind::Label, "Ermüdungslabel1", frame, "Ermüdungsdaten", 0, 0, 3000, 300, 0},
        {ControlKind::Label, "Ermüdungslabel1", frame, "SMparameter", 0, 350, 3000, 300, 1},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Naht", 0, 2030, 700, 270, 5},
        {ControlKind::DropDownList, "nahtcombo", frame, "", 700, 2000, 4800, 315},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Nachweisliste", 0, 2530, 2000, 270, 7},
        {ControlKind::ListBox, "Nahtliste", frame, "", 0, 2850, 5400, 3000},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Zutreffend anklicken", bildlinks, 2030,
         3000, 270, 6},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Detail", bildlinks, 6430, 1150, 270, 9},
        {ControlKind::DropDownList, "NahtdetailsCombo", frame, "", 6800, 6400, 6400, 315},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Anforderungen", bildlinks, 6880, 1150, 270,
         10},
        {ControlKind::DropDownList, "NahtbedingungenCombo", frame, "", 6800, 6850, 6400, 315},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Zugang", bildlinks, 7330, 1150, 270, 11},
        {ControlKind::DropDownList, "tabelle9Combo", frame, "", 6800, 7300, 6400, 315, 0},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Gefährdung", bildlinks, 7780, 1150, 270,
         12},
        {ControlKind::DropDownList, "tabelle9Combo", frame, "", 6800, 7750, 6400, 315, 1},
        {ControlKind::Label, "DeltasigmaLabel", frame, "g", bildlinks, 8330, 250, 300, 4},
        {ControlKind::Label, "DeltasigmaLabel", frame, "mf", bildlinks + 250, 8400, 350, 270, 5},
        {ControlKind::TextBox, "gammamfwert", frame, "1.15", 6300, 8250, 900, 400},
        {ControlKind::Label, "DeltasigmaLabel", frame, "Ds", 7500, 8330, 400, 300, 0},
        {ControlKind::Label, "DeltasigmaLabel", frame, "c", 7900, 8400, 200, 270, 1},
        {ControlKind::Label, "DeltasigmaLabel", frame, "=", 8100, 8330, 200, 300, 2},
        {ControlKind::TextBox, "Deltasigmawert", frame, "", 8300, 8250, 900, 400},
        {ControlKind::Label, "DeltasigmaLabel", frame, "[N / mm**2]     m=", 9300, 8330, 2200, 300,
         3},
        {ControlKind::TextBox, "mWert", frame, "", 11550, 8250, 600, 400},
        {ControlKind::Label, "Ermüdungslabel1", frame, "Datenübernahme", bildlinks, 9030, 1600, 270,
         8},
        {ControlKind::CommandButton, "Ermüdungscommand2", frame, "Übernahme", 7300, 8950, 1800, 400,
         0},
        {ControlKind::CommandButton, "Ermüdungscommand2", frame, "Löschen", 9300, 8950, 1800, 400,
         1},
    });
    // Rows at 700, 1100 and 1500 twips. The empty first name lets the index run from 1, and the
    // row's label gets index i + 1, which smfeldereintragen uses to find it again.
    for (int i = 1; i <= 3; ++i) {
        const int oben = 700 + (i - 1) * 400;
        static const char* namen[] = {"", "Mitte", "Schienenlast", "Kopf"};
        addControl({ControlKind::Label, "Ermüdungslabel1", frame, namen[i], 0, oben + 30, 1500, 270,
                    i + 1});
        addControl({ControlKind::Label, "Sm_label", frame, "sm =", 1550, oben + 30, 600, 270, i});
        addControl({ControlKind::TextBox, "SmWert", frame, "0.002", 2200, oben, 900, 315, i});
        addControl(
            {ControlKind::Label, "S_label", frame, "Klasse S", 3200, oben + 30, 1000, 270, i});
        addControl({ControlKind::DropDownList, "SCombo", frame, "", 4250, oben, 900, 315, i});
        // The entries must stay in the order of sklassen(): SmWert_LostFocus uses the class index
        // as the position in this list. They are added before the events are wired, so
        // SCombo_Click does not run here.
        for (const char* klasse : sklassen()) SCombo(i)->addItem(QString::fromUtf8(klasse));
        SCombo(i)->setCurrentIndex(0);
        SmWert(i)->setAlignment(Qt::AlignRight);
    }
    for (int k = 1; k <= 4; ++k) {
        addControl(
            {ControlKind::PictureBox, "Nahtbild", frame, "", bildlinks, bildoben, 100, 100, k});
        findControl("Nahtbild", k)->hide();
    }
    // The hints for picture choice, detail and conditions appear only with a weld that needs them.
    for (int i : {6, 9, 10}) findControl("Ermüdungslabel1", i)->hide();
    for (const char* name : {"NahtdetailsCombo", "NahtbedingungenCombo"}) findControl(name)->hide();
    // Only the labels holding letters of the symbol font are converted. Label 0 is set again for
    // each weld, as it changes between normal and shear stress.
    for (int i : {4, 0}) {
        auto* label = control<QLabel>("DeltasigmaLabel", i);
        label->setText(
            QString::fromStdString(platform::symbolToGreek(label->text().toStdString())));
    }
    // Results, not entries: the list handlers write these boxes, and Ermüdungscommand2_Click reads
    // the numbers back out of them.
    for (const char* name : {"gammamfwert", "Deltasigmawert", "mWert"}) {
        auto* feld = control<QLineEdit>(name);
        feld->setReadOnly(true);
        QFont schrift = feld->font();
        schrift.setBold(true);
        schrift.setPointSizeF(12);
        feld->setFont(schrift);
    }

    for (int i = 1; i <= 3; ++i) {
        QLineEdit* feld = SmWert(i);
        connectEvents(feld, {
                                .gotFocus = [this, feld] { färben(feld, true); },
                                .lostFocus = [this, i] { SmWert_LostFocus(i); },
                                .keyPress =
                                    [](int& taste) {
                                        // Return is swallowed on the press and acted on at the
                                        // release, where it moves to the next box like the down
                                        // key (40); the up key (38) goes back.
                                        if (taste == 13) taste = 0;
                                    },
                                .keyUp =
                                    [this, i](int& taste, int) {
                                        if ((taste == 13 || taste == 40) && i < 3)
                                            fokus(SmWert(i + 1));
                                        if (taste == 38 && i > 1) fokus(SmWert(i - 1));
                                    },
                            });
        connectEvents(SCombo(i), {.click = [this, i] { SCombo_Click(i); }});
    }
    // Remembers a list's text when it gets the focus, so that leaving or clicking it can tell a
    // new choice from the old one.
    const auto merken = [this](QComboBox* liste) {
        return [this, liste] { textsave = liste->currentText().toStdString(); };
    };
    auto* nahtcombo = control<QComboBox>("nahtcombo");
    connectEvents(nahtcombo,
                  {.click = [this] { nahtcombo_Click(); }, .gotFocus = merken(nahtcombo)});
    for (QComboBox* liste :
         {control<QComboBox>("NahtdetailsCombo"), control<QComboBox>("NahtbedingungenCombo"),
          control<QComboBox>("tabelle9Combo", 0), control<QComboBox>("tabelle9Combo", 1)}) {
        // Which list this is gets settled once here; the two flags are copied into the handler,
        // and both access and hazard lists end in tabelle9Combo_Click.
        const bool detail = liste == control<QComboBox>("NahtdetailsCombo");
        const bool bedingung = liste == control<QComboBox>("NahtbedingungenCombo");
        connectEvents(liste, {
                                 .click =
                                     [this, detail, bedingung] {
                                         if (detail) {
                                             NahtdetailsCombo_Click();
                                         } else if (bedingung) {
                                             NahtbedingungenCombo_Click();
                                         } else {
                                             tabelle9Combo_Click();
                                         }
                                     },
                                 .gotFocus = merken(liste),
                                 .lostFocus =
                                     [this, liste] {
                                         // Catches a choice that changed while the list had the
                                         // focus, whichever handler ran in between.
                                         if (liste->currentText().toStdString() != textsave)
                                             change = true;
                                     },
                             });
    }
    for (int k = 1; k <= 4; ++k)
        connectEvents(findControl("Nahtbild", k), {.click = [this, k] { Nahtbild_Click(k); }});
    for (int i = 0; i < 2; ++i)
        connectEvents(findControl("Ermüdungscommand2", i),
                      {.click = [this, i] { Ermüdungscommand2_Click(i); }});
    connectEvents(findControl("Nahtliste"), {.click = [this] { Nahtliste_Click(); }});
}

// The list texts come in one file per interface language, told apart by the extension.
std::string Regeln::combodatei() const {
    return (pathtext / ("Combo." + Oberflächensprache)).string();
}

// Tells the user itself when the file is missing; callers only have to stop.
bool Regeln::combodateivorhanden() {
    if (fs::is_regular_file(combodatei())) return true;
    platform::dialogs().msgBox("File " + combodatei() + " fehlt/missing!", platform::vbCritical);
    return false;
}

void Regeln::ermüdungsseitestart() {
    change = false;
    optionenlöschen();
    einleszustand = false;
}

// Called at each filling, so the old registrations are dropped first. The check ignores the number
// handed to it and reads the box's text, so that it judges a comma or a second point exactly as
// SmWert_LostFocus does.
void Regeln::smfeldereintragen() {
    smfelder_.leeren();
    for (int i = 1; i <= 3; ++i) {
        QLineEdit* feld = SmWert(i);
        smfelder_.eintragen(
            feld, [feld](float) -> int16_t { return prüfesm(feld->text().toStdString()).meldung; },
            text(findControl("Ermüdungslabel1", i + 1)));
    }
}

// Builds the page for the current family: empty lists, entries of the list file, default values,
// stored data over them, and last the removal of welds the girder lacks. Without the list file it
// stops early, with the lists emptied and before the frame is shown.
void Regeln::ermüdungsseitefüllen() {
    smfeldereintragen();
    auto* nahtcombo = control<QComboBox>("nahtcombo");
    auto* nahtliste = control<QListWidget>("Nahtliste");
    auto* zugang = control<QComboBox>("tabelle9Combo", 0);
    auto* gefährdung = control<QComboBox>("tabelle9Combo", 1);
    // Emptying a list can move its selection; the lock keeps the handlers from taking that for a
    // choice.
    klicksperre = true;
    for (QComboBox* liste : {nahtcombo, zugang, gefährdung, control<QComboBox>("NahtdetailsCombo")})
        liste->clear();
    nahtliste->clear();
    klicksperre = false;
    for (const char* name : {"NahtdetailsCombo", "NahtbedingungenCombo"}) findControl(name)->hide();
    for (int i : {9, 10}) findControl("Ermüdungslabel1", i)->hide();
    if (!combodateivorhanden()) return;
    klicksperre = true;
    // The list number of an entry picks the box: 10 for welds, 11 for access, 12 for hazard. The
    // entry's own number goes along as item data, and for welds it is the row in
    // ermüdungsspeicher.
    if (const auto einträge = core::combodateilesen(combodatei()))
        for (const core::Comboeintrag& e : *einträge) {
            QComboBox* ziel = e.liste == 10   ? nahtcombo
                              : e.liste == 11 ? zugang
                              : e.liste == 12 ? gefährdung
                                              : nullptr;
            if (ziel) ziel->addItem(QString::fromStdString(e.text), e.nummer);
        }
    control<QComboBox>("NahtbedingungenCombo")->clear();
    nahtcombo->setCurrentIndex(-1);
    ermüdungsseiteleeren();
    zugang->setCurrentIndex(0);
    gefährdung->setCurrentIndex(0);
    klicksperre = false;

    // Each family starts from its own table: nothing of the family shown before stays.
    ermüdungsspeicher = {};
    // Set before the stored data is read, so a file without sm values leaves every row at 0.002
    // and S02.
    for (int i = 1; i <= 3; ++i) {
        SmWert(i)->setText(QStringLiteral("0.002"));
        SCombo(i)->setCurrentIndex(0);
    }
    // Fills the weld table directly; the returned reading carries the head and, where present, the
    // sm values.
    const std::optional<Nahtdatenlesung> lesung =
        leseNahtdaten(nahtdatenpfad(pathdbregeln), ermüdungsspeicher);
    if (lesung) {
        namebearbeiter->setText(
            QString::fromStdString(common::kommazurück(lesung->kopf.bearbeiter)));
        Datum->setText(QString::fromStdString(lesung->kopf.datum));
        if (lesung->sm) {
            // The boxes count from 1, the stored values from 0.
            for (int i = 1; i <= 3; ++i) {
                // Checked as if typed: a stored value the check refuses leaves the one shown
                // before.
                {
                    const QSignalBlocker still(SmWert(i));
                    common::textsetzen(SmWert(i), QString::fromStdString((*lesung->sm)[i - 1]));
                }
                SmWert_LostFocus(i);
                // What the reading leaves in the box, a value above the limit too, is its own.
                common::wertannehmen(SmWert(i));
            }
        }
    } else {
        namebearbeiter->clear();
        Datum->clear();
    }
    // A 0 in column 1 means that the weld is not stored. The row texts come from nahtcombo, so
    // this must run before welds are removed from it below; a stored weld outside the family's
    // offer therefore still appears in the list.
    for (int w = 1; w <= nahtzeilen; ++w) {
        if (ermüdungsspeicher[w][1] == 0) continue;
        const int eintrag = nahtcombo->findData(w);
        if (eintrag < 0) continue;
        auto* zeile = new QListWidgetItem(nahtcombo->itemText(eintrag), nahtliste);
        // The weld number kept here, not the text, is how the click handlers find the row again.
        zeile->setData(Qt::UserRole, w);
    }
    klicksperre = true;
    // Backwards, because removing an entry shifts those after it.
    for (int i = nahtcombo->count() - 1; i >= 0; --i)
        if (!nahtangeboten(familie(), nahtcombo->itemData(i).toInt())) nahtcombo->removeItem(i);
    // Removing entries can leave another weld selected; the page must open with none.
    nahtcombo->setCurrentIndex(-1);
    klicksperre = false;
    findControl("Frame_Ermüdung")->show();
    findControl("Übernahmeframe")->show();
    // Last, because SmWert_LostFocus above has set it while taking over stored values.
    change = false;
}

// The pictures hidden, the lists emptied: the page shows no weld.
void Regeln::ermüdungsseiteleeren() {
    for (int k = 1; k <= 4; ++k) {
        auto* bild = findControl("Nahtbild", k);
        bild->hide();
        // Pictures accept clicks only when nahtdetailsladen offers several to choose from.
        bild->setEnabled(false);
        bildrahmen_[k] = false;
    }
    for (const char* name : {"NahtdetailsCombo", "NahtbedingungenCombo"}) {
        auto* liste = control<QComboBox>(name);
        // klicksperre would not be enough here: NahtbedingungenCombo_Click does not look at it and
        // would mark an edit.
        const QSignalBlocker still(liste);
        liste->clear();
        liste->hide();
    }
    for (int i : {6, 9, 10}) findControl("Ermüdungslabel1", i)->hide();
    // An empty Δσc also tells Ermüdungscommand2_Click that there is nothing to take over.
    control<QLineEdit>("Deltasigmawert")->clear();
}

// Places, draws and shows one picture. Pictures after the first are placed 100 twips to the right
// of the one before, so they must be shown in rising order.
void Regeln::nahtbildzeigen(int k, int code) {
    auto* bild = control<platform::PictureBox>("Nahtbild", k);
    const Bildgröße größe = nahtbildgröße(code);
    int links = bildlinks;
    if (k > 1) {
        const QWidget* davor = findControl("Nahtbild", k - 1);
        links = platform::pixelsToTwips(davor->x() + davor->width()) + 100;
    }
    bild->setGeometry(platform::twipsToPixels(links), platform::twipsToPixels(bildoben),
                      platform::twipsToPixels(größe.breite), platform::twipsToPixels(größe.höhe));
    // Kept so that a click on the box, a redraw and the search for a stored weld can tell which
    // picture it holds.
    bildcodes_[k] = code;
    zeichnenahtbild(bild->output(), code);
    if (bildrahmen_[k]) {
        platform::DrawingOutput& a = bild->output();
        // A transparent fill lets the picture show through the frame, which is drawn last; the 0.3
        // keeps its right and lower lines inside the page.
        a.setFillStyle(platform::vbFSTransparent);
        a.Box(0, 0, a.PageWidth() - 0.3, a.PageHeight() - 0.3);
    }
    bild->update();
    bild->show();
}

// Serves three calls: several pictures without lists when the user has to choose, the pictures and
// lists of a plain weld together, and lists alone after a click on a picture.
void Regeln::nahtdetailsladen(const std::vector<int>& bilder, int detailliste,
                              int bedingungsliste) {
    // The page has four picture boxes; further codes would be passed over.
    for (std::size_t k = 0; k < bilder.size() && k < 4; ++k) {
        auto* bild = findControl("Nahtbild", static_cast<int>(k) + 1);
        bild->setEnabled(bilder.size() > 1);
        nahtbildzeigen(static_cast<int>(k) + 1, bilder[k]);
    }
    // With a choice of pictures the lists stay hidden until one is clicked.
    if (detailliste == 0) return;
    auto* details = control<QComboBox>("NahtdetailsCombo");
    auto* bedingungen = control<QComboBox>("NahtbedingungenCombo");
    // Filling the lists chooses nothing.
    const QSignalBlocker stilldetails(details);
    const QSignalBlocker stillbedingungen(bedingungen);
    details->clear();
    bedingungen->clear();
    if (const auto einträge = core::combodateilesen(combodatei()))
        for (const core::Comboeintrag& e : *einträge) {
            if (e.liste == detailliste) details->addItem(QString::fromStdString(e.text), e.nummer);
            if (e.liste == bedingungsliste)
                bedingungen->addItem(QString::fromStdString(e.text), e.nummer);
        }
    // Nothing is preselected: the user has to pick a detail, and taking over is refused while its
    // text is empty.
    details->setCurrentIndex(-1);
    bedingungen->setCurrentIndex(-1);
    details->show();
    findControl("Ermüdungslabel1", 9)->show();
    findControl("Ermüdungslabel1", 10)->hide();
    // The condition list is shown only when the file has entries for it; Nahtbild_Click hides one
    // left over from another picture.
    if (bedingungen->count() > 0) {
        bedingungen->show();
        findControl("Ermüdungslabel1", 10)->show();
    }
}

// Shows the chosen weld: page emptied, catalogue defaults loaded, then the stored row put over
// them. Runs for a choice in the box and also for one in Nahtliste, which only moves this box's
// selection.
void Regeln::nahtcombo_Click() {
    if (klicksperre) return;
    auto* nahtcombo = control<QComboBox>("nahtcombo");
    // The weld shown still has edits not taken over: the user is told, sent to the button that
    // takes them over, and the weld named by textsave is selected again. The lock keeps that from
    // starting this handler anew.
    if (change1) {
        meldung(56);
        fokus(findControl("Ermüdungscommand2", 0));
        const int vorher = nahtcombo->findText(QString::fromStdString(textsave));
        if (vorher >= 0) {
            klicksperre = true;
            nahtcombo->setCurrentIndex(vorher);
            klicksperre = false;
            return;
        }
    }
    // Showing a weld is no edit, but the handlers run on the way set change; the state from before
    // is put back at the end.
    const bool changevorher = change;
    findControl("Ermüdungslabel1", 6)->hide();
    control<QListWidget>("Nahtliste")->clearSelection();
    if (!combodateivorhanden()) return;
    // Held until the end of the method; a return added in between would have to release it, or the
    // lists would stop reacting.
    klicksperre = true;
    textsave = nahtcombo->currentText().toStdString();
    const int w = nahtcombo->currentData().toInt();
    ermüdungsseiteleeren();
    auto* deltalabel = control<QLabel>("DeltasigmaLabel", 0);
    auto* mwert = control<QLineEdit>("mWert");
    // Normal stress is the default, so that the sign of a shear weld shown before does not stay.
    deltalabel->setText(QString::fromStdString(platform::symbolToGreek("Ds")));
    mwert->setText(QStringLiteral("3"));
    const Nahtkatalogeintrag katalog = nahtkatalog(w);
    // Several pictures: only they and the hint are shown, and the lists follow from
    // Nahtbild_Click.
    if (katalog.bilder.size() > 1) {
        findControl("Ermüdungslabel1", 6)->show();
        nahtdetailsladen(katalog.bilder, 0, 0);
    } else if (!katalog.bilder.empty() || katalog.detailliste != 0) {
        // A weld with a list but no picture, such as 30, keeps picture code 0.
        nahtbildcode = katalog.bilder.empty() ? 0 : katalog.bilder.front();
        // Set before loading, because nahtbildzeigen draws the frame only if the flag is already
        // on.
        if (!katalog.bilder.empty()) bildrahmen_[1] = true;
        nahtdetailsladen(katalog.bilder, katalog.detailliste, katalog.bedingungsliste);
    }
    mwert->setText(QString::number(katalog.m));
    if (katalog.schub) deltalabel->setText(QString::fromStdString(platform::symbolToGreek("Dt")));

    const auto& zeile = ermüdungsspeicher[w];
    if (w >= 1 && w <= nahtzeilen && zeile[1] != 0) {
        // A stored code beyond any whole number names no picture and no item (-1).
        const auto code = [&](int i) { return core::truncateTo<int>(zeile[i]).value_or(-1); };
        // Repeats the stored click, which for a weld with several pictures is what loads the lists
        // searched below. isHidden asks for the picture's own state, not whether the window is on
        // screen.
        for (int k = 1; k <= 4; ++k) {
            if (!findControl("Nahtbild", k)->isHidden() && bildcodes_[k] == code(6)) {
                Nahtbild_Click(k);
                break;
            }
        }
        auto* details = control<QComboBox>("NahtdetailsCombo");
        // A number missing from the list gives -1 and leaves the list without a choice.
        details->setCurrentIndex(details->findData(code(7)));
        auto* bedingungen = control<QComboBox>("NahtbedingungenCombo");
        if (!bedingungen->isHidden()) bedingungen->setCurrentIndex(bedingungen->findData(code(8)));
        control<QComboBox>("tabelle9Combo", 0)->setCurrentIndex(code(4));
        control<QComboBox>("tabelle9Combo", 1)->setCurrentIndex(code(5));
        // Written after the lists: choosing the condition can run NahtbedingungenCombo_Click,
        // which writes Δσc itself. The stored numbers must have the last word.
        control<QLineEdit>("gammamfwert")->setText(zahltext(zeile[3]));
        control<QLineEdit>("Deltasigmawert")->setText(zahltext(zeile[1]));
        mwert->setText(zahltext(zeile[2]));
    }
    // Both flags are reset only now, after the handlers that may have raised them.
    change1 = false;
    change = changevorher;
    klicksperre = false;
    fokus(findControl("Ermüdungscommand2", 0));
}

// The picture's code is also the number of its detail list, and the next number that of its
// conditions: picture 203 loads lists 203 and 204.
void Regeln::Nahtbild_Click(int k) {
    nahtbildcode = bildcodes_[k];
    nahtdetailsladen({}, nahtbildcode, nahtbildcode + 1);
    if (control<QComboBox>("NahtbedingungenCombo")->count() == 0)
        findControl("NahtbedingungenCombo")->hide();
    for (int i = 1; i <= 4; ++i) {
        const bool gerahmt = i == k;
        // Only pictures whose frame changes are drawn again. Hidden ones are left out, since
        // nahtbildzeigen would show them.
        if (bildrahmen_[i] == gerahmt) continue;
        bildrahmen_[i] = gerahmt;
        if (!findControl("Nahtbild", i)->isHidden()) nahtbildzeigen(i, bildcodes_[i]);
    }
    // The old category belonged to another picture's detail; while the box is empty nothing can be
    // taken over.
    control<QLineEdit>("Deltasigmawert")->clear();
    change = true;
    change1 = true;
}

// Puts the category of the chosen detail into the box and then shifts it by the condition, if
// there is one. "100: ..." with "-1 NC: ..." first gives 100 and then 90.
void Regeln::NahtdetailsCombo_Click() {
    if (klicksperre) return;
    auto* details = control<QComboBox>("NahtdetailsCombo");
    auto* bedingungen = control<QComboBox>("NahtbedingungenCombo");
    const std::string eintrag = details->currentText().toStdString();
    if (eintrag != textsave) change = true;
    textsave = eintrag;
    const float delta = detailwert(eintrag);
    control<QLineEdit>("Deltasigmawert")->setText(zahltext(delta));
    int schritte = 0;
    if (!bedingungen->isHidden()) {
        // A detail always counts with a condition where the list is shown, so the first one is
        // taken if none is chosen yet.
        if (bedingungen->currentIndex() < 0) bedingungen->setCurrentIndex(0);
        schritte = bedingungsverschiebung(bedingungen->currentText().toStdString());
    }
    // Without a shift the detail's own value already stands in the box.
    if (schritte == 0) return;
    change = true;
    change1 = true;
    control<QLineEdit>("Deltasigmawert")
        ->setText(QString::fromStdString(kerbfallverschieben(delta, schritte)));
}

void Regeln::NahtbedingungenCombo_Click() {
    auto* bedingungen = control<QComboBox>("NahtbedingungenCombo");
    const std::string eintrag = bedingungen->currentText().toStdString();
    if (eintrag != textsave) change = true;
    textsave = eintrag;
    // Shifts from the detail's base value, not from the number in the box, so that changing the
    // condition several times does not add up the shifts.
    const float delta =
        detailwert(control<QComboBox>("NahtdetailsCombo")->currentText().toStdString());
    change = true;
    change1 = true;
    control<QLineEdit>("Deltasigmawert")
        ->setText(
            QString::fromStdString(kerbfallverschieben(delta, bedingungsverschiebung(eintrag))));
}

// The positions of the two lists are the row and column of the γMf table, so the order of their
// entries in the list file must match it.
void Regeln::tabelle9Combo_Click() {
    if (klicksperre) return;
    auto* zugang = control<QComboBox>("tabelle9Combo", 0);
    auto* gefährdung = control<QComboBox>("tabelle9Combo", 1);
    const std::optional<float> g = gammamf(zugang->currentIndex(), gefährdung->currentIndex());
    auto* feld = control<QLineEdit>("gammamfwert");
    if (!g) {
        meldung(55);
        // Back to the first position of both lists, whose factor is the 1.15 written here. The
        // lock keeps the two moves from running this handler with a half-changed pair.
        klicksperre = true;
        zugang->setCurrentIndex(0);
        gefährdung->setCurrentIndex(0);
        feld->setText(QStringLiteral("1.15"));
        klicksperre = false;
        return;
    }
    feld->setText(QString::fromStdString(gammamftext(*g)));
    change = true;
    change1 = true;
}

// Button 0 takes the shown weld into ermüdungsspeicher, button 1 deletes it from there; neither
// writes a file. change is not cleared, so the page still cannot be left afterwards.
void Regeln::Ermüdungscommand2_Click(int index) {
    auto* nahtcombo = control<QComboBox>("nahtcombo");
    auto* details = control<QComboBox>("NahtdetailsCombo");
    auto* bedingungen = control<QComboBox>("NahtbedingungenCombo");
    auto* nahtliste = control<QListWidget>("Nahtliste");
    auto* delta = control<QLineEdit>("Deltasigmawert");
    if (nahtcombo->currentIndex() < 0) {
        meldung(64);
        fokus(nahtcombo);
        return;
    }
    // Taking over needs a detail and, where conditions are shown, one of them. Deleting needs
    // neither.
    if (index == 0 && (details->currentText().isEmpty() ||
                       (!bedingungen->isHidden() && bedingungen->currentText().isEmpty()))) {
        meldung(65);
        return;
    }
    change1 = false;
    const int w = nahtcombo->currentData().toInt();
    if (w < 1 || w > nahtzeilen) return;
    auto& zeile = ermüdungsspeicher[w];
    // Finds the row by weld number and gives null for a weld not yet listed.
    const auto eintragvon = [nahtliste](int naht) -> QListWidgetItem* {
        for (int i = 0; i < nahtliste->count(); ++i)
            if (nahtliste->item(i)->data(Qt::UserRole).toInt() == naht) return nahtliste->item(i);
        return nullptr;
    };
    const auto zahl = [this](const char* name) {
        return common::textzuzahl(control<QLineEdit>(name)->text());
    };
    auto* zugang = control<QComboBox>("tabelle9Combo", 0);
    auto* gefährdung = control<QComboBox>("tabelle9Combo", 1);
    if (index == 0) {
        // Nothing to store: the weld stays on the page as it is.
        if (delta->text().isEmpty() || !change) return;
        // A weld already listed keeps its row and only gets new values, so it never appears twice.
        if (!eintragvon(w)) {
            auto* neu = new QListWidgetItem(nahtcombo->currentText(), nahtliste);
            neu->setData(Qt::UserRole, w);
        }
        // Column layout that nahtcombo_Click reads back: 1 Δσc, 2 m, 3 γMf, 4 and 5 the list
        // positions of access and hazard, 6 the picture code, 7 and 8 the item numbers of detail
        // and condition.
        zeile[1] = zahl("Deltasigmawert");
        zeile[2] = zahl("mWert");
        zeile[3] = zahl("gammamfwert");
        zeile[4] = static_cast<float>(zugang->currentIndex());
        zeile[5] = static_cast<float>(gefährdung->currentIndex());
        zeile[6] = static_cast<float>(nahtbildcode);
        zeile[7] = static_cast<float>(details->currentData().toInt());
        zeile[8] =
            bedingungen->isHidden() ? 0.0f : static_cast<float>(bedingungen->currentData().toInt());
    } else if (zahl("Deltasigmawert") == zeile[1] && zahl("mWert") == zeile[2] &&
               zahl("gammamfwert") == zeile[3]) {
        // Reached only when the boxes show the same numbers as the stored row.
        zugang->setCurrentIndex(0);
        gefährdung->setCurrentIndex(0);
        // Called directly because setting a list to the position it already has raises no signal.
        // It also sets change, which marks the deletion as an edit of the page.
        tabelle9Combo_Click();
        control<QLineEdit>("gammamfwert")->setText(QStringLiteral("1.15"));
        if (nahtliste->count() > 0) {
            // Column 1 decides: at 0 the weld counts as not stored, both when the page is filled
            // and when the weld is chosen.
            for (int c = 1; c <= 4; ++c) zeile[c] = 0;
            // Deleting the item also takes it out of the list widget; a null pointer does nothing.
            delete eintragvon(w);
        }
        // The deleted weld holds no edits that could still be taken over.
        change1 = false;
    }
    // The page returns to showing no weld, and the lock keeps that from being handled as a choice.
    klicksperre = true;
    ermüdungsseiteleeren();
    nahtcombo->setCurrentIndex(-1);
    klicksperre = false;
}

// Only passes the choice on: moving nahtcombo to the same weld makes nahtcombo_Click load it.
void Regeln::Nahtliste_Click() {
    if (klicksperre) return;
    auto* nahtliste = control<QListWidget>("Nahtliste");
    // Edits still open: the click is undone and the user sent to the button that takes them over.
    if (change1) {
        meldung(56);
        klicksperre = true;
        nahtliste->setCurrentRow(-1);
        nahtliste->clearSelection();
        klicksperre = false;
        fokus(findControl("Ermüdungscommand2", 0));
        return;
    }
    const QListWidgetItem* eintrag = nahtliste->currentItem();
    // Without a current row the weld is 0, which is searched for like any other number and
    // normally finds nothing.
    const int w = eintrag ? eintrag->data(Qt::UserRole).toInt() : 0;
    auto* nahtcombo = control<QComboBox>("nahtcombo");
    const int stelle = nahtcombo->findData(w);
    if (stelle >= 0) nahtcombo->setCurrentIndex(stelle);
}

// Returns false while edits are open, with message 9 and the focus on the accept button; the
// caller must then stay on this page. Otherwise the frames are hidden and true is returned.
bool Regeln::ermüdungsseiteverlassen() {
    if (change) {
        meldung(9);
        fokus(Übernehmen);
        return false;
    }
    findControl("Frame_Ermüdung")->hide();
    findControl("Übernahmeframe")->hide();
    optionenlöschen();
    einleszustand = false;
    return true;
}

// Checks an sm on leaving its box and moves the class list to match. An empty box passes without a
// message and keeps the class shown before.
void Regeln::SmWert_LostFocus(int i) {
    QLineEdit* feld = SmWert(i);
    färben(feld, false);
    if (feld->text().isEmpty()) return;
    const Smprüfung p = prüfesm(feld->text().toStdString());
    if (p.meldung == 1) {
        meldung(1);
        // The box gets its last accepted value back, and the focus returns to it; after message 12
        // only the value goes back.
        common::wertzurück(feld);
        fokus(feld);
        return;
    }
    if (p.meldung == 12) {
        meldung(12);
        common::wertzurück(feld);
        return;
    }
    // A value above the limit stays for its user to mend; the box's own value stays as it was.
    if (p.text != feld->text().toStdString())
        common::textsetzen(feld, QString::fromStdString(p.text));
    if (p.meldung == 2) {
        meldung(2);
        fokus(feld);
        return;
    }
    common::wertannehmen(feld);
    // With its signals on, the list would run SCombo_Click and replace the typed value by the
    // bound of its class: 0.1 is S4 and would turn into 0.125.
    SCombo(i)->blockSignals(true);
    // The class is present here, because each message has returned above.
    SCombo(i)->setCurrentIndex(*p.klasse);
    SCombo(i)->blockSignals(false);
    change = true;
}

// The opposite way: the chosen class writes its sm text. S4 writes 0.125, which SmWert_LostFocus
// puts into S4 again, so box and list agree.
void Regeln::SCombo_Click(int i) {
    SmWert(i)->setText(QString::fromStdString(smtext(SCombo(i)->currentText().toStdString())));
}

}  // namespace torvel::rules
