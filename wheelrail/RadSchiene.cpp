#include "wheelrail/RadSchiene.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/DesktopStart.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/NumberFormat.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "wheelrail/Radbilder.h"
#include "wheelrail/Werkstofflisten.h"

namespace torvel::wheelrail {

namespace fs = std::filesystem;
using platform::Control;
using platform::ControlKind;

namespace {

const QString rot = QStringLiteral("color: #FF0000;");

QString qs(const std::string& text) { return QString::fromStdString(text); }
void zeigen(QWidget* w, bool sichtbar) { Control(w).setVisible(sichtbar); }

// Writes a box without its change event.
void setzeText(QLineEdit* feld, const std::string& text) {
    if (feld->text().toStdString() == text) return;
    const bool alt = feld->blockSignals(true);
    feld->setText(qs(text));
    feld->blockSignals(alt);
}

void listeFüllen(QComboBox* liste, const Werkstoffliste& inhalt, bool mitHärte) {
    const bool alt = liste->blockSignals(true);
    liste->clear();
    for (const Werkstoffeintrag& e : inhalt.einträge)
        liste->addItem(qs(e.text), mitHärte ? QVariant(e.hbw) : QVariant());
    liste->setCurrentIndex(-1);
    liste->blockSignals(alt);
    if (!inhalt.fehlt.empty()) platform::dialogs().msgBox(fehltText(inhalt.fehlt));
}

}  // namespace

RadSchiene::RadSchiene() {
    setObjectName(QStringLiteral("RadSchiene"));
    setCaption("RadSchiene");
    setFormSize(13605, 11115);
    // Every control in bold 12 pt unless the table gives it another font.
    QFont schrift = font();
    schrift.setPointSizeF(12);
    schrift.setBold(true);
    setFont(schrift);
    steuerelementeanlegen();
    zahlfeldereintragen();
    ereignisseverbinden();
}

RadSchiene::~RadSchiene() = default;

void RadSchiene::steuerelementeanlegen() {
    addControls({
        {ControlKind::OptionButton, "Option1", "", "Linie", 240, 50, 4695, 375, 0},
        {ControlKind::OptionButton, "Option1", "", "Punkt", 5160, 50, 4095, 375, 1},
        {ControlKind::Label, "Label2", "", "Punktkontaktregel", 9240, 120, 2700, 300},
        {ControlKind::Label, "Label7", "", "Unzulässig", 9600, 120, 2300, 300},
        {ControlKind::CommandButton, "tastenreihe", "", "Save", 12000, 0, 1600, 375, 9},
        {ControlKind::CommandButton, "Ansichtstaste", "", "Ansicht", 103, 10560, 2055, 495},
        {ControlKind::Label, "Label20", "", "Bezeichnung", 3600, 10650, 1850, 300},
        {ControlKind::TextBox, "Bezeichnung", "", "", 5520, 10560, 3675, 420},
        {ControlKind::BorderlessFrame, "RadSchiene_Frame", "", "", 0, 480, 13575, 9855},
        // Geometry.
        {ControlKind::Label, "Label1", "RadSchiene_Frame", "Längen", 10800, 0, 1500, 300},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "Dw / 2", 10320, 400, 1600, 300,
         0},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 360, 1400, 420, 0},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "r3", 10320, 820, 1600, 300, 1},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 780, 1400, 420, 1},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "min(br,bw)", 10320, 1240, 1600,
         300, 2},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 1200, 1400, 420, 2},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "W", 10320, 1660, 1600, 300, 3},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 1620, 1400, 420, 3},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "f1:", 10320, 2080, 1600, 300,
         6},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 2040, 1400, 420, 6},
        {ControlKind::Label, "Label8", "RadSchiene_Frame", "Toleranzklasse ISO 12488-1", 10320,
         2490, 2300, 600},
        {ControlKind::DropDownList, "DCombo", "RadSchiene_Frame", "", 12720, 2520, 675, 375, 0},
        {ControlKind::DropDownList, "DCombo", "RadSchiene_Frame", "", 10320, 3120, 3195, 375, 1},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "f2:", 10320, 3760, 1600, 300,
         7},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "0.8", 12000, 3720, 1400, 420, 7},
        {ControlKind::PictureBox, "Picture2", "RadSchiene_Frame", "", 240, 0, 4500, 4335},
        {ControlKind::PictureBox, "Picture1", "RadSchiene_Frame", "", 5000, 0, 5175, 4200},
        {ControlKind::PictureBox, "Picture3", "RadSchiene_Frame", "", 240, 4340, 4425, 3255},
        // Materials and the static proof.
        {ControlKind::Label, "Label3", "RadSchiene_Frame", "Radwerkstoff", 5160, 4350, 2200, 300},
        {ControlKind::OptionButton, "WstOption", "RadSchiene_Frame", "Stahl", 7500, 4320, 1400, 330,
         0},
        {ControlKind::OptionButton, "WstOption", "RadSchiene_Frame", "Stahlhart", 9000, 4320, 2300,
         330, 2},
        {ControlKind::OptionButton, "WstOption", "RadSchiene_Frame", "Gusseisen", 11400, 4320, 2000,
         330, 1},
        {ControlKind::DropDownList, "QuMatCombo", "RadSchiene_Frame", "", 7350, 4680, 3200, 375, 0},
        {ControlKind::Label, "Label21", "RadSchiene_Frame", "HBW", 11040, 4920, 900, 300},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 4650, 1400, 420, 8},
        {ControlKind::Label, "Label5", "RadSchiene_Frame", "SchieneWst", 5160, 5100, 2150, 300},
        {ControlKind::DropDownList, "QuMatCombo", "RadSchiene_Frame", "", 7350, 5070, 3200, 375, 1},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 5070, 1400, 420, 9},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "FRd,s", 5160, 5680, 950, 300,
         10},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 6165, 5640, 1400, 420, 10},
        {ControlKind::Label, "Label9", "RadSchiene_Frame", "GrenzwertBemessung", 7700, 5680, 4200,
         300},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "Fsd0,s", 5160, 6100, 950, 300,
         4},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 6165, 6060, 1400, 420, 4},
        {ControlKind::Label, "Label4", "RadSchiene_Frame", "maximale faktorlose Kontaktkraft", 7700,
         6100, 5700, 300},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "zml", 5160, 6520, 950, 300, 5},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 6165, 6480, 1400, 420, 5},
        {ControlKind::Label, "Label6", "RadSchiene_Frame", "[mm]", 7700, 6520, 800, 300},
        {ControlKind::Label, "Label10", "RadSchiene_Frame", "Bezugskontaktkraft", 5160, 6940, 3600,
         300},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 8880, 6900, 1400, 420, 11},
        {ControlKind::Label, "Label11", "RadSchiene_Frame", "Schiene", 10500, 6940, 1400, 300},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 6900, 1400, 420, 12},
        // Fatigue.
        {ControlKind::Label, "Label12", "RadSchiene_Frame", "Ermüdung", 240, 7620, 2000, 300},
        {ControlKind::Label, "Label23", "RadSchiene_Frame", "Radtoleranz", 5900, 7560, 2450, 300},
        {ControlKind::DropDownList, "DCombo", "RadSchiene_Frame", "", 8460, 7500, 675, 375, 2},
        {ControlKind::Label, "Label22", "RadSchiene_Frame", "ff1", 11355, 7560, 600, 300, 0},
        {ControlKind::Label, "Label22", "RadSchiene_Frame", "ff2", 12000, 7560, 600, 300, 1},
        {ControlKind::Label, "Label13", "RadSchiene_Frame",
         "Schräglaufwinkel Spiel plus Verschleiss", 240, 8020, 8100, 300},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 8460, 7980, 1400, 420, 13},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "ff3:", 11355, 8020, 600, 300,
         14},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 7980, 1400, 420, 14},
        {ControlKind::BorderlessFrame, "Frame_Schienenumgebung", "RadSchiene_Frame", "", 660, 8440,
         6000, 375},
        {ControlKind::OptionButton, "Option2", "Frame_Schienenumgebung", "Sauber", 0, 0, 2800, 375,
         0},
        {ControlKind::OptionButton, "Option2", "Frame_Schienenumgebung", "Unsauber", 3000, 0, 2800,
         375, 1},
        {ControlKind::Label, "abmessungslabel", "RadSchiene_Frame", "ff4:", 11355, 8440, 600, 300,
         15},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "1.0", 12000, 8400, 1400, 420, 15},
        {ControlKind::Label, "Label15", "RadSchiene_Frame", "Verlaufsparameter", 240, 8920, 3000,
         300},
        {ControlKind::Label, "Sm_label", "RadSchiene_Frame", "sc =", 3700, 8920, 1000, 300, 1},
        {ControlKind::TextBox, "SmWert", "RadSchiene_Frame", "0.008", 4800, 8880, 1000, 375, 1},
        {ControlKind::Label, "S_label", "RadSchiene_Frame", "Klasse:", 5880, 8920, 1100, 300, 3},
        {ControlKind::DropDownList, "SCombo", "RadSchiene_Frame", "", 7020, 8880, 1000, 375, 1},
        {ControlKind::Label, "Label14", "RadSchiene_Frame", "Schiene", 8100, 8920, 1100, 300},
        {ControlKind::Label, "Sm_label", "RadSchiene_Frame", "sc =", 9250, 8920, 750, 300, 2},
        {ControlKind::TextBox, "SmWert", "RadSchiene_Frame", "0.008", 10035, 8880, 1000, 375, 2},
        {ControlKind::Label, "S_label", "RadSchiene_Frame", "Klasse:", 11100, 8920, 1150, 300, 2},
        {ControlKind::DropDownList, "SCombo", "RadSchiene_Frame", "", 12300, 8880, 1000, 375, 2},
        {ControlKind::Label, "Label18", "RadSchiene_Frame", "GrenzwertKontakt", 240, 9460, 3800,
         300},
        {ControlKind::Label, "Label19", "RadSchiene_Frame", "FRd,f [kN]", 4100, 9460, 1600, 300},
        {ControlKind::Label, "Label16", "RadSchiene_Frame", "Rad", 7900, 9460, 1200, 300},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 9200, 9420, 1400, 420, 16},
        {ControlKind::Label, "Label17", "RadSchiene_Frame", "Schiene", 10650, 9460, 1300, 300},
        {ControlKind::TextBox, "Abmessung", "RadSchiene_Frame", "", 12000, 9420, 1400, 420, 17},
    });
    for (int i : {0, 2}) {
        for (const char* k : {"1", "2", "3", "4"}) DCombo(i)->addItem(QString::fromLatin1(k));
        DCombo(i)->setCurrentIndex(0);
    }
    for (int i : {1, 2}) {
        for (int k = 0; k < 10; ++k) SCombo(i)->addItem(QStringLiteral("Sc%1").arg(k));
        SCombo(i)->setCurrentIndex(0);
    }
    for (const char* name :
         {"Schiene starr gelagert", "Schiene elast. gelagert", "Rad selbstausrichtend"})
        DCombo(1)->addItem(QString::fromUtf8(name));
    for (int i = 0; i <= 17; ++i) {
        const bool eingabe = i <= 4 || i == 8 || i == 9 || i == 13;
        Abmessung(i)->setEnabled(eingabe);
        Abmessung(i)->setAlignment(Qt::AlignRight);
    }
    for (int i : {1, 2}) SmWert(i)->setAlignment(Qt::AlignRight);
    for (const char* name : {"Label2", "Label7"}) {
        Label(name)->setStyleSheet(rot);
        zeigen(Label(name), false);
    }
    QLabel* toleranz = Label("Label8");
    toleranz->setWordWrap(true);
    QFont klein = toleranz->font();
    klein.setPointSizeF(9.75);
    klein.setBold(true);
    toleranz->setFont(klein);
    QuMatCombo(0)->setFont(klein);
    QFont taste = font();
    taste.setPointSizeF(8.25);
    findControl("tastenreihe", 9)->setFont(taste);
    // Each set of options its own group: Qt would group the options of the inner frames
    // with those of the window.
    for (const char* name : {"Option1", "WstOption", "Option2"}) {
        auto* gruppe = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i)
            if (QRadioButton* option = controlIfAny<QRadioButton>(name, i))
                gruppe->addButton(option);
    }
    WstOption(0)->setChecked(true);
    Option2(0)->setChecked(true);
    control<QLabel>("Label22", 0)->setVisible(false);
    control<QLabel>("Label22", 1)->setVisible(false);
    zeigen(findControl("RadSchiene_Frame"), false);
}

