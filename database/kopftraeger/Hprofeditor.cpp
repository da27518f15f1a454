#include "database/kopftraeger/Hprofeditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/Druckausgabe.h"
#include "database/Datenbank.h"
#include "database/Verwendung.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/kopftraeger/Kopftrblaetter.h"
#include "database/kopftraeger/Kopftreingaben.h"
#include "database/kopftraeger/Kopftrlauf.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace torvel::database {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::twipsToPixels;

namespace {

// The print button repeats the sheet under this code.
constexpr int16_t druckcode = 19;
enum Spalte { H = 2, B = 3, T = 4, S = 5, r = 6 };

}  // namespace

Hprofeditor::Hprofeditor(Datenbank& fenster) : Kopftreditor(fenster) {
    steuerelementeanlegen();
    fenster.druckarteinsetzen(
        druckcode,
        {500, false, [this] { hprofktergebnisblatt(fenster_, fenster_.datensatzname); }});
}

void Hprofeditor::steuerelementeanlegen() {
    const char* f = "Frame_HProfKopfträger";
    fenster_.addControls({
        {ControlKind::BorderlessFrame, f, "", "", 0, 3900, 13440, 6400},
        {ControlKind::Label, "Ktlabel", f, "BezeichnungKT", 240, 120, 3000, 300, 27},
        {ControlKind::TextBox, "HProfKTname", f, "", 240, 450, 3000, 420},
        {ControlKind::Label, "Ktlabel", f, "AuswahlKT", 3600, 120, 3000, 300, 26},
        {ControlKind::DropDownList, "HProfKTCombo", f, "", 3600, 450, 4000, 480},
        {ControlKind::CommandButton, "HprofKTkommand", f, "Bearbeite", 7900, 450, 1600, 420, 0},
        {ControlKind::CommandButton, "HprofKTkommand", f, "Kopiere", 9600, 450, 1600, 420, 1},
        {ControlKind::CommandButton, "HprofKTkommand", f, "Lösch", 11300, 450, 1600, 420, 2},
        {ControlKind::Label, "Ktlabel", f, "Abmessung", 240, 1100, 3000, 300, 28},
        {ControlKind::Grid, "Flexgrid", f, "", 240, 1450, 12900, 560, 11},
        {ControlKind::Label, "Ktlabel", f, "R,min =", 240, 2360, 1000, 300, 29},
        {ControlKind::TextBox, "KtRminmax", f, "", 1300, 2300, 1200, 420, 4},
        {ControlKind::Label, "Ktlabel", f, "R,max =", 2700, 2360, 1000, 300, 30},
        {ControlKind::TextBox, "KtRminmax", f, "", 3760, 2300, 1200, 420, 5},
        {ControlKind::Label, "Ktlabel", f, "[mm]", 5060, 2360, 700, 300, 31},
        {ControlKind::Label, "Ktlabel", f, "MasseKT", 6000, 2360, 1500, 300, 34},
        {ControlKind::Grid, "Flexgrid", f, "", 7600, 2200, 3300, 560, 12},
        {ControlKind::Label, "KtLabel1", f, "H-prof:", 240, 3260, 1500, 300, 33},
        {ControlKind::DropDownList, "HEABMCombo", f, "", 1800, 3200, 1200, 480, 2},
        {ControlKind::DropDownList, "HEABMCombo", f, "", 3100, 3200, 1200, 480, 3},
        {ControlKind::DropDownList, "HEABMCombo", f, "", 3100, 3200, 1200, 480, 4},
        {ControlKind::Label, "Ktlabel", f, "Werkstoffkt", 4700, 3260, 1500, 300, 33},
        {ControlKind::ComboBox, "HProfWerkstoffCombo", f, "", 6300, 3200, 4500, 480},
    });
    Frame_HProfKopfträger = fenster_.findControl(f);
    Frame_HProfKopfträger->hide();
    HProfKTname = fenster_.control<QLineEdit>("HProfKTname");
    HProfKTCombo = fenster_.control<QComboBox>("HProfKTCombo");
    HProfWerkstoffCombo = fenster_.control<QComboBox>("HProfWerkstoffCombo");
    Flexgrid11 = fenster_.control<platform::Grid>("Flexgrid", 11);
    Flexgrid12 = fenster_.control<platform::Grid>("Flexgrid", 12);
    Flexgrid11->setRows(2);
    Flexgrid11->setFormatString("L1|L2|H|B|T|S|r|P|OS|D");
    Flexgrid12->setRows(2);
    Flexgrid12->setFormatString("Mr|Mk|Mf");
    ohneRollbalken(Flexgrid11);
    ohneRollbalken(Flexgrid12);
    KtRminmax = {fenster_.control<QLineEdit>("KtRminmax", 4),
                 fenster_.control<QLineEdit>("KtRminmax", 5)};
    profil = {fenster_.control<QComboBox>("HEABMCombo", 2),
              fenster_.control<QComboBox>("HEABMCombo", 3),
              fenster_.control<QComboBox>("HEABMCombo", 4)};
    profil.füllen();

    fenster_.zelleneditor().gitteranmelden(Flexgrid11, hprofilmaße);
    fenster_.zelleneditor().gitteranmelden(Flexgrid12, 12);
    kopftreingabeverbinden(fenster_, KtRminmax[0], Eingabeart::abstand,
                           {KtRminmax[1], KtRminmax[1], nullptr, nullptr, nullptr});
    kopftreingabeverbinden(fenster_, KtRminmax[1], Eingabeart::abstand,
                           {nullptr, nullptr, KtRminmax[0], nullptr, nullptr});
    satzlisteverbinden(HProfKTname, HProfKTCombo, "HprofKTkommand");
    for (int i : {2, 3, 4}) {
        fenster_.connectEvents(fenster_.findControl("HEABMCombo", i),
                               {.click = [this, i] { HEABMCombo_Click(i); }});
    }
}

