/*
 * Runs the window for crane wheels, guide rollers and trolley wheels, with a Radlayout supplying
 * the field numbers and places that differ between the programs. The constructor creates the
 * controls, registers the entry checks, connects the events and then loads the surroundings from
 * the calling window. Records reach the boxes through the methods ending in zeigen and return
 * through those ending in nehmen, so each pair must keep the same field order. Two flags steer the
 * handlers: noentry silences them while code sets values, and change marks unsaved edits. Which
 * page is open is read from the button row, where the open page's button, 12 or 13, is hidden.
 */
#include "project/pages/Radfenster.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

#include "common/Druckausgabe.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Zahltext.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/files/Raddateiteile.h"
#include "project/pages/Radeingaben.h"
#include "project/pages/Radlisten.h"
#include "project/pages/Seitenhilfen.h"
#include "wheelrail/Werkstofflisten.h"

namespace torvel::project {

namespace fs = std::filesystem;
using platform::ControlKind;

// The row sets the place and nummern sets the field number, so a program can number its rollers as
// it likes. The seventh row is a count and gets an empty unit, for which no unit label is made
// later.
std::vector<Radlayout::Feld> führungsrollenfelder(const std::array<int, 7>& nummern, const char* W,
                                                  const char* rk) {
    const char* captions[] = {"Dw =", "b =", "r3 =", W, rk, "r3w =", "AnzahlFR"};
    std::vector<Radlayout::Feld> felder;
    for (int z = 0; z < 7; ++z)
        felder.push_back({nummern[z], captions[z], "Frame_Führungsrollen", 2900, 400 + 480 * z,
                          z < 6 ? "[mm]" : ""});
    return felder;
}

// k has to be 0 to 2. The set's fields follow 23 + 10 * k, so set 1 has 33, 34 and 35; the
// diameter lies outside this pattern and its number is passed in.
void katzsatzfelder(std::vector<Radlayout::Feld>& felder, int k, int dw, const char* W,
                    const char* B) {
    const char* rahmen[] = {"Frame_Katzrad(0)", "Frame_Katzrad(1)", "Frame_Katzrad(2)"};
    felder.push_back({dw, "Dw =", rahmen[k], 0, 420, ""});
    felder.push_back({23 + 10 * k, W, rahmen[k], 2300, 420, ""});
    felder.push_back({24 + 10 * k, B, rahmen[k], 4600, 420, ""});
    felder.push_back({25 + 10 * k, "r3w =", rahmen[k], 6900, 420, "[mm]"});
}

// The last number of an entry is the hardness field belonging to that list. Entries must stay in
// list order, because layout.listen is indexed directly with the list number elsewhere.
std::array<Radlayout::Liste, 7> radlisten(const std::array<int, 4>& härte) {
    return {{
        {0, "Frame_RadSchiene", 2200, 3820, 4400, 6},
        {1, "Frame_RadSchiene", 2200, 4360, 4400, 7},
        {2, "Frame_Führungsrollen", 6600, 1900, 3400, 8},
        {3, "Frame_Katzräder", 9000, 500, 4400, härte[0]},
        {4, "Frame_Katzrad(0)", 120, 1400, 4400, härte[1]},
        {5, "Frame_Katzrad(1)", 120, 1400, 4400, härte[2]},
        {6, "Frame_Katzrad(2)", 120, 1400, 4400, härte[3]},
    }};
}

// Checking a button that is already checked raises no signal, so in that case the handler is
// called directly. Otherwise the change of state is left to trigger the button's own event.
void optionwählen(QRadioButton* o, const std::function<void()>& klick) {
    if (o->isChecked())
        klick();
    else
        o->setChecked(true);
}

// The order counts: the checks and events need the finished controls, and the presets made while
// building must not yet reach a handler.
Radfenster::Radfenster(Hauptfenster& haupt, const Radlayout& l) : rufendeform(haupt), layout(l) {
    setObjectName("Form4");
    setCaption(layout.caption);
    setFormSize(13695, 11115);
    steuerelementeanlegen();
    for (int i = 0; i < static_cast<int>(Abmessung.size()); ++i)
        if (Abmessung[i])
            eingaben_.eintragen(Abmessung[i], [this, i](float) -> int16_t {
                // The check reads the box again instead of using the number handed in, because it
                // has to tell an empty text and a comma apart. t is a copy, so its converted form
                // does not go back into the box.
                std::string t = text(i);
                return radfeldprüfung(i, t, anzahlprüffeld());
            });
    ereignisseverbinden();
    laden();
}

// Frames are added before the controls that name them as their parent. An indexed frame is
// addressed as "Name(i)", as in the option groups below.
void Radfenster::steuerelementeanlegen() {
    const auto tasten = rufendeform.tastenplätze();
    project::tastenreiheanlegen(*this, tasten);
    addControls({
        {ControlKind::CommandButton, "tastenreihe", "", "Mot/Puff",
         project::tastenlinks(tasten, 11), 375, 1600, 375, 11},
        {ControlKind::CommandButton, "tastenreihe", "", "KrRad", project::tastenlinks(tasten, 12),
         375, 1600, 375, 12},
        {ControlKind::CommandButton, "tastenreihe", "", "KaRad", project::tastenlinks(tasten, 13),
         375, 1600, 375, 13},
        {ControlKind::CommandButton, "InfoCommand14", "", "?",
         project::tastenlinks(tasten, 14, true), 375, 420, 375},
        {ControlKind::Label, "tastedown", "", "KrRad", project::tastenlinks(tasten, 12), 375, 1600,
         375},

        // Crane wheel and rail.
        {ControlKind::BorderlessFrame, "Frame_RadSchiene", "", "", 0, 900, 13695, 4900},
        {ControlKind::PictureBox, "Prinzip", "Frame_RadSchiene", "", 120, 120, 2000, 3000},
        {ControlKind::BorderlessFrame, "Kontaktrahmen", "Frame_RadSchiene", "", 6600, 120, 3600,
         420, 0},
        {ControlKind::Label, "ToleranzLabel", "Frame_RadSchiene", "Toleranzklasse ISO 12488-1",
         6600, 700, 3700, 330},
        {ControlKind::DropDownList, "DCombo", "Frame_RadSchiene", "", 10400, 660, 900, 420, 0},
        {ControlKind::DropDownList, "DCombo", "Frame_RadSchiene", "", 6600, 1140, 4700, 420, 1},
        {ControlKind::Label, "Radtoleranzlabel", "Frame_RadSchiene", "Radtoleranz", 6600, 1660,
         3700, 330, 0},
        {ControlKind::DropDownList, "DCombo", "Frame_RadSchiene", "", 10400, 1620, 900, 420, 2},
        {ControlKind::BorderlessFrame, "Oberflächenrahmen", "Frame_RadSchiene", "", 6600, 2160,
         5000, 420, 0},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(0)", "SauberU", 0, 0, 2400, 375,
         0},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(0)", "Unsauber", 2500, 0, 2400,
         375, 1},
        {ControlKind::Label, "Label3", "Frame_RadSchiene", "Radwerkstoff", 120, 3360, 2000, 330, 0},
        {ControlKind::Label, "Label5", "Frame_RadSchiene", "SchieneWst", 120, 4420, 2000, 330},

        // Guide rollers.
        {ControlKind::BorderlessFrame, "Frame_Führungsrollen", "", "", 0, 5850, 13695, 4100},
        {ControlKind::Label, "Label2", "Frame_Führungsrollen", "Führungsrollen", 120, 0, 3000, 330},
        {ControlKind::PictureBox, "Prinzip1", "Frame_Führungsrollen", "", 120, 400, 2500, 2800},
        {ControlKind::BorderlessFrame, "Kontaktrahmen", "Frame_Führungsrollen", "", 6600, 400, 3600,
         420, 1},
        {ControlKind::Label, "Label4", "Frame_Führungsrollen", "Fwerkstoff", 6600, 1000, 3000, 330},

        // Trolley rail and trolley wheels.
        {ControlKind::BorderlessFrame, "Frame_Katzräder", "", "", 0, 900, 13695, 9100},
        {ControlKind::PictureBox, "Prinzip2", "Frame_Katzräder", "", 120, 120, 2000, 2700},
        {ControlKind::BorderlessFrame, "Kontaktrahmen", "Frame_Katzräder", "", 3800, 120, 3600, 420,
         2},
        {ControlKind::Label, "Toleranzlabel1", "Frame_Katzräder", "Toleranzklasse ISO 12488-1",
         3800, 680, 3700, 330},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 7600, 640, 900, 420, 0},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 3800, 1120, 4700, 420, 1},
        {ControlKind::Label, "Radtoleranzlabel", "Frame_Katzräder", "Radtoleranz", 3800, 1640, 3700,
         330, 1},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 7600, 1600, 900, 420, 2},
        {ControlKind::BorderlessFrame, "Oberflächenrahmen", "Frame_Katzräder", "", 3800, 2140, 5000,
         420, 1},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(1)", "SauberU", 0, 0, 2400, 375,
         2},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(1)", "Unsauber", 2500, 0, 2400,
         375, 3},
        {ControlKind::Label, "Label8", "Frame_Katzräder", "SchieneWst", 9000, 120, 2000, 330},

        {ControlKind::BorderlessFrame, "Frame_Übernahme", "", "", 0, 10100, 13695, 560},
        {ControlKind::CommandButton, "Verwerfen", "Frame_Übernahme", "Verwurf", 120, 60, 1900, 420},
        {ControlKind::CommandButton, "Übernehmen", "Frame_Übernahme", "Übernahme", 2200, 60, 1900,
         420},
        {ControlKind::Label, "Datum", "Frame_Übernahme", "Date", 4400, 120, 2000, 330},
        {ControlKind::Label, "Bearbeiter", "Frame_Übernahme", "Bearbeiter", 6600, 120, 5000, 330},
    });
    addControl({ControlKind::Label, layout.flanschlabel, "Frame_Katzräder", "SchUFl", 9000, 120,
                4500, 330});
    // Contact options: crane wheel, guide rollers, trolleys.
    for (auto [rahmen, erste] :
         {std::pair{0, layout.kontaktkran}, {1, layout.kontaktrollen}, {2, layout.kontaktkatze}}) {
        // Each pair of options has line contact at erste and point contact at erste + 1. The
        // methods reading the contact kind rely on this order.
        const std::string r = "Kontaktrahmen(" + std::to_string(rahmen) + ")";
        addControl({ControlKind::OptionButton, "Option1", r, "Linie", 0, 0, 1700, 375, erste});
        addControl(
            {ControlKind::OptionButton, "Option1", r, "Punkt", 1800, 0, 1700, 375, erste + 1});
    }
    // Material kinds, one group each: crane wheel, guide roller, three trolleys.
    const char* arten[] = {"Stahl", "Gusseisen", "Stahlhart"};
    // Option a of group g gets the number 3 * g + a: cast iron of the second trolley is g = 3, a =
    // 1, so 10. WstOption_Click undoes this calculation, so the two must be changed together.
    for (int g = 0; g < 5; ++g) {
        std::string rahmen = g == 0 ? "Frame_RadSchiene" : "Frame_Führungsrollen";
        int left = g == 0 ? 2200 : 6600, top = g == 0 ? 3300 : 1400;
        // Groups 2 to 4 are the trolleys 0 to 2, and each first gets a frame of its own, 2000
        // twips below the one before: 3000, 5000 and 7000.
        if (g >= 2) {
            const int k = g - 2;
            addControl({ControlKind::BorderlessFrame, "Frame_Katzrad", "Frame_Katzräder", "", 0,
                        3000 + 2000 * k, 13695, 1950, k});
            rahmen = "Frame_Katzrad(" + std::to_string(k) + ")";
            addControl({ControlKind::Label, "Label9", rahmen, "KatzeT", 120, 0, 1300, 330, k + 1});
            addControl({ControlKind::Label, "LabelKatzname", rahmen, "", 1500, 0, 5000, 330, k});
            addControl(
                {ControlKind::Label, "Label3", rahmen, "Radwerkstoff", 120, 920, 2000, 330, k + 1});
            left = 2200;
            top = 860;
        }
        addControl(
            {ControlKind::BorderlessFrame, "Wstrahmen", rahmen, "", left, top, 5400, 420, g});
        const std::string w = "Wstrahmen(" + std::to_string(g) + ")";
        for (int a = 0; a < 3; ++a)
            addControl({ControlKind::OptionButton, "WstOption", w, arten[a], a * 1800, 0, 1750, 375,
                        3 * g + a});
    }
    // Material lists with their hardness fields.
    // The crane wheel's fields are numbered alike in both programs.
    std::vector<Radlayout::Feld> felder = {
        {0, "Dw =", "Frame_RadSchiene", 3800, 120, "[mm]"},
        {1, "bh =", "Frame_RadSchiene", 3800, 600, "[mm]"},
        {2, "r3 =", "Frame_RadSchiene", 3800, 1080, "[mm]"},
        {3, "W =", "Frame_RadSchiene", 3800, 1560, "[mm]"},
        {4, "rk =", "Frame_RadSchiene", 3800, 2040, "[mm]"},
        {5, "r3w =", "Frame_RadSchiene", 3800, 2520, "[mm]"},
    };
    felder.insert(felder.end(), layout.felder.begin(), layout.felder.end());
    // Each list adds its hardness field to felder, so this has to run before the loop that makes
    // labels and boxes from that table.
    for (const Radlayout::Liste& l : layout.listen) {
        addControl({ControlKind::DropDownList, "QuMatCombo", l.rahmen, "", l.left, l.top, l.width,
                    420, l.i});
        // The trolley rail's hardness stands below its list.
        if (l.i == 3)
            felder.push_back({l.feld, "Härte", l.rahmen, l.left, l.top + 480, "HBW"});
        else
            felder.push_back({l.feld, "Härte", l.rahmen, l.left + l.width + 100, l.top, "HBW"});
    }
    for (const Radlayout::Feld& f : felder) {
        // The count's caption is long, so its label starts 1100 further left and is 2000 wide: for
        // left = 2900 it covers 1800 to 3800, and the box follows at 3850.
        const bool breit = std::string_view(f.caption) == "AnzahlFR";
        // left == 0 marks the first field of a trolley row, which is moved in by 120 from the
        // frame's edge and gets a wider label.
        const int labelbreite = f.left == 0 || breit ? 1000 : 900;
        addControl({ControlKind::Label, "abmessungslabel", f.rahmen, f.caption,
                    f.left + (breit ? -1100 : 0) + (f.left == 0 ? 120 : 0), f.top + 60,
                    breit ? 2000 : labelbreite, 330, f.i});
        const int x = f.left + (f.left == 0 ? 1100 : 950);
        addControl({ControlKind::TextBox, "Abmessung", f.rahmen, "", x, f.top, 950, 420, f.i});
        if (*f.einheit)
            addControl({ControlKind::Label, "Einheitlabel", f.rahmen, f.einheit, x + 1000,
                        f.top + 60, std::string_view(f.einheit).size() > 5 ? 1400 : 600, 330, f.i});
    }

    // Both vectors are indexed by field number. Numbers the layout doesn't use stay null, which is
    // why loops over all fields test the pointer first.
    Abmessung.assign(static_cast<std::size_t>(layout.felderzahl), nullptr);
    abmessungslabel.assign(static_cast<std::size_t>(layout.felderzahl), nullptr);
    for (int i = 0; i < layout.felderzahl; ++i) {
        Abmessung[i] = controlIfAny<QLineEdit>("Abmessung", i);
        abmessungslabel[i] = controlIfAny<QLabel>("abmessungslabel", i);
        if (Abmessung[i]) Abmessung[i]->setAlignment(Qt::AlignRight);
    }
    for (int i = 0; i < 6; ++i) Option1[i] = control<QRadioButton>("Option1", i);
    for (int i = 0; i < 4; ++i) Option2[i] = control<QRadioButton>("Option2", i);
    for (int i = 0; i < 15; ++i) WstOption[i] = control<QRadioButton>("WstOption", i);
    for (int i = 0; i < 3; ++i) {
        DCombo[i] = control<QComboBox>("DCombo", i);
        DkCombo[i] = control<QComboBox>("DkCombo", i);
        Frame_Katzrad[i] = findControl("Frame_Katzrad", i);
        LabelKatzname[i] = control<QLabel>("LabelKatzname", i);
        Label9[i + 1] = control<QLabel>("Label9", i + 1);
    }
    for (int i = 0; i < 7; ++i) QuMatCombo[i] = control<QComboBox>("QuMatCombo", i);
    for (int i : {0, 2}) {
        for (const char* t : {"1", "2", "3", "4"}) {
            DCombo[i]->addItem(t);
            DkCombo[i]->addItem(t);
        }
    }
    Frame_RadSchiene = findControl("Frame_RadSchiene");
    Frame_Führungsrollen = findControl("Frame_Führungsrollen");
    Frame_Katzräder = findControl("Frame_Katzräder");
    Frame_Übernahme = findControl("Frame_Übernahme");
    for (QWidget* f : {Frame_RadSchiene, Frame_Führungsrollen, Frame_Katzräder})
        f->setAutoFillBackground(true);
    Bearbeiter = control<QLabel>("Bearbeiter");
    Datum = control<QLabel>("Datum");
    tastedown = control<QLabel>("tastedown");
    tastedown->setAlignment(Qt::AlignCenter);
    tastedown->setStyleSheet("background-color: #FFFF80; border: 1px solid black;");
    ToleranzLabel = control<QLabel>("ToleranzLabel");
    Toleranzlabel1 = control<QLabel>("Toleranzlabel1");
    SchUFl = control<QLabel>(layout.flanschlabel);
    Label8 = control<QLabel>("Label8");
    SchUFl->hide();
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    InfoCommand14 = control<QPushButton>("InfoCommand14");
    Prinzip = control<platform::PictureBox>("Prinzip");
    Prinzip1 = control<platform::PictureBox>("Prinzip1");
    Prinzip2 = control<platform::PictureBox>("Prinzip2");
    // Diameters and the trolley rail's width come from the records and the girder.
    for (int i : layout.gesperrt) Abmessung[i]->setEnabled(false);
    // The presets from here on are made before ereignisseverbinden, so they neither mark an edit
    // nor load a material list.
    setzen(layout.anzahlfeld, "1");
    // 3 * g is the steel option of each group.
    for (int g = 0; g < 5; ++g) WstOption[3 * g]->setChecked(true);
    // The trolley frames stay hidden until katzrahmen shows those in use.
    for (QWidget* f : Frame_Katzrad) f->hide();
    Frame_Führungsrollen->hide();
}

