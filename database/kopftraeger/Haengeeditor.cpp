#include "database/kopftraeger/Haengeeditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <numeric>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "database/Datenbank.h"
#include "database/Verwendung.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/kopftraeger/Kopftrblaetter.h"
#include "database/kopftraeger/Kopftreingaben.h"
#include "database/kopftraeger/Kopftrlauf.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "platform/Drawing.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace torvel::database {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::twipsToPixels;

namespace {

constexpr int16_t druckcode = 10;
const std::vector<std::string> ugrößen = {"100", "120", "140", "160", "180", "200", "220", "240",
                                          "260", "280", "300", "320", "350", "380", "400"};

// Grid width of a position.
int gitterbreite(int16_t lage) { return lage == 2 ? 12980 : lage == 3 ? 13000 : 13095; }

}  // namespace

Hängeeditor::Hängeeditor(Datenbank& fenster) : Kopftreditor(fenster) {
    steuerelementeanlegen();
    fenster.druckarteinsetzen(
        druckcode, {500, false, [this] { hktergebnisblatt(fenster_, fenster_.datensatzname); }});
}

void Hängeeditor::steuerelementeanlegen() {
    const char* f = "Frame_HKKopfträger";
    fenster_.addControls({
        {ControlKind::PictureBox, "Prinzip1", "", "", 960, 800, 11000, 3000},
        {ControlKind::BorderlessFrame, "Frame_HKKTlage", "", "", 240, 3850, 13200, 450},
        {ControlKind::OptionButton, "KTlage", "Frame_HKKTlage", "KTunterschieneHProf", 0, 40, 3250,
         360, 0},
        {ControlKind::OptionButton, "KTlage", "Frame_HKKTlage", "KTunterschieneBox", 3300, 40, 3250,
         360, 1},
        {ControlKind::OptionButton, "KTlage", "Frame_HKKTlage", "KTnebenschiene", 6600, 40, 3250,
         360, 2},
        {ControlKind::OptionButton, "KTlage", "Frame_HKKTlage", "KTnebenschieneU", 9900, 40, 3250,
         360, 3},
        {ControlKind::BorderlessFrame, f, "", "", 0, 4350, 13440, 6000},
        {ControlKind::Label, "Label1", f, "InfoHkt", 240, 0, 12000, 300},
        {ControlKind::Label, "Ktlabel", f, "BezeichnungKT", 240, 300, 3000, 300, 20},
        {ControlKind::TextBox, "HKTName", f, "", 240, 600, 3000, 420},
        {ControlKind::Label, "Ktlabel", f, "AuswahlKT", 3600, 300, 3000, 300, 21},
        {ControlKind::DropDownList, "HKTCombo", f, "", 3600, 600, 4000, 480},
        {ControlKind::CommandButton, "HKTkommand", f, "Bearbeite", 7900, 600, 1600, 420, 0},
        {ControlKind::CommandButton, "HKTkommand", f, "Kopiere", 9600, 600, 1600, 420, 1},
        {ControlKind::CommandButton, "HKTkommand", f, "Lösch", 11300, 600, 1600, 420, 2},
        {ControlKind::Grid, "Flexgrid", f, "", 240, 1150, 13095, 560, 10},
        {ControlKind::Label, "Ktlabel", f, "R,min =", 240, 1960, 1000, 300, 41},
        {ControlKind::TextBox, "KtRminmax", f, "", 1300, 1900, 1200, 420, 2},
        {ControlKind::Label, "Ktlabel", f, "R,max =", 2700, 1960, 1000, 300, 42},
        {ControlKind::TextBox, "KtRminmax", f, "", 3760, 1900, 1200, 420, 3},
        {ControlKind::Label, "Ktlabel", f, "[mm]", 5060, 1960, 700, 300, 43},
        {ControlKind::Label, "Ktlabel", f, "MasseKT", 6000, 1960, 1500, 300, 44},
        {ControlKind::Grid, "Flexgrid", f, "", 7600, 1800, 4400, 560, 9},
        {ControlKind::Label, "Ktlabel", f, "Werkstoffkt", 240, 2660, 1500, 300, 45},
        {ControlKind::ComboBox, "HKtwerkstoffcombo", f, "", 1800, 2600, 4000, 480},
        {ControlKind::Label, "Ktlabel", f, "WerkstoffktTA", 6200, 2660, 1700, 300, 25},
        {ControlKind::ComboBox, "HKtwerkstoffcomboTA", f, "", 8000, 2600, 4000, 480},
        {ControlKind::BorderlessFrame, "Frame_Hprof", f, "", 240, 3300, 6000, 600},
        {ControlKind::Label, "LabelH", "Frame_Hprof", "H-prof:", 0, 120, 1500, 300},
        {ControlKind::DropDownList, "HEABMCombo", "Frame_Hprof", "", 1560, 60, 1200, 480, 0},
        {ControlKind::DropDownList, "HEABMCombo", "Frame_Hprof", "", 2860, 60, 1200, 480, 1},
        {ControlKind::DropDownList, "HEABMCombo", "Frame_Hprof", "", 2860, 60, 1200, 480, 5},
        {ControlKind::BorderlessFrame, "Frame_Uprof", f, "", 240, 3300, 6000, 600},
        {ControlKind::Label, "LabelU", "Frame_Uprof", "U-prof:", 0, 120, 1500, 300},
        {ControlKind::DropDownList, "UprofCombo", "Frame_Uprof", "", 1560, 60, 1200, 480},
        {ControlKind::BorderlessFrame, "Frame_Ktbox", f, "", 240, 4000, 13000, 1300},
        {ControlKind::Label, "Ktlabel", "Frame_Ktbox", "A-Maß", 0, 120, 1000, 300, 22},
        {ControlKind::CommandButton, "InfoCommand6", "Frame_Ktbox", "?", 1100, 100, 300, 300},
        {ControlKind::Label, "Ktlabel", "Frame_Ktbox", "TO-TS", 2200, 120, 800, 300, 23},
        {ControlKind::TextBox, "AMass1", "Frame_Ktbox", "", 3100, 60, 900, 420, 2},
        {ControlKind::CheckBox, "KtrCheck", "Frame_Ktbox", "durch- geschweißt", 4100, 0, 1600, 540,
         2},
        {ControlKind::Label, "Ktlabel", "Frame_Ktbox", "TU-TS", 6200, 120, 800, 300, 24},
        {ControlKind::TextBox, "AMass1", "Frame_Ktbox", "", 7100, 60, 900, 420, 3},
        {ControlKind::CheckBox, "KtrCheck", "Frame_Ktbox", "durch- geschweißt", 8100, 0, 1600, 540,
         3},
        {ControlKind::Label, "Ktlabel", "Frame_Ktbox", "Nahtmaterial", 0, 760, 1800, 300, 38},
        {ControlKind::Label, "Ktlabel", "Frame_Ktbox", "fy ", 2200, 760, 500, 300, 39},
        {ControlKind::TextBox, "AMass1", "Frame_Ktbox", "235", 3100, 700, 900, 420, 5},
        {ControlKind::Label, "Ktlabel", "Frame_Ktbox", "[ N/mm**2 ]", 4100, 760, 1500, 300, 40},
    });
    Prinzip1 = fenster_.control<platform::PictureBox>("Prinzip1");
    Frame_HKKTlage = fenster_.findControl("Frame_HKKTlage");
    Frame_HKKopfträger = fenster_.findControl(f);
    Frame_Hprof = fenster_.findControl("Frame_Hprof");
    Frame_Uprof = fenster_.findControl("Frame_Uprof");
    Frame_Ktbox = fenster_.findControl("Frame_Ktbox");
    for (QWidget* w : {static_cast<QWidget*>(Prinzip1), Frame_HKKTlage, Frame_HKKopfträger})
        w->hide();
    for (int i = 0; i < 4; ++i) KTlage[i] = fenster_.control<QRadioButton>("KTlage", i);
    HKTName = fenster_.control<QLineEdit>("HKTName");
    HKTCombo = fenster_.control<QComboBox>("HKTCombo");
    Flexgrid10 = fenster_.control<platform::Grid>("Flexgrid", 10);
    Flexgrid9 = fenster_.control<platform::Grid>("Flexgrid", 9);
    Flexgrid10->setRows(2);
    Flexgrid9->setRows(2);
    Flexgrid9->setFormatString("Mr|Mk|Mh|Mf");
    ohneRollbalken(Flexgrid10);
    ohneRollbalken(Flexgrid9);
    KtRminmax = {fenster_.control<QLineEdit>("KtRminmax", 2),
                 fenster_.control<QLineEdit>("KtRminmax", 3)};
    AMass1 = {fenster_.control<QLineEdit>("AMass1", 2), fenster_.control<QLineEdit>("AMass1", 3),
              fenster_.control<QLineEdit>("AMass1", 5)};
    KtrCheck = {fenster_.control<QCheckBox>("KtrCheck", 2),
                fenster_.control<QCheckBox>("KtrCheck", 3)};
    HKtwerkstoffcombo = fenster_.control<QComboBox>("HKtwerkstoffcombo");
    HKtwerkstoffcomboTA = fenster_.control<QComboBox>("HKtwerkstoffcomboTA");
    profil = {fenster_.control<QComboBox>("HEABMCombo", 0),
              fenster_.control<QComboBox>("HEABMCombo", 1),
              fenster_.control<QComboBox>("HEABMCombo", 5)};
    profil.füllen();
    UprofCombo = fenster_.control<QComboBox>("UprofCombo");
    listefüllen(UprofCombo, ugrößen);

    fenster_.zelleneditor().gitteranmelden(Flexgrid10, hängekopfträgermaße);
    fenster_.zelleneditor().gitteranmelden(Flexgrid9, 9);
    using E = Eingabeart;
    kopftreingabeverbinden(fenster_, KtRminmax[0], E::abstand,
                           {KtRminmax[1], KtRminmax[1], nullptr, nullptr, nullptr});
    kopftreingabeverbinden(fenster_, KtRminmax[1], E::abstand,
                           {nullptr, nullptr, KtRminmax[0], nullptr, nullptr});
    kopftreingabeverbinden(fenster_, AMass1[0], E::naht,
                           {AMass1[1], AMass1[1], KtRminmax[1], nullptr, nullptr});
    kopftreingabeverbinden(fenster_, AMass1[1], E::naht,
                           {AMass1[2], AMass1[2], AMass1[0], AMass1[0], AMass1[0]});
    kopftreingabeverbinden(fenster_, AMass1[2], E::naht, {}, false);

    for (int i = 0; i < 4; ++i)
        fenster_.connectEvents(KTlage[i], {.click = [this, i] { KTlage_Click(i); }});
    satzlisteverbinden(HKTName, HKTCombo, "HKTkommand");
    for (int i : {0, 1, 5}) {
        fenster_.connectEvents(fenster_.findControl("HEABMCombo", i),
                               {.click = [this, i] { HEABMCombo_Click(i); }});
    }
    fenster_.connectEvents(UprofCombo, {.click = [this] {
                               if (!laden_) sucheuprofil();
                           }});
    fenster_.connectEvents(fenster_.findControl("InfoCommand6"),
                           {.click = [this] { fenster_.meldung(57); }});
}