fs::path Hprofeditor::satzordner() const { return fenster_.pathdbhprofkt; }

std::vector<Verwendungssuche> Hprofeditor::verwendungssuchen() const {
    return {{fenster_.pathpjz, Kranfamilie::zweiträger, Namensstelle::kopfträger, {}}};
}

std::vector<fs::path> Hprofeditor::fremdordner() const {
    return {fenster_.pathdbkt, fenster_.pathdbzkt2};
}

QWidget* Hprofeditor::erstesfeld() const { return Flexgrid11; }

void Hprofeditor::starten() {
    platform::PictureBox* prinzip = fenster_.Prinzip;
    prinzip->setGeometry(prinzip->x() - twipsToPixels(800), prinzip->y(), twipsToPixels(12500),
                         twipsToPixels(3000));
    fenster_.flexindex = hprofilmaße;
    fenster_.rufframe = Frame_HProfKopfträger;
    fenster_.zelleneingabe = true;
    prinzipvorbereiten(fenster_, prinzip);
    zeichnehprofkt(0);
    spaltenbreitensetzen(Flexgrid11, Flexgrid11->width() * 15, Flexgrid12, 3);
    füllewerkstofflisten(fenster_, 2);
    satzlistefüllen(satzordner(), [](const fs::path&) { return true; });
    prinzip->show();
    Frame_HProfKopfträger->show();
    Frame_HProfKopfträger->raise();
    prinzip->raise();
    fenster_.Übernahmeframe->show();
    fenster_.unberührt = false;
}

bool Hprofeditor::verlassen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        return true;
    }
    Frame_HProfKopfträger->hide();
    platform::PictureBox* prinzip = fenster_.Prinzip;
    prinzip->hide();
    fenster_.Übernahmeframe->hide();
    prinzip->setGeometry(prinzip->x() + twipsToPixels(800), prinzip->y(), twipsToPixels(10500),
                         twipsToPixels(2500));
    fenster_.zelleneingabe = false;
    return false;
}

void Hprofeditor::leerehprofkt() {
    laden_ = true;
    for (int spalte = 0; spalte < Flexgrid11->Cols(); ++spalte)
        Flexgrid11->setTextMatrix(1, spalte, "");
    for (int spalte = 0; spalte < 3; ++spalte) Flexgrid12->setTextMatrix(1, spalte, "");
    for (QComboBox* liste : {profil.serien, profil.hegrößen, profil.ipegrößen, HProfKTCombo})
        liste->setCurrentIndex(-1);
    HProfWerkstoffCombo->setCurrentIndex(-1);
    HProfWerkstoffCombo->setEditText({});
    for (QLineEdit* box : {KtRminmax[0], KtRminmax[1], HProfKTname}) box->clear();
    laden_ = false;
    fenster_.geändert = false;
}

