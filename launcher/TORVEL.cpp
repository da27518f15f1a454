#include "launcher/TORVEL.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <system_error>

#include "common/Fragefenster.h"
#include "common/Handover.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Combohoehe.h"
#include "common/Namen.h"
#include "core/PathName.h"
#include "launcher/Benutzerdatei.h"
#include "launcher/Datenordner.h"
#include "launcher/Projektliste.h"
#include "launcher/Updateinfo.h"
#include "platform/Dialogs.h"
#include "platform/Mail.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "updater/Installation.h"

namespace torvel::launcher {
namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

constexpr const char* kAdministrator = "Administrator";
constexpr int kFensterBreite = 13605;
constexpr int kFensterHöhe = 11115;
// Screens wider than this many twips get the wide layout.
constexpr int kBreitbildAb = 15360;

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QComboBox* c) { return c->currentText().toStdString(); }
std::string text(const QLineEdit* e) { return e->text().toStdString(); }

void färben(QWidget* box, bool fokus) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, fokus ? QColor(255, 255, 128) : QColor(Qt::white));
    box->setPalette(p);
}

// Sorted insertion, as the system's sorted combo boxes add their entries.
void sortiertEinfügen(QComboBox* combo, const std::string& eintrag, int daten = 0) {
    const QString neu = qs(eintrag);
    int i = 0;
    while (i < combo->count() &&
           QString::compare(combo->itemText(i), neu, Qt::CaseInsensitive) <= 0)
        ++i;
    const QSignalBlocker stumm(combo);
    const QString textVorher = combo->currentText();
    const int indexVorher = combo->currentIndex();
    combo->insertItem(i, neu, daten);
    // Adding an entry neither selects it nor changes the text shown.
    combo->setCurrentIndex(indexVorher < 0 ? -1 : indexVorher + (indexVorher >= i ? 1 : 0));
    if (combo->isEditable()) combo->setEditText(textVorher);
}

// Clears a combo and shows the text without selecting an entry; no Click.
void comboLeeren(QComboBox* combo, const std::string& anzeige = {}) {
    const QSignalBlocker stumm(combo);
    combo->clear();
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(qs(anzeige));
}

void comboTextSetzen(QComboBox* combo, const std::string& anzeige) {
    const QSignalBlocker stumm(combo);
    combo->setCurrentIndex(-1);
    combo->setEditText(qs(anzeige));
}

void fokus(QWidget* w) { w->setFocus(Qt::OtherFocusReason); }

bool gezeigt(const QWidget* w) { return !w->isHidden(); }

}  // namespace

TORVEL::TORVEL(QWidget* parent) : platform::Form(parent) {
    setObjectName("TORVEL");
    setCaption("TORVEL");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFormSize(kFensterBreite, kFensterHöhe);
    steuerelementeAnlegen();
    ereignisseVerbinden();
    Timer2.setInterval(100);
    Sprachwechseltimer.setInterval(100);
    connect(&Timer2, &QTimer::timeout, this, [this] { geschützt([this] { Timer2_Timer(); }); });
    connect(&Sprachwechseltimer, &QTimer::timeout, this,
            [this] { geschützt([this] { Sprachwechseltimer_Timer(); }); });
    programmende = [] { QApplication::quit(); };
}

TORVEL::~TORVEL() = default;