int16_t Hängeeditor::lage() const {
    for (int16_t i = 1; i < 4; ++i) {
        if (KTlage[i]->isChecked()) return i;
    }
    return 0;
}

fs::path Hängeeditor::satzordner() const { return fenster_.pathdbhkt; }

// Single-girder projects first; the double-girder ones only when none names the record.
std::vector<Verwendungssuche> Hängeeditor::verwendungssuchen() const {
    return {{fenster_.pathpje, Kranfamilie::einträger, Namensstelle::kopfträger, {}},
            {fenster_.pathpjz, Kranfamilie::zweiträger, Namensstelle::kopfträger, {}}};
}

QWidget* Hängeeditor::erstesfeld() const { return Flexgrid10; }

void Hängeeditor::starten() {
    Frame_HKKTlage->show();
    Frame_HKKTlage->raise();
    fenster_.unberührt = false;
}

void Hängeeditor::KTlage_Click(int index) {
    if (!KTlage[index]->isChecked()) return;
    HKTCombo->clear();
    prinzipvorbereiten(fenster_, Prinzip1);
    hktlagestart();
}

void Hängeeditor::setzehktnahtfelder(int argument) {
    const auto label = [this](int i) { return fenster_.findControl("Ktlabel", i); };
    QWidget* hilfe = fenster_.findControl("InfoCommand6");
    const std::array<QWidget*, 4> zweite = {hilfe, label(24), AMass1[1], KtrCheck[1]};
    for (QWidget* w : zweite) w->show();
    fenster_.control<QLabel>("Ktlabel", 23)->setText("TO-TS");
    // The row from left to right, each control as wide as its text.
    for (QWidget* text : {label(22), label(23), label(24), static_cast<QWidget*>(KtrCheck[0]),
                          static_cast<QWidget*>(KtrCheck[1])})
        textbreite(text);
    rechtsvon(hilfe, label(22), 100);
    label(23)->move(hilfe->x() + twipsToPixels(800), label(23)->y());
    rechtsvon(AMass1[0], label(23), 100);
    rechtsvon(KtrCheck[0], AMass1[0], 100);
    rechtsvon(label(24), KtrCheck[0], 1000);
    rechtsvon(AMass1[1], label(24), 100);
    rechtsvon(KtrCheck[1], AMass1[1], 100);
    if (argument != 1) return;
    for (QWidget* w : zweite) w->hide();
    fenster_.control<QLabel>("Ktlabel", 23)->setText("U-Ta");
}