void Radfenster::ereignisseverbinden() {
    for (int i = 0; i < layout.felderzahl; ++i) {
        if (!Abmessung[i]) continue;
        connectEvents(Abmessung[i], {.change = [this, i] { Abmessung_Change(i); },
                                     .gotFocus = [this, i] { Abmessung_GotFocus(i); },
                                     .lostFocus = [this, i] { Abmessung_LostFocus(i); },
                                     .keyPress =
                                         [](int& k) {
                                             // Enter is dropped here, as moving on with it is
                                             // handled when the key is released, in
                                             // Abmessung_KeyUp.
                                             if (k == 13) k = 0;
                                         },
                                     .keyUp = [this, i](int& k, int) { Abmessung_KeyUp(i, k); }});
    }
    for (int i = 0; i < 6; ++i)
        connectEvents(Option1[i], {.click = [this, i] { Option1_Click(i); }});
    for (int i = 0; i < 4; ++i)
        connectEvents(Option2[i], {.click = [this, i] { Option2_Click(i); }});
    for (int i = 0; i < 15; ++i)
        connectEvents(WstOption[i], {.click = [this, i] { WstOption_Click(i); }});
    for (int i = 0; i < 7; ++i)
        connectEvents(QuMatCombo[i], {.click = [this, i] { QuMatCombo_Click(i); }});
    // Typing into the class and bearing lists has no effect; a choice is an edit.
    for (auto* reihe : {&DCombo, &DkCombo}) {
        // One loop serves the lists of both pages; kran tells the handlers apart.
        const bool kran = reihe == &DCombo;
        for (int i = 0; i < 3; ++i) {
            QComboBox* c = (*reihe)[i];
            connectEvents(c,
                          {.click = [this, i, kran] { kran ? DCombo_Click(i) : DkCombo_Click(i); },
                           .gotFocus = [this, c] { combotext_ = st(c->currentText()); },
                           .keyUp =
                               [this, c](int&, int) {
                                   // The text noted on getting the focus is put back after a key.
                                   // Without the blocker, this reset would itself be taken as a
                                   // choice and mark an edit.
                                   const QSignalBlocker still(c);
                                   c->setCurrentIndex(c->findText(qs(combotext_)));
                               }});
        }
    }
    connectEvents(Übernehmen, {.click = [this] { Übernehmen_Click(); }});
    connectEvents(Verwerfen, {.click = [this] { Verwerfen_Click(); }});
    connectEvents(InfoCommand14, {.click = [this] { InfoCommand14_Click(); }});
    // The connection is made only for buttons that are found, and the handler receives the
    // button's number.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 9, 11, 12, 13})
        if (QPushButton* t = taste(index))
            connectEvents(t, {.click = [this, index] { tastenreihe_Click(index); }});
}