void Hprofeditor::verwerfen() { leerehprofkt(); }

void Hprofeditor::hprofktladen() {
    const std::optional<Hprofkopftr> k =
        leseHprofkopftr(fenster_.pathdbhprofkt / st(HProfKTCombo->currentText()));
    if (!k) return;
    laden_ = true;
    fenster_.namebearbeiter->setText(qs(k->bearbeiter));
    fenster_.Datum->setText(qs(k->datum));
    for (int spalte = 0; spalte < 10; ++spalte)
        Flexgrid11->setTextMatrix(1, spalte, k->abmessung[spalte]);
    KtRminmax[0]->setText(qs(k->rmin));
    KtRminmax[1]->setText(qs(k->rmax));
    for (int spalte = 0; spalte < 3; ++spalte)
        Flexgrid12->setTextMatrix(1, spalte, k->massen[spalte]);
    HProfWerkstoffCombo->setEditText(qs(k->werkstoff));
    profil.setzen(k->serie, k->größe);
    laden_ = false;
}

void Hprofeditor::HEABMCombo_Click(int index) {
    if (laden_) return;
    if (index == 2) profil.umschalten(profil.serie());
    if (profil.gewählt()) suchehprofil(1);
}

void Hprofeditor::suchehprofil(int modus) {
    const std::optional<Profilwerte> zeile = profil.suchen(fenster_.pathtext);
    if (!zeile) return;
    profilwerte = *zeile;
    if (modus != 1) return;
    const auto& [h, b, s, t, radius] = *zeile;
    Flexgrid11->setTextMatrix(1, H, h);
    Flexgrid11->setTextMatrix(1, B, b);
    Flexgrid11->setTextMatrix(1, T, t);
    Flexgrid11->setTextMatrix(1, S, s);
    Flexgrid11->setTextMatrix(1, r, radius);
}

bool Hprofeditor::prüfehprofkt() {
    if (abmessungfehlt(fenster_, hprofilmaße, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                       {KtRminmax[0], KtRminmax[1]}))
        return false;
    suchehprofil(-1);
    const Profilwerte zellen{Flexgrid11->TextMatrix(1, H), Flexgrid11->TextMatrix(1, B),
                             Flexgrid11->TextMatrix(1, S), Flexgrid11->TextMatrix(1, T),
                             Flexgrid11->TextMatrix(1, r)};
    if (zellen != profilwerte) {
        // Dimensions changed by hand are saved without a profile designation.
        laden_ = true;
        profil.serien->setCurrentIndex(-1);
        profil.hegrößen->setCurrentIndex(-1);
        laden_ = false;
    }
    if (HProfWerkstoffCombo->currentText().isEmpty()) {
        fenster_.meldung(70);
        return false;
    }
    if (leeremassennull(Flexgrid12, 3)) fenster_.meldung(31);
    return true;
}

Hprofkopftr Hprofeditor::eingaben() const {
    Hprofkopftr k;
    k.bearbeiter = fenster_.Bearbeiter;
    k.datum = st(fenster_.Datum->text());
    for (int spalte = 0; spalte < 10; ++spalte)
        k.abmessung[spalte] = Flexgrid11->TextMatrix(1, spalte);
    k.rmin = st(KtRminmax[0]->text());
    k.rmax = st(KtRminmax[1]->text());
    for (int spalte = 0; spalte < 3; ++spalte) k.massen[spalte] = Flexgrid12->TextMatrix(1, spalte);
    k.werkstoff = st(HProfWerkstoffCombo->currentText());
    k.serie = profil.serie();
    k.größe = st((k.serie == "IPE" ? profil.ipegrößen : profil.hegrößen)->currentText());
    return k;
}

void Hprofeditor::übernehmen() {
    speichern([this] { return prüfehprofkt(); },
              [this](const Motorordner& motor, const fs::path& satzdatei) {
                  return hprofspeichern(motor, eingaben(), satzdatei);
              },
              druckcode, [this] { hprofktergebnisblatt(fenster_, fenster_.datensatzname); });
}

}  // namespace torvel::database