void Hängeeditor::hktlagestart() {
    const int16_t l = lage();
    HKTName->clear();
    for (int i = 0; i < 3; ++i) fenster_.findControl("HKTkommand", i)->hide();
    fenster_.flexindex = hängekopfträgermaße;
    fenster_.rufframe = Frame_HKKopfträger;
    fenster_.zelleneingabe = true;
    Frame_HKKopfträger->hide();

    Flexgrid10->setCols(hängespalten(l));
    Flexgrid10->setFormatString(hängeköpfe(l));
    Flexgrid10->resize(twipsToPixels(gitterbreite(l)), Flexgrid10->height());
    Frame_Hprof->setVisible(l == 0);
    Frame_Uprof->setVisible(l >= 2);
    Frame_Ktbox->setVisible(l == 1 || l == 2);
    HKtwerkstoffcomboTA->setVisible(l == 2);
    fenster_.findControl("Ktlabel", 25)->setVisible(l == 2);
    if (l == 1 || l == 2) setzehktnahtfelder(l == 1 ? 0 : 1);
    spaltenbreitensetzen(Flexgrid10, gitterbreite(l), Flexgrid9, 4);
    füllewerkstofflisten(fenster_, 1);
    satzlistefüllen(satzordner(), [l](const fs::path& datei) { return satzkennung(datei) == l; });

    platform::DrawingOutput& o = common::ausgabe();
    if (l < 2) {
        o.setScaleTop(o.ScaleTop() - 3);
        zeichnehktkasten(l, 0);
        o.setScaleTop(o.ScaleTop() + 3);
    } else {
        zeichnehktprofil(0, l);
    }
    laden_ = true;
    for (int spalte = 0; spalte < Flexgrid10->Cols(); ++spalte)
        Flexgrid10->setTextMatrix(1, spalte, "");
    for (int spalte = 0; spalte < 4; ++spalte) Flexgrid9->setTextMatrix(1, spalte, "");
    for (QLineEdit* box : {KtRminmax[0], KtRminmax[1], AMass1[0], AMass1[1]}) box->clear();
    for (QComboBox* liste : {UprofCombo, profil.serien, profil.hegrößen})
        liste->setCurrentIndex(-1);
    laden_ = false;
    Frame_HKKopfträger->show();
    Prinzip1->show();
    Prinzip1->raise();
    fenster_.Übernahmeframe->show();
}