QPushButton* Radfenster::taste(int i) const { return control<QPushButton>("tastenreihe", i); }

// The paths have to be taken over first, since the lists filled later are read from pathtext and
// pathdbmaterial.
void Radfenster::laden() {
    auto& z = rufendeform.zustand();
    pathakt = z.pathakt;
    pathtext = z.pathtext;
    pathdbmaterial = z.pathdb / "Material";
    TMPPATH = z.TMPPATH;
    seitentextesetzen(*this, rufendeform, "Form4");
    const fs::path combo = pathtext / ("Combo." + z.oberflächensprache);
    common::combodateisetzen(combo);
    std::error_code fehler;
    // With the error code passed in, a path that cannot be examined counts as missing instead of
    // throwing. Loading then ends after the message, before the flags, the window width and the
    // name and date are set.
    if (!fs::is_regular_file(combo, fehler)) {
        platform::dialogs().msgBox(wheelrail::fehltText(combo),
                                   platform::vbOKOnly | platform::vbCritical);
        return;
    }
    noentry = z.noentry;
    change = z.change;
    // Only the width follows the calling window; the height set in the constructor stays.
    if (QWidget* haupt = rufendeform.fenster())
        setFormSize(platform::pixelsToTwips(haupt->width()), formHeight());
    const QScreen* bildschirm = screen();
    // Without a screen the width is passed as 0, which lies below the limit and leaves the frames
    // as laid out.
    radrahmenanpassen(bildschirm ? platform::pixelsToTwips(bildschirm->geometry().width()) : 0);
    Bearbeiter->setText(qs(z.bearbeiter));
    Datum->setText(qs(common::datumanzeige(heute())));
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
}

