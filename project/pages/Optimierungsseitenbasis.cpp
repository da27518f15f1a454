#include "project/pages/Optimierungsseitenbasis.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/Programmumgebung.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "project/pages/Projektfenster.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {

namespace {

constexpr const char* FO = "Frame_optimierung";
constexpr const char* FO1 = "Frame_optimierung1";
constexpr int bh = 315, lh = 255;

}  // namespace

Optimierungsseitenbasis::Optimierungsseitenbasis(Projektfenster& fenster, Laufvariante v)
    : Laufrahmen(fenster, fenster, v), fenster_(fenster), z_(fenster.z) {}

Optimierungsseitenbasis::~Optimierungsseitenbasis() = default;

void Optimierungsseitenbasis::seiteanlegen(int breite,
                                           std::initializer_list<platform::ControlSpec> neben) {
    using K = platform::ControlKind;
    Projektfenster& f = fenster_;
    f.addControls({
        {K::BorderlessFrame, FO, "", "", 0, 780, 13335, 8600},
        {K::DropDownList, "Querschnitt_Regeln", FO, "", 120, 120, breite, bh},
    });
    f.addControls(neben);
    f.addControls({
        {K::Label, "Auswahllabel", FO, "Ausgewählt", 120, 560, breite, lh},
        {K::ListBox, "Optimierungsliste", FO, "", 120, 560, breite, 10},
        {K::BorderlessFrame, "Regelrahmen", FO, "", 0, 1100, 13335, 6700},
        {K::BorderlessFrame, FO1, FO, "", 120, 7900, 6300, 500},
        {K::CommandButton, "Regellöschencommand", FO1, "Verwurf", 0, 60, 1900, 375},
        {K::CommandButton, "OpStart", FO1, "Optstart", 2100, 60, 1900, 375},
        {K::CommandButton, "Regelspeichercommand", FO1, "Übernahme", 4200, 60, 1900, 375},
    });
    const auto c = [&f]<class T>(T*& ziel, const char* name) { ziel = f.control<T>(name); };
    c(Frame_optimierung, FO);
    c(Frame_optimierung1, FO1);
    c(Regelrahmen, "Regelrahmen");
    c(Querschnitt_Regeln, "Querschnitt_Regeln");
    c(Auswahllabel, "Auswahllabel");
    c(Optimierungsliste, "Optimierungsliste");
    c(Regellöschencommand, "Regellöschencommand");
    c(OpStart, "OpStart");
    c(Regelspeichercommand, "Regelspeichercommand");
    for (int i = 0; i < 3; ++i)
        SchienenortOption[static_cast<std::size_t>(i)] =
            f.controlIfAny<QRadioButton>("SchienenortOption", i);
}

void Optimierungsseitenbasis::laufrahmenanlegen() {
    Laufrahmen::laufrahmenanlegen(FO, Querschnitt_Regeln);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame_optimierung, Auswahllabel, Optimierungsliste,
                                         Regellöschencommand, Regelspeichercommand})
        w->hide();
    Querschnitt_Regeln->setPlaceholderText(QStringLiteral("Querschnittsform"));
}

bool Optimierungsseitenbasis::datenvollständig() {
    const std::vector<bool>& fertig = fenster_.fertigvektor;
    if (fertig[0] && fertig[1] && fertig[2]) return true;
    fenster_.tastenreihe(3)->show();
    common::messageausgeben(datenfehlen);
    return false;
}

bool Optimierungsseitenbasis::startbereit() {
    for (int i = 0; i < 3; ++i) {
        if (fenster_.fertigvektor[static_cast<std::size_t>(i)]) continue;
        common::messagemittextausgeben(unvollständig, st(fenster_.tastenreihe(i)->text()));
        return false;
    }
    common::wechsleordner(z_.pathben, true);
    common::wechsleordner(z_.pathopt, true);
    return true;
}

bool Optimierungsseitenbasis::formwechsel(QWidget* info, int16_t offeneform) {
    if (z_.noentry) {
        z_.noentry = false;
        return false;
    }
    Optimierungsliste->hide();
    info->hide();
    if (!z_.change) return true;
    {
        const QSignalBlocker sperre(Querschnitt_Regeln);
        Querschnitt_Regeln->setCurrentIndex(Querschnitt_Regeln->findData(offeneform));
    }
    common::messageausgeben(regelnoffen);
    return false;
}

bool Optimierungsseitenbasis::schienenortwechsel(const std::function<int(int)>& ort) {
    if (z_.noentry) return false;
    if (!z_.change) return true;
    common::messageausgeben(regelnoffen);
    const int zurück = ort(Querschnitt_Regeln->currentData().toInt());
    z_.noentry = true;
    SchienenortOption[static_cast<std::size_t>(zurück)]->setChecked(true);
    z_.noentry = false;
    return false;
}

void Optimierungsseitenbasis::seiteschliessen() {
    z_.mausclick = false;
    z_.einleszustand = true;
    z_.change = false;
    Frame_optimierung->hide();
    Frame_Optimierung2->hide();
}

void Optimierungsseitenbasis::optimierungslistefüllen() {
    project::optimierungslistefüllen(*Optimierungsliste, Auswahllabel->text(), *Querschnitt_Regeln,
                                     z_.pathopt);
    Optimierungsliste->setVisible(Optimierungsliste->count() > 1 && !listeverborgen());
}

}  // namespace torvel::project