QRadioButton* RadSchiene::Option1(int i) const { return control<QRadioButton>("Option1", i); }
QRadioButton* RadSchiene::Option2(int i) const { return control<QRadioButton>("Option2", i); }
QRadioButton* RadSchiene::WstOption(int i) const { return control<QRadioButton>("WstOption", i); }
QLineEdit* RadSchiene::Abmessung(int i) const { return control<QLineEdit>("Abmessung", i); }
QLabel* RadSchiene::abmessungslabel(int i) const { return control<QLabel>("abmessungslabel", i); }
QComboBox* RadSchiene::DCombo(int i) const { return control<QComboBox>("DCombo", i); }
QComboBox* RadSchiene::QuMatCombo(int i) const { return control<QComboBox>("QuMatCombo", i); }
QComboBox* RadSchiene::SCombo(int i) const { return control<QComboBox>("SCombo", i); }
QLineEdit* RadSchiene::SmWert(int i) const { return control<QLineEdit>("SmWert", i); }
QLabel* RadSchiene::Label(const std::string& name) const { return control<QLabel>(name); }

void RadSchiene::ereignisseverbinden() {
    for (int i : {0, 1}) {
        connectEvents(Option1(i), {.click = [this, i] { Option1_Click(i); }});
        connectEvents(Option2(i), {.click = [this, i] { Option2_Click(i); }});
        connectEvents(
            QuMatCombo(i),
            {.click = [this, i] { QuMatCombo_Click(i); },
             .gotFocus = [this, i] { platform::setFieldColour(QuMatCombo(i), platform::yellow); },
             .lostFocus = [this, i] { platform::resetFieldColour(QuMatCombo(i)); }});
    }
    for (int i : {0, 1, 2}) {
        connectEvents(WstOption(i), {.click = [this, i] { WstOption_Click(i); }});
        connectEvents(DCombo(i), {.click = [this, i] { DCombo_Click(i); }});
    }
    for (int i = 0; i <= 17; ++i)
        connectEvents(
            Abmessung(i),
            {.gotFocus = [this,
                          i] { platform::setFieldColour(Abmessung(i), platform::lightYellow); },
             .lostFocus = [this, i] { Abmessung_LostFocus(i); },
             .keyPress =
                 [](int& keyAscii) {
                     if (keyAscii == 13) keyAscii = 0;
                 },
             .keyUp = [this, i](int& keyCode, int) { Abmessung_KeyUp(i, keyCode); }});
    for (int i : {1, 2}) {
        connectEvents(SCombo(i), {.click = [this, i] { SCombo_Click(i); }});
        connectEvents(
            SmWert(i),
            {.click = {},
             .dblClick = {},
             .change =
                 [this, i] {
                     smGeändert(nachweis, i, SmWert(i)->text().toStdString());
                     anzeigen();
                 },
             .gotFocus = [this, i] { platform::setFieldColour(SmWert(i), platform::lightYellow); },
             .lostFocus = [this, i] { SmWert_LostFocus(i); },
             .scroll = {},
             .validate = {},
             .keyDown = {},
             .keyPress =
                 [](int& keyAscii) {
                     if (keyAscii == 13) keyAscii = 0;
                 },
             .keyUp = [this, i](int& keyCode, int) { SmWert_KeyUp(i, keyCode); }});
    }
    connectEvents(control<QPushButton>("tastenreihe", 9),
                  {.click = [this] { tastenreihe_Click(9); }});
    connectEvents(control<QPushButton>("Ansichtstaste"),
                  {.click = [this] { Ansichtstaste_Click(); }});
    QLineEdit* bezeichnung = control<QLineEdit>("Bezeichnung");
    connectEvents(
        bezeichnung,
        {.gotFocus = [bezeichnung] { platform::setFieldColour(bezeichnung, platform::yellow); },
         .lostFocus = [bezeichnung] { platform::resetFieldColour(bezeichnung); }});
}