// A width of exactly 15360 twips already counts as wide.
void Radfenster::radrahmenanpassen(int bildschirmbreite) {
    if (bildschirmbreite < 15360) return;
    for (QWidget* f : {Frame_RadSchiene, Frame_Führungsrollen, Frame_Katzräder, Frame_Katzrad[0],
                       Frame_Katzrad[1], Frame_Katzrad[2]})
        common::verbreitere1600(f);
    common::verschiebe1600(taste(9));
}

void Radfenster::tastedownauf(int i) { project::tastedownauf(tastedown, taste(i)); }

// Buttons 12 and 13 swap: the one for the other page appears, while that of the open page gives
// way to the marker label. Accepting and discarding read the open page from this hidden button, so
// its visibility must not be changed for other reasons.
void Radfenster::seitenknopf(int i) {
    taste(i == 12 ? 13 : 12)->show();
    tastedownauf(i);
    taste(i)->hide();
}

int16_t Radfenster::emsgbox(const std::string& text, int16_t taste) {
    return common::emsgbox(*this, text, taste);
}

// These three helpers use Abmessung[i] without a null test, so i has to be a field that the layout
// really has.
std::string Radfenster::text(int i) const { return st(Abmessung[i]->text()); }
float Radfenster::zahl(int i) const { return core::textzuzahl(text(i)); }
void Radfenster::setzen(int i, const std::string& t) { Abmessung[i]->setText(qs(t)); }