bool Hängeeditor::verlassen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        return true;
    }
    leerehkt();
    fenster_.picturename = Prinzip1;
    common::bildzielsetzen(fenster_);
    common::ausgabe().Cls();
    for (QWidget* w : {static_cast<QWidget*>(Prinzip1), fenster_.Übernahmeframe, Frame_HKKopfträger,
                       Frame_HKKTlage})
        w->hide();
    for (QRadioButton* option : KTlage) option->setAutoExclusive(false);
    for (QRadioButton* option : KTlage) option->setChecked(false);
    for (QRadioButton* option : KTlage) option->setAutoExclusive(true);
    fenster_.zelleneingabe = false;
    return false;
}

void Hängeeditor::leerehkt() {
    laden_ = true;
    HKTName->clear();
    for (int spalte = 0; spalte < Flexgrid10->Cols(); ++spalte)
        Flexgrid10->setTextMatrix(1, spalte, "");
    for (int spalte = 0; spalte < 4; ++spalte) Flexgrid9->setTextMatrix(1, spalte, "");
    for (QLineEdit* box : {KtRminmax[0], KtRminmax[1], AMass1[0], AMass1[1]}) box->clear();
    for (QComboBox* liste : {profil.serien, profil.hegrößen, profil.ipegrößen, UprofCombo})
        liste->setCurrentIndex(-1);
    for (QCheckBox* check : KtrCheck) check->setChecked(false);
    laden_ = false;
    fenster_.geändert = false;
}

