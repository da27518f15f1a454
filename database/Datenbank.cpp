#include "database/Datenbank.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/DesktopStart.h"
#include "common/Eingabe.h"
#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/Combodatei.h"
#include "core/PathName.h"
#include "database/Blecheditor.h"
#include "database/Steifeneditor.h"
#include "database/Tabelleneditor.h"
#include "database/Werkstoffeditor.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "database/anschluss/Anschlusseditor.h"
#include "database/antriebe/Antriebseditor.h"
#include "database/antriebe/Puffereditor.h"
#include "database/katzen/Katzeneditor.h"
#include "database/kopftraeger/Haengeeditor.h"
#include "database/kopftraeger/Hprofeditor.h"
#include "database/kopftraeger/Kasteneditor.h"
#include "platform/Dialogs.h"
#include "platform/FieldColour.h"
#include "platform/FileLock.h"
#include "platform/Grid.h"
#include "platform/Leftovers.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace torvel::database {

namespace fs = std::filesystem;
using platform::ControlKind;

std::string Listformat(std::string& wert) {
    wert.erase(std::remove(wert.begin(), wert.end(), ' '), wert.end());
    if (wert.find('.') == std::string::npos) wert += ".0";
    const int punkt = static_cast<int>(wert.find('.')) + 1;
    return std::string(static_cast<std::size_t>(std::max(0, 20 - 2 * punkt)), ' ') + wert;
}

namespace {

// Buttons of the row: index, caption, left, top. There is no button 8.
struct Knopf {
    int index;
    const char* caption;
    int left;
    int top;
};
constexpr Knopf knöpfe[] = {
    {0, "Material", 0, 0},          {1, "Bleche", 1605, 0},       {2, "Katze", 3210, 0},
    {3, "Kopftr", 4815, 0},         {4, "Puff", 6420, 0},         {5, "Motor", 8025, 0},
    {6, "Anschluss", 9630, 0},      {7, "Steif", 0, 375},         {9, "Save", 11760, 0},
    {10, "2 Tr. Hängekr.", 0, 375}, {11, "Einsch.Katze", 0, 375}, {12, "Zweisch.Katze", 0, 375},
    {13, "Winkelkatze", 0, 375},    {14, "Kasten(Ek)", 0, 375},   {15, "Kasten(Zk)", 0, 375},
    {16, "Prof", 0, 375},           {17, "Seitl", 0, 375},        {18, "Varb", 0, 375},
    {19, "Hängkr", 0, 375},
};
constexpr int knopfbreite = 1600, knopfhöhe = 375;
constexpr const char* gelb = "background-color: #FFFF80;";

}  // namespace

Datenbank::Datenbank() {
    setObjectName(QStringLiteral("Datenbank"));
    setCaption("Datenbank");
    setFormSize(13605, 11115);
    QFont schrift = font();
    schrift.setPointSizeF(12);
    schrift.setBold(true);
    setFont(schrift);
    steuerelementeanlegen();
    zelleneditor_ = std::make_unique<Zelleneditor>(*this);
    // The cell being edited, by the rule of its grid and column.
    zahlfelder.eintragen(zelleneditor_->textfeld(), [this](float wert) {
        const platform::Grid* g = zelleneditor_->aktuellesGitter();
        return zellregel(flexindex, g ? g->Col() : 0, editorindex, wert);
    });
    auto werkstoffe = std::make_unique<Werkstoffeditor>(*this);
    auto bleche = std::make_unique<Blecheditor>(*this, *werkstoffe);
    auto steifen = std::make_unique<Steifeneditor>(*this);
    editoreinsetzen(0, werkstoffe.get());
    editoreinsetzen(1, bleche.get());
    editoreinsetzen(7, steifen.get());
    // End carriages: one box editor serves the buttons of both crane families.
    auto kästen = std::make_unique<Kasteneditor>(*this);
    editoreinsetzen(14, kästen.get());
    editoreinsetzen(15, kästen.get());
    auto hprofile = std::make_unique<Hprofeditor>(*this);
    editoreinsetzen(16, hprofile.get());
    auto hängekopfträger = std::make_unique<Hängeeditor>(*this);
    editoreinsetzen(19, hängekopfträger.get());
    eigeneEditoren_.push_back(std::move(kästen));
    eigeneEditoren_.push_back(std::move(hprofile));
    eigeneEditoren_.push_back(std::move(hängekopfträger));
    auto katzen = std::make_unique<Katzeneditor>(*this);
    for (int16_t art : {10, 11, 12, 13}) {
        eigeneEditoren_.push_back(katzen->knopf(art));
        editoreinsetzen(art, eigeneEditoren_.back().get());
    }
    eigeneEditoren_.push_back(std::move(katzen));
    auto puffer = std::make_unique<Puffereditor>(*this);
    auto antriebe = std::make_unique<Antriebseditor>(*this);
    editoreinsetzen(4, puffer.get());
    editoreinsetzen(5, antriebe.get());
    eigeneEditoren_.push_back(std::move(werkstoffe));
    eigeneEditoren_.push_back(std::move(bleche));
    eigeneEditoren_.push_back(std::move(steifen));
    auto anschlüsse = std::make_unique<Anschlusseditor>(*this);
    editoreinsetzen(17, anschlüsse.get());
    editoreinsetzen(18, anschlüsse.get());
    eigeneEditoren_.push_back(std::move(anschlüsse));
    eigeneEditoren_.push_back(std::move(puffer));
    eigeneEditoren_.push_back(std::move(antriebe));
}