namespace {

// The lists must be filled before this is called. A class text the list doesn't know falls back to
// the first entry, and so does a bearing number at or above the entry count: with five entries, 5
// selects entry 0.
void klassenzeigen(const std::array<QComboBox*, 3>& c, const std::string& klasse, int16_t lagerung,
                   const std::string& toleranz) {
    c[0]->setCurrentIndex(std::max(0, c[0]->findText(qs(klasse))));
    c[1]->setCurrentIndex(lagerung < c[1]->count() ? lagerung : 0);
    c[2]->setCurrentIndex(std::max(0, c[2]->findText(qs(toleranz))));
}

}  // namespace

void Radfenster::bearbeiterzeigen(const std::string& bearbeiter, const std::string& datum) {
    Bearbeiter->setText(qs(bearbeiter));
    Datum->setText(qs(common::datumanzeige(datum)));
}

void Radfenster::katzradklassenzeigen(const Katzradkopf& d) {
    klassenzeigen(DkCombo, d.toleranzklasse, d.lagerung, d.radtoleranz);
}

// The name and date are those of the present user and day, not the ones shown from the record.
void Radfenster::katzradkopfnehmen(Katzradkopf& d, int16_t kontaktcode) const {
    d.bearbeiter = rufendeform.zustand().bearbeiter;
    d.datum = heute();
    // kontaktcode is the record's number for line contact and the next number means point contact,
    // so a code of 2 is stored as 2 or 3.
    const bool punkt = Option1[static_cast<size_t>(layout.kontaktkatze + 1)]->isChecked();
    d.kontakt = static_cast<int16_t>(punkt ? kontaktcode + 1 : kontaktcode);
    d.toleranzklasse = st(DkCombo[0]->currentText());
    d.lagerung = static_cast<int16_t>(DkCombo[1]->currentIndex());
    d.radtoleranz = st(DkCombo[2]->currentText());
}

// Returns whether trolley k exists, so the caller can skip filling an unused set. The name of an
// unused set is emptied, which keeps gleichnamig from matching it with a named trolley.
bool Radfenster::katzrahmen(int k, int anzahl, const std::string& name) {
    Frame_Katzrad[k]->setVisible(k < anzahl);
    LabelKatzname[k]->setText(k < anzahl ? qs(name) : QString());
    if (k >= anzahl) return false;
    const QString nummer = QString::number(k + 1);
    // The page can be filled repeatedly; the test keeps the number from being appended a second
    // time.
    if (!Label9[k + 1]->text().endsWith(nummer))
        Label9[k + 1]->setText(Label9[k + 1]->text() + nummer);
    return true;
}

// Also takes over the crane type, which punktkontaktprüfen uses later, so this has to run before
// that check. The material lists are refilled each time.
bool Radfenster::kranradseitefüllen() {
    combo4000(DCombo[1]);
    listefüllen(0, 0);
    listefüllen(2, 0);
    listefüllen(1, 1);
    krantyp = rufendeform.zustand().krantyp;
    const bool hänge = core::hängekran(krantyp);
    // Field 1 changes its role: for a suspended crane it is the width b and open to entry,
    // otherwise it is bh and locked. The fillet radius and the rail's tolerance controls are
    // hidden for suspended cranes, while the wheel tolerance in DCombo[2] stays.
    abmessungslabel[1]->setText(hänge ? "b  =" : "bh =");
    Abmessung[1]->setEnabled(hänge);
    zeige(2, !hänge);
    for (QWidget* w : {static_cast<QWidget*>(DCombo[0]), static_cast<QWidget*>(DCombo[1]),
                       static_cast<QWidget*>(ToleranzLabel)})
        w->setVisible(!hänge);
    return hänge;
}