bool RadSchiene::laden() {
    hintergrund = std::make_unique<common::form6>();
    hintergrund->laden();
    Oberflächensprache = "D";
    Bearbeiter = "BEARBEITER";
    verlassen = -1;
    testansicht = true;
    testest = common::prüfeentwicklungsumgebung();
    breitbildanpassen(platform::screenWidthTwips());
    common::datenpfadlesen(path00, path0);
    pathtext = path0 / "TEXTE";
    pathdb = path0 / "DATENBANK";

    if (!common::benutzerübergabe(*this)) return false;
    seitenzahl = 0;
    seitenzähler = 0;
    common::janeintextelesen(*this);
    lagerlistefüllen();
    radlistefüllen();
    schienenlistefüllen();
    show();
    control<QPushButton>("tastenreihe", 9)->setFocus();
    return true;
}

void RadSchiene::lagerlistefüllen() {
    listeFüllen(DCombo(1), leseComboliste(pathtext / ("Combo." + Oberflächensprache), 4000), false);
    if (DCombo(1)->count() > 0) {
        DCombo(1)->setCurrentIndex(0);
        DCombo_Click(1);
    }
}

void RadSchiene::radlistefüllen() {
    const bool hart = WstOption(2)->isChecked();
    listeFüllen(QuMatCombo(0),
                hart ? leseStahlhartliste(pathdb / "Material" / "Werkstoffdaten",
                                          pathtext / "Werkstoffgrunddaten")
                     : leseRadliste(pathdb / "Material" / "RadWstdaten",
                                    pathtext / "RadWstgrunddaten", WstOption(1)->isChecked()),
                true);
}