Datenbank::~Datenbank() = default;

void Datenbank::steuerelementeanlegen() {
    for (const Knopf& knopf : knöpfe) {
        QWidget* taste = addControl({ControlKind::CommandButton, "tastenreihe", "", knopf.caption,
                                     knopf.left, knopf.top, knopfbreite, knopfhöhe, knopf.index});
        QFont schrift = taste->font();
        schrift.setPointSizeF(8.25);
        taste->setFont(schrift);
        taste->setVisible(knopf.index < 10);
        const int index = knopf.index;
        connectEvents(taste, {.click = [this, index] { tastenreihe_Click(index); }});
    }
    addControls({
        {ControlKind::Label, "tastedown", "", "", 0, 0, knopfbreite, knopfhöhe},
        {ControlKind::BorderlessFrame, "Übernahmeframe", "", "", 0, 10450, 13335, 975},
        {ControlKind::CommandButton, "Verwerfen", "Übernahmeframe", "Verwurf", 1200, 0, 2055, 495},
        {ControlKind::CommandButton, "Übernehmen", "Übernahmeframe", "Übernahme", 4500, 0, 3100,
         495},
        {ControlKind::CheckBox, "KtÜbeide", "Übernahmeframe", "für 1 + 2 Tr. Kran", 7800, 60, 2100,
         375},
        {ControlKind::Label, "Datum", "Übernahmeframe", "", 10400, 0, 2900, 300},
        {ControlKind::Label, "namebearbeiter", "Übernahmeframe", "Bearbeiter", 10400, 300, 2900,
         300},
        {ControlKind::PictureBox, "Prinzip", "", "", 960, 800, 10500, 2500},
        {ControlKind::PictureBox, "Picture1", "", "", 960, 800, 10500, 2500},
        {ControlKind::TextBox, "Progressbar1", "", "", 12720, 1640, 495, 420},
    });
    tastedown = control<QLabel>("tastedown");
    tastedown->setStyleSheet(QString::fromLatin1(gelb) + "border: 1px solid black;");
    tastedown->setAlignment(Qt::AlignCenter);
    tastedown->setFont(tastenreihe(0)->font());
    tastedown->hide();
    Übernahmeframe = findControl("Übernahmeframe");
    Übernahmeframe->hide();
    Übernehmen = control<QPushButton>("Übernehmen");
    Verwerfen = control<QPushButton>("Verwerfen");
    Datum = control<QLabel>("Datum");
    namebearbeiter = control<QLabel>("namebearbeiter");
    for (QLabel* label : {Datum, namebearbeiter}) {
        QFont schrift = label->font();
        schrift.setPointSizeF(8.25);
        label->setFont(schrift);
    }
    findControl("KtÜbeide")->hide();
    Prinzip = control<platform::PictureBox>("Prinzip");
    Prinzip->hide();
    findControl("Picture1")->hide();
    findControl("Progressbar1")->hide();
    connectEvents(Übernehmen, {.click = [this] { Übernehmen_Click(); }});
    connectEvents(Verwerfen, {.click = [this] { Verwerfen_Click(); }});
}