void TORVEL::steuerelementeAnlegen() {
    using K = ControlKind;
    addControls({
        {K::PictureBox, "Picture1", "", "", 240, 240, 2400, 1800},
        {K::Label, "KOPFlabel", "", "TORVEL", 2880, 120, 6960, 1320},
        {K::Label, "KopfLabel1", "", "EN 13001  EN15011", 2880, 1440, 6960, 420},
        {K::ComboBox, "Sprachcombo", "", kSprachePlatzhalter, 10680, 360, 2640, 330},
        {K::CommandButton, "mailaufruf", "", "", 10680, 960, 2640, 390},
        {K::CommandButton, "Updaten", "", "Updates laden", 10680, 1500, 2640, 390},
        {K::Label, "Updatehinweis", "", "", 2880, 1860, 6960, 270},

        {K::Frame, "Passwortframe", "", "", 240, 2160, 13125, 2640},
        {K::Label, "Bearbeiterlabel", "Passwortframe", "Bearbeiter", 240, 360, 3000, 270},
        {K::ComboBox, "Bearbeitercombo", "Passwortframe", kAdministrator, 240, 660, 3000, 330},
        {K::Label, "Passwort0", "Passwortframe", "Passwort wählen", 240, 1080, 3000, 270},
        {K::Label, "PW1label", "Passwortframe", "Passwort", 3360, 360, 2280, 270},
        {K::TextBox, "Passwort1", "Passwortframe", "", 3360, 660, 2280, 330},
        {K::Label, "PW2label", "Passwortframe", "Passwort2", 3360, 1080, 2280, 270},
        {K::TextBox, "Passwort2", "Passwortframe", "", 3360, 1380, 2280, 330},
        {K::CommandButton, "PWchange", "Passwortframe", "Passwort change", 3360, 1920, 2280, 390},
        // Room of 800 twips to the password column, which the wide layout moves 800 further.
        {K::Frame, "adminframe", "Passwortframe", "", 6480, 240, 6360, 2160},
        {K::CommandButton, "NeuerUser", "adminframe", "Neuer Bearbeiter", 240, 360, 2820, 390},
        {K::TextBox, "Username", "adminframe", "", 3240, 360, 2880, 330},
        {K::CheckBox, "PWCheckbox", "adminframe", "Passwort je Anwender", 3240, 840, 2880, 330},
        {K::CommandButton, "Userkill", "adminframe", "Bearbeiter löschen", 240, 840, 2820, 390},

        {K::Frame, "Weiterleitframe", "", "", 240, 4920, 13125, 5880},
        {K::Label, "projektlabel", "Weiterleitframe", "Projekt (Nummer / Name)", 240, 360, 3600,
         270, 0},
        {K::TextBox, "Projektname", "Weiterleitframe", "", 240, 660, 3600, 330},
        {K::OptionButton, "Option1", "Weiterleitframe", "Einträgerkran", 240, 1260, 3600, 330, 0},
        {K::OptionButton, "Option1", "Weiterleitframe", "Zweiträgerkran", 240, 1680, 3600, 330, 1},
        {K::Label, "projektlabel", "Weiterleitframe", "Auswahl", 4200, 360, 4440, 270, 1},
        {K::ComboBox, "Projektcombo", "Weiterleitframe", "", 4200, 660, 4440, 450},
        {K::MultiLineTextBox, "Zusatztext", "Weiterleitframe", "", 4200, 1200, 4440, 1080},
        {K::Label, "projektlabel", "Weiterleitframe", "Projektbearbeitung", 9000, 360, 3600, 270,
         2},
        {K::CommandButton, "Projektkommand", "Weiterleitframe", "Bearbeite", 9000, 660, 3120, 450,
         0},
        {K::CommandButton, "Projektkommand", "Weiterleitframe", "Kopiere", 9000, 1200, 3120, 450,
         1},
        {K::CommandButton, "Projektkommand", "Weiterleitframe", "Lösche", 9000, 1740, 3120, 450, 2},
        {K::Frame, "FilterFrame", "Weiterleitframe", "", 4200, 2400, 4440, 1500},
        {K::Label, "FilterLabel", "FilterFrame", "Krantyp", 120, 300, 1320, 270, 0},
        {K::DropDownList, "Krantypcombo", "FilterFrame", "", 1440, 300, 2880, 330},
        {K::Label, "FilterLabel", "FilterFrame", "Tragfähigkeit", 120, 840, 1320, 270, 1},
        {K::DropDownList, "Tragfähigkeitscombo", "FilterFrame", "", 1440, 840, 2880, 330},
        {K::Label, "ZusatzLabel", "Weiterleitframe", "Auftrag:", 240, 2400, 1800, 270, 1},
        {K::Label, "ZusatzLabel", "Weiterleitframe", "Zeichnung:", 240, 2760, 1800, 270, 2},
        {K::CommandButton, "Konstruktionsregeln", "Weiterleitframe", "Regeln", 240, 4560, 2940,
         540},
        {K::CommandButton, "Datenbank", "Weiterleitframe", "Datenbank", 3420, 4560, 2940, 540},
        {K::CommandButton, "Querschnitte", "Weiterleitframe", "Querschnittsberechnung", 6600, 4560,
         2940, 540},
        {K::CommandButton, "RadSchiene", "Weiterleitframe", "RadSchiene", 9780, 4560, 2940, 540},
    });

    KOPFlabel = control<QLabel>("KOPFlabel");
    Sprachcombo = control<QComboBox>("Sprachcombo");
    Passwortframe = control<QGroupBox>("Passwortframe");
    Bearbeitercombo = control<QComboBox>("Bearbeitercombo");
    Passwort0 = control<QLabel>("Passwort0");
    PW1label = control<QLabel>("PW1label");
    Passwort1 = control<QLineEdit>("Passwort1");
    PW2label = control<QLabel>("PW2label");
    Passwort2 = control<QLineEdit>("Passwort2");
    PWchange = control<QPushButton>("PWchange");
    adminframe = control<QGroupBox>("adminframe");
    Username = control<QLineEdit>("Username");
    PWCheckbox = control<QCheckBox>("PWCheckbox");
    Weiterleitframe = control<QGroupBox>("Weiterleitframe");
    Projektname = control<QLineEdit>("Projektname");
    // The one place a new project begins: said where its name is typed.
    Projektname->setToolTip(QStringLiteral(
        "Neues Projekt: Namen hier eingeben, Einträgerkran oder Zweiträgerkran wählen, Auswahl "
        "leer lassen und Bearbeite drücken."));
    Option1[0] = control<QRadioButton>("Option1", 0);
    Option1[1] = control<QRadioButton>("Option1", 1);
    Projektcombo = control<QComboBox>("Projektcombo");
    Zusatztext = control<QPlainTextEdit>("Zusatztext");
    FilterFrame = control<QGroupBox>("FilterFrame");
    Krantypcombo = control<QComboBox>("Krantypcombo");
    Tragfähigkeitscombo = control<QComboBox>("Tragfähigkeitscombo");
    Updaten = control<QPushButton>("Updaten");
    Updatehinweis = control<QLabel>("Updatehinweis");
    ZusatzLabel[0] = nullptr;
    ZusatzLabel[1] = control<QLabel>("ZusatzLabel", 1);
    ZusatzLabel[2] = control<QLabel>("ZusatzLabel", 2);
    mailaufruf = control<QPushButton>("mailaufruf");

    QFont titel = KOPFlabel->font();
    titel.setPointSize(48);
    KOPFlabel->setFont(titel);
    KOPFlabel->setAlignment(Qt::AlignCenter);
    control<QLabel>("KopfLabel1")->setAlignment(Qt::AlignCenter);
    Updatehinweis->setAlignment(Qt::AlignCenter);
    Passwort1->setEchoMode(QLineEdit::Password);
    Passwort2->setEchoMode(QLineEdit::Password);
    PWCheckbox->setChecked(true);
    for (const std::string& s : kEingebauteSprachen) Sprachcombo->addItem(qs(s));
    comboTextSetzen(Sprachcombo, kSprachePlatzhalter);
    comboTextSetzen(Bearbeitercombo, kAdministrator);
    comboTextSetzen(Projektcombo, "");
    for (const auto& klasse : kTragfähigkeitsklassen)
        Tragfähigkeitscombo->addItem(klasse.text, klasse.untergrenze);
    Tragfähigkeitscombo->setCurrentIndex(-1);
    Zusatztext->setReadOnly(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Passwortframe, Passwort0, PW1label, Passwort1, PW2label, Passwort2, PWchange,
             adminframe, Weiterleitframe, Zusatztext, FilterFrame, Updaten, Updatehinweis,
             ZusatzLabel[1], ZusatzLabel[2]})
        w->hide();

    // A crane bridge with its trolley as the decoration of Picture1.
    auto& bild = control<platform::PictureBox>("Picture1")->output();
    bild.setDrawWidth(2);
    bild.Box(2, 10, 38, 13);
    bild.Box(14, 6, 24, 10);
    bild.Line(19, 13, 19, 24);
    bild.Line(16, 24, 22, 24);
    bild.Line(2, 13, 2, 20);
    bild.Line(38, 13, 38, 20);
}