void RadSchiene::schienenlistefüllen() {
    listeFüllen(QuMatCombo(1),
                leseHärteliste(pathdb / "Material" / "SchienenWstdaten",
                               pathtext / "SchienenWstgrunddaten"),
                true);
}

void RadSchiene::breitbildanpassen(int bildschirmbreiteTwips) {
    breitbild = bildschirmbreiteTwips >= 15360 ? 1 : 0;
    if (!breitbild) return;
    setFormSize(formWidth() + 1600, formHeight());
    common::verschiebe1600(control<QPushButton>("tastenreihe", 9));
    common::verbreitere1600(findControl("RadSchiene_Frame"));
}

void RadSchiene::anzeigen() {
    for (int i = 0; i <= 17; ++i) setzeText(Abmessung(i), nachweis.abmessung[i]);
    for (int i : {1, 2}) {
        setzeText(SmWert(i), nachweis.smWert[i]);
        const int k = SCombo(i)->findText(qs(nachweis.sCombo[i]));
        if (k >= 0 && k != SCombo(i)->currentIndex()) {
            const bool alt = SCombo(i)->blockSignals(true);
            SCombo(i)->setCurrentIndex(k);
            SCombo(i)->blockSignals(alt);
        }
    }
    zeigen(Label("Label2"), nachweis.label2);
    zeigen(Label("Label7"), nachweis.label7);
}