QPushButton* Datenbank::tastenreihe(int index) const {
    return control<QPushButton>("tastenreihe", index);
}

void Datenbank::editoreinsetzen(int index, Tabelleneditor* editor) { editoren_[index] = editor; }

Tabelleneditor* Datenbank::editor(int index) const {
    const auto gefunden = editoren_.find(index);
    return gefunden == editoren_.end() ? nullptr : gefunden->second;
}

void Datenbank::druckarteinsetzen(int16_t art, Druckart druckart) {
    druckarten_[art] = std::move(druckart);
}

bool Datenbank::laden() {
    unberührt = true;
    testansicht = true;
    common::fortschrittsformsetzen(this);
    testest = common::prüfeentwicklungsumgebung();
    V2025 = true;
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    breitbildeinrichten(bildschirm ? platform::pixelsToTwips(bildschirm->geometry().width()) : 0);
    ordnereinrichten();
    editorindex = -1;
    geändert = false;
    Datum->setText(QString::fromStdString(heute()));

    const std::optional<common::Handover> übergabe =
        common::übergabeannehmen(path0, common::Namensprüfung::benutzer);
    if (!übergabe) return false;
    Bearbeiter = übergabe->user;
    Oberflächensprache = übergabe->language;
    namebearbeiter->setText(QString::fromStdString(Bearbeiter));

    pathben = path0 / Bearbeiter;
    if (benutzerordnersicher()) {
        std::error_code fehler;
        fs::create_directories(pathben, fehler);
    }
    sprachdateienlesen();
    combolistenfüllen();
    common::janeintextelesen(*this);
    randoben = 10;
    seitenzahl = 0;
    return datenbanksperren();
}

void Datenbank::breitbildeinrichten(int bildschirmbreite) {
    breitbild = bildschirmbreite >= 15360 ? 1 : 0;
    QPushButton* steif = tastenreihe(7);
    if (!breitbild) {
        steif->move(0, platform::twipsToPixels(375));
        return;
    }
    setFormSize(formWidth() + 1600, formHeight());
    for (const char* name :
         {"Werkstoffframe", "Blechframe", "Frame_Katzen", "Frame_Kopfträger", "Frame_Puffer",
          "Frame_Kt_Anschluss", "Frame_Katzrechnen", "Frame_Schi", "Übernahmeframe"}) {
        if (QWidget* rahmen = findControl(name)) common::verbreitere1600(rahmen);
    }
    for (int gitter : {3, 4}) {
        if (QWidget* g = findControl("Flexgrid", gitter)) common::verbreitere1600(g);
    }
    const QPushButton* sechs = tastenreihe(6);
    steif->move(sechs->x() + sechs->width(), 0);
    common::verschiebe1600(tastenreihe(9));
    for (const char* name : {"Prinzip", "Picture1", "Datum", "namebearbeiter"}) {
        common::verschiebe800(findControl(name));
    }
}

void Datenbank::ordnereinrichten() {
    common::datenpfadlesen(installpfad, path0);
    pathtext = path0 / "TEXTE";
    pathdb = path0 / "DATENBANK";
    pathpje = path0 / "EPROJEKTE";
    pathpjz = path0 / "ZPROJEKTE";
    pathdbmaterial = pathdb / "Material";
    pathdbek = pathdb / "EKatze";
    pathdbzk = pathdb / "ZKatze";
    pathdbwk = pathdb / "WKatze";
    pathdb2thk = pathdb / "HK2TKatze";
    pathdbkt = pathdb / "Kopftr";
    pathdbhkt = pathdb / "HKopftr";
    pathdbhprofkt = pathdb / "HProfKopftr";
    pathdbzkt2 = pathdb / "ZKopftr2";
    pathdbzkt4 = pathdb / "ZKopftr4";
    pathdbanschluss = pathdb / "Anschluss";
    const fs::path zurück = fs::current_path();
    for (const fs::path* ordner : {&path0, &pathtext, &pathdb, &pathdbek, &pathdbzk, &pathdbwk,
                                   &pathdb2thk, &pathdbkt, &pathdbhkt, &pathdbhprofkt, &pathdbzkt2,
                                   &pathdbzkt4, &pathdbmaterial, &pathdbanschluss}) {
        common::wechsleordner(*ordner, true);
    }
    common::wechsleordner(zurück, false);
}