void Hängeeditor::verwerfen() { leerehkt(); }

void Hängeeditor::hktladen() {
    const std::optional<Hängekopftr> k =
        leseHängekopftr(fenster_.pathdbhkt / st(HKTCombo->currentText()));
    if (!k || k->lage != lage()) return;
    laden_ = true;
    fenster_.namebearbeiter->setText(qs(k->bearbeiter));
    fenster_.Datum->setText(qs(k->datum));
    for (int spalte = 0; spalte < Flexgrid10->Cols(); ++spalte)
        Flexgrid10->setTextMatrix(1, spalte, k->abmessung[static_cast<std::size_t>(spalte)]);
    KtRminmax[0]->setText(qs(k->rmin));
    KtRminmax[1]->setText(qs(k->rmax));
    for (int spalte = 0; spalte < 4; ++spalte)
        Flexgrid9->setTextMatrix(1, spalte, k->massen[spalte]);
    if (k->lage == 1 || k->lage == 2) AMass1[2]->setText(qs(k->fy));
    if (k->lage == 0) {
        profil.setzen(k->serie, k->größe);
    } else if (k->lage >= 2) {
        textsetzen(UprofCombo, k->größe);
    }
    HKtwerkstoffcombo->setEditText(qs(k->werkstoff));
    HKtwerkstoffcomboTA->setEditText(qs(k->werkstoffTA));
    AMass1[0]->setText(qs(k->naht1));
    KtrCheck[0]->setChecked(k->durch1);
    if (k->lage == 1) AMass1[1]->setText(qs(k->naht2));
    KtrCheck[1]->setChecked(k->durch2);
    if (const std::optional<Profilwerte> werte = hängeprofilwerte(*k)) profilwerte = *werte;
    laden_ = false;
}

void Hängeeditor::HEABMCombo_Click(int index) {
    if (laden_) return;
    if (index == 0) profil.umschalten(profil.serie());
    if (profil.gewählt()) suchehprofil();
}

void Hängeeditor::suchehprofil() {
    const std::optional<Profilwerte> zeile = profil.suchen(fenster_.pathtext);
    if (!zeile) return;
    profilwerte = *zeile;
    const auto& [h, b, s, t, r] = *zeile;
    const std::pair<int, const std::string*> zellen[] = {{2, &h}, {3, &b}, {4, &t}, {5, &b},
                                                         {6, &t}, {7, &s}, {8, &r}};
    for (const auto& [spalte, wert] : zellen) Flexgrid10->setTextMatrix(1, spalte, *wert);
}