void RadSchiene::Option1_Click(int i) {
    const bool punkt = i == 1;
    if (!punkt) {
        for (int d : {0, 1}) {
            const bool alt = DCombo(d)->blockSignals(true);
            DCombo(d)->setCurrentIndex(DCombo(d)->count() > 0 ? 0 : -1);
            DCombo(d)->blockSignals(alt);
        }
    }
    nachweis.toleranzklasse = DCombo(0)->currentIndex();
    kontaktartWählen(nachweis, punkt);
    nachweis.lagerung = DCombo(1)->currentIndex();
    if (!punkt) f2Wählen(nachweis);
    for (const char* name : {"Label8"}) zeigen(findControl(name), !punkt);
    zeigen(DCombo(0), !punkt);
    zeigen(DCombo(1), !punkt);
    abmessungslabel(3)->setText(punkt ? QStringLiteral("rk") : QStringLiteral("W"));
    abmessungslabel(5)->setText(punkt ? QStringLiteral("zmp") : QStringLiteral("zml"));
    QLabel* ff1 = control<QLabel>("Label22", 0);
    QLabel* ff2 = control<QLabel>("Label22", 1);
    zeigen(ff1, !punkt);
    zeigen(ff2, punkt);
    if (punkt) Control(ff2).setLeft(Control(ff1).left());
    bildzeigen("Picture1", punkt ? 2 : 1);
    bildzeigen("Picture3", 3);
    if (!punkt) bildzeigen("Picture2", 4);
    zeigen(findControl("Picture2"), !punkt);
    zeigen(findControl("RadSchiene_Frame"), true);
    anzeigen();
}

void RadSchiene::bildzeigen(const std::string& name, int bild) {
    auto* box = control<platform::PictureBox>(name);
    const QImage skizze = radbild(bild);
    Control(box).setWidth(platform::pixelsToTwips(skizze.width()));
    Control(box).setHeight(platform::pixelsToTwips(skizze.height()));
    box->output().Cls();
    box->output().PaintPicture(skizze, 0, 0);
}

