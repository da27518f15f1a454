#include "duo/Form4.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include "common/Eingabe.h"
#include "common/Form7.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "core/SeqText.h"
#include "duo/Basisdatenleser.h"
#include "duo/Kastenkopftraeger.h"
#include "duo/Krandaten.h"
#include "duo/Traegerdatei.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "project/Kopftraegerleser.h"
#include "project/Radeingaben.h"
#include "project/Radlisten.h"
#include "project/Radskizzen.h"
#include "project/Schienenliste.h"
#include "project/Seitenhilfen.h"

namespace torvel::duo {

namespace fs = std::filesystem;
using platform::ControlKind;
using project::härte;
using project::optionsetzen;
using project::qs;
using project::st;

namespace {

bool vorhanden(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string zahltext(float v) { return core::numberTextSingle(v); }

struct Feld {
    int i;
    const char* caption;
    const char* rahmen;
    int left, top;
    const char* einheit;
};

}  // namespace

// ------------------------------------------------------------------------------- defaults

Katzvorgaben katzvorgabenlesen(const fs::path& pathakt, const fs::path& pathtext,
                               const Datenbankordner& db, int16_t krantyp,
                               const project::Katzenwahl& katzen) {
    Katzvorgaben k;
    k.anzahl = katzen.anzahlkatzen;
    for (int i = 0; i < 3; ++i) k.name[i] = katzen.katzname[i];
    if (k.anzahl == 0) return k;
    if (krantyp == 1 || krantyp == 2) {
        const fs::path girder = pathakt / "Girder";
        if (!vorhanden(girder)) {
            k.v = 50;
        } else {
            bool liste = true;
            if (const auto s = trägerschienelesen(girder)) {
                k.v = s->wert;
                if (s->art == Trägerschiene::Art::liste) k.w = s->wert;
                liste = s->art != Trägerschiene::Art::maße;
            }
            // A negative value names an A-rail of the rail list.
            if (liste && k.v < 0) {
                k.v = -k.v;
                project::Schienenwerte a;
                k.schieneausliste = true;
                if (project::leseASchiene(pathtext, "A" + zahltext(k.v), a)) {
                    k.r3 = a[1];
                    k.rk = a[2];
                }
            }
        }
    }
    if (krantyp == 3 || krantyp == 4) k.w = 0;
    for (int i = 0; i < k.anzahl && i < 3; ++i) {
        core::SeqReader r(db.katzordner(krantyp) / k.name[i]);
        std::string t;
        float x = 0;
        if (!r.readField(t) || !r.readField(t)) continue;
        for (int n = 0; n < 13 && r.readFloat(x); ++n)
            if (n == 12) k.durchmesser[i] = x;
    }
    return k;
}

// ------------------------------------------------------------------------------- window

Form4::Form4(project::Hauptfenster& haupt, const Datenbankordner& ordner)
    : rufendeform(haupt), db(ordner) {
    setObjectName("Form4");
    setCaption("Zprojekt");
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
        {ControlKind::Label, "Label6", "Frame_RadSchiene", "Radtoleranz", 6600, 1660, 3700, 330},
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
         420, 2},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(2)", "Linie", 0, 0, 1700, 375, 4},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(2)", "Punkt", 1800, 0, 1700, 375, 5},
        {ControlKind::Label, "Label4", "Frame_Führungsrollen", "Fwerkstoff", 6600, 1000, 3000, 330},