// A result other than 0 means that the message has already been shown, so the caller only has to
// stop. For a suspended crane b is taken directly from field 1, since r3 is hidden there.
int16_t Radfenster::punktkontaktprüfen() {
    const float b = core::hängekran(krantyp) ? zahl(1) : nutzbarebreite(zahl(1), zahl(2), zahl(5));
    // Handled before the bounds: with b = 0, any positive rk would exceed 200 * b and be reported
    // as too large, although the radii are the cause.
    if (b <= 0) {
        common::messagemittextausgeben(2, "(r3, r3w)");
        return 2;
    }
    const int16_t m = rkprüfung(zahl(4), b);
    if (m != 0) common::messageausgeben(m);
    return m;
}

// Tells whether there is anything to check or store for the guide rollers.
bool Radfenster::führungsrollenangegeben() const {
    // isVisibleTo asks whether the frame itself was hidden, so the answer also holds while the
    // window is not on screen.
    if (!Frame_Führungsrollen->isVisibleTo(this)) return false;
    // The loop stops before the count field, which is preset to "1" and would make the rollers
    // look entered every time.
    for (int i = 8; i < layout.anzahlfeld; ++i)
        if (!text(i).empty()) return true;
    return false;
}

// The option is first cleared with the handlers silenced, then set with them active, so that
// setting it is a real change even if it was checked before. noentry is false afterwards, whatever
// it was on entry.
void Radfenster::optionvorgeben(QRadioButton* o) {
    noentry = true;
    optionsetzen(o, false);
    noentry = false;
    optionsetzen(o, true);
}

// kontakt and oberfläche are used directly as option indices here, so both have to be 0 or 1.
void Radfenster::kranradkopfzeigen(const Kranradkopf& d, bool mitBreite) {
    bearbeiterzeigen(d.bearbeiter, d.datum);
    optionsetzen(Option1[0], false);
    optionsetzen(Option1[1], false);
    optionsetzen(Option1[d.kontakt], true);
    if (mitBreite) setzen(1, d.b);
    // The texts go to fields 2 to 7 in this order. kranradkopfnehmen reads them back with the same
    // table, so a change in one has to be made in the other.
    const std::string* werte[] = {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene};
    for (int i = 0; i < 6; ++i) setzen(2 + i, *werte[i]);
    klassenzeigen(DCombo, d.toleranzklasse, d.lagerung, d.radtoleranz);
    optionsetzen(Option2[d.oberfläche], true);
    // Unless noentry is set, selecting the kind runs WstOption_Click, which refills the list and
    // empties field 6. The hardness written by the loop above can be lost this way.
    werkstoffzeigen(0, d.radwerkstoffart, 0, d.radwerkstoffindex, d.radwerkstoff);
    listewählen(QuMatCombo[1], d.schienenwerkstoffindex, d.schienenwerkstoff);
    // The stored hardness values win over those of the lists.
    setzen(6, d.hbwRad);
    setzen(7, d.hbwSchiene);
}

void Radfenster::kranradkopfnehmen(Kranradkopf& d) const {
    d.bearbeiter = rufendeform.zustand().bearbeiter;
    d.datum = heute();
    d.kontakt = Option1[1]->isChecked() ? 1 : 0;
    d.b = text(1);
    std::string* werte[] = {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene};
    for (int i = 0; i < 6; ++i) *werte[i] = text(2 + i);
    d.toleranzklasse = st(DCombo[0]->currentText());
    d.lagerung = static_cast<int16_t>(DCombo[1]->currentIndex());
    d.radtoleranz = st(DCombo[2]->currentText());
    d.oberfläche = Option2[1]->isChecked() ? 1 : 0;
    // If no option of the group is checked, the kind already in the record stays.
    for (int a = 0; a < 3; ++a)
        if (WstOption[a]->isChecked()) d.radwerkstoffart = static_cast<int16_t>(a);
    // Has to follow the loop, because the kind just read decides how the index is found.
    d.radwerkstoffindex = werkstoffindex(0, d.radwerkstoffart);
    d.schienenwerkstoffindex = static_cast<int16_t>(QuMatCombo[1]->currentIndex());
    d.radwerkstoff = st(QuMatCombo[0]->currentText());
    d.schienenwerkstoff = st(QuMatCombo[1]->currentText());
}

// A set's fields W, B or b, r3w or rk from 23 + 10 k; its hardness field is its list's.
void Radfenster::katzradsatzzeigen(int k, const Katzradsatz& s) {
    // Unless noentry is set, the material handlers also alter later sets of the same name. Showing
    // the sets in rising order of k therefore lets each one end with its own values.
    setzen(23 + 10 * k, s.w);
    setzen(24 + 10 * k, s.bb);
    setzen(25 + 10 * k, s.r3wrk);
    // Set 1 has the options 9 to 11 and list 5.
    werkstoffzeigen(6 + 3 * k, s.werkstoffart, 4 + k, s.werkstoffindex, s.werkstoff);
    // Comes last, since selecting the material can clear or overwrite this field.
    setzen(layout.listen[4 + k].feld, s.hbw);
}