void RadSchiene::Option2_Click(int i) {
    ff4Wählen(nachweis, i == 0);
    anzeigen();
}

void RadSchiene::WstOption_Click(int i) {
    radlistefüllen();
    radwerkstoffartWählen(nachweis, i == 0   ? Radwerkstoffart::stahl
                                    : i == 1 ? Radwerkstoffart::gusseisen
                                             : Radwerkstoffart::stahlhart);
    anzeigen();
}

void RadSchiene::DCombo_Click(int i) {
    if (i == 2) {
        nachweis.radtoleranz = DCombo(2)->currentIndex();
        ff3Rechnen(nachweis);
    } else {
        nachweis.toleranzklasse = DCombo(0)->currentIndex();
        nachweis.lagerung = DCombo(1)->currentIndex();
        f2Wählen(nachweis);
    }
    anzeigen();
}

void RadSchiene::QuMatCombo_Click(int i) {
    if (QuMatCombo(i)->currentIndex() < 0) return;
    werkstoffGewählt(nachweis, i == 0, QuMatCombo(i)->currentData().toInt());
    anzeigen();
}

void RadSchiene::SCombo_Click(int i) {
    if (SCombo(i)->currentIndex() < 0) return;
    scklasseWählen(nachweis, i, SCombo(i)->currentIndex());
    anzeigen();
}

void RadSchiene::Abmessung_KeyUp(int i, int& keyCode) {
    // The entry boxes in a column: Enter, Down and Right go on, Up and Left go back.
    if (i > 4) return;
    QLineEdit* weiter = i < 4 ? Abmessung(i + 1) : nullptr;
    QLineEdit* zurück = i > 0 ? Abmessung(i - 1) : nullptr;
    bool geändert = false;
    common::pfeiltastenfokus(geändert, keyCode, Abmessung(i), weiter, weiter, zurück, zurück,
                             weiter);
}

void RadSchiene::SmWert_KeyUp(int i, int& keyCode) {
    QLineEdit* ziel = nullptr;
    if (i == 1 && (keyCode == 13 || keyCode == 40)) ziel = SmWert(2);
    if (i == 2 && keyCode == 37) ziel = SmWert(1);
    if (ziel && ziel->isVisible()) ziel->setFocus();
}

namespace {

// The limits of the typed boxes: radii, widths, the contact force, the hardness values and the
// skew angle are positive (the contact formulas compute nothing else); the edge radius r3 may
// be 0.
common::Zahlregel abmessungsregel(int i) {
    return [i](float wert) -> int16_t {
        if (wert < 0) return 6;
        return i != 1 && wert == 0 ? 4 : 0;
    };
}

int16_t smregel(float sm) {
    if (sm <= 0) return 5;
    return sm > 8 ? 14 : 0;
}

}  // namespace

void RadSchiene::zahlfeldereintragen() {
    for (int i : {0, 1, 2, 3, 4, 8, 9, 13}) zahlfelder_.eintragen(Abmessung(i), abmessungsregel(i));
    for (int i : {1, 2}) zahlfelder_.eintragen(SmWert(i), smregel);
}

bool RadSchiene::Abmessung_LostFocus(int i) {
    QLineEdit* feld = Abmessung(i);
    platform::resetFieldColour(feld);
    if (!zahlfelder_.verlassen(feld)) return false;
    const std::string text = feld->text().toStdString();
    if (text.empty()) {
        nachweis.abmessung[i].clear();
        return true;
    }
    nachweis.abmessung[i] = text;
    abmessungAngenommen(nachweis, i);
    anzeigen();
    return true;
}

// The text put back on a refusal is a change of the box, so the contact forces follow it.
bool RadSchiene::SmWert_LostFocus(int i) {
    QLineEdit* feld = SmWert(i);
    if (!zahlfelder_.verlassen(feld)) return false;
    platform::resetFieldColour(feld);
    if (feld->text().isEmpty()) return true;
    nachweis.sCombo[i] = scklassentext(common::textzuzahl(feld->text()));
    anzeigen();
    return true;
}

