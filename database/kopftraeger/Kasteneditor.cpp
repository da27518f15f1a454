#include "database/kopftraeger/Kasteneditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>
#include <string>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "core/FileBytes.h"
#include "core/SeqText.h"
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

constexpr int16_t einträger = 14;
// Print codes of the result sheet by kind 1, 2, 3.
constexpr int16_t druckcodes[] = {0, 2, 4, 5};

bool istÜbergabedatei(const fs::path& datei) {
    return datei.filename().string().rfind("Übergabe", 0) == 0;
}

}  // namespace

Kasteneditor::Kasteneditor(Datenbank& fenster) : Kopftreditor(fenster) {
    steuerelementeanlegen();
    for (int16_t art : {1, 2, 3}) {
        fenster.druckarteinsetzen(
            druckcodes[art],
            {500, false, [this, art] { ktergebnisblatt(fenster_, fenster_.datensatzname, art); }});
    }
}

void Kasteneditor::steuerelementeanlegen() {
    fenster_.addControls({
        {ControlKind::BorderlessFrame, "Frame_Kopfträger", "", "", 0, 3400, 13440, 6900},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "BezeichnungKT", 240, 120, 3000, 300,
         0},
        {ControlKind::TextBox, "KTName", "Frame_Kopfträger", "", 240, 450, 3000, 420},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "AuswahlKT", 3600, 120, 3000, 300, 1},
        {ControlKind::DropDownList, "KTCombo", "Frame_Kopfträger", "", 3600, 450, 4000, 480},
        {ControlKind::CommandButton, "KTkommand", "Frame_Kopfträger", "Bearbeite", 7900, 450, 1600,
         420, 0},
        {ControlKind::CommandButton, "KTkommand", "Frame_Kopfträger", "Kopiere", 9600, 450, 1600,
         420, 1},
        {ControlKind::CommandButton, "KTkommand", "Frame_Kopfträger", "Lösch", 11300, 450, 1600,
         420, 2},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "Abmessung", 240, 1100, 1500, 300, 2},
        {ControlKind::CommandButton, "infocommand3", "Frame_Kopfträger", "?", 1840, 1080, 300, 300},
        {ControlKind::Grid, "Flexgrid", "Frame_Kopfträger", "", 240, 1450, 12900, 560, 4},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "R,min =", 240, 2360, 1000, 300, 3},
        {ControlKind::TextBox, "KtRminmax", "Frame_Kopfträger", "", 1300, 2300, 1200, 420, 0},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "R,max =", 2700, 2360, 1000, 300, 4},
        {ControlKind::TextBox, "KtRminmax", "Frame_Kopfträger", "", 3760, 2300, 1200, 420, 1},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "[mm]", 5060, 2360, 700, 300, 5},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "MasseKT", 6000, 2360, 1500, 300, 6},
        {ControlKind::Grid, "Flexgrid", "Frame_Kopfträger", "", 7600, 2200, 3300, 560, 5},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "Werkstoffkt", 240, 3260, 1500, 300, 7},
        {ControlKind::DropDownList, "KtWerkstoffCombo", "Frame_Kopfträger", "", 1800, 3200, 4500,
         480},
        {ControlKind::Frame, "Ktanschlussframe", "Frame_Kopfträger", "Brückenanschluß", 7000, 3100,
         3600, 900},
        {ControlKind::OptionButton, "KT1Option", "Ktanschlussframe", "A", 240, 400, 800, 360, 0},
        {ControlKind::OptionButton, "KT1Option", "Ktanschlussframe", "B", 1300, 400, 800, 360, 1},
        {ControlKind::OptionButton, "KT1Option", "Ktanschlussframe", "C", 2400, 400, 800, 360, 2},
        {ControlKind::CommandButton, "Infocommand5", "Frame_Kopfträger", "?", 10800, 3200, 300,
         300},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "A-Maß", 240, 4360, 1000, 300, 12},
        {ControlKind::CommandButton, "infocommand4", "Frame_Kopfträger", "?", 1340, 4340, 300, 300},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "Naht1", 2240, 4360, 800, 300, 13},
        {ControlKind::TextBox, "AMass1", "Frame_Kopfträger", "", 3140, 4300, 900, 420, 0},
        {ControlKind::CheckBox, "KtrCheck", "Frame_Kopfträger", "durch- geschweißt", 4140, 4240,
         1600, 540, 0},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "Naht2", 6200, 4360, 800, 300, 14},
        {ControlKind::TextBox, "AMass1", "Frame_Kopfträger", "", 7100, 4300, 900, 420, 1},
        {ControlKind::CheckBox, "KtrCheck", "Frame_Kopfträger", "durch- geschweißt", 8100, 4240,
         1600, 540, 1},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "Nahtmaterial", 240, 5160, 1800, 300,
         35},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "fy ", 2240, 5160, 500, 300, 36},
        {ControlKind::TextBox, "AMass1", "Frame_Kopfträger", "235", 3140, 5100, 900, 420, 4},
        {ControlKind::Label, "Ktlabel", "Frame_Kopfträger", "[ N/mm**2 ]", 4140, 5160, 1500, 300,
         37},
        {ControlKind::BorderlessFrame, "Frame_Radanzahl", "", "", 11600, 1250, 1800, 900},
        {ControlKind::OptionButton, "Radanzahl", "Frame_Radanzahl", "2Rad", 60, 60, 1600, 360, 0},
        {ControlKind::OptionButton, "Radanzahl", "Frame_Radanzahl", "4Rad", 60, 480, 1600, 360, 1},
    });
    Frame_Kopfträger = fenster_.findControl("Frame_Kopfträger");
    Frame_Radanzahl = fenster_.findControl("Frame_Radanzahl");
    Frame_Kopfträger->hide();
    Frame_Radanzahl->hide();
    KTName = fenster_.control<QLineEdit>("KTName");
    KTCombo = fenster_.control<QComboBox>("KTCombo");
    KtWerkstoffCombo = fenster_.control<QComboBox>("KtWerkstoffCombo");
    Flexgrid4 = fenster_.control<platform::Grid>("Flexgrid", 4);
    Flexgrid5 = fenster_.control<platform::Grid>("Flexgrid", 5);
    Flexgrid4->setRows(2);
    Flexgrid4->setFormatString("L1|L2|d|H|B|TO|TU|TI|TA|P|OS|D");
    Flexgrid5->setRows(2);
    Flexgrid5->setFormatString("Mr|Mk|Mf");
    ohneRollbalken(Flexgrid4);
    ohneRollbalken(Flexgrid5);
    for (int i = 0; i < 2; ++i) KtRminmax[i] = fenster_.control<QLineEdit>("KtRminmax", i);
    for (int i : {0, 1, 4}) AMass1[i] = fenster_.control<QLineEdit>("AMass1", i);
    for (int i = 0; i < 2; ++i) KtrCheck[i] = fenster_.control<QCheckBox>("KtrCheck", i);
    for (int i = 0; i < 3; ++i) KT1Option[i] = fenster_.control<QRadioButton>("KT1Option", i);
    for (int i = 0; i < 2; ++i) Radanzahl[i] = fenster_.control<QRadioButton>("Radanzahl", i);
    KtÜbeide = fenster_.control<QCheckBox>("KtÜbeide");
    anschlusssetzen(0);

    fenster_.zelleneditor().gitteranmelden(Flexgrid4, kopfträgermaße);
    fenster_.zelleneditor().gitteranmelden(Flexgrid5, 5);
    using E = Eingabeart;
    kopftreingabeverbinden(fenster_, KtRminmax[0], E::abstand,
                           {KtRminmax[1], KtRminmax[1], nullptr, nullptr, nullptr});
    kopftreingabeverbinden(fenster_, KtRminmax[1], E::abstand,
                           {AMass1[0], nullptr, KtRminmax[0], nullptr, nullptr});
    kopftreingabeverbinden(fenster_, AMass1[0], E::naht,
                           {AMass1[1], AMass1[1], KtRminmax[1], nullptr, nullptr});
    kopftreingabeverbinden(fenster_, AMass1[1], E::naht,
                           {AMass1[4], AMass1[4], AMass1[0], nullptr, nullptr});
    kopftreingabeverbinden(fenster_, AMass1[4], E::naht,
                           {nullptr, nullptr, AMass1[1], AMass1[1], AMass1[1]});

    satzlisteverbinden(KTName, KTCombo, "KTkommand");
    for (int i = 0; i < 3; ++i) {
        fenster_.connectEvents(KT1Option[i], {.click = [this, i] { KT1Option_MouseDown(i); }});
    }
    for (int i = 0; i < 2; ++i)
        fenster_.connectEvents(Radanzahl[i], {.click = [this, i] { Radanzahl_Click(i); }});
    const std::pair<const char*, int16_t> hilfen[] = {
        {"infocommand3", 56}, {"infocommand4", 57}, {"Infocommand5", 58}};
    for (const auto& [name, meldung] : hilfen) {
        const int16_t nummer = meldung;
        fenster_.connectEvents(fenster_.findControl(name),
                               {.click = [this, nummer] { fenster_.meldung(nummer); }});
    }
}