void TORVEL::ereignisseVerbinden() {
    // Input boxes turn light yellow with the focus and swallow the Enter key.
    const auto sicher = [this](std::function<void()> f) -> std::function<void()> {
        if (!f) return {};
        return [this, f = std::move(f)] { geschützt(f); };
    };
    const auto eingabe = [this, sicher](QWidget* box, std::function<void()> verloren,
                                        std::function<void(int)> taste = {},
                                        std::function<void()> klick = {},
                                        std::function<void()> erhalten = {}) {
        platform::ControlEvents e;
        e.gotFocus = sicher(erhalten ? erhalten : [box] { färben(box, true); });
        e.lostFocus = sicher(std::move(verloren));
        e.keyPress = [](int& ascii) {
            if (ascii == 13) ascii = 0;
        };
        if (taste) e.keyUp = [this, taste](int& code, int) { geschützt([&] { taste(code); }); };
        if (klick) e.mouseUp = [klick = sicher(klick)](int, int, double, double) { klick(); };
        connectEvents(box, std::move(e));
    };
    // Combos that cannot be typed into restore their text at every key release.
    const auto ohneTippen = [this, sicher](QComboBox* combo, std::function<void()> klick,
                                           std::function<void()> erhalten = {}) {
        platform::ControlEvents e;
        e.click = sicher(std::move(klick));
        e.gotFocus = [this, combo, erhalten = sicher(erhalten)] {
            textsave = text(combo);
            if (erhalten) erhalten();
        };
        e.keyUp = [this, combo](int&, int) { combo->setEditText(qs(textsave)); };
        return e;
    };

    auto sprache = ohneTippen(Sprachcombo, [this] { Sprachcombo_Click(); });
    sprache.validate = [this](bool& cancel) { geschützt([&] { Sprachcombo_Validate(cancel); }); };
    connectEvents(Sprachcombo, std::move(sprache));
    connectEvents(Bearbeitercombo,
                  ohneTippen(Bearbeitercombo, [this] { Bearbeitercombo_Click(); }));
    connectEvents(Projektcombo, ohneTippen(
                                    Projektcombo, [this] { Projektcombo_Click(); },
                                    [this] { Projektcombo_GotFocus(); }));

    eingabe(
        Passwort2, [this] { Passwort2_LostFocus(); }, [this](int code) { Passwort2_KeyUp(code); });
    eingabe(
        Username, [this] { Username_LostFocus(); }, [this](int code) { Username_KeyUp(code); });
    eingabe(
        Passwort1, [this] { Passwort1_LostFocus(); },
        [this](int code) {
            if (code == 13) Passwort1_LostFocus();
        },
        [this] { Passwort1_Click(); });
    eingabe(
        Projektname, [this] { Projektname_LostFocus(); }, {}, {},
        [this] { Projektname_GotFocus(); });

    const auto klick = [this, sicher](QWidget* w, std::function<void()> f) {
        platform::ControlEvents e;
        e.click = sicher(std::move(f));
        connectEvents(w, std::move(e));
    };
    klick(PWchange, [this] { PWchange_Click(); });
    klick(control<QWidget>("NeuerUser"), [this] { NeuerUser_Click(); });
    klick(control<QWidget>("Userkill"), [this] { Userkill_Click(); });
    klick(Option1[0], [this] { Option1_Click(0); });
    klick(Option1[1], [this] { Option1_Click(1); });
    klick(Krantypcombo, [this] { Krantypcombo_Click(); });
    klick(Tragfähigkeitscombo, [this] { Tragfähigkeitscombo_Click(); });
    for (int i = 0; i < 3; ++i)
        klick(control<QWidget>("Projektkommand", i), [this, i] { Projektkommand_Click(i); });
    klick(control<QWidget>("Konstruktionsregeln"),
          [this] { Programmknopf_Click(Programm::Codex); });
    klick(control<QWidget>("Datenbank"), [this] { Programmknopf_Click(Programm::Store); });
    klick(control<QWidget>("Querschnitte"), [this] { Programmknopf_Click(Programm::Sect); });
    klick(control<QWidget>("RadSchiene"), [this] { Programmknopf_Click(Programm::Track); });
    klick(Updaten, [this] { Updaten_Click(); });
    klick(mailaufruf, [this] { mailaufruf_Click(); });
    {
        platform::ControlEvents e;
        e.lostFocus = sicher([this] { Zusatztext_LostFocus(); });
        connectEvents(Zusatztext, std::move(e));
    }
}

// ---------------------------------------------------------------- start-up