void Hängeeditor::sucheuprofil() {
    const std::optional<Profilwerte> zeile =
        profilsuchen(fenster_.pathtext, "UPROF", st(UprofCombo->currentText()));
    if (!zeile) return;
    profilwerte = *zeile;
    const auto& [h, b, s, t, r] = *zeile;
    const std::pair<int, const std::string*> zellen[] = {
        {2, &h}, {3, &b}, {4, &t}, {5, &s}, {6, &r}};
    for (const auto& [spalte, wert] : zellen) Flexgrid10->setTextMatrix(1, spalte, *wert);
}

bool Hängeeditor::prüfehkt() {
    std::vector<int> spalten(static_cast<std::size_t>(Flexgrid10->Cols()));
    std::iota(spalten.begin(), spalten.end(), 0);
    if (abmessungfehlt(fenster_, hängekopfträgermaße, spalten, {KtRminmax[0], KtRminmax[1]}))
        return false;
    for (int spalte = 0; spalte < 4; ++spalte) {
        if (Flexgrid9->TextMatrix(1, spalte).empty()) {
            fenster_.meldung(31);
            return false;
        }
    }
    const int16_t l = lage();
    if (HKtwerkstoffcombo->currentText().isEmpty() ||
        (l == 2 && HKtwerkstoffcomboTA->currentText().isEmpty())) {
        fenster_.meldung(70);
        return false;
    }
    if (l == 2 && (AMass1[0]->text().isEmpty() || AMass1[0]->text() == "0")) {
        fenster_.meldung(26);
        AMass1[0]->setFocus();
        return false;
    }
    if (l == 1) {
        const auto zahl = [&](int spalte) {
            return core::textzuzahl(Flexgrid10->TextMatrix(1, spalte));
        };
        const float mindest = zahl(8) + zahl(7) / 2;
        if (zahl(3) < mindest || zahl(5) < mindest) {
            common::messagemittextausgeben(27, "AS");
            return false;
        }
        if (!(hängesteghöhe(eingaben()) > 0)) {
            common::messagemittextausgeben(27, "H");
            return false;
        }
    }
    return true;
}

Hängekopftr Hängeeditor::eingaben() const {
    Hängekopftr k;
    k.lage = lage();
    k.bearbeiter = fenster_.Bearbeiter;
    k.datum = st(fenster_.Datum->text());
    for (int spalte = 0; spalte < Flexgrid10->Cols(); ++spalte)
        k.abmessung.push_back(Flexgrid10->TextMatrix(1, spalte));
    k.rmin = st(KtRminmax[0]->text());
    k.rmax = st(KtRminmax[1]->text());
    for (int spalte = 0; spalte < 4; ++spalte) k.massen[spalte] = Flexgrid9->TextMatrix(1, spalte);
    if (k.lage == 0) {
        k.serie = profil.serie();
        k.größe = profil.größe();
    } else if (k.lage >= 2) {
        k.größe = st(UprofCombo->currentText());
    }
    k.fy = st(AMass1[2]->text());
    k.werkstoff = st(HKtwerkstoffcombo->currentText());
    k.werkstoffTA = st(HKtwerkstoffcomboTA->currentText());
    k.naht1 = st(AMass1[0]->text());
    k.naht2 = st(AMass1[1]->text());
    k.durch1 = KtrCheck[0]->isChecked();
    k.durch2 = KtrCheck[1]->isChecked();
    return k;
}

void Hängeeditor::übernehmen() {
    speichern([this] { return prüfehkt(); },
              [this](const Motorordner& motor, const fs::path& satzdatei) {
                  return hängespeichern(motor, eingaben(), profilwerte, satzdatei);
              },
              druckcode, [this] { hktergebnisblatt(fenster_, fenster_.datensatzname); });
}

}  // namespace torvel::database