int16_t Kasteneditor::art() const {
    if (fenster_.editorindex == einträger) return 1;
    return Radanzahl[1]->isChecked() ? 3 : Radanzahl[0]->isChecked() ? 2 : 0;
}

fs::path Kasteneditor::satzordner() const {
    switch (art()) {
        case 1:
            return fenster_.pathdbkt;
        case 2:
            return fenster_.pathdbzkt2;
        case 3:
            return fenster_.pathdbzkt4;
        default:
            return {};
    }
}

void Kasteneditor::knöpfezeigen(bool sichtbar) {
    for (int i = 0; i < 3; ++i) fenster_.findControl("KTkommand", i)->setVisible(sichtbar);
}

void Kasteneditor::prinzipbreit(bool breit) {
    if (breit == prinzipVerbreitert_) return;
    platform::PictureBox* prinzip = fenster_.Prinzip;
    const int verschiebung = twipsToPixels(800) * (breit ? -1 : 1);
    prinzip->setGeometry(prinzip->x() + verschiebung, prinzip->y(),
                         twipsToPixels(breit ? 12500 : 10500), prinzip->height());
    prinzipVerbreitert_ = breit;
}

void Kasteneditor::starten() {
    if (fenster_.editorindex == einträger) {
        prinzipbreit(true);
        KtÜbeide->show();
        aufbauen(1);
        return;
    }
    // The double-girder editor is built when a wheel count is chosen.
    Radanzahl[0]->setAutoExclusive(false);
    Radanzahl[0]->setChecked(false);
    Radanzahl[1]->setChecked(false);
    Radanzahl[0]->setAutoExclusive(true);
    Frame_Radanzahl->show();
    Frame_Radanzahl->raise();
    fenster_.unberührt = false;
}