void RadSchiene::Ansichtstaste_Click() {
    // The proof prints the boxes as they stand: none may hold an entry its check refuses.
    if (QLineEdit* abgewiesen = zahlfelder_.abgewiesen()) {
        platform::setFieldColour(abgewiesen, platform::lightYellow);
        return;
    }
    for (int i : {11, 12, 16, 17})
        if (!Abmessung(i)->text().isEmpty()) {
            nachweisausgabe();
            return;
        }
    // No result yet: the inputs it waits for, named as the window shows them.
    std::string fehlt;
    for (const QString& name : fehlendeangaben())
        fehlt += (fehlt.empty() ? "" : ", ") + name.toStdString();
    if (!fehlt.empty()) platform::dialogs().msgBox(common::messagetextlesen(2) + "\r\n" + fehlt);
}

std::vector<QString> RadSchiene::fehlendeangaben() const {
    if (!Option1(0)->isChecked() && !Option1(1)->isChecked())
        return {Option1(0)->text() + " / " + Option1(1)->text()};
    // The reference contact forces, which the fatigue forces follow, need the wheel radius, the
    // width, W or rk and the hardness of the wheel or of the rail.
    std::vector<QString> namen;
    for (int i : {0, 2, 3})
        if (Abmessung(i)->text().isEmpty()) namen.push_back(abmessungslabel(i)->text());
    if (Abmessung(8)->text().isEmpty() && Abmessung(9)->text().isEmpty())
        namen.push_back(Label("Label3")->text() + " / " + Label("Label5")->text());
    return namen;
}