        // Trolley rail and trolley wheels.
        {ControlKind::BorderlessFrame, "Frame_Katzräder", "", "", 0, 900, 13695, 9100},
        {ControlKind::PictureBox, "Prinzip2", "Frame_Katzräder", "", 120, 120, 2000, 2700},
        {ControlKind::BorderlessFrame, "Kontaktrahmen", "Frame_Katzräder", "", 3800, 120, 3600, 420,
         1},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(1)", "Linie", 0, 0, 1700, 375, 2},
        {ControlKind::OptionButton, "Option1", "Kontaktrahmen(1)", "Punkt", 1800, 0, 1700, 375, 3},
        {ControlKind::Label, "Toleranzlabel1", "Frame_Katzräder", "Toleranzklasse ISO 12488-1",
         3800, 680, 3700, 330},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 7600, 640, 900, 420, 0},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 3800, 1120, 4700, 420, 1},
        {ControlKind::Label, "Label7", "Frame_Katzräder", "Radtoleranz", 3800, 1640, 3700, 330},
        {ControlKind::DropDownList, "DkCombo", "Frame_Katzräder", "", 7600, 1600, 900, 420, 2},
        {ControlKind::BorderlessFrame, "Oberflächenrahmen", "Frame_Katzräder", "", 3800, 2140, 5000,
         420, 1},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(1)", "SauberU", 0, 0, 2400, 375,
         2},
        {ControlKind::OptionButton, "Option2", "Oberflächenrahmen(1)", "Unsauber", 2500, 0, 2400,
         375, 3},
        {ControlKind::Label, "Label8", "Frame_Katzräder", "SchieneWst", 9000, 120, 2000, 330},
        {ControlKind::Label, "Label10", "Frame_Katzräder", "SchUFl", 9000, 120, 4500, 330},

        {ControlKind::BorderlessFrame, "Frame_Übernahme", "", "", 0, 10100, 13695, 560},
        {ControlKind::CommandButton, "Verwerfen", "Frame_Übernahme", "Verwurf", 120, 60, 1900, 420},
        {ControlKind::CommandButton, "Übernehmen", "Frame_Übernahme", "Übernahme", 2200, 60, 1900,
         420},
        {ControlKind::Label, "Datum", "Frame_Übernahme", "Date", 4400, 120, 2000, 330},
        {ControlKind::Label, "Bearbeiter", "Frame_Übernahme", "Bearbeiter", 6600, 120, 5000, 330},
    });
    // Material kinds, one group each: crane wheel, guide roller, three trolleys.
    const std::array<std::pair<const char*, std::array<int, 2>>, 2> kranwst = {
        std::pair{"Frame_RadSchiene", std::array<int, 2>{2200, 3300}},
        std::pair{"Frame_Führungsrollen", std::array<int, 2>{6600, 1400}}};
    for (int g = 0; g < 5; ++g) {
        std::string rahmen;
        int left = 2200, top = 860;
        if (g < 2) {
            rahmen = kranwst[g].first;
            left = kranwst[g].second[0];
            top = kranwst[g].second[1];
        } else {
            const int k = g - 2;
            addControl({ControlKind::BorderlessFrame, "Frame_Katzrad", "Frame_Katzräder", "", 0,
                        3000 + 2000 * k, 13695, 1950, k});
            rahmen = "Frame_Katzrad(" + std::to_string(k) + ")";
            addControl({ControlKind::Label, "Label9", rahmen, "KatzeT", 120, 0, 1300, 330, k + 1});
            addControl({ControlKind::Label, "LabelKatzname", rahmen, "", 1500, 0, 5000, 330, k});
            addControl(
                {ControlKind::Label, "Label3", rahmen, "Radwerkstoff", 120, 920, 2000, 330, k + 1});
        }
        addControl(
            {ControlKind::BorderlessFrame, "Wstrahmen", rahmen, "", left, top, 5400, 420, g});
        const std::string w = "Wstrahmen(" + std::to_string(g) + ")";
        const char* arten[] = {"Stahl", "Gusseisen", "Stahlhart"};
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
        {3, "Frame_Katzräder", 9000, 500, 4400, 13},
        {4, "Frame_Katzrad(0)", 120, 1400, 4400, 14},
        {5, "Frame_Katzrad(1)", 120, 1400, 4400, 15},
        {6, "Frame_Katzrad(2)", 120, 1400, 4400, 16},
    };
    std::vector<Feld> felder = {
        {0, "Dw =", "Frame_RadSchiene", 3800, 120, "[mm]"},
        {1, "bh =", "Frame_RadSchiene", 3800, 600, "[mm]"},
        {2, "r3 =", "Frame_RadSchiene", 3800, 1080, "[mm]"},
        {3, "W =", "Frame_RadSchiene", 3800, 1560, "[mm]"},
        {4, "rk  =", "Frame_RadSchiene", 3800, 2040, "[mm]"},
        {5, "r3w =", "Frame_RadSchiene", 3800, 2520, "[mm]"},
        {9, "Dw =", "Frame_Führungsrollen", 2900, 400, "[mm]"},
        {10, "b =", "Frame_Führungsrollen", 2900, 880, "[mm]"},
        {22, "r3 =", "Frame_Führungsrollen", 2900, 1360, "[mm]"},
        {11, "W  =", "Frame_Führungsrollen", 2900, 1840, "[mm]"},
        {26, "rk  =", "Frame_Führungsrollen", 2900, 2320, "[mm]"},
        {27, "r3w =", "Frame_Führungsrollen", 2900, 2800, "[mm]"},
        {12, "AnzahlFR", "Frame_Führungsrollen", 2900, 3280, ""},
        {21, "bh =", "Frame_Katzräder", 9000, 1440, "[mm]"},
        {17, "r3 =", "Frame_Katzräder", 9000, 1920, "[mm]"},
        {18, "rk  =", "Frame_Katzräder", 9000, 2400, "[mm]"},
    };
    for (int k = 0; k < 3; ++k) {
        const char* r[] = {"Frame_Katzrad(0)", "Frame_Katzrad(1)", "Frame_Katzrad(2)"};
        felder.push_back({20 + 10 * k, "Dw =", r[k], 0, 420, ""});
        felder.push_back({23 + 10 * k, "W  =", r[k], 2300, 420, ""});
        felder.push_back({24 + 10 * k, "B  =", r[k], 4600, 420, ""});
        felder.push_back({25 + 10 * k, "r3w =", r[k], 6900, 420, "[mm]"});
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

    for (int i = 0; i < abmessungen; ++i) {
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
    Label10 = control<QLabel>("Label10");
    Label10->hide();
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    InfoCommand14 = control<QPushButton>("InfoCommand14");
    Prinzip = control<platform::PictureBox>("Prinzip");
    Prinzip1 = control<platform::PictureBox>("Prinzip1");
    Prinzip2 = control<platform::PictureBox>("Prinzip2");
    for (int i : {0, 21}) Abmessung[i]->setEnabled(false);
    for (int k = 0; k < 3; ++k) Abmessung[20 + 10 * k]->setEnabled(false);
    setzen(12, "1");
    for (int g = 0; g < 5; ++g) WstOption[3 * g]->setChecked(true);
    Frame_Katzrad[1]->hide();
    Frame_Katzrad[2]->hide();
}

void Form4::ereignisseverbinden() {
    for (int i = 0; i < abmessungen; ++i) {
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
    for (int i = 0; i < 3; ++i) {
        connectEvents(DCombo[i],
                      {.click = [this, i] { DCombo_Click(i); },
                       .gotFocus = [this, i] { combotext_ = st(DCombo[i]->currentText()); },
                       .keyUp =
                           [this, i](int&, int) {
                               const QSignalBlocker still(DCombo[i]);
                               DCombo[i]->setCurrentIndex(DCombo[i]->findText(qs(combotext_)));
                           }});
        connectEvents(DkCombo[i], {.click = [this, i] { DkCombo_Click(i); }});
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
    TMPPATH = z.TMPPATH;
    project::seitentextesetzen(*this, rufendeform, "Form4");
    common::combodateisetzen(pathtext / ("Combo." + z.oberflächensprache));
    const fs::path combo = pathtext / ("Combo." + z.oberflächensprache);
    if (!vorhanden(combo)) {
        platform::dialogs().msgBox("File " + combo.string() + " fehlt/missing!",
                                   platform::vbOKOnly | platform::vbCritical);
        return;
    }
    ladesperre = z.noentry;
    change = z.change;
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

void Form4::tastedownauf(int i) { project::tastedownauf(tastedown, taste(i)); }

void Form4::öffnen(int16_t tab) {
    if (tab == 12)
        radschienestart();
    else
        Katzradstart();
    if (rufendeform.zustand().tastenindex != tab) return;  // the start went elsewhere
    show();
    change = false;
    Frame_RadSchiene->setVisible(tab == 12);
    Frame_Katzräder->setVisible(tab == 13);
    if (tab == 13) Frame_Führungsrollen->hide();
    taste(tab)->hide();
    taste(tab == 12 ? 13 : 12)->show();
    tastedownauf(tab);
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

// The sketch box as the output object, cleared.
void Form4::zeichenziel(platform::PictureBox* bild) {
    picturename = bild;
    testansicht = true;
    common::bildzielsetzen(*this);
    common::ausgabe().Cls();
}

// ------------------------------------------------------------------------------- lists

void Form4::combo4000(QComboBox* c) {
    project::combo4000füllen(c, pathtext / ("Combo." + rufendeform.zustand().oberflächensprache));
}

// quelle: 0 wheel materials, 1 rail materials, 2 steel grades.
void Form4::listefüllen(int liste, int quelle) {
    project::werkstofflistefüllen(QuMatCombo[liste], static_cast<project::Werkstoffquelle>(quelle),
                                  pathdbmaterial, pathtext);
}

// A stored material: its text where the list holds it, else its stored index.
void Form4::listewählen(int liste, int16_t index, const std::string& text) {
    project::listewählen(QuMatCombo[liste], index, text);
}

// ------------------------------------------------------------------------------- crane wheel

Radvorgaben Form4::Dsglesen0(const std::string& ktname) {
    Radvorgaben v;
    if (const auto kd = krandatenladen(krandatenpfad(pathakt))) {
        v.spurspielalt = common::textzuzahl(kd->wert[3]);
        v.führungalt = kd->führung[0] ? 0 : 1;
    }
    if (const auto b = basisdatenlesen(pathakt)) {
        krantyp = b->krantyp;
        v.kopfbreitealt = textzahl(b->textf[8]);
    } else {
        common::messagemittextausgeben(project::meldungDateifehlt,
                                       basisdatenpfad(pathakt).string());
    }
    const auto [satz, hprofil] = kopfträgersatz(db, krantyp, ktname);
    if (ktname.empty() || !vorhanden(satz)) return v;
    float masse = 0;
    if (krantyp == 3) {
        if (const auto h = project::hktlesen(satz, 0, v.führungalt, masse)) {
            v.Dradalt = h->Drad;
            v.führungsweite = h->führungsweite;
            v.kopfbreitealt = h->ktrbreite;
        }
    } else if (hprofil) {
        if (const auto h = project::HProfktlesenET(satz, 0, v.führungalt, masse)) {
            v.Dradalt = h->Drad;
            v.führungsweite = h->führungsweite;
        }
    } else if (const auto k = ktlesen4R(satz, krantyp, 0, v.führungalt, masse)) {
        v.Dradalt = k->Drad;
        v.führungsweite = k->führungsweite;
    }
    return v;
}

void Form4::radschienestart() {
    change = false;
    ladesperre = true;
    combo4000(DCombo[1]);
    listefüllen(0, 0);
    listefüllen(2, 0);
    listefüllen(1, 1);
    krantyp = rufendeform.zustand().krantyp;
    const bool hänge = krantyp == 3;
    abmessungslabel[1]->setText(hänge ? "b  =" : "bh =");
    Abmessung[1]->setEnabled(hänge);
    zeige(2, !hänge);
    for (QWidget* w : {static_cast<QWidget*>(DCombo[0]), static_cast<QWidget*>(DCombo[1]),
                       static_cast<QWidget*>(ToleranzLabel)})
        w->setVisible(!hänge);
    const Kopfträgerwahl kt = sucheKtname(pathakt);
    if (!kt.ok) {
        common::messageausgeben(180);
        ladesperre = true;
        rufendeform.tastenreihe_Click(2);
        hide();
        unload();
        return;
    }
    const Radvorgaben v = Dsglesen0(kt.ktname);
    führungalt = v.führungalt;
    setzen(0, zahltext(v.Dradalt));
    if (!hänge) setzen(1, zahltext(v.kopfbreitealt));
    ladesperre = false;
    if (vorhanden(pathakt / "Kranrad")) {
        if (kranradrücklesen()) return;
    } else {
        QRadioButton* o = Option1[hänge ? 1 : 0];
        ladesperre = true;
        optionsetzen(o, false);
        ladesperre = false;
        optionsetzen(o, true);
    }
    Frame_Führungsrollen->setVisible(false);
    if (führungalt != 0) {
        if (!hänge) {
            for (int i : {4, 5}) Option1[i]->hide();
            for (int i : {22, 26, 27}) zeige(i, false);
            zeichenziel(Prinzip1);
            project::zeichneFRLinie();
        } else {
            const int16_t t = suchekttypHK(db, kt.ktname).value_or(0);
            zeichenziel(Prinzip1);
            if (t < 2) {
                for (int i : {4, 5}) Option1[i]->hide();
                project::zeichneFRHK(1);
                for (int i : {22, 26, 27}) {
                    zeige(i, false);
                    Abmessung[i]->clear();
                }
            } else {
                for (int i : {4, 5}) Option1[i]->show();
                Option1_Click(4);
                optionsetzen(Option1[4], true);
            }
        }
        Frame_Führungsrollen->show();
    }
    schienenzustandsetzen();
    change = false;
}

bool Form4::kranradrücklesen() {
    const bool hänge = krantyp == 3;
    Kranraddaten d;
    kranradlesen(pathakt / "Kranrad", krantyp, führungalt != 0, d);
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
    optionsetzen(WstOption[d.radwerkstoffart], true);
    WstOption_Click(d.radwerkstoffart);
    listewählen(0, d.radwerkstoffindex, d.radwerkstoff);
    listewählen(1, d.schienenwerkstoffindex, d.schienenwerkstoff);
    // The stored hardness values win over those of the lists.
    setzen(6, d.hbwRad);
    setzen(7, d.hbwSchiene);
    Frame_Führungsrollen->hide();
    bool gelesen = false;
    if (führungalt != 0 && d.mitFührungsrollen) {
        const Führungsrollendaten& f = d.führung;
        optionsetzen(Option1[4], false);
        optionsetzen(Option1[5], false);
        if (!hänge) {
            for (int i : {4, 5}) Option1[i]->hide();
            zeige(22, false);
            for (int i : {26, 27}) zeige(i, false);
            zeichenziel(Prinzip1);
            project::zeichneFRLinie();
        }
        const std::string* g[] = {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl};
        for (int i = 0; i < 5; ++i) setzen(8 + i, *g[i]);
        optionsetzen(WstOption[f.werkstoffart], true);
        WstOption_Click(f.werkstoffart);
        listewählen(2, f.werkstoffindex, f.werkstoff);
        setzen(8, f.hbw);
        if (hänge) {
            for (int i : {4, 5}) Option1[i]->hide();
            zeige(22, true);
            zeichenziel(Prinzip1);
            if (f.kontakt != 0) {
                setzen(22, f.r3);
                setzen(26, f.rk);
                setzen(27, f.r3w);
                for (int i : {4, 5}) Option1[i]->show();
                Option1_Click(f.kontakt);
                optionsetzen(Option1[f.kontakt], true);
            } else {
                for (int i : {4, 5}) Option1[i]->hide();
                zeige(22, false);
                project::zeichneFRHK(1);
            }
        }
        Frame_Führungsrollen->show();
        gelesen = true;
    }
    schienenzustandsetzen();
    return gelesen;
}

void Form4::schienenzustandsetzen() {
    const auto b = basisdatenlesen(pathakt);
    const bool schmutzig = b && b->schienenbool[1];
    optionsetzen(Option2[schmutzig ? 1 : 0], true);
    optionsetzen(Option2[schmutzig ? 3 : 2], true);
    change = true;
}

void Form4::Option1_Click(int i) {
    if (ladesperre && i < 4) return;
    const bool hänge = krantyp == 3 || (i == 2 || i == 3 ? krantyp == 4 : false);
    const bool punkt = i == 1 || i == 3 || i == 5;
    auto ziel = [this](platform::PictureBox* p, int breite) {
        if (breite) platform::Control(p).setWidth(breite);
        zeichenziel(p);
    };
    if (i == 2 || i == 3) {
        ziel(Prinzip2, hänge ? 2500 : punkt ? 3500 : 2000);
        if (hänge) {
            for (QWidget* w :
                 {static_cast<QWidget*>(control<QLabel>("Label8")),
                  static_cast<QWidget*>(QuMatCombo[3]), static_cast<QWidget*>(DkCombo[1])})
                w->hide();
            for (int f : {13, 21, 17, 18}) zeige(f, false);
            punkt ? project::zeichnepunktprinzipHK(0) : project::zeichnelinienprinzipHK(0);
            for (int o : {20, 30, 40}) {
                zeige(o + 3, !punkt);
                abmessungslabel[o + 4]->setText("b =");
                zeige(o + 4, true);
                abmessungslabel[o + 5]->setText(punkt ? "rk =" : "r3w =");
                zeige(o + 5, true);
            }
        } else {
            punkt ? project::zeichnepunktprinzip() : project::zeichnelinienprinzip(1);
            for (QWidget* w :
                 {static_cast<QWidget*>(Toleranzlabel1), static_cast<QWidget*>(DkCombo[0]),
                  static_cast<QWidget*>(DkCombo[1])})
                w->setVisible(!punkt);
            zeige(18, punkt);
            for (int o : {20, 30, 40}) {
                zeige(o + 3, !punkt);
                zeige(o + 4, punkt);
                zeige(o + 5, punkt);
            }
        }
        return;
    }
    if (i == 0 || i == 1) ziel(Prinzip, 0);
    if (krantyp == 3) {
        for (QWidget* w : {static_cast<QWidget*>(ToleranzLabel), static_cast<QWidget*>(DCombo[0]),
                           static_cast<QWidget*>(DCombo[1])})
            w->hide();
        if (i == 0 || i == 1) {
            zeige(5, i == 0);
            platform::Control(Prinzip).setWidth(2500);
            i == 0 ? project::zeichnelinienprinzipHK(führungalt)
                   : project::zeichnepunktprinzipHK(führungalt);
            zeige(4, i == 1);
            abmessungslabel[3]->setText("W =");
            zeige(3, i == 0);
        } else {
            ziel(Prinzip1, 0);
            zeige(11, false);
            zeige(26, i == 5);
            project::zeichneFRHK(i == 4 ? 2 : 3);
        }
        return;
    }
    if (i > 1) return;
    platform::Control(Prinzip).setWidth(i == 0 ? 2000 : 3500);
    i == 0 ? project::zeichnelinienprinzip(führungalt) : project::zeichnepunktprinzip();
    zeige(4, i == 1);
    zeige(5, i == 1);
    abmessungslabel[3]->setText(i == 0 ? "W =" : "B =");
    for (QWidget* w : {static_cast<QWidget*>(ToleranzLabel), static_cast<QWidget*>(DCombo[0]),
                       static_cast<QWidget*>(DCombo[1])})
        w->setVisible(i == 0);
}

void Form4::Option2_Click(int) {
    if (!ladesperre) change = true;
}

void Form4::DCombo_Click(int) {
    if (!ladesperre) change = true;
}

// Choosing in these lists is an edit as in those of the crane-wheel page.
void Form4::DkCombo_Click(int) {
    if (!ladesperre) change = true;
}

void Form4::gleichnamig(int k, const std::function<void(int)>& weiter) {
    const std::string name = st(LabelKatzname[k]->text());
    for (int j = k + 1; j < 3; ++j) {
        if (st(LabelKatzname[j]->text()) == name) weiter(j);
    }
}

void Form4::WstOption_Click(int i) {
    if (ladesperre || i > 14) return;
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
        Abmessung[14 + k]->clear();
        gleichnamig(k, [this, art](int j) {
            QRadioButton* o = WstOption[6 + 3 * j + art];
            if (o->isChecked())
                WstOption_Click(6 + 3 * j + art);
            else
                o->setChecked(true);
        });
    }
}

void Form4::QuMatCombo_Click(int i) {
    if (ladesperre || QuMatCombo[i]->currentIndex() < 0) return;
    const int feld[] = {6, 7, 8, 13, 14, 15, 16};
    setzen(feld[i], std::to_string(härte(QuMatCombo[i])));
    if (i < 4) return;
    const int k = i - 4;
    gleichnamig(k, [this, i](int j) {
        QComboBox* c = QuMatCombo[4 + j];
        const int index = c->findText(QuMatCombo[i]->currentText());
        c->setCurrentIndex(index >= 0 ? index : QuMatCombo[i]->currentIndex());
        setzen(14 + j, text(14 + (i - 4)));
    });
}

// ------------------------------------------------------------------------------- fields

void Form4::Abmessung_Change(int) {
    if (!ladesperre) change = true;
}

void Form4::Abmessung_GotFocus(int i) {
    project::färben(Abmessung[i], project::Eingabefarbe::fokus);
    fokustext_ = text(i);
}

void Form4::Abmessung_LostFocus(int i) {
    project::färben(Abmessung[i], project::Eingabefarbe::weiß);
    std::string t = text(i);
    if (t.empty()) return;
    if (const int16_t meldung = project::radfeldprüfung(i, t)) {
        common::messageausgeben(meldung);
        setzen(i, fokustext_);
        Abmessung[i]->setFocus();
        return;
    }
    if (t != text(i)) setzen(i, t);
}

void Form4::Abmessung_KeyUp(int i, int& keyCode) {
    // The trolley dimensions go on to the trolleys of the same name.
    if ((i >= 23 && i <= 25) || (i >= 33 && i <= 35)) {
        const int k = (i - 20) / 10;
        const std::string t = common::kommazupunkt(text(i));
        const std::string wert = text(i).empty() ? "" : t;
        gleichnamig(k, [this, i, k, &wert](int j) { setzen(i + 10 * (j - k), wert); });
    }
    if ((i == 17 || i == 18) && !Option1[3]->isChecked()) return;
    const auto ziele = project::radnachbarn(i, krantyp);
    if (!ziele) return;
    QWidget* z[5];
    for (int n = 0; n < 5; ++n) {
        QLineEdit* f = Abmessung[(*ziele)[n]];
        z[n] = f && f->isVisible() ? f : nullptr;
    }
    common::pfeiltastenfokus(change, keyCode, Abmessung[i], z[0], z[1], z[2], z[3], z[4]);
}

// ------------------------------------------------------------------------------- trolleys

void Form4::Katzradstart() {
    ladesperre = false;
    combo4000(DkCombo[1]);
    krantyp = rufendeform.zustand().krantyp;
    const bool schiene = krantyp == 1 || krantyp == 2;
    if (schiene) listefüllen(3, 1);
    for (int k = 0; k < 3; ++k) listefüllen(4 + k, 0);
    if (!schiene) {
        for (int f : {13, 17, 18, 21}) zeige(f, false);
        Label10->show();
        control<QLabel>("Label8")->hide();
        QuMatCombo[3]->hide();
    }
    const Katzvorgaben v =
        katzvorgabenlesen(pathakt, pathtext, db, krantyp, rufendeform.suchekatze());
    if (v.anzahl == 0) {
        common::messageausgeben(57);
        tastenreihe_Click(2);
        return;
    }
    setzen(21, zahltext(v.v));
    if (v.schieneausliste) {
        setzen(17, v.r3);
        setzen(18, v.rk);
    }
    for (int k = 0; k < 3; ++k) {
        Frame_Katzrad[k]->setVisible(k < v.anzahl);
        LabelKatzname[k]->setText(k < v.anzahl ? qs(v.name[k]) : QString());
        if (k >= v.anzahl) continue;
        const QString nummer = QString::number(k + 1);
        if (!Label9[k + 1]->text().endsWith(nummer))
            Label9[k + 1]->setText(Label9[k + 1]->text() + nummer);
        setzen(20 + 10 * k, zahltext(v.durchmesser[k]));
    }
    change = false;
    if (vorhanden(pathakt / "Katzrad"))
        katzradrücklesen(v.anzahl);
    else
        optionsetzen(Option1[v.w >= 0 ? 2 : 3], true);
    schienenzustandsetzen();
    change = false;
}

void Form4::katzradrücklesen(int16_t anzahl) {
    Katzraddaten d;
    duo::katzradlesen(pathakt / "Katzrad", d);
    Bearbeiter->setText(qs(d.bearbeiter));
    Datum->setText(qs(d.datum));
    QRadioButton* kontakt = Option1[d.kontakt + 2];
    if (kontakt->isChecked()) Option1_Click(d.kontakt + 2);
    optionsetzen(kontakt, true);
    DkCombo[0]->setCurrentIndex(std::max(0, DkCombo[0]->findText(qs(d.toleranzklasse))));
    DkCombo[1]->setCurrentIndex(d.lagerung < DkCombo[1]->count() ? d.lagerung : 0);
    DkCombo[2]->setCurrentIndex(std::max(0, DkCombo[2]->findText(qs(d.radtoleranz))));
    optionsetzen(Option2[d.oberfläche + 2], true);
    listewählen(3, d.schienenwerkstoffindex, d.schienenwerkstoff);
    setzen(13, d.hbwSchiene);
    setzen(17, d.r3);
    setzen(18, d.rk);
    for (int k = 0; k < anzahl && k < 3; ++k) {
        const Katzradsatz& s = d.satz[k];
        setzen(23 + 10 * k, s.w);
        setzen(24 + 10 * k, s.bb);
        setzen(25 + 10 * k, s.r3wrk);
        QRadioButton* o = WstOption[6 + 3 * k + s.werkstoffart];
        if (o->isChecked())
            WstOption_Click(6 + 3 * k + s.werkstoffart);
        else
            o->setChecked(true);
        listewählen(4 + k, s.werkstoffindex, s.werkstoff);
        setzen(14 + k, s.hbw);
    }
}

// ------------------------------------------------------------------------------- accept

bool Form4::kranradprüfen() {
    auto sichtbar = [this](int i) { return Abmessung[i]->isVisibleTo(this); };
    const bool punkt = Option1[1]->isChecked();
    const std::vector<int> pflicht =
        punkt ? std::vector<int>{1, 2, 3, 4, 5, 6, 7} : std::vector<int>{1, 2, 3, 6, 7};
    for (int i : pflicht)
        if (sichtbar(i) && text(i).empty()) {
            common::messageausgeben(65);
            return false;
        }
    if (punkt) {
        const float b = krantyp == 3 ? zahl(1) : project::nutzbarebreite(zahl(1), zahl(2), zahl(5));
        if (b <= 0) {
            common::messagemittextausgeben(2, "(r3, r3w)");
            return false;
        }
        if (const int16_t m = project::rkprüfung(zahl(4), b)) {
            common::messageausgeben(m);
            Abmessung[4]->clear();
            return false;
        }
    }
    if (!Frame_Führungsrollen->isVisibleTo(this)) return true;
    bool eingegeben = false;
    for (int i = 8; i <= 11; ++i) eingegeben = eingegeben || !text(i).empty();
    if (!eingegeben) return true;
    std::vector<int> rollen = {8, 9, 10, 11, 12};
    if (krantyp == 3) rollen.insert(rollen.end(), {22, 26, 27});
    for (int i : rollen)
        if (sichtbar(i) && zahl(i) == 0) {
            common::messageausgeben(65);
            return false;
        }
    if (krantyp == 3 && Option1[5]->isChecked()) {
        if (const int16_t m = project::rkprüfung(zahl(26), zahl(10))) {
            common::messageausgeben(m);
            Abmessung[26]->clear();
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
    const bool punkt = Option1[3]->isChecked();
    auto fehler = [](const std::string& t) {
        common::messagemittextausgeben(2, t);
        return false;
    };
    auto name = [this](int k) { return st(LabelKatzname[k]->text()); };
    std::vector<int> gezeigt;
    for (int k = 0; k < 3; ++k)
        if (!Frame_Katzrad[k]->isHidden()) gezeigt.push_back(k);
    if (krantyp == 3 || krantyp == 4) {
        for (int k : gezeigt) {
            const int o = 20 + 10 * k;
            if (zahl(14 + k) <= 0) return fehler(name(k) + " (HBW)");
            const float b = zahl(o + 4);
            if (b <= 0) return fehler(name(k) + " (b)");
            if (!punkt) {
                if (zahl(o + 3) <= 0) return fehler(name(k) + " (W)");
                if (zahl(o + 5) <= 0) return fehler(name(k) + " (r3w)");
            } else {
                if (zahl(o + 5) <= 0) return fehler(name(k) + " (rk)");
                if (const int16_t m = project::rkprüfung(zahl(o + 5), b)) {
                    common::messageausgeben(m);
                    return false;
                }
            }
        }
        return true;
    }
    if (zahl(13) <= 0) return fehler("(HBW)");
    if (zahl(17) <= 0) return fehler("(r3)");
    if (punkt) {
        if (zahl(18) <= 0) return fehler("(rk)");
        const float b = zahl(21) - 2 * zahl(17);
        if (const int16_t m = project::rkprüfung(zahl(18), b)) {
            common::messageausgeben(m);
            if (m == 241) Abmessung[18]->clear();
            return false;
        }
    }
    for (int k : gezeigt) {
        const int o = 20 + 10 * k;
        if (zahl(14 + k) <= 0) return fehler(name(k) + " (HBW)");
        if (!punkt) {
            if (zahl(o + 3) <= 0) return fehler(name(k) + " (W)");
        } else {
            if (zahl(o + 4) <= 0) return fehler(name(k) + " (B)");
            if (zahl(o + 5) <= 0) return fehler(name(k) + " (r3w)");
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
    for (int i = 8; i <= 11; ++i) rollen = rollen || !text(i).empty();
    d.mitFührungsrollen = rollen && Frame_Führungsrollen->isVisibleTo(this);
    Führungsrollendaten& f = d.führung;
    std::string* g[] = {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl};
    for (int i = 0; i < 5; ++i) *g[i] = text(8 + i);
    for (int a = 0; a < 3; ++a)
        if (WstOption[3 + a]->isChecked()) f.werkstoffart = static_cast<int16_t>(3 + a);
    f.werkstoffindex = static_cast<int16_t>(QuMatCombo[2]->currentIndex());
    f.werkstoff = st(QuMatCombo[2]->currentText());
    if (Option1[4]->isVisibleTo(this) && Option1[4]->isChecked()) f.kontakt = 4;
    if (Option1[5]->isVisibleTo(this) && Option1[5]->isChecked()) f.kontakt = 5;
    f.r3 = text(22);
    f.rk = text(26);
    f.r3w = text(27);
    const fs::path datei = pathakt / "Kranrad";
    if (!duo::kranradschreiben(datei, d, krantyp)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben, datei.string());
        return false;
    }
    return true;
}

bool Form4::katzradschreiben() {
    Katzraddaten d;
    d.bearbeiter = rufendeform.zustand().bearbeiter;
    d.datum = project::heute();
    d.kontakt = Option1[3]->isChecked() ? 1 : 0;
    d.toleranzklasse = st(DkCombo[0]->currentText());
    d.lagerung = static_cast<int16_t>(DkCombo[1]->currentIndex());
    d.radtoleranz = st(DkCombo[2]->currentText());
    d.oberfläche = Option2[3]->isChecked() ? 1 : 0;
    d.schienenwerkstoffindex = static_cast<int16_t>(QuMatCombo[3]->currentIndex());
    d.schienenwerkstoff = st(QuMatCombo[3]->currentText());
    d.hbwSchiene = text(13);
    d.r3 = text(17);
    d.rk = text(18);
    for (int k = 0; k < 3; ++k) {
        Katzradsatz& s = d.satz[k];
        s.w = text(23 + 10 * k);
        s.bb = text(24 + 10 * k);
        s.r3wrk = text(25 + 10 * k);
        for (int a = 0; a < 3; ++a)
            if (WstOption[6 + 3 * k + a]->isChecked()) s.werkstoffart = static_cast<int16_t>(a);
        s.werkstoffindex = static_cast<int16_t>(QuMatCombo[4 + k]->currentIndex());
        s.werkstoff = st(QuMatCombo[4 + k]->currentText());
        s.hbw = text(14 + k);
    }
    const fs::path datei = pathakt / "Katzrad";
    if (!duo::katzradschreiben(datei, d)) {
        common::messagemittextausgeben(project::meldungNichtgeschrieben, datei.string());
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
    ladesperre = true;
    unload();
}

void Form4::Übernehmen_Click() {
    if (taste(12)->isHidden()) {
        if (!kranradprüfen() || !kranradschreiben()) return;
    } else if (taste(13)->isHidden()) {
        ladesperre = false;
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
    if (change) return common::messageausgeben(9);
    if (index == 12 || index == 13) {
        const bool kran = index == 12;
        Frame_Katzräder->setVisible(!kran);
        Frame_RadSchiene->setVisible(kran);
        if (!kran) Frame_Führungsrollen->hide();
        taste(12)->setVisible(!kran);
        taste(13)->setVisible(kran);
        tastedownauf(index);
        rufendeform.zustand().tastenindex = static_cast<int16_t>(index);
        kran ? radschienestart() : Katzradstart();
        change = false;
        return;
    }
    project::seitewechseln(*this, rufendeform, change, ladesperre, index);
}

bool Form4::queryUnload(int) {
    if (ladesperre) return false;
    return project::schließenabbrechen(*this, rufendeform, change, st(tastedown->text()));
}

}  // namespace torvel::duo