void Kasteneditor::zktradstart() { aufbauen(art()); }

void Kasteneditor::aufbauen(int16_t art) {
    fenster_.flexindex = kopfträgermaße;
    fenster_.rufframe = Frame_Kopfträger;
    fenster_.zelleneingabe = true;
    Frame_Kopfträger->hide();
    prinzipvorbereiten(fenster_, fenster_.Prinzip);
    zeichnekt(art, 1, 0);
    spaltenbreitensetzen(Flexgrid4, Flexgrid4->width() * 15, Flexgrid5, 3);
    // The single-girder folder lists only records of kind 1.
    satzlistefüllen(satzordner(), [art](const fs::path& datei) {
        return !istÜbergabedatei(datei) && (art != 1 || satzkennung(datei) == 1);
    });
    füllewerkstofflisten(fenster_, 0);
    knöpfezeigen(false);
    nahtreiheausrichten();
    AMass1[4]->show();
    if (art == 1) Frame_Radanzahl->hide();
    fenster_.Prinzip->show();
    fenster_.Prinzip->raise();
    Frame_Kopfträger->show();
    Frame_Kopfträger->raise();
    fenster_.Übernahmeframe->show();
    fenster_.unberührt = false;
}

// The help buttons and the weld row follow the texts of the language file.
void Kasteneditor::nahtreiheausrichten() {
    const auto label = [this](int i) { return fenster_.findControl("Ktlabel", i); };
    for (QWidget* text :
         {label(2), label(12), label(13), label(14), static_cast<QWidget*>(KtrCheck[0]),
          static_cast<QWidget*>(KtrCheck[1]), static_cast<QWidget*>(KtÜbeide)})
        textbreite(text);
    rechtsvon(fenster_.findControl("infocommand3"), label(2), 100);
    QWidget* hilfe = fenster_.findControl("infocommand4");
    rechtsvon(hilfe, label(12), 100);
    rechtsvon(label(13), hilfe, 600);
    rechtsvon(AMass1[0], label(13), 100);
    rechtsvon(KtrCheck[0], AMass1[0], 100);
    rechtsvon(label(14), KtrCheck[0], 300);
    rechtsvon(AMass1[1], label(14), 100);
    rechtsvon(KtrCheck[1], AMass1[1], 100);
}