void RadSchiene::nachweisausgabe() {
    seitenzähler = 0;
    anzahldrucke1 = 0;
    drucktastenwert = 1;
    common::ausgabestart(295, testansicht, *this);
    platform::DrawingOutput& a = common::ausgabe();
    auto t = [](const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
        if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
        if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
        return std::string();
    };
    auto box = [this](int i) { return Abmessung(i)->text().toStdString(); };
    auto weiter = [&a](double mm) { a.setCurrentY(a.CurrentY() + mm); };
    const bool linie = Option1(0)->isChecked();

    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-20);
    a.Print();
    a.Print(common::drucktext(10));
    a.setFontSize(16);
    // Sketches at their own size, top at 22 mm; the print position stays.
    const double x = a.CurrentX(), yAlt = a.CurrentY();
    auto breite = [](const QImage& b) { return platform::pixelsToTwips(b.width()) * 10.0 / 567; };
    if (linie) {
        const QImage kontakt = radbild(1);
        a.PaintPicture(kontakt, 175 - breite(kontakt), 22);
        a.PaintPicture(radbild(4), 0, 22);
    } else {
        a.PaintPicture(radbild(2), 0, 22);
    }
    a.setCurrentX(x);
    a.setCurrentY(yAlt);
    a.Print();
    weiter(-5);
    a.Print(t(Option1(linie ? 0 : 1)) + "  " + t(findControl("Bezeichnung")));
    a.setCurrentY(98);
    a.Print(t(Label("Label1")));
    a.setFontSize(14);
    const double y = a.CurrentY();
    for (int i = 0; i < 4; ++i)
        common::druckexy(10 + 40 * i, y, t(abmessungslabel(i)) + " = " + box(i) + " ;");
    if (linie) {
        weiter(2);
        a.Print(t(Label("Label8")) + " =   " + t(DCombo(0)) + " ;   " + t(DCombo(1)));
    }
    weiter(2);
    a.Print(common::drucktext(4) + "   f1 = " + box(6) + " ;   f2 = " + box(7));
    weiter(2);
    const bool rad = !t(QuMatCombo(0)).empty();
    const bool schiene = !t(QuMatCombo(1)).empty();
    auto werkstoffzeile = [&](int name, int liste, int härte, float querzahl) {
        const double zeile = a.CurrentY();
        common::druckexy(10, zeile, common::drucktext(name));
        common::druckexy(30, zeile, t(QuMatCombo(liste)));
        common::druckexy(100, zeile, "HBW= " + box(härte));
        a.setFontName("Symbol");
        common::druckexy(152, zeile - 0.6, "n=");
        a.setFontName("Times New Roman");
        common::druckexy(158, zeile, core::numberTextSingle(querzahl));
    };
    // The wheel's material class names the rule its hardness was proved by.
    const bool klasse = rad || !box(8).empty();
    if (rad || schiene || klasse) {
        a.Print(common::drucktext(1));
        if (rad) werkstoffzeile(2, 0, 8, nachweis.querzahlrad);
        if (klasse)
            common::druckexy(
                30, a.CurrentY(),
                common::drucktext(7) + " " + t(WstOption(static_cast<int>(nachweis.radwerkstoff))) +
                    "   E = " + core::numberTextSingle(nachweis.emodul) + "  [N/mm**2]");
        if (schiene) werkstoffzeile(3, 1, 9, nachweis.querzahlschiene);
    }
    if (rad && schiene) {
        weiter(2);
        a.Print("FRd,s =  " + box(10) + "  " + t(Label("Label9")));
    }
    if (!box(4).empty()) {
        weiter(2);
        a.Print("FRd0,s =  " + box(4) + "  " + t(Label("Label4")));
        const double oben = a.CurrentY();
        const QImage schub = radbild(3);
        a.PaintPicture(schub, 175 - breite(schub), oben);
        a.setCurrentY(oben + 12);
        a.Print(t(abmessungslabel(5)) + " (FRd0,s) = " + box(5) + "  [mm]");
    }
    weiter(10);
    if (!box(11).empty() || !box(12).empty()) {
        a.setFontSize(18);
        a.Print(common::drucktext(5));
        a.setFontSize(14);
        a.Print();
        a.Print(common::drucktext(6));
        if (!box(11).empty()) {
            const double zeile = a.CurrentY();
            a.Print("  " + common::drucktext(2) + "  Fu =");
            common::druckexy(40, zeile, box(11));
        }
        if (!box(12).empty()) {
            const double zeile = a.CurrentY();
            a.Print("  " + common::drucktext(3) + "  Fu =");
            common::druckexy(40, zeile, box(12));
        }
        weiter(2);
        a.Print(t(Option2(Option2(1)->isChecked() ? 1 : 0)));
        a.Print(t(Label("Label13")) + " = " + box(13));
        a.Print(t(Label("Label23")) + " =  " + t(DCombo(2)));
        if (linie)
            a.Print(common::drucktext(4) + "   ff1 = " + box(6) + " ;   ff2 = 1.0 ; " +
                    "   ff3 = " + box(14) + "   ff4 = " + box(15));
        else
            a.Print(common::drucktext(4) + "   ff1 = 1.0 ;   ff2 = 1.0 ; " + "   ff3 = " + box(14) +
                    "   ff4 = " + box(15));
        weiter(2);
        a.Print(t(Label("Label15")) + "  sc = " + t(SmWert(1)) + "  (" + t(SCombo(1)) + ") ;  " +
                common::drucktext(3) + "  sc = " + t(SmWert(2)) + "  (" + t(SCombo(2)) + ")");
        weiter(2);
        a.Print(t(Label("Label18")));
        a.Print("     " + common::drucktext(2) + "  FRd,f = " + box(16) + " [kN] ;   " +
                common::drucktext(3) + "  FRd,f = " + box(17) + " [kN]");
    }
    common::ausgabeende(testansicht);
}

void RadSchiene::druckertaste() {
    const int32_t kopien = anzahldrucke1;
    if (kopien == 0) return;
    const bool vorher = testansicht;
    testansicht = false;
    for (int32_t i = 1; i <= kopien; ++i) {
        seitenzahl = 0;
        seitenzähler = 0;
        if (drucktastenwert == 1) nachweisausgabe();
    }
    drucktastenwert = 0;
    testansicht = vorher;
}

bool RadSchiene::queryUnload(int) {
    if (verlassen == 9) return false;
    return common::emsgbox(*this, common::messagetextlesen(1000), 2) != platform::vbYes;
}

void RadSchiene::formUnload(bool&) {
    if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
    if (hintergrund) hintergrund->hide();
}

void RadSchiene::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        common::vorschaufenster().geladen())
        common::vorschaufenster().hide();
    platform::Form::changeEvent(event);
}

void RadSchiene::tastenreihe_Click(int) {
    common::writeHandover(path0, common::Handover{Bearbeiter, Oberflächensprache, std::nullopt},
                          common::UserCommas::Hidden);
    if (!common::starterstarten(path00)) {
        platform::dialogs().msgBox(fehltText(path00 / "exefiles" / "TorvelHub"));
        return;
    }
    verlassen = 9;
    unload();
}

}  // namespace torvel::wheelrail