void Datenbank::sprachdateienlesen() {
    Printersprache = Oberflächensprache;
    common::sprachdateienlesen(this, pathtext, objectName().toStdString(), Oberflächensprache);
}

void Datenbank::combolistenfüllen() {
    const fs::path datei = pathtext / ("Combo." + Oberflächensprache);
    const auto einträge = core::combodateilesen(datei);
    if (!einträge) {
        platform::dialogs().msgBox("File " + datei.string() + " fehlt/missing!",
                                   platform::vbCritical);
        return;
    }
    // Drive kinds of the trolley editor (group 3) and motor kinds of the drive editor (group 4).
    auto* antriebe = control<QComboBox>("Antriebscombo");
    auto* motoren = control<QComboBox>("Motorcombo1");
    for (const core::Comboeintrag& e : *einträge) {
        QComboBox* liste = e.liste == 3 ? antriebe : e.liste == 4 ? motoren : nullptr;
        if (liste) liste->addItem(QString::fromStdString(e.text), e.nummer);
    }
    // The footer names the database in the language shown.
    projektname = common::drucktext(0).empty() ? "Datenbank" : common::drucktext(0);
    seitenzahl = 0;
}

bool Datenbank::datenbanksperren() {
    sperre_ = std::make_unique<platform::FileLock>(pathdb / "handle.tmp");
    if (sperre_->tryLock()) {
        platform::removeAbandonedTemporaries(pathdb);
        return true;
    }
    // Another editor has the database open: this one goes back to the launcher.
    meldung(999);
    zumstarter();
    return false;
}

bool Datenbank::benutzerordnersicher() const {
    return core::isSinglePathComponent(Bearbeiter) && pathben.parent_path() == path0;
}

void Datenbank::unterknöpfeverbergen() {
    for (int i = 10; i <= 19; ++i) tastenreihe(i)->hide();
}

void Datenbank::unterknöpfezeigen(std::initializer_list<int> unterknöpfe, int links) {
    for (int i : unterknöpfe) {
        QPushButton* knopf = tastenreihe(i);
        knopf->move(links, platform::twipsToPixels(375));
        knopf->show();
        links += knopf->width();
    }
}

void Datenbank::tastenreihe_Click(int index) {
    Tabelleneditor* offen = editor(editorindex);
    const bool bleibt = offen && offen->verlassen();
    findControl("KtÜbeide")->hide();
    if (bleibt) return;
    // A cell editor that a message left standing goes with its page.
    zelleneditor().textfeld()->hide();
    if (editorindex >= 0) tastenreihe(editorindex)->show();
    if (index < 10) unterknöpfeverbergen();
    QPushButton* knopf = tastenreihe(index);
    tastedown->setText(knopf->text());
    tastedown->setGeometry(knopf->geometry());
    tastedown->show();
    tastedown->raise();
    knopf->hide();
    editorindex = static_cast<int16_t>(index);
    switch (index) {
        case 2:
            unterknöpfezeigen({11, 12, 13, 10}, knopf->x());
            return;
        case 3:
            unterknöpfezeigen({14, 15, 16, 19}, knopf->x());
            return;
        case 6:
            unterknöpfezeigen({17, 18}, knopf->x());
            return;
        case 9:
            zumstarter();
            unload();
            return;
        case 17:
        case 18:
            anschlussvariante = index == 17 ? 0 : 1;
            break;
        default:
            break;
    }
    if (Tabelleneditor* neu = editor(index)) neu->starten();
}

void Datenbank::inischreiben() {
    common::writeHandover(path0, common::Handover{Bearbeiter, Oberflächensprache, std::nullopt},
                          common::UserCommas::Hidden);
}

void Datenbank::zumstarter() {
    inischreiben();
    common::starterstarten(installpfad);
}