// Reads the same fields that katzradsatzzeigen fills. The kind has to be known before
// werkstoffindex is called.
void Radfenster::katzradsatznehmen(int k, Katzradsatz& s) const {
    s.w = text(23 + 10 * k);
    s.bb = text(24 + 10 * k);
    s.r3wrk = text(25 + 10 * k);
    for (int a = 0; a < 3; ++a)
        if (WstOption[6 + 3 * k + a]->isChecked()) s.werkstoffart = static_cast<int16_t>(a);
    s.werkstoffindex = werkstoffindex(4 + k, s.werkstoffart);
    s.werkstoff = st(QuMatCombo[4 + k]->currentText());
    s.hbw = text(layout.listen[4 + k].feld);
}

void Radfenster::zeige(int i, bool sichtbar) {
    Abmessung[i]->setVisible(sichtbar);
    abmessungslabel[i]->setVisible(sichtbar);
    // The unit label is looked up leniently because not every field has one.
    if (auto* e = controlIfAny<QLabel>("Einheitlabel", i)) e->setVisible(sichtbar);
}

void Radfenster::combo4000(QComboBox* c) {
    combo4000füllen(c, pathtext / ("Combo." + rufendeform.zustand().oberflächensprache));
}

// quelle is cast to Werkstoffquelle, so it has to be one of its values. A path that comes back
// names the list file that was not found, and it is reported.
void Radfenster::listefüllen(int liste, int quelle) {
    const fs::path fehlt = werkstofflistefüllen(
        QuMatCombo[liste], static_cast<Werkstoffquelle>(quelle), pathdbmaterial, pathtext);
    if (!fehlt.empty()) listefehlt(fehlt);
}

// ------------------------------------------------------------------------------- lists

void Radfenster::Option2_Click(int) {
    // While noentry is set the value comes from the code and not from the user, so it must not
    // count as an edit. The handlers below follow the same rule.
    if (!noentry) change = true;
}

void Radfenster::DCombo_Click(int) {
    if (!noentry) change = true;
}

// Choosing in these lists is an edit as in those of the crane-wheel page.
void Radfenster::DkCombo_Click(int) {
    if (!noentry) change = true;
}

// Only sets after k are visited. With the names A, B, A, set 0 reaches set 2 alone. Because it
// never goes back, handlers that call each other through it come to an end.
void Radfenster::gleichnamig(int k, const std::function<void(int)>& weiter) {
    const std::string name = st(LabelKatzname[k]->text());
    for (int j = k + 1; j < 3; ++j)
        if (st(LabelKatzname[j]->text()) == name) weiter(j);
}

// The option is set before the entry, because its handler refills the list and a choice made
// earlier would be lost.
void Radfenster::werkstoffzeigen(int erste, int art, int liste, int16_t index,
                                 const std::string& text) {
    art = std::clamp(art, 0, 2);
    // Hardened grades are selected directly by index and text, without the lookup that follows for
    // the other two kinds.
    if (art == 2) {
        optionwählen(WstOption[erste + 2], [this, erste] { WstOption_Click(erste + 2); });
        return listewählen(QuMatCombo[liste], index, text);
    }
    const auto w = radwerkstoff(text, index, pathdbmaterial, pathtext);
    // The grade found decides the kind, even if the record says otherwise; art counts only when
    // nothing is found. In that case the list is left without a choice.
    if (w) art = w->gusseisen ? 1 : 0;
    const int o = erste + art;
    optionwählen(WstOption[o], [this, o] { WstOption_Click(o); });
    QComboBox* c = QuMatCombo[liste];
    c->setCurrentIndex(w ? c->findText(qs(w->text)) : -1);
}

// The steel and cast iron lists each hold only their own grades, so a position in them does not
// identify a grade. The index is therefore looked up by the text. For hardened steel the position
// itself is the index, and -1 stands for no choice or an unknown grade.
int16_t Radfenster::werkstoffindex(int liste, int art) const {
    const QComboBox* c = QuMatCombo[liste];
    if (art == 2 || c->currentIndex() < 0) return static_cast<int16_t>(c->currentIndex());
    const auto w = radwerkstoff(st(c->currentText()), -1, pathdbmaterial, pathtext);
    return w ? w->index : static_cast<int16_t>(-1);
}

void Radfenster::WstOption_Click(int i) {
    if (noentry || i > 14) return;
    // Example: i = 10 gives art 1, cast iron, and below it list 4 + (10 - 6) / 3 = 5, the second
    // trolley set.
    const int art = i % 3;
    // Each kind's list holds its own grades only: steel, cast iron, hardened steel.
    const auto quelle = static_cast<int>(art == 2   ? Werkstoffquelle::stahlhart
                                         : art == 1 ? Werkstoffquelle::gusseisen
                                                    : Werkstoffquelle::rad);
    // Groups: crane wheel (list 0), guide rollers (list 2), trolley sets (lists 4 to 6).
    const int liste = i <= 2 ? 0 : i <= 5 ? 2 : 4 + (i - 6) / 3;
    listefüllen(liste, quelle);
    // The old hardness belongs to a grade that is no longer listed; choosing a new one fills the
    // field again.
    Abmessung[layout.listen[liste].feld]->clear();
    // Only the trolley lists have sets of the same name to follow.
    if (liste < 4) return;
    // The step goes through optionwählen so that the other set's list is refilled even if its
    // option is already checked.
    gleichnamig(liste - 4, [this, art](int j) {
        const int o = 6 + 3 * j + art;
        optionwählen(WstOption[o], [this, o] { WstOption_Click(o); });
    });
}

