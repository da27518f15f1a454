#include "solo/Form4.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <set>
#include <vector>

#include "common/Eingabe.h"
#include "common/Form7.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/PathName.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/Basisdatei.h"
#include "project/Radeingaben.h"
#include "project/Radlisten.h"
#include "project/Radskizzen.h"
#include "project/Seitenhilfen.h"
#include "solo/Kopftraegerdaten.h"
#include "solo/Krandaten.h"
#include "solo/Laufkatzen.h"
#include "solo/Raddaten.h"
#include "wheelrail/Werkstofflisten.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::härte;
using project::optionsetzen;
using project::qs;
using project::st;

namespace {

bool vorhanden(const fs::path& verzeichnis, const char* name) {
    return core::findNoCase(verzeichnis, name).has_value();
}

// A diameter or width from a record; nothing read shows an empty field.
std::string zahltext(float v) { return v > 0 ? core::numberTextSingle(v) : std::string(); }

// An option chosen by the program: its click runs also when it was already set.
void wählen(QRadioButton* o, const std::function<void()>& klick) {
    if (o->isChecked())
        klick();
    else
        o->setChecked(true);
}

struct Feld {
    int i;
    const char* caption;
    const char* rahmen;
    int left, top;
    const char* einheit;
};

// The guide-roller type of a suspension crane's end carriage; 0 when its record is unreadable.
int16_t suchekttypHK(const Datenbankpfade& db, const std::string& ktname) {
    if (!core::isSinglePathComponent(ktname)) return 0;
    return database::satzkennung(db.pathdbhkt / ktname).value_or(0);
}

// Fields of a trolley set: W/B, b/r3w, r3w/rk.
constexpr int satzfeld(int j, int k) { return 23 + 10 * j + k; }
constexpr int härtefeld(int j) { return 46 + 10 * j; }

}  // namespace

// ------------------------------------------------------------------------------- window

Form4::Form4(project::Hauptfenster& haupt) : rufendeform(haupt) {
    setObjectName("Form4");
    setCaption("EProjekt");
    setFormSize(13695, 11115);
    steuerelementeanlegen();
    ereignisseverbinden();
    laden();
}