void TORVEL::Form_Load() {
    Bearbeiter = kAdministrator;
    Printersprache = "D";
    Oberflächensprache.clear();
    rufform = this;
    bool updateprüfung = true;

    const QScreen* schirm = QGuiApplication::primaryScreen();
    bildschirmanpassen(schirm ? platform::pixelsToTwips(schirm->geometry().width()) : 0);
    common::datenpfadlesen(install_, path0);
    // An update killed halfway is finished or undone before any text is read.
    const std::filesystem::path updatefehler =
        updater::Installation().unterbrochenesBeenden(updater::installationsziel(install_, path0));
    const Ordner ordner = ordnerbilden(path0);
    pathtext = ordner.pathtext;
    pathdb = ordner.pathdb;
    pathdbek = ordner.pathdbek;
    pathdbzk = ordner.pathdbzk;
    pathdbwk = ordner.pathdbwk;
    pathepj = ordner.pathepj;
    pathzpj = ordner.pathzpj;
    konfiguration_ = konfigurationlesen(install_ / "exefiles");
    mailaufruf->setText(qs(konfiguration_.supportAdresse));

    ordneranlegen(ordner);
    erststartkopie(install_, ordner);

    if (const auto sprachen = sprachenlesen(pathtext)) {
        comboLeeren(Sprachcombo, kSprachenPlatzhalter);
        {
            const QSignalBlocker stumm(Sprachcombo);
            for (const std::string& s : *sprachen) Sprachcombo->addItem(qs(s));
        }
        comboTextSetzen(Sprachcombo, kSprachenPlatzhalter);
    }
    sprachelesen();
    angemeldet_ = false;

    // An unreadable hand-over file counts as none.
    if (const auto übergabe = common::readHandover(path0)) {
        übergabeÜbernehmen(*übergabe, updateprüfung);
        if (beendet_) return;
    } else if (Sprachcombo->currentIndex() >= 0) {
        Passwortframe->show();
        Benutzerdatei datei(path0 / "inifile1");
        if (datei.existiert()) {
            updatemarkeauswerten(path0, pathtext);
            benutzerlisteFüllen();
            if (beendet_) return;
            passwortfelderzeigen(1, 0);
            comboTextSetzen(Bearbeitercombo, "");
        } else {
            passwortfelderzeigen(2, 1);
        }
    }

    if (!Oberflächensprache.empty()) {
        texteLaden();
        common::combodateisetzen(pathtext / ("Combo." + Printersprache));
        Passwortframe->show();
    }
    KOPFlabel->setText(KOPFlabel->text() + "  " + qs(common::programmversion()));
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(schirm->geometry().center() - rect().center());
    show();
    if (!updatefehler.empty()) dateifehler(updatefehler.string());
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
    common::combohöhesetzen(Bearbeitercombo, 15);
    common::combohöhesetzen(Projektcombo, 15);
    if (text(Bearbeitercombo) == kAdministrator) Passwort0->show();
    if (Oberflächensprache.empty()) fokus(Sprachcombo);
    rechteZeigen();
    // Without a configured address, or before a language is chosen, there is nothing to check.
    if (updateprüfung && !Oberflächensprache.empty() && !konfiguration_.updateAdresse.empty())
        updateprüfungStarten();
}

void TORVEL::bildschirmanpassen(int bildschirmbreite) {
    // The wide layout moves controls by fixed amounts: once only.
    if (breitbild_ || bildschirmbreite < kBreitbildAb) return;
    breitbild_ = true;
    setFormSize(kFensterBreite + 1600, kFensterHöhe);
    common::verbreitere1600(Weiterleitframe);
    common::verbreitere1600(Passwortframe);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Passwort1, Passwort2, PW1label, PW2label, PWchange,
             control<QWidget>("Projektkommand", 0), control<QWidget>("Projektkommand", 1),
             control<QWidget>("Projektkommand", 2),
             // The heading of the project buttons goes with them.
             control<QWidget>("projektlabel", 2)})
        common::verschiebe1600(w);
    for (QWidget* w : std::initializer_list<QWidget*>{
             mailaufruf, KOPFlabel, control<QWidget>("KopfLabel1"), Updatehinweis,
             control<QWidget>("Bearbeiterlabel"), Bearbeitercombo, adminframe,
             control<QWidget>("projektlabel", 1), Projektcombo, Zusatztext, FilterFrame})
        common::verschiebe800(w);
    // At the top of the frame's inside, where the hidden password boxes stand when it shows.
    PWchange->move(PWchange->x(), platform::twipsToPixels(360));
}

void TORVEL::übergabeÜbernehmen(const common::Handover& übergabe, bool& updateprüfung) {
    Bearbeiter = übergabe.user;
    updateprüfung = updateschalter(übergabe.third);
    comboTextSetzen(Bearbeitercombo, Bearbeiter);
    // Only a letter of the language list names language files.
    for (int i = 0; i < Sprachcombo->count(); ++i) {
        if (übergabe.language.size() == 1 &&
            Sprachcombo->itemText(i).toStdString().starts_with(übergabe.language)) {
            Oberflächensprache = übergabe.language;
            const QSignalBlocker stumm(Sprachcombo);
            Sprachcombo->setCurrentIndex(i);
            break;
        }
    }
    // Before the first user there is nobody to log in: the first use follows.
    if (!Benutzerdatei(path0 / "inifile1").existiert()) {
        comboTextSetzen(Bearbeitercombo, kAdministrator);
        Bearbeiter = kAdministrator;
        passwortfelderzeigen(2, 1);
        return;
    }
    benutzerlisteFüllen();
    if (beendet_) return;
    // Only a user of the user file comes back logged in.
    if (!Bearbeiter.empty() && bearbeiterIndex(Bearbeiter) < 0) Bearbeiter.clear();
    if (!Bearbeiter.empty()) {
        Weiterleitframe->show();
        angemeldet_ = true;
        passwortfelderzeigen(2, 0);
        // The hand-over file alone grants no administration: the Administrator logs in
        // with his password for that.
        administratorOhneRechte_ = Bearbeiter == kAdministrator;
        if (administratorOhneRechte_) PWchange->hide();
    } else {
        passwortfelderzeigen(1, 0);
        comboTextSetzen(Bearbeitercombo, "");
    }
}

void TORVEL::texteLaden() {
    common::formtextelesen(this, pathtext / ("TORVEL." + Oberflächensprache));
    common::messagedateisetzen(pathtext / ("TORVELMessages." + Oberflächensprache));
}

// ---------------------------------------------------------------- end

void TORVEL::beenden() { unload(); }

// Every end of the launcher, the window's close button included, keeps the language.
void TORVEL::formUnload(bool&) {
    Timer2.stop();
    Sprachwechseltimer.stop();
    sprachespeichern();
    beendet_ = true;
    if (programmende) programmende();
}

void TORVEL::geschützt(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const fs::filesystem_error& e) {
        dateifehler(e.path1().string());
    } catch (const std::exception& e) {
        dateifehler(e.what());
    }
}

void TORVEL::dateifehler(const std::string& was) {
    common::messagemittextausgeben(23, "\r\n     " + was);
}

int16_t TORVEL::emsgbox(const std::string& frage, int16_t taste) {
    return common::emsgbox(*this, frage, taste);
}