void Radfenster::QuMatCombo_Click(int i) {
    // A list that has just been emptied has no choice and therefore no hardness to show.
    if (noentry || QuMatCombo[i]->currentIndex() < 0) return;
    const int feld = layout.listen[i].feld;
    // Writing a different hardness runs Abmessung_Change, through which the choice counts as an
    // edit.
    setzen(feld, std::to_string(härte(QuMatCombo[i])));
    if (i < 4) return;
    gleichnamig(i - 4, [this, i, feld](int j) {
        QComboBox* c = QuMatCombo[4 + j];
        const int index = c->findText(QuMatCombo[i]->currentText());
        // If the other list lacks the text, the same position is chosen instead.
        c->setCurrentIndex(index >= 0 ? index : QuMatCombo[i]->currentIndex());
        // Written after the choice, because that can run this handler for set j and enter a
        // hardness there; the first set's value has to be the one that stays.
        setzen(layout.listen[4 + j].feld, text(feld));
    });
}

// ------------------------------------------------------------------------------- fields

void Radfenster::Abmessung_Change(int) {
    if (!noentry) change = true;
}

void Radfenster::Abmessung_GotFocus(int i) { färben(Abmessung[i], Eingabefarbe::fokus); }

void Radfenster::Abmessung_LostFocus(int i) {
    // The colour is reset before the check, so that a colour set by the check is not wiped out.
    färben(Abmessung[i], Eingabefarbe::weiß);
    eingaben_.verlassen(Abmessung[i]);
}

void Radfenster::Abmessung_KeyUp(int i, int& keyCode) {
    // The dimensions of sets 0 and 1 go on to the later trolleys of the same name.
    if ((i >= 23 && i <= 25) || (i >= 33 && i <= 35)) {
        // Fields 23 to 25 give k = 0 and fields 33 to 35 give k = 1. The last set has no later one
        // to pass its values to.
        const int k = (i - 20) / 10;
        const std::string wert = text(i).empty() ? "" : core::kommazupunkt(text(i));
        // Moves to the same dimension of set j: from field 24 to set 2 it is 24 + 10 * 2 = 44.
        gleichnamig(k, [this, i, k, &wert](int j) { setzen(i + 10 * (j - k), wert); });
    }
    const auto ziele = nachbarn(i);
    if (!ziele) return;
    QWidget* z[5];
    for (int n = 0; n < 5; ++n) {
        QLineEdit* f = Abmessung[(*ziele)[n]];
        // A target that the layout lacks or that is hidden at the moment is passed as null, so it
        // is not offered for the focus.
        z[n] = f && f->isVisible() ? f : nullptr;
    }
    // The targets go in as Enter, Right, Left, Up and Down, the order of the neighbour tables.
    common::pfeiltastenfokus(change, keyCode, Abmessung[i], z[0], z[1], z[2], z[3], z[4]);
}

// ------------------------------------------------------------------------------- accept

void Radfenster::seitefertig(int16_t tastenindex) {
    Frame_RadSchiene->hide();
    Frame_Katzräder->hide();
    Frame_Übernahme->hide();
    for (int16_t t : {11, 12, 13}) rufendeform.seiteabgeschlossen(t);
    auto& z = rufendeform.zustand();
    z.tastenindex = tastenindex;
    z.change = false;
    // Has to be set before unload: queryUnload then lets the window close without asking about
    // edits.
    noentry = true;
    unload();
}

// Every box the user can reach holds what its check on leaving takes.
bool Radfenster::werteimrahmen() {
    QLineEdit* abgewiesen = eingaben_.abgewiesen();
    // Marks the refused box so that the user can find it; the caller stops and the page stays
    // open.
    if (abgewiesen) färben(abgewiesen, Eingabefarbe::gelb);
    return !abgewiesen;
}

// Checking comes before writing, and a failure in either returns early. The window then stays open
// with its entries, and change keeps its state.
void Radfenster::Übernehmen_Click() {
    if (!werteimrahmen()) return;
    if (taste(12)->isHidden()) {
        if (!kranradprüfen() || !kranradschreiben()) return;
    } else if (taste(13)->isHidden()) {
        noentry = false;
        if (!katzradprüfen() || !katzradschreiben()) return;
    }
    seitefertig(1);
}

// Nothing is written. seitefertig resets change, so the edits are dropped without a question.
void Radfenster::Verwerfen_Click() {
    if (taste(12)->isHidden()) Frame_RadSchiene->hide();
    if (taste(13)->isHidden()) Frame_Katzräder->hide();
    seitefertig(-1);
}

void Radfenster::InfoCommand14_Click() { common::messageausgeben(243); }

void Radfenster::tastenreihe_Click(int index) {
    // Only 12 and 13 switch pages inside this window; the other buttons lead out of it.
    if (index != 12 && index != 13)
        return seitewechseln(*this, rufendeform, change, noentry, index);
    // Switching would refill the boxes, so it is refused while there are unsaved edits.
    if (change) return common::messageausgeben(9);
    const bool kran = index == 12;
    Frame_Katzräder->setVisible(!kran);
    Frame_RadSchiene->setVisible(kran);
    // The guide rollers have a frame of their own at window level, so hiding the crane wheel frame
    // does not hide them. They would lie in the area of the trolley page, which reaches from 900
    // down to 10000.
    if (!kran) Frame_Führungsrollen->hide();
    // Sets the hidden button by which accepting later recognises the page.
    seitenknopf(index);
    rufendeform.zustand().tastenindex = static_cast<int16_t>(index);
    kran ? radschienestart() : katzradstart();
    // Filling the page can run the change handlers, so the flag is cleared only after the start.
    change = false;
}

bool Radfenster::queryUnload(int) {
    // Closing goes ahead without a question here, which is the way out prepared by seitefertig.
    if (noentry) return false;
    return schließenabbrechen(*this, rufendeform, change, st(tastedown->text()));
}

}  // namespace torvel::project