void Kasteneditor::Radanzahl_Click(int index) {
    if (radRückgängig_) return;
    fenster_.Prinzip->move(fenster_.Prinzip->x(), twipsToPixels(1250));
    if (!!fenster_.Prinzip->isHidden()) prinzipbreit(true);
    if (!fenster_.Prinzip->isHidden() && fenster_.geändert) {
        fenster_.meldung(9);
        radRückgängig_ = true;
        Radanzahl[1 - index]->setChecked(true);
        radRückgängig_ = false;
        KtÜbeide->setVisible(Radanzahl[0]->isChecked());
        return;
    }
    KTCombo->clear();
    leerekt();
    KtÜbeide->setVisible(index == 0);
    zktradstart();
}

bool Kasteneditor::verlassen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        return true;
    }
    leerekt();
    fenster_.Prinzip->hide();
    fenster_.Übernahmeframe->hide();
    Frame_Kopfträger->hide();
    KTCombo->clear();
    prinzipbreit(false);
    fenster_.zelleneingabe = false;
    if (fenster_.editorindex != einträger) {
        fenster_.Prinzip->move(fenster_.Prinzip->x(), twipsToPixels(800));
        Radanzahl[0]->setAutoExclusive(false);
        Radanzahl[0]->setChecked(false);
        Radanzahl[1]->setChecked(false);
        Radanzahl[0]->setAutoExclusive(true);
        Frame_Radanzahl->hide();
    }
    return false;
}

void Kasteneditor::leerekt() {
    for (int spalte = 0; spalte < Flexgrid4->Cols(); ++spalte)
        Flexgrid4->setTextMatrix(1, spalte, "");
    for (int spalte = 0; spalte < 3; ++spalte) Flexgrid5->setTextMatrix(1, spalte, "");
    for (QLineEdit* box : {KtRminmax[0], KtRminmax[1], AMass1[0], AMass1[1], KTName}) box->clear();
    KTCombo->setCurrentIndex(-1);
    KtWerkstoffCombo->setCurrentIndex(-1);
    anschlusssetzen(0);
    knöpfezeigen(false);
    fenster_.geändert = false;
}

void Kasteneditor::verwerfen() { leerekt(); }

std::vector<Verwendungssuche> Kasteneditor::verwendungssuchen() const {
    if (fenster_.editorindex == einträger)
        return {{fenster_.pathpje, Kranfamilie::einträger, Namensstelle::kopfträger, {}}};
    return {{fenster_.pathpjz, Kranfamilie::zweiträger, Namensstelle::kopfträger, {}}};
}

std::vector<fs::path> Kasteneditor::fremdordner() const { return {fenster_.pathdbhprofkt}; }

QWidget* Kasteneditor::erstesfeld() const { return Flexgrid4; }

void Kasteneditor::ktladen() {
    const std::optional<Kastenkopftr> k =
        leseKastenkopftr(satzordner() / st(KTCombo->currentText()));
    // A record that cannot be read whole is not shown at all.
    if (!k) return;
    fenster_.namebearbeiter->setText(qs(k->bearbeiter));
    fenster_.Datum->setText(qs(k->datum));
    for (int spalte = 0; spalte < 12; ++spalte)
        Flexgrid4->setTextMatrix(1, spalte, k->abmessung[spalte]);
    KtRminmax[0]->setText(qs(k->rmin));
    KtRminmax[1]->setText(qs(k->rmax));
    anschlusssetzen(k->anschluss);
    for (int spalte = 0; spalte < 3; ++spalte)
        Flexgrid5->setTextMatrix(1, spalte, k->massen[spalte]);
    if (!k->alteform) AMass1[4]->setText(qs(k->fy));
    KtWerkstoffCombo->setCurrentIndex(KtWerkstoffCombo->findText(qs(k->werkstoff)));
    AMass1[0]->setText(qs(k->naht1));
    AMass1[1]->setText(qs(k->naht2));
    KtrCheck[0]->setChecked(k->durch1);
    KtrCheck[1]->setChecked(k->durch2);
}