// ---------------------------------------------------------------- hand-over and language file

void TORVEL::übergabeschreiben(const std::string& projekt) {
    std::string user = text(Bearbeitercombo);
    const bool angemeldetGezeigt =
        user == kAdministrator
            ? gezeigt(adminframe) || (administratorOhneRechte_ && gezeigt(Weiterleitframe))
            : gezeigt(Weiterleitframe);
    if (!angemeldetGezeigt || !core::isSinglePathComponent(user)) user.clear();
    if (!Benutzerdatei(path0 / "inifile1").existiert()) return;
    common::Handover h{user, Oberflächensprache, std::nullopt};
    if (!projekt.empty()) h.third = projekt;
    common::writeHandover(path0, h, common::UserCommas::AsTyped);
}

void TORVEL::sprachespeichern() { launcher::sprachespeichern(path0, text(Sprachcombo)); }

void TORVEL::sprachelesen() {
    const auto gespeichert = launcher::sprachelesen(path0);
    if (!gespeichert) return;
    const int i =
        Sprachcombo->findText(qs(*gespeichert), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return;
    const QSignalBlocker stumm(Sprachcombo);
    Sprachcombo->setCurrentIndex(i);
    Oberflächensprache = gespeichert->substr(0, 1);
}

// ---------------------------------------------------------------- users and passwords

template <class Aktion>
bool TORVEL::benutzerdatei(Aktion aktion) {
    Benutzerdatei datei(path0 / "inifile1");
    try {
        aktion(datei);
        return true;
    } catch (const BenutzerdateiNichtGeschrieben&) {
        dateifehler(datei.datei().string());
        return false;
    } catch (const BenutzerdateiKorrupt&) {
        platform::dialogs().msgBox("Passwort korrupt - Neu starten / start again!",
                                   platform::vbOKOnly);
        std::error_code fehler;
        fs::remove(datei.datei(), fehler);
        beenden();
        return false;
    }
}

void TORVEL::benutzerlisteFüllen() {
    benutzerdatei([this](const Benutzerdatei& d) {
        for (const Benutzer& b : d.benutzer()) {
            if (bearbeiterIndex(b.name) >= 0) continue;
            sortiertEinfügen(Bearbeitercombo, b.name, b.mitPasswort ? 1 : 0);
        }
    });
}

int TORVEL::bearbeiterIndex(const std::string& name) const {
    return Bearbeitercombo->findText(qs(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int TORVEL::bearbeitersuchen() const { return bearbeiterIndex(text(Username)); }

void TORVEL::passwortfelderzeigen(int welche, int wählen) {
    Passwort1->clear();
    Passwort2->clear();
    const auto erstes = [this](bool v) {
        Passwort1->setVisible(v);
        PW1label->setVisible(v);
    };
    const auto zweites = [this](bool v) {
        Passwort2->setVisible(v);
        PW2label->setVisible(v);
    };
    if (welche == 0) {
        erstes(true);
        PWchange->hide();
    } else if (welche == 1) {
        zweites(false);
    } else {
        erstes(wählen);
        zweites(wählen);
        PWchange->setVisible(!wählen);
    }
}

void TORVEL::Bearbeitercombo_Click() {
    const int i = Bearbeitercombo->currentIndex();
    if (i < 0) return;
    if (text(Bearbeitercombo) != kAdministrator) {
        adminframe->hide();
        Username->clear();
        PWCheckbox->setCheckState(Qt::Checked);
    }
    if (Bearbeitercombo->itemData(i).toInt() == 1) {
        // Picking a name, his own too, ends the log-in and with it every right.
        passwortfelderzeigen(0, 1);
        adminframe->hide();
        Weiterleitframe->hide();
        Passwort1->clear();
        fokus(Passwort1);
        angemeldet_ = false;
    } else {
        Weiterleitframe->show();
        passwortfelderzeigen(2, 0);
        angemeldet_ = true;
        PWchange->hide();
    }
    administratorOhneRechte_ = false;
    rechteZeigen();
}

bool TORVEL::administratorRechte() const {
    return angemeldet_ && !administratorOhneRechte_ && text(Bearbeitercombo) == kAdministrator;
}

void TORVEL::rechteZeigen() {
    for (const char* name : {"NeuerUser", "Userkill", "Username", "PWCheckbox"})
        control<QWidget>(name)->setEnabled(administratorRechte());
    PWchange->setEnabled(angemeldet_ && !administratorOhneRechte_);
    Weiterleitframe->setEnabled(angemeldet_);
}

void TORVEL::Passwort1_Click() {
    Passwort0->hide();
    if (text(Bearbeitercombo).empty()) {
        common::messageausgeben(5);
        unterdrücken_ = true;
    }
}

void TORVEL::Passwort1_LostFocus() {
    if (unterdrücken_) {
        unterdrücken_ = false;
        return;
    }
    färben(Passwort1, false);
    const qsizetype länge = Passwort1->text().size();
    if (länge > 5) {
        if (gezeigt(Passwort2)) return;
        const std::string user = text(Bearbeitercombo);
        bool passt = false;
        if (!benutzerdatei(
                [&](const Benutzerdatei& d) { passt = d.prüfen(user, text(Passwort1)); }))
            return;
        if (passt) {
            angemeldet_ = true;
            administratorOhneRechte_ = false;
            passwortfelderzeigen(2, 0);
            Weiterleitframe->show();
            adminframe->setVisible(user == kAdministrator);
            rechteZeigen();
        } else {
            common::messageausgeben(4);
            Passwort1->clear();
            fokus(Passwort1);
        }
    } else if (länge > 0) {
        common::messageausgeben(3);
        Passwort1->clear();
        fokus(Passwort1);
    }
}

// Enter confirms the repeat as leaving the box does: a repeat that differs is said at once.
void TORVEL::Passwort2_KeyUp(int keyCode) {
    if (keyCode == 13 || Passwort2->text() == Passwort1->text()) Passwort2_LostFocus();
}

void TORVEL::Passwort2_LostFocus() {
    färben(Passwort2, false);
    if (Passwort2->text().isEmpty()) return;
    if (Passwort2->text() != Passwort1->text()) {
        common::messageausgeben(2);
        Passwort1->clear();
        Passwort2->clear();
        fokus(Passwort1);
        return;
    }
    // A first box left without its own check (its click's message) holds a short one too.
    if (Passwort1->text().size() <= 5) {
        common::messageausgeben(3);
        Passwort1->clear();
        Passwort2->clear();
        fokus(Passwort1);
        return;
    }
    neuesPasswortÜbernehmen();
}

void TORVEL::neuesPasswortÜbernehmen() {
    const std::string user = text(Bearbeitercombo);
    const std::string passwort = text(Passwort1);
    const bool ersteNutzung = !Benutzerdatei(path0 / "inifile1").existiert();
    std::string angelegt;  // the new user stored with this password
    if (ersteNutzung && user == kAdministrator &&
        !benutzerdatei([](const Benutzerdatei& d) { d.anlegen(); }))
        return;
    bool ok = true;
    if (gezeigt(adminframe) && !administratorRechte()) {
        passwortfelderzeigen(2, 0);
        return common::messageausgeben(1);
    }
    if (gezeigt(adminframe)) {
        const std::string neu = text(Username);
        if (!neu.empty()) {
            ok = benutzerdatei(
                [&](const Benutzerdatei& d) { d.hinzufügen(neu, passworthash(passwort)); });
            if (ok) sortiertEinfügen(Bearbeitercombo, neu, 1);
            Username->clear();
            if (ok) angelegt = neu;
        } else {
            ok = benutzerdatei(
                [&](const Benutzerdatei& d) { d.passwortsetzen(user, passworthash(passwort)); });
        }
    } else if (angemeldet_ && !administratorOhneRechte_) {
        // Change of the own password.
        ok = benutzerdatei(
            [&](const Benutzerdatei& d) { d.passwortsetzen(user, passworthash(passwort)); });
    } else if (!user.empty() && bearbeiterIndex(user) < 0 &&
               Benutzerdatei(path0 / "inifile1").existiert()) {
        // First use: the Administrator is stored.
        ok = benutzerdatei(
            [&](const Benutzerdatei& d) { d.hinzufügen(user, passworthash(passwort)); });
        if (ok) sortiertEinfügen(Bearbeitercombo, user, 1);
    } else {
        // Nobody logged in with the right to set this password.
        passwortfelderzeigen(2, 0);
        PWchange->setVisible(angemeldet_ && !administratorOhneRechte_);
        return;
    }
    if (!ok) return;
    passwortfelderzeigen(2, 0);
    if (user == kAdministrator) {
        adminframe->show();
        Weiterleitframe->show();
        angemeldet_ = true;
        administratorOhneRechte_ = false;
        comboTextSetzen(Bearbeitercombo, user);
    }
    rechteZeigen();
    // Said, and the focus where the next name is typed: an Enter meant for the password must
    // not press a button of the row.
    if (!angelegt.empty()) {
        common::messagemittextausgeben(10, angelegt);
        fokus(Username);
    }
}

void TORVEL::PWchange_Click() {
    if (!angemeldet_ || administratorOhneRechte_) return common::messageausgeben(1);
    // The focus goes to the password box before the pressed button hides: else it would pass
    // on to the project name, which asks for the crane family first.
    Passwort1->show();
    fokus(Passwort1);
    adminframe->hide();
    passwortfelderzeigen(2, 1);
    fokus(Passwort1);
}

void TORVEL::NeuerUser_Click() {
    if (!administratorRechte()) return common::messageausgeben(1);
    const std::string name = text(Username);
    if (name.empty()) {
        common::messageausgeben(6);
        return;
    }
    if (bearbeitersuchen() >= 0) {
        common::messageausgeben(12);
        return;
    }
    // The name becomes the user's work folder.
    if (!core::isSinglePathComponent(name)) {
        common::messagemittextausgeben(14, "\r\n     " + name);
        return;
    }
    if (const std::string z = überlängeZeichen(name); !z.empty())
        return common::messagemittextausgeben(14, "\r\n     " + z);
    switch (PWCheckbox->checkState()) {
        case Qt::Checked:
            passwortfelderzeigen(2, 1);
            fokus(Passwort1);
            break;
        case Qt::PartiallyChecked:
            break;
        case Qt::Unchecked: {
            const std::string teil = zufallspasswortteil();
            if (!benutzerdatei([&](const Benutzerdatei& d) { d.hinzufügen(name, teil); })) return;
            sortiertEinfügen(Bearbeitercombo, name, 0);
            common::messageausgeben(9);
            break;
        }
    }
}

void TORVEL::Userkill_Click() {
    if (!administratorRechte()) return common::messageausgeben(1);
    const std::string name = text(Username);
    if (name.empty()) {
        common::messageausgeben(6);
        return;
    }
    if (name == kAdministrator) {
        common::messageausgeben(8);
    } else if (bearbeitersuchen() < 0) {
        common::messageausgeben(11);
    } else {
        if (emsgbox(common::messagetextlesen(7), 2) != 6) return;
        if (!benutzerdatei([&](const Benutzerdatei& d) { d.entfernen(name); })) return;
        const QSignalBlocker stumm(Bearbeitercombo);
        const QString angezeigt = Bearbeitercombo->currentText();
        Bearbeitercombo->removeItem(bearbeitersuchen());
        Bearbeitercombo->setEditText(angezeigt);
    }
    Username->clear();
}

void TORVEL::Username_KeyUp(int keyCode) { common::namengroßschreiben(*this, Username, keyCode); }

void TORVEL::Username_LostFocus() {
    färben(Username, false);
    rücktaste = false;
}

// ---------------------------------------------------------------- language

void TORVEL::Sprachcombo_Click() {
    const std::string eintrag = text(Sprachcombo);
    if (eintrag.empty()) return;
    const std::string buchstabe = eintrag.substr(0, 1);
    if (buchstabe != Oberflächensprache) {
        Oberflächensprache = buchstabe;
        sprachespeichern();
        übergabeschreiben("");
        if (programmstarten(install_, Programm::Hub)) Sprachwechseltimer.start();
        return;
    }
    texteLaden();
    sprachespeichern();
    if (Bearbeitercombo->currentIndex() < 0) {
        passwortfelderzeigen(2, 1);
        Passwortframe->show();
    }
}

void TORVEL::Sprachcombo_Validate(bool& cancel) {
    if (Sprachcombo->currentIndex() >= 0) return;
    platform::dialogs().msgBox("Sprachwahl erforderlich / Choose Language first",
                               platform::vbCritical);
    cancel = true;
}

void TORVEL::Sprachwechseltimer_Timer() {
    Sprachwechseltimer.stop();
    beenden();
}

// ---------------------------------------------------------------- project list

int TORVEL::familie() const {
    if (Option1[0]->isChecked()) return 0;
    if (Option1[1]->isChecked()) return 1;
    return -1;
}

fs::path TORVEL::familienordner() const { return familie() == 1 ? pathzpj : pathepj; }

void TORVEL::projektlisteSetzen(const std::vector<std::string>& liste) {
    comboLeeren(Projektcombo);
    for (const std::string& name : liste) sortiertEinfügen(Projektcombo, name);
    // Once a list has been shown with fewer than 15 entries it keeps its large type.
    if (!liste.empty()) {
        QFont schrift = Projektcombo->font();
        schrift.setPointSize(14);
        Projektcombo->setFont(schrift);
    }
}

void TORVEL::projektlistefüllen(int f, int typ) {
    projektlisteSetzen(
        launcher::projektlistefüllen(f == 1 ? pathzpj : pathepj, static_cast<Kranfamilie>(f), typ));
}

void TORVEL::projektlistefiltern(int f, int typ, int untergrenze, int obergrenze) {
    projektlisteSetzen(launcher::projektlistefiltern(
        f == 1 ? pathzpj : pathepj, static_cast<Kranfamilie>(f), typ, untergrenze, obergrenze));
}

void TORVEL::Option1_Click(int f) {
    FilterFrame->hide();
    projektlistefüllen(f, 0);
    if (Projektcombo->count() > kFilterAbProjekten) {
        FilterFrame->show();
        const QSignalBlocker stumm(Krantypcombo);
        Krantypcombo->clear();
        for (const std::string& t :
             listentextelesen(pathtext / ("Combo." + Oberflächensprache), 14 + f))
            Krantypcombo->addItem(qs(t));
    }
    const QSignalBlocker stumm1(Krantypcombo);
    const QSignalBlocker stumm2(Tragfähigkeitscombo);
    Krantypcombo->setCurrentIndex(-1);
    Tragfähigkeitscombo->setCurrentIndex(-1);
}

void TORVEL::Krantypcombo_Click() {
    {
        const QSignalBlocker stumm(Tragfähigkeitscombo);
        Tragfähigkeitscombo->setCurrentIndex(-1);
    }
    projektlistefüllen(familie(), Krantypcombo->currentIndex() + 1);
}

void TORVEL::Tragfähigkeitscombo_Click() {
    const int klasse = Tragfähigkeitscombo->currentIndex();
    if (klasse < 0 || familie() < 0) return;
    projektlistefiltern(familie(), Krantypcombo->currentIndex() + 1,
                        Tragfähigkeitscombo->itemData(klasse).toInt(), obergrenze(klasse));
}

void TORVEL::Projektname_GotFocus() {
    if (familie() < 0) {
        common::messageausgeben(20);
        fokus(control<QWidget>("Projektkommand", 0));
        return;
    }
    färben(Projektname, true);
}

void TORVEL::Projektname_LostFocus() {
    const std::string zeichen = unzulässigesZeichen(text(Projektname));
    if (!zeichen.empty()) {
        common::messagemittextausgeben(14, "\r\n     " + zeichen);
        fokus(Projektname);
        return;
    }
    färben(Projektname, false);
}

void TORVEL::Projektcombo_GotFocus() {
    if (familie() < 0) common::messageausgeben(20);
}

void TORVEL::Projektcombo_Click() {
    const std::string projekt = text(Projektcombo);
    if (familie() < 0 || !unzulässigesZeichen(projekt).empty() || projekt.empty()) return;
    const auto zusatz = zusatzdatenlesen(familienordner() / projekt);
    if (!zusatz) return;
    Zusatztext->setPlainText(ZusatzLabel[1]->text() + "  " + qs(zusatz->auftrag) + "\n" +
                             ZusatzLabel[2]->text() + "  " + qs(zusatz->zeichnung));
    Zusatztext->show();
    fokus(Zusatztext);
}

void TORVEL::Zusatztext_LostFocus() { Zusatztext->hide(); }

void TORVEL::Projektkommand_Click(int index) {
    if (!angemeldet_) return common::messageausgeben(1);
    if (index == 0) return projektBearbeiten();
    if (index == 1) return projektKopieren();
    projektLöschen();
}

bool TORVEL::projektInListe(const std::string& name) const {
    return !name.empty() &&
           Projektcombo->findText(qs(name), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

void TORVEL::projektBearbeiten() {
    const std::string gewählt = text(Projektcombo);
    const std::string name = text(Projektname);
    if (gewählt.empty() && name.empty()) return common::messageausgeben(13);
    if (name == "Updaten") return Updaten->show();
    if (!gewählt.empty() && !name.empty()) {
        common::messageausgeben(16);
        comboTextSetzen(Projektcombo, "");
        Projektname->clear();
        return;
    }
    if (projektInListe(name)) {
        common::messageausgeben(15);
        Projektname->clear();
        return;
    }
    if (familie() < 0) return common::messageausgeben(20);
    const std::string projekt = name.empty() ? gewählt : name;
    if (const std::string z = unzulässigesZeichen(projekt); !z.empty())
        return common::messagemittextausgeben(14, "\r\n     " + z);
    if (!name.empty()) {
        if (!common::wechsleordner(familienordner() / name, true))
            return common::messageausgeben(22);
        sortiertEinfügen(Projektcombo, name);
    }
    starten(familie() == 0 ? Programm::Solo : Programm::Duo, projekt);
}

void TORVEL::projektKopieren() {
    const std::string gewählt = text(Projektcombo);
    const std::string name = text(Projektname);
    if (gewählt.empty() || familie() < 0) return common::messageausgeben(17);
    if (name.empty()) return common::messageausgeben(18);
    if (const std::string z = unzulässigesZeichen(name); !z.empty())
        return common::messagemittextausgeben(14, "\r\n     " + z);
    std::error_code fehler;
    if (projektInListe(name) || fs::exists(familienordner() / name, fehler)) {
        common::messageausgeben(15);
        Projektname->clear();
        return;
    }
    if (!projektkopieren(familienordner(), gewählt, name)) return common::messageausgeben(22);
    sortiertEinfügen(Projektcombo, name);
    Projektname->clear();
    comboTextSetzen(Projektcombo, "");
    common::messageausgeben(19);
}

void TORVEL::projektLöschen() {
    const std::string gewählt = text(Projektcombo);
    Projektname->clear();
    if (gewählt.empty() || familie() < 0) return common::messageausgeben(17);
    if (emsgbox(common::messagetextlesen(7), 2) != 6) return;
    switch (projektlöschen(familienordner(), gewählt)) {
        case Löschung::geöffnet:
            return common::messageausgeben(24);
        case Löschung::fehler:
            return common::messageausgeben(22);
        case Löschung::gelöscht:
            break;
    }
    const QSignalBlocker stumm(Projektcombo);
    const int i = Projektcombo->findText(qs(gewählt), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) Projektcombo->removeItem(i);
    comboTextSetzen(Projektcombo, "");
}

// ---------------------------------------------------------------- program starts

void TORVEL::Programmknopf_Click(Programm programm) {
    if (!angemeldet_) return common::messageausgeben(1);
    starten(programm, "");
}

void TORVEL::starten(Programm programm, const std::string& projekt) {
    sprachespeichern();
    übergabeschreiben(projekt);
    if (!programmstarten(install_, programm)) {
        // Nothing was started: the launcher stays and takes its hand-over back.
        std::error_code fehler;
        fs::remove(common::handoverPath(path0), fehler);
        platform::dialogs().msgBox(
            "File " + (install_ / "exefiles" / programmname(programm)).string() + " fehlt/missing!",
            platform::vbCritical);
        return;
    }
    beenden();
}

// ---------------------------------------------------------------- update check and mail

void TORVEL::updateprüfungStarten() {
    const std::string adresse = basisadresselesen(path0, konfiguration_) + "updateinfo1";
    updateinfoDatei_ = common::temporärordner() / "updateinfo1";
    UserControl11 = std::make_unique<platform::Download>();
    common::updatedownloadEinstellen(*UserControl11, konfiguration_,
                                     common::Updatedownload::Information);
    if (updateadresseZulässig(adresse, konfiguration_.allowLocalHttp))
        UserControl11->start(adresse, updateinfoDatei_);
    updateZähler(0, 0, 0);
    Timer2.start();
}

void TORVEL::updateZähler(int tick, int fertig, int perioden) {
    tickzähler_ = tick;
    fertigzähler_ = fertig;
    periodenzähler_ = perioden;
}

void TORVEL::Timer2_Timer() {
    using Status = platform::Download::Status;
    const auto zeitÜberschritten = [this] {
        updateZähler(0, 0, 0);
        Timer2.stop();
        const std::string meldung = common::messagetextlesen(104);
        updatehinweisZeigen(meldung, meldung);
    };
    if (++tickzähler_ >= 100) return zeitÜberschritten();
    switch (UserControl11 ? UserControl11->status() : Status::Refused) {
        case Status::Done:
            if (++fertigzähler_ == 5) {
                updateZähler(0, 0, 0);
                Timer2.stop();
                updateinfoauswerten();
            }
            break;
        case Status::Running:
            if (tickzähler_ == 50) {
                tickzähler_ = 0;
                if (++periodenzähler_ == 10) zeitÜberschritten();
            }
            break;
        case Status::Refused:
        case Status::Failed:
            break;
    }
}

void TORVEL::updateinfoauswerten() {
    if (updateinfoDatei_.empty()) return;
    if (const auto info = updateinfolesen(updateinfoDatei_)) {
        if (updateVerfügbar(*info, common::programmversion())) {
            const std::string meldung = common::messagetextlesen(102);
            updatehinweisZeigen(
                meldung + "  Version " + info->version,
                meldung + "\r\n     Version " + info->version + "\r\n" + info->hinweis);
            Updaten->show();
        }
        if (info->neueAdresse &&
            updateadresseZulässig(*info->neueAdresse, konfiguration_.allowLocalHttp))
            basisadresseschreiben(path0, *info->neueAdresse);
    }
    std::error_code fehler;
    fs::remove(updateinfoDatei_, fehler);
}

// The result of the check stands in the window; a box would take the keys the user is typing.
void TORVEL::updatehinweisZeigen(const std::string& kurz, const std::string& ganz) {
    const QFontMetrics maß(Updatehinweis->font());
    Updatehinweis->setText(maß.elidedText(qs(kurz), Qt::ElideRight, Updatehinweis->width()));
    Updatehinweis->setToolTip(qs(ganz));
    Updatehinweis->show();
}

void TORVEL::Updaten_Click() {
    // Updating is the Administrator's right: logged in with his password.
    if (text(Bearbeitercombo) != kAdministrator || !angemeldet_ || administratorOhneRechte_)
        return common::messageausgeben(103);
    updatemarkeschreiben(path0);
    common::wechsleordner(install_ / "exefiles", true);
    sprachespeichern();
    übergabeschreiben("");
    programmstarten(install_, Programm::Patch);
    beenden();
}

void TORVEL::mailaufruf_Click() {
    if (platform::openMailTo(konfiguration_.supportAdresse)) return;
    platform::dialogs().msgBox(
        common::messagetextlesen(100) + "\r\n" + common::messagetextlesen(101),
        platform::vbCritical);
}

}  // namespace torvel::launcher