void Form4::steuerelementeanlegen() {
    project::tastenreiheanlegen(*this);
    addControls({
        {ControlKind::CommandButton, "tastenreihe", "", "Mot/Puff", 3210, 375, 1600, 375, 11},
        {ControlKind::CommandButton, "tastenreihe", "", "KrRad", 4800, 375, 1600, 375, 12},
        {ControlKind::CommandButton, "tastenreihe", "", "KaRad", 6420, 375, 1600, 375, 13},
        {ControlKind::CommandButton, "InfoCommand14", "", "?", 8025, 375, 420, 375},
        {ControlKind::Label, "tastedown", "", "KrRad", 4800, 375, 1600, 375},

        // Crane wheel and rail.
        {ControlKind::BorderlessFrame, "Frame_RadSchiene", "", "", 0, 900, 13695, 4900},
        {ControlKind::PictureBox, "Prinzip", "Frame_RadSchiene", "", 120, 120, 2000, 3000},
        {ControlKind::BorderlessFrame, "Kontaktrahmen", "Frame_RadSchiene", "", 6600, 120, 3600,
         420, 0},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(0)", "Linie", 0, 0, 1700, 375, 0},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(0)", "Punkt", 1800, 0, 1700, 375, 1},
        {ControlKind::Label, "ToleranzLabel", "Frame_RadSchiene", "Toleranzklasse ISO 12488-1",
         6600, 700, 3700, 330},
        {ControlKind::DropDownList, "DCombo", "Frame_RadSchiene", "", 10400, 660, 900, 420, 0},
        {ControlKind::DropDownList, "DCombo", "Frame_RadSchiene", "", 6600, 1140, 4700, 420, 1},
        {ControlKind::Label, "Label7", "Frame_RadSchiene", "Radtoleranz", 6600, 1660, 3700, 330, 0},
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
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(1)", "Linie", 0, 0, 1700, 375, 2},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(1)", "Punkt", 1800, 0, 1700, 375, 3},
        {ControlKind::Label, "Label4", "Frame_Führungsrollen", "Fwerkstoff", 6600, 1000, 3000, 330},

        // Trolley rail and trolley wheels.
        {ControlKind::BorderlessFrame, "Frame_Katzräder", "", "", 0, 900, 13695, 9100},
        {ControlKind::PictureBox, "Prinzip2", "Frame_Katzräder", "", 120, 120, 2000, 2700},
        {ControlKind::BorderlessFrame, "Kontaktrahmen", "Frame_Katzräder", "", 3800, 120, 3600, 420,
         2},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(2)", "Linie", 0, 0, 1700, 375, 4},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(2)", "Punkt", 1800, 0, 1700, 375, 5},
        {ControlKind::Label, "Toleranzlabel1", "Frame_Katzräder", "Toleranzklasse ISO 12488-1",
         3800, 680, 3700, 330},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 7600, 640, 900, 420, 0},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 3800, 1120, 4700, 420, 1},
        {ControlKind::Label, "Label7", "Frame_Katzräder", "Radtoleranz", 3800, 1640, 3700, 330, 1},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 7600, 1600, 900, 420, 2},
        {ControlKind::BorderlessFrame, "Oberflächenrahmen", "Frame_Katzräder", "", 3800, 2140, 5000,
         420, 1},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(1)", "SauberU", 0, 0, 2400, 375,
         2},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(1)", "Unsauber", 2500, 0, 2400,
         375, 3},
        {ControlKind::Label, "Label8", "Frame_Katzräder", "SchieneWst", 9000, 120, 2000, 330},
        {ControlKind::Label, "Label6", "Frame_Katzräder", "SchUFl", 9000, 120, 4500, 330},

        {ControlKind::BorderlessFrame, "Frame_Übernahme", "", "", 0, 10100, 13695, 560},
        {ControlKind::CommandButton, "Verwerfen", "Frame_Übernahme", "Verwurf", 120, 60, 1900, 420},
        {ControlKind::CommandButton, "Übernehmen", "Frame_Übernahme", "Übernahme", 2200, 60, 1900,
         420},
        {ControlKind::Label, "Datum", "Frame_Übernahme", "Date", 4400, 120, 2000, 330},
        {ControlKind::Label, "Bearbeiter", "Frame_Übernahme", "Bearbeiter", 6600, 120, 5000, 330},
    });
    // Material kinds, one group each: crane wheel, guide roller, three trolleys.
    const char* arten[] = {"Stahl", "Gusseisen", "Stahlhart"};
    for (int g = 0; g < 5; ++g) {
        std::string rahmen = g == 0 ? "Frame_RadSchiene" : "Frame_Führungsrollen";
        int left = g == 0 ? 2200 : 6600, top = g == 0 ? 3300 : 1400;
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
    struct Liste {
        int i;
        const char* rahmen;
        int left, top, width, feld;
    };
    const Liste listen[] = {
        {0, "Frame_RadSchiene", 2200, 3820, 4400, 6},
        {1, "Frame_RadSchiene", 2200, 4360, 4400, 7},
        {2, "Frame_Führungsrollen", 6600, 1900, 3400, 8},
        {3, "Frame_Katzräder", 9000, 500, 4400, 36},
        {4, "Frame_Katzrad(0)", 120, 1400, 4400, 46},
        {5, "Frame_Katzrad(1)", 120, 1400, 4400, 56},
        {6, "Frame_Katzrad(2)", 120, 1400, 4400, 66},
    };
    std::vector<Feld> felder = {
        {0, "Dw =", "Frame_RadSchiene", 3800, 120, "[mm]"},
        {1, "bh =", "Frame_RadSchiene", 3800, 600, "[mm]"},
        {2, "r3 =", "Frame_RadSchiene", 3800, 1080, "[mm]"},
        {3, "W =", "Frame_RadSchiene", 3800, 1560, "[mm]"},
        {4, "rk =", "Frame_RadSchiene", 3800, 2040, "[mm]"},
        {5, "r3w =", "Frame_RadSchiene", 3800, 2520, "[mm]"},
        {9, "Dw =", "Frame_Führungsrollen", 2900, 400, "[mm]"},
        {10, "b =", "Frame_Führungsrollen", 2900, 880, "[mm]"},
        {11, "r3 =", "Frame_Führungsrollen", 2900, 1360, "[mm]"},
        {12, "W =", "Frame_Führungsrollen", 2900, 1840, "[mm]"},
        {13, "rk =", "Frame_Führungsrollen", 2900, 2320, "[mm]"},
        {14, "r3w =", "Frame_Führungsrollen", 2900, 2800, "[mm]"},
        {15, "AnzahlFR", "Frame_Führungsrollen", 2900, 3280, ""},
        {16, "bh =", "Frame_Katzräder", 9000, 1440, "[mm]"},
        {17, "r3 =", "Frame_Katzräder", 9000, 1920, "[mm]"},
    };
    for (int k = 0; k < 3; ++k) {
        const char* r[] = {"Frame_Katzrad(0)", "Frame_Katzrad(1)", "Frame_Katzrad(2)"};
        felder.push_back({22 + 10 * k, "Dw =", r[k], 0, 420, ""});
        felder.push_back({satzfeld(k, 0), "W =", r[k], 2300, 420, ""});
        felder.push_back({satzfeld(k, 1), "b =", r[k], 4600, 420, ""});
        felder.push_back({satzfeld(k, 2), "r3w =", r[k], 6900, 420, "[mm]"});
    }
    for (const Liste& l : listen) {
        addControl({ControlKind::DropDownList, "QuMatCombo", l.rahmen, "", l.left, l.top, l.width,
                    420, l.i});
        // The trolley rail's hardness stands below its list.
        if (l.i == 3)
            felder.push_back({l.feld, "HBW", l.rahmen, l.left, l.top + 480, "[N/mm**2]"});
        else
            felder.push_back({l.feld, "HBW", l.rahmen, l.left + l.width + 100, l.top, "[N/mm**2]"});
    }
    for (const Feld& f : felder) {
        const bool breit = std::string_view(f.caption) == "AnzahlFR";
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

    for (int i = 0; i < form4felder; ++i) {
        Abmessung[i] = control<QLineEdit>("Abmessung", i);
        abmessungslabel[i] = control<QLabel>("abmessungslabel", i);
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
    Label6 = control<QLabel>("Label6");
    Label8 = control<QLabel>("Label8");
    Label6->hide();
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    InfoCommand14 = control<QPushButton>("InfoCommand14");
    Prinzip = control<platform::PictureBox>("Prinzip");
    Prinzip1 = control<platform::PictureBox>("Prinzip1");
    Prinzip2 = control<platform::PictureBox>("Prinzip2");
    // Diameters and the trolley rail's width come from the records and the girder.
    for (int i : {0, 16, 22, 32, 42}) Abmessung[i]->setEnabled(false);
    setzen(15, "1");
    for (int g = 0; g < 5; ++g) WstOption[3 * g]->setChecked(true);
    for (QWidget* f : Frame_Katzrad) f->hide();
    Frame_Führungsrollen->hide();
}

void Form4::ereignisseverbinden() {
    for (int i = 0; i < form4felder; ++i) {
        if (!Abmessung[i]) continue;
        connectEvents(Abmessung[i], {.change = [this, i] { Abmessung_Change(i); },
                                     .gotFocus = [this, i] { Abmessung_GotFocus(i); },
                                     .lostFocus = [this, i] { Abmessung_LostFocus(i); },
                                     .keyPress =
                                         [](int& k) {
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
        const bool kran = reihe == &DCombo;
        for (int i = 0; i < 3; ++i) {
            QComboBox* c = (*reihe)[i];
            connectEvents(c, {.click = [this, i, kran] { kran ? DCombo_Click(i) : DkCombo_Click(i); },
                              .gotFocus = [this, c] { combotext_ = st(c->currentText()); },
                              .keyUp =
                                  [this, c](int&, int) {
                                      const QSignalBlocker still(c);
                                      c->setCurrentIndex(c->findText(qs(combotext_)));
                                  }});
        }
    }
    connectEvents(Übernehmen, {.click = [this] { Übernehmen_Click(); }});
    connectEvents(Verwerfen, {.click = [this] { Verwerfen_Click(); }});
    connectEvents(InfoCommand14, {.click = [this] { InfoCommand14_Click(); }});
    for (int index : {0, 1, 2, 3, 4, 5, 6, 9, 11, 12, 13})
        if (QPushButton* t = taste(index))
            connectEvents(t, {.click = [this, index] { tastenreihe_Click(index); }});
}

QPushButton* Form4::taste(int i) const { return control<QPushButton>("tastenreihe", i); }

void Form4::laden() {
    auto& z = rufendeform.zustand();
    pathakt = z.pathakt;
    pathtext = z.pathtext;
    pathdbmaterial = z.pathdb / "Material";
    pathdb = z.pathdb;
    TMPPATH = z.TMPPATH;
    project::seitentextesetzen(*this, rufendeform, "Form4");
    const fs::path combo = pathtext / ("Combo." + z.oberflächensprache);
    common::combodateisetzen(combo);
    if (!fs::is_regular_file(combo)) {
        platform::dialogs().msgBox(wheelrail::fehltText(combo),
                                   platform::vbOKOnly | platform::vbCritical);
        return;
    }
    noentry = z.noentry;
    if (QWidget* haupt = rufendeform.fenster())
        setFormSize(platform::pixelsToTwips(haupt->width()), formHeight());
    const QScreen* bildschirm = screen();
    radrahmenanpassen(bildschirm ? platform::pixelsToTwips(bildschirm->geometry().width()) : 0);
    Bearbeiter->setText(qs(z.bearbeiter));
    Datum->setText(qs(project::heute()));
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
}

void Form4::radrahmenanpassen(int bildschirmbreite) {
    if (bildschirmbreite < 15360) return;
    for (QWidget* f : {Frame_RadSchiene, Frame_Führungsrollen, Frame_Katzräder, Frame_Katzrad[0],
                       Frame_Katzrad[1], Frame_Katzrad[2]})
        common::verbreitere1600(f);
    common::verschiebe1600(taste(9));
}

// The page's own tab marked, the other one offered.
void Form4::seitenknopf(int i) {
    taste(i == 12 ? 13 : 12)->show();
    project::tastedownauf(tastedown, taste(i));
    taste(i)->hide();
}

void Form4::öffnen(int16_t tab) {
    Frame_RadSchiene->setVisible(tab == 12);
    Frame_Katzräder->setVisible(tab == 13);
    if (tab == 12)
        radschienestart();
    else
        katzradstart();
    if (rufendeform.zustand().tastenindex != tab) return;  // the start went elsewhere
    show();
}

int16_t Form4::emsgbox(const std::string& text, int16_t taste) {
    return common::emsgbox(*this, text, taste);
}

std::string Form4::text(int i) const { return st(Abmessung[i]->text()); }
float Form4::zahl(int i) const { return common::textzuzahl(text(i)); }
void Form4::setzen(int i, const std::string& t) { Abmessung[i]->setText(qs(t)); }

void Form4::zeige(int i, bool sichtbar) {
    Abmessung[i]->setVisible(sichtbar);
    abmessungslabel[i]->setVisible(sichtbar);
    if (auto* e = control<QLabel>("Einheitlabel", i)) e->setVisible(sichtbar);
}

// A file the page needs and cannot read: named once per visit, its fields stay empty.
void Form4::dateifehlt(const fs::path& datei) {
    platform::dialogs().msgBox(wheelrail::fehltText(datei),
                               platform::vbOKOnly | platform::vbCritical);
}

// ------------------------------------------------------------------------------- lists

// quelle: 0 wheel materials, 1 rail materials, 2 steel grades.
void Form4::listefüllen(int liste, int quelle) {
    const fs::path fehlt = project::werkstofflistefüllen(
        QuMatCombo[liste], static_cast<project::Werkstoffquelle>(quelle), pathdbmaterial, pathtext);
    if (!fehlt.empty()) dateifehlt(fehlt);
}

// ------------------------------------------------------------------------------- crane wheel

void Form4::radschienestart() {
    seitenknopf(12);
    change = false;
    noentry = true;
    Frame_Führungsrollen->hide();
    project::combo4000füllen(DCombo[1],
                             pathtext / ("Combo." + rufendeform.zustand().oberflächensprache));
    listefüllen(0, 0);
    listefüllen(2, 0);
    listefüllen(1, 1);
    krantyp = rufendeform.zustand().krantyp;
    const bool hänge = krantyp == 2;
    abmessungslabel[1]->setText(hänge ? "b  =" : "bh =");
    Abmessung[1]->setEnabled(hänge);
    zeige(2, !hänge);
    for (QWidget* w : {static_cast<QWidget*>(DCombo[0]), static_cast<QWidget*>(DCombo[1]),
                       static_cast<QWidget*>(ToleranzLabel)})
        w->setVisible(!hänge);
    const Datenbankpfade db(pathdb);
    const Kopfträgerwahl kt = suchektname(pathakt);
    if (!kt.ok) {
        common::messageausgeben(180);
        rufendeform.tastenreihe_Click(2);
        hide();
        unload();
        return;
    }
    Dsgwerte w;
    const bool gelesen = Dsglesen(db, pathakt, kt.ktname, w);
    führung = gelesen ? w.führungalt : kt.fall3;
    if (gelesen) {
        setzen(0, zahltext(w.Dradalt));
        if (!hänge) setzen(1, zahltext(w.kopfbreitealt));
    } else {
        const auto satz = kopftrsatz(db, kt.ktname);
        dateifehlt(!vorhanden(pathakt, "Basisdaten") ? pathakt / "Basisdaten"
                   : hänge                           ? db.pathdbhkt / kt.ktname
                   : satz                            ? satz->datei
                                                     : db.pathdbkt / kt.ktname);
    }
    noentry = false;
    if (hänge && führung > 0) zeige(3, false);
    if (vorhanden(pathakt, "Kranrad")) {
        Frame_Übernahme->show();
        if (kranradrücklesen(kt.ktname)) {
            schienenzustandsetzen();
            change = false;
            return;
        }
    } else {
        QRadioButton* o = Option1[hänge ? 1 : 0];
        noentry = true;
        optionsetzen(o, false);
        noentry = false;
        optionsetzen(o, true);
    }
    if (kt.fall3 != 0) führungsrahmen(kt.ktname);
    schienenzustandsetzen();
    change = false;
}

void Form4::führungsrahmen(const std::string& ktname) {
    Frame_Führungsrollen->hide();
    const bool hänge = krantyp == 2;
    const int16_t t = hänge ? suchekttypHK(Datenbankpfade(pathdb), ktname) : 0;
    project::skizzenziel(*this, Prinzip1);
    if (!hänge || t < 2) {
        for (int i : {2, 3}) Option1[i]->hide();
        for (int i : {11, 13, 14}) zeige(i, false);
        zeige(12, true);
        if (hänge) {
            project::zeichneFRHK(1);
            for (int i : {11, 13, 14}) Abmessung[i]->clear();
        } else {
            project::zeichneFRLinie();
        }
    } else {
        for (int i : {2, 3}) Option1[i]->show();
        for (int i : {11, 14}) zeige(i, true);
        Option1_Click(2);
        optionsetzen(Option1[2], true);
    }
    Frame_Führungsrollen->show();
}

bool Form4::kranradrücklesen(const std::string& ktname) {
    const bool hänge = krantyp == 2;
    const int16_t kttyp = hänge ? suchekttypHK(Datenbankpfade(pathdb), ktname) : 0;
    Kranraddaten d;
    solo::kranradrücklesen(pathakt, krantyp, hänge && kttyp < 2, d);
    Bearbeiter->setText(qs(d.bearbeiter));
    Datum->setText(qs(d.datum));
    optionsetzen(Option1[0], false);
    optionsetzen(Option1[1], false);
    optionsetzen(Option1[d.kontakt], true);
    if (hänge) setzen(1, d.b);
    const std::string* werte[] = {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene};
    for (int i = 0; i < 6; ++i) setzen(2 + i, *werte[i]);
    DCombo[0]->setCurrentIndex(std::max(0, DCombo[0]->findText(qs(d.toleranzklasse))));
    DCombo[1]->setCurrentIndex(d.lagerung < DCombo[1]->count() ? d.lagerung : 0);
    DCombo[2]->setCurrentIndex(std::max(0, DCombo[2]->findText(qs(d.radtoleranz))));
    optionsetzen(Option2[d.oberfläche], true);
    wählen(WstOption[d.radwerkstoffart], [this, &d] { WstOption_Click(d.radwerkstoffart); });
    project::listewählen(QuMatCombo[0], d.radwerkstoffindex, d.radwerkstoff);
    project::listewählen(QuMatCombo[1], d.schienenwerkstoffindex, d.schienenwerkstoff);
    // The stored hardness values win over those of the lists.
    setzen(6, d.hbwRad);
    setzen(7, d.hbwSchiene);
    Frame_Führungsrollen->hide();
    if (führung == 0 || !d.führung) {
        change = false;
        return false;
    }
    const Führungsrollensatz& f = *d.führung;
    optionsetzen(Option1[2], false);
    optionsetzen(Option1[3], false);
    if (hänge && kttyp >= 2) {
        for (int i : {2, 3}) Option1[i]->show();
        for (int i : {11, 14}) zeige(i, true);
        Option1_Click(f.kontakt);
        optionsetzen(Option1[f.kontakt], true);
    } else {
        // Only Dw, b, W and the count apply to these rollers.
        for (int i : {2, 3}) Option1[i]->hide();
        for (int i : {11, 13, 14}) zeige(i, false);
        zeige(12, true);
        project::skizzenziel(*this, Prinzip1);
        hänge ? project::zeichneFRHK(1) : project::zeichneFRLinie();
    }
    for (int i = 0; i < 8; ++i) setzen(8 + i, f.mass[i]);
    wählen(WstOption[f.werkstoffart], [this, &f] { WstOption_Click(f.werkstoffart); });
    project::listewählen(QuMatCombo[2], f.werkstoffindex, f.werkstoff);
    setzen(8, f.mass[0]);
    Frame_Führungsrollen->show();
    change = false;
    return true;
}

// The rail surface of the base data, whatever the wheel files hold.
void Form4::schienenzustandsetzen() {
    project::Basisdaten b;
    const auto lesung =
        project::basisdatenlesen(pathakt / "Basisdaten", b, project::einträgerformat);
    const bool schmutzig = lesung.ok() && b.schienenbool[1];
    optionsetzen(Option2[schmutzig ? 1 : 0], true);
    optionsetzen(Option2[schmutzig ? 3 : 2], true);
}

void Form4::Option1_Click(int i) {
    if (i <= 1) {
        if (noentry) {
            noentry = false;
            return;
        }
        const bool punkt = i == 1;
        QWidget* toleranz[] = {ToleranzLabel, DCombo[0], DCombo[1]};
        if (krantyp == 2) {
            for (QWidget* w : toleranz) w->hide();
            zeige(5, !punkt);
            platform::Control(Prinzip).setWidth(2500);
            project::skizzenziel(*this, Prinzip);
            punkt ? project::zeichnepunktprinzipHK(führung)
                  : project::zeichnelinienprinzipHK(führung);
            zeige(4, punkt);
            abmessungslabel[3]->setText("W =");
            zeige(3, !punkt);
        } else {
            platform::Control(Prinzip).setWidth(punkt ? 3500 : 2000);
            project::skizzenziel(*this, Prinzip);
            punkt ? project::zeichnepunktprinzip() : project::zeichnelinienprinzip(führung);
            zeige(4, punkt);
            abmessungslabel[3]->setText(punkt ? "B =" : "W =");
            zeige(5, punkt);
            for (QWidget* w : toleranz) w->setVisible(!punkt);
        }
        return;
    }
    if (i <= 3) {
        project::skizzenziel(*this, Prinzip1);
        zeige(12, false);
        zeige(13, i == 3);
        project::zeichneFRHK(i == 2 ? 2 : 3);
        return;
    }
    // Trolley wheels.
    const bool punkt = i == 5;
    project::skizzenziel(*this, Prinzip2);
    const bool winkel = krantyp == 1;
    if (winkel) {
        punkt ? project::zeichnepunktprinzip() : project::zeichnelinienprinzip(0);
    } else {
        punkt ? project::zeichnepunktprinzipHK(0) : project::zeichnelinienprinzipHK(0);
    }
    for (int j = 0; j < 3; ++j) {
        const int w = satzfeld(j, 0), b = satzfeld(j, 1), r = satzfeld(j, 2);
        if (winkel) {
            zeige(w, true);
            abmessungslabel[w]->setText(punkt ? "B =" : "W =");
            abmessungslabel[b]->setText("r3w =");
            abmessungslabel[r]->setText("rk =");
            zeige(b, punkt);
            zeige(r, punkt);
        } else {
            zeige(w, !punkt);
            abmessungslabel[w]->setText("W =");
            abmessungslabel[b]->setText("b =");
            zeige(b, true);
            abmessungslabel[r]->setText(punkt ? "rk =" : "r3w =");
            zeige(r, true);
            Abmessung[r]->clear();
        }
    }
    // The angle trolley's own rail; the others run on the girder's lower flange.
    for (QWidget* x : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(QuMatCombo[3]),
                       static_cast<QWidget*>(DkCombo[1])})
        x->setVisible(winkel);
    for (int f : {16, 17, 36}) zeige(f, winkel);
    Label6->setVisible(!winkel);
}

void Form4::Option2_Click(int) {
    if (!noentry) change = true;
}

void Form4::DCombo_Click(int) {
    if (!noentry) change = true;
}

// Choosing in these lists is an edit as in those of the crane-wheel page.
void Form4::DkCombo_Click(int) {
    if (!noentry) change = true;
}

// The later trolley sets of the same name as set k.
void Form4::gleichnamig(int k, const std::function<void(int)>& weiter) {
    const std::string name = st(LabelKatzname[k]->text());
    for (int j = k + 1; j < 3; ++j)
        if (st(LabelKatzname[j]->text()) == name) weiter(j);
}

void Form4::WstOption_Click(int i) {
    if (noentry) return;
    const int art = i % 3;
    const int quelle = art == 2 ? 2 : 0;
    if (i <= 2) {
        listefüllen(0, quelle);
        Abmessung[6]->clear();
    } else if (i <= 5) {
        listefüllen(2, quelle);
        Abmessung[8]->clear();
    } else {
        const int k = (i - 6) / 3;
        listefüllen(4 + k, quelle);
        Abmessung[härtefeld(k)]->clear();
        gleichnamig(k, [this, art](int j) {
            const int o = 6 + 3 * j + art;
            wählen(WstOption[o], [this, o] { WstOption_Click(o); });
        });
    }
}

void Form4::QuMatCombo_Click(int i) {
    if (noentry || QuMatCombo[i]->currentIndex() < 0) return;
    const int feld[] = {6, 7, 8, 36, 46, 56, 66};
    setzen(feld[i], std::to_string(härte(QuMatCombo[i])));
    if (i < 4) return;
    const int k = i - 4;
    gleichnamig(k, [this, i, k](int j) {
        QComboBox* c = QuMatCombo[4 + j];
        const int index = c->findText(QuMatCombo[i]->currentText());
        c->setCurrentIndex(index >= 0 ? index : QuMatCombo[i]->currentIndex());
        setzen(härtefeld(j), text(härtefeld(k)));
    });
}

// ------------------------------------------------------------------------------- fields

void Form4::Abmessung_Change(int) {
    if (!noentry) change = true;
}

void Form4::Abmessung_GotFocus(int i) {
    project::färben(Abmessung[i], project::Eingabefarbe::fokus);
    textsave = text(i);
}

void Form4::Abmessung_LostFocus(int i) {
    project::färben(Abmessung[i], project::Eingabefarbe::weiß);
    std::string t = text(i);
    if (t.empty()) return;
    // The roller count is limited on the crane-wheel page only.
    const int anzahlfeld = taste(12)->isHidden() ? 15 : 0;
    if (const int16_t meldung = project::radfeldprüfung(i, t, anzahlfeld)) {
        common::messageausgeben(meldung);
        setzen(i, textsave);
        Abmessung[i]->setFocus();
        return;
    }
    if (t != text(i)) setzen(i, t);
}

void Form4::Abmessung_KeyUp(int i, int& keyCode) {
    // The dimensions of sets 0 and 1 go on to the later trolleys of the same name.
    if ((i >= 23 && i <= 25) || (i >= 33 && i <= 35)) {
        const int k = (i - 20) / 10;
        const std::string wert = text(i).empty() ? "" : common::kommazupunkt(text(i));
        gleichnamig(k, [this, i, k, &wert](int j) { setzen(i + 10 * (j - k), wert); });
    }
    const auto ziele = project::radnachbarnET(i);
    if (!ziele) return;
    QWidget* z[5];
    for (int n = 0; n < 5; ++n) {
        QLineEdit* f = Abmessung[(*ziele)[n]];
        z[n] = f && f->isVisible() ? f : nullptr;
    }
    common::pfeiltastenfokus(change, keyCode, Abmessung[i], z[0], z[1], z[2], z[3], z[4]);
}

// ------------------------------------------------------------------------------- trolleys

void Form4::katzradstart() {
    noentry = false;
    seitenknopf(13);
    project::combo4000füllen(DkCombo[1],
                             pathtext / ("Combo." + rufendeform.zustand().oberflächensprache));
    krantyp = rufendeform.zustand().krantyp;
    if (krantyp == 1) listefüllen(3, 1);
    for (int k = 0; k < 3; ++k) listefüllen(4 + k, 0);
    const Katzraddurchmesser v = DsglesenKa0(Datenbankpfade(pathdb), pathakt, krantyp);
    for (const fs::path& f : v.fehlt) dateifehlt(f);
    const int16_t anzahl = std::min<int16_t>(v.wahl.anzahlkatzen, 3);
    if (krantyp == 1) setzen(16, zahltext(v.breite));
    for (int k = 0; k < 3; ++k) {
        Frame_Katzrad[k]->setVisible(k < anzahl);
        LabelKatzname[k]->setText(k < anzahl ? qs(v.wahl.katzname[k]) : QString());
        if (k >= anzahl) continue;
        const QString nummer = QString::number(k + 1);
        if (!Label9[k + 1]->text().endsWith(nummer))
            Label9[k + 1]->setText(Label9[k + 1]->text() + nummer);
        setzen(22 + 10 * k, zahltext(v.Dka[k]));
    }
    change = false;
    krantyp = rufendeform.zustand().krantyp;
    if (vorhanden(pathakt, "Katzrad"))
        katzradrücklesen(anzahl);
    else
        wählen(Option1[4], [this] { Option1_Click(4); });
    schienenzustandsetzen();
    change = false;
}

void Form4::katzradrücklesen(int16_t anzahl) {
    Katzraddaten d;
    solo::katzradrücklesen(pathakt, krantyp, d);
    Bearbeiter->setText(qs(d.bearbeiter));
    Datum->setText(qs(d.datum));
    wählen(Option1[d.kontakt], [this, &d] { Option1_Click(d.kontakt); });
    DkCombo[0]->setCurrentIndex(std::max(0, DkCombo[0]->findText(qs(d.toleranzklasse))));
    DkCombo[1]->setCurrentIndex(d.lagerung < DkCombo[1]->count() ? d.lagerung : 0);
    DkCombo[2]->setCurrentIndex(std::max(0, DkCombo[2]->findText(qs(d.radtoleranz))));
    optionsetzen(Option2[d.sauberkeit], true);
    if (krantyp == 1) {
        project::listewählen(QuMatCombo[3], d.schienenwerkstoffindex, d.schienenwerkstoff);
        setzen(36, d.hbwSchiene);
        setzen(17, d.r3);
    }
    for (int k = 0; k < anzahl && k < 3; ++k) {
        const Katzradsatz& s = d.satz[k];
        setzen(satzfeld(k, 0), s.w);
        setzen(satzfeld(k, 1), s.bb);
        setzen(satzfeld(k, 2), s.r3wrk);
        const int o = 6 + 3 * k + s.werkstoffart;
        wählen(WstOption[o], [this, o] { WstOption_Click(o); });
        project::listewählen(QuMatCombo[4 + k], s.werkstoffindex, s.werkstoff);
        setzen(härtefeld(k), s.hbw);
    }
    change = false;
}

// ------------------------------------------------------------------------------- accept

bool Form4::kranradprüfen() {
    auto sichtbar = [this](int i) { return Abmessung[i]->isVisibleTo(this); };
    const bool punkt = Option1[1]->isChecked();
    for (int i = 1; i <= 7; ++i)
        if ((punkt || i != 4) && sichtbar(i) && text(i).empty()) {
            common::messageausgeben(65);
            return false;
        }
    if (punkt) {
        const float b = krantyp == 2 ? zahl(1) : project::nutzbarebreite(zahl(1), zahl(2), zahl(5));
        if (b <= 0) {
            common::messagemittextausgeben(2, "(r3, r3w)");
            return false;
        }
        if (const int16_t m = project::rkprüfung(zahl(4), b)) {
            common::messageausgeben(m);
            if (m == 241)
                for (int i : {3, 4}) Abmessung[i]->clear();
            return false;
        }
    }
    if (!Frame_Führungsrollen->isVisibleTo(this)) return true;
    bool eingegeben = false;
    for (int i = 8; i <= 14; ++i) eingegeben = eingegeben || !text(i).empty();
    if (!eingegeben) return true;
    for (int i = 8; i <= 15; ++i)
        if (sichtbar(i) && zahl(i) == 0) {
            common::messageausgeben(65);
            return false;
        }
    if (Option1[3]->isVisibleTo(this) && Option1[3]->isChecked()) {
        if (const int16_t m = project::rkprüfung(zahl(13), zahl(10))) {
            common::messageausgeben(m);
            if (m == 241)
                for (int i : {10, 13}) Abmessung[i]->clear();
            return false;
        }
    }
    if (QuMatCombo[2]->currentText().isEmpty()) {
        common::messageausgeben(65);
        return false;
    }
    return true;
}

bool Form4::katzradprüfen() {
    if (krantyp == 1) return true;
    const bool punkt = Option1[5]->isChecked();
    for (int k = 0; k < 3; ++k) {
        if (Frame_Katzrad[k]->isHidden()) continue;
        const std::string name = st(LabelKatzname[k]->text());
        auto fehlt = [&name](const char* was) {
            common::messagemittextausgeben(2, name + " (" + was + ")");
            return false;
        };
        if (zahl(härtefeld(k)) <= 0) return fehlt("HBW");
        const float b = zahl(satzfeld(k, 1));
        if (b <= 0) return fehlt("b");
        if (!punkt) {
            if (zahl(satzfeld(k, 0)) <= 0) return fehlt("W");
            if (zahl(satzfeld(k, 2)) <= 0) return fehlt("r3w");
        } else {
            if (zahl(satzfeld(k, 2)) <= 0) return fehlt("rk");
            if (const int16_t m = project::rkprüfung(zahl(satzfeld(k, 2)), b)) {
                common::messageausgeben(m);
                return false;
            }
        }
    }
    return true;
}

bool Form4::kranradschreiben() {
    Kranraddaten d;
    d.bearbeiter = rufendeform.zustand().bearbeiter;
    d.datum = project::heute();
    d.kontakt = Option1[1]->isChecked() ? 1 : 0;
    d.b = text(1);
    std::string* werte[] = {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene};
    for (int i = 0; i < 6; ++i) *werte[i] = text(2 + i);
    d.toleranzklasse = st(DCombo[0]->currentText());
    d.lagerung = static_cast<int16_t>(DCombo[1]->currentIndex());
    d.radtoleranz = st(DCombo[2]->currentText());
    d.oberfläche = Option2[1]->isChecked() ? 1 : 0;
    for (int a = 0; a < 3; ++a)
        if (WstOption[a]->isChecked()) d.radwerkstoffart = static_cast<int16_t>(a);
    d.radwerkstoffindex = static_cast<int16_t>(QuMatCombo[0]->currentIndex());
    d.schienenwerkstoffindex = static_cast<int16_t>(QuMatCombo[1]->currentIndex());
    d.radwerkstoff = st(QuMatCombo[0]->currentText());
    d.schienenwerkstoff = st(QuMatCombo[1]->currentText());
    bool rollen = false;
    for (int i = 8; i <= 14; ++i) rollen = rollen || !text(i).empty();
    if (rollen && Frame_Führungsrollen->isVisibleTo(this)) {
        Führungsrollensatz f;
        f.kontakt = krantyp != 2                                              ? 1
                    : Option1[2]->isVisibleTo(this) && Option1[2]->isChecked() ? 2
                    : Option1[3]->isVisibleTo(this) && Option1[3]->isChecked() ? 3
                                                                               : 0;
        for (int i = 0; i < 8; ++i) f.mass[i] = text(8 + i);
        for (int a = 3; a < 6; ++a)
            if (WstOption[a]->isChecked()) f.werkstoffart = static_cast<int16_t>(a);
        f.werkstoffindex = static_cast<int16_t>(QuMatCombo[2]->currentIndex());
        f.werkstoff = st(QuMatCombo[2]->currentText());
        d.führung = f;
    }
    if (!solo::kranradschreiben(pathakt, d, krantyp)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben,
                                       (pathakt / "Kranrad").string());
        return false;
    }
    return true;
}

bool Form4::katzradschreiben() {
    Katzraddaten d;
    d.bearbeiter = rufendeform.zustand().bearbeiter;
    d.datum = project::heute();
    d.kontakt = Option1[5]->isChecked() ? 5 : 4;
    d.toleranzklasse = st(DkCombo[0]->currentText());
    d.lagerung = static_cast<int16_t>(DkCombo[1]->currentIndex());
    d.radtoleranz = st(DkCombo[2]->currentText());
    d.sauberkeit = Option2[3]->isChecked() ? 3 : 2;
    d.schienenwerkstoffindex = static_cast<int16_t>(QuMatCombo[3]->currentIndex());
    d.schienenwerkstoff = st(QuMatCombo[3]->currentText());
    d.hbwSchiene = text(36);
    d.r3 = text(17);
    for (int k = 0; k < 3; ++k) {
        Katzradsatz& s = d.satz[k];
        s.w = text(satzfeld(k, 0));
        s.bb = text(satzfeld(k, 1));
        s.r3wrk = text(satzfeld(k, 2));
        for (int a = 0; a < 3; ++a)
            if (WstOption[6 + 3 * k + a]->isChecked()) s.werkstoffart = static_cast<int16_t>(a);
        s.werkstoffindex = static_cast<int16_t>(QuMatCombo[4 + k]->currentIndex());
        s.werkstoff = st(QuMatCombo[4 + k]->currentText());
        s.hbw = text(härtefeld(k));
    }
    if (!solo::katzradschreiben(pathakt, d, krantyp)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben,
                                       (pathakt / "Katzrad").string());
        return false;
    }
    return true;
}

void Form4::seitefertig(int16_t tastenindex) {
    Frame_RadSchiene->hide();
    Frame_Katzräder->hide();
    Frame_Übernahme->hide();
    for (int16_t t : {11, 12, 13}) rufendeform.seiteabgeschlossen(t);
    auto& z = rufendeform.zustand();
    z.tastenindex = tastenindex;
    z.change = false;
    noentry = true;
    unload();
}

void Form4::Übernehmen_Click() {
    if (taste(12)->isHidden()) {
        if (!kranradprüfen() || !kranradschreiben()) return;
    } else if (taste(13)->isHidden()) {
        if (!katzradprüfen() || !katzradschreiben()) return;
    }
    seitefertig(1);
}

void Form4::Verwerfen_Click() {
    if (taste(12)->isHidden()) Frame_RadSchiene->hide();
    if (taste(13)->isHidden()) Frame_Katzräder->hide();
    seitefertig(-1);
}

void Form4::InfoCommand14_Click() { common::messageausgeben(243); }

void Form4::tastenreihe_Click(int index) {
    if (index == 12 || index == 13) {
        if (change) return common::messageausgeben(9);
        const bool kran = index == 12;
        Frame_Katzräder->setVisible(!kran);
        Frame_RadSchiene->setVisible(kran);
        if (!kran) Frame_Führungsrollen->hide();
        rufendeform.zustand().tastenindex = static_cast<int16_t>(index);
        kran ? radschienestart() : katzradstart();
        return;
    }
    project::seitewechseln(*this, rufendeform, change, noentry, index);
}

bool Form4::queryUnload(int) {
    if (noentry) return false;
    return project::schließenabbrechen(*this, rufendeform, change, st(tastedown->text()));
}

}  // namespace torvel::solo