void Kasteneditor::anschlusssetzen(int16_t index) {
    anschluss_ = index;
    KT1Option[index]->setChecked(true);
}

void Kasteneditor::KT1Option_MouseDown(int index) {
    const int16_t vorher = anschluss_;
    if (index == vorher || !KT1Option[index]->isChecked()) return;
    // A project that uses the record keeps its connection type B, or keeps it from B.
    const bool mitB = index == 1 || vorher == 1;
    if (!KTName->text().isEmpty() && mitB && benutzt(st(KTCombo->currentText()), 71)) {
        anschlusssetzen(vorher);
        return;
    }
    anschluss_ = static_cast<int16_t>(index);
}

bool Kasteneditor::prüfekt() {
    // d only for connection type A.
    if (abmessungfehlt(fenster_, kopfträgermaße, {0, 1, 3, 4, 5, 6, 7, 8},
                       {KtRminmax[0], KtRminmax[1]}) ||
        (KT1Option[0]->isChecked() && abmessungfehlt(fenster_, kopfträgermaße, {2})))
        return false;
    if (KtWerkstoffCombo->currentText().isEmpty()) {
        fenster_.meldung(70);
        return false;
    }
    if (leeremassennull(Flexgrid5, 3)) fenster_.meldung(31);
    return true;
}

Kastenkopftr Kasteneditor::eingaben() const {
    Kastenkopftr k;
    k.bearbeiter = fenster_.Bearbeiter;
    k.datum = st(fenster_.Datum->text());
    for (int spalte = 0; spalte < 12; ++spalte)
        k.abmessung[spalte] = Flexgrid4->TextMatrix(1, spalte);
    k.rmin = st(KtRminmax[0]->text());
    k.rmax = st(KtRminmax[1]->text());
    k.anschluss = KT1Option[1]->isChecked() ? 1 : KT1Option[2]->isChecked() ? 2 : 0;
    for (int spalte = 0; spalte < 3; ++spalte) k.massen[spalte] = Flexgrid5->TextMatrix(1, spalte);
    k.fy = st(AMass1[4]->text());
    k.werkstoff = st(KtWerkstoffCombo->currentText());
    k.naht1 = st(AMass1[0]->text());
    k.naht2 = st(AMass1[1]->text());
    k.durch1 = KtrCheck[0]->isChecked();
    k.durch2 = KtrCheck[1]->isChecked();
    return k;
}

void Kasteneditor::übernehmen() {
    if (fenster_.editorindex == einträger) {
        ktspeichern(1);
    } else if (art() != 0) {
        ktspeichern(art());
    }
}

void Kasteneditor::ktspeichern(int16_t art) {
    const bool gespeichert = speichern(
        [this] { return prüfekt(); },
        [this](const Motorordner& motor, const fs::path& satzdatei) {
            return kastenspeichern(motor, eingaben(), satzdatei);
        },
        druckcodes[art], [this, art] { ktergebnisblatt(fenster_, fenster_.datensatzname, art); });
    if (!gespeichert || !KtÜbeide->isChecked() || art == 3) return;
    // The same end carriage serves single- and double-girder cranes with two wheels.
    const fs::path satzdatei = satzordner() / fenster_.datensatzname;
    const fs::path ziel =
        (art == 1 ? fenster_.pathdbzkt2 : fenster_.pathdbkt) / fenster_.datensatzname;
    if (!satzkopieren(satzdatei, ziel)) fenster_.schreibfehler();
}

bool satzkopieren(const fs::path& quelle, const fs::path& ziel) {
    const std::optional<std::string> inhalt = core::readFileBytes(quelle);
    if (!inhalt) return false;
    core::SeqWriter schreiber(ziel, core::SeqWriter::Mode::Atomic);
    schreiber.bytes(*inhalt);
    return schreiber.close();
}

}  // namespace torvel::database