void Datenbank::Übernehmen_Click() {
    if (QLineEdit* abgewiesen = zahlfelder.abgewiesen()) {
        platform::setFieldColour(abgewiesen, platform::lightYellow);
        return;
    }
    namebearbeiter->setText(QString::fromStdString(common::kommaverbergen(Bearbeiter)));
    Datum->setText(QString::fromStdString(heute()));
    if (Tabelleneditor* offen = editor(editorindex)) offen->übernehmen();
}

void Datenbank::Verwerfen_Click() {
    if (Tabelleneditor* offen = editor(editorindex)) offen->verwerfen();
    // Nothing is being edited any more: no cell editor and no input coloured as edited,
    // except the one that keeps the focus.
    QLineEdit* textfeld = zelleneditor().textfeld();
    zelleneditor().verwerfen();
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (box != textfeld && box != focusWidget() &&
            platform::hasFieldColour(box, platform::lightYellow))
            platform::resetFieldColour(box);
    }
}

void Datenbank::druckertaste() {
    const bool vorher = testansicht;
    testansicht = false;
    const auto art = druckarten_.find(drucktastenwert);
    if (art != druckarten_.end()) {
        const Druckart& druck = art->second;
        common::ausgabestart(druck.höhe, testansicht, *this);
        if (druck.tabelle) seitenzähler = 0;
        druck.drucken();
        common::ausgabeende(testansicht);
        if (druck.tabelle) seitenzähler = seitenzahl = 0;
    }
    drucktastenwert = 0;
    testansicht = vorher;
}

void Datenbank::tabellenansicht(int16_t art) {
    drucktastenwert = art;
    common::ausgabestart(500, testansicht, *this);
    seitenzähler = 0;
    druckarten_.at(art).drucken();
    common::ausgabeende(testansicht);
    seitenzähler = 0;
    seitenzahl = 0;
}

int16_t Datenbank::emsgbox(const std::string& text, int32_t taste) {
    return common::emsgbox(*this, text, static_cast<int16_t>(taste));
}

void Datenbank::meldung(int16_t nummer) { common::messageausgeben(nummer); }

void Datenbank::schreibfehler() { meldung(990); }

namespace {

template <class... A>
void absichern(std::function<void(A...)>& handler) {
    if (!handler) return;
    handler = [h = std::move(handler)](A... a) {
        try {
            h(std::forward<A>(a)...);
        } catch (const std::filesystem::filesystem_error& fehler) {
            const std::string datei =
                fehler.path1().empty() ? fehler.what() : fehler.path1().string();
            common::messagemittextausgeben(963, "\r\n     " + datei);
        }
    };
}

}  // namespace

void Datenbank::connectEvents(QWidget* control, platform::ControlEvents events) {
    absichern(events.click);
    absichern(events.dblClick);
    absichern(events.change);
    absichern(events.gotFocus);
    absichern(events.lostFocus);
    absichern(events.scroll);
    absichern(events.validate);
    absichern(events.keyDown);
    absichern(events.keyPress);
    absichern(events.keyUp);
    absichern(events.mouseDown);
    absichern(events.mouseUp);
    platform::Form::connectEvents(control, std::move(events));
}

bool Datenbank::queryUnload(int) {
    if (editorindex == 9 || editorindex == -1) return false;
    return emsgbox(common::messagetextlesen(1000), 2) != platform::vbYes;
}

void Datenbank::formUnload(bool& cancel) {
    if (!unberührt) {
        if (geändert && editorindex >= 0 && editorindex != 9) {
            zelleneingabe = false;
            if (!common::änderungenverwerfen(*this, tastedown->text().toStdString())) {
                cancel = true;
                return;
            }
        }
        common::wechsleordner(installpfad / "exefiles", true);
        if (benutzerordnersicher()) {
            std::error_code fehler;
            fs::remove_all(pathben, fehler);
        }
    }
    // Only a lock this window holds is given up; another editor's lock stays.
    if (sperre_) sperre_->release();
    if (common::vorschaufenster().geladen()) common::vorschaufenster().hide();
}

void Datenbank::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        common::vorschaufenster().geladen()) {
        common::vorschaufenster().hide();
    }
    platform::Form::changeEvent(event);
}

}  // namespace torvel::database
