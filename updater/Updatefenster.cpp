#include "updater/Updatefenster.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "common/DesktopStart.h"
#include "common/Handover.h"
#include "common/Programmumgebung.h"
#include "core/SeqText.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Process.h"
#include "updater/Installation.h"
#include "updater/Signatur.h"

namespace torvel::updater {

namespace fs = std::filesystem;
using platform::ControlKind;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The Part's files of the data folder; an older updater left them there.
constexpr const char* kAlteDateien[] = {"updateliste", "TORVEL.CAB", "cabfilename", "TORVEL.zip"};

}  // namespace

Update1::Update1() {
    setObjectName(QStringLiteral("Update1"));
    setCaption("Update1");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFormSize(8085, 4455);
    steuerelementeanlegen();
    Timer1.setInterval(abfragetakt);
    Timer2.setInterval(abfragetakt);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

Update1::~Update1() = default;

void Update1::steuerelementeanlegen() {
    addControls({
        {ControlKind::Label, "Label1", "", "", 240, 240, 7695, 375},
        {ControlKind::Label, "Label3", "", "Extrakt", 120, 720, 1695, 375},
        {ControlKind::Label, "Label2", "", "", 1920, 720, 6015, 375},
        {ControlKind::Label, "Label4", "", "", 120, 1200, 7935, 1935},
        {ControlKind::CommandButton, "Abbrechen", "", "Abbruch", 2880, 3480, 2055, 495},
        {ControlKind::ListView, "lstInZip", "", "", 240, 3120, 2535, 735},
    });
    for (int i = 1; i <= 4; ++i) {
        QFont fett = Label(i)->font();
        fett.setBold(true);
        if (i == 1) fett.setPointSizeF(9.75);
        Label(i)->setFont(fett);
    }
    Label(1)->setAlignment(Qt::AlignCenter);
    Label(4)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label(4)->setWordWrap(true);
    platform::Control(Label(3)).setVisible(false);
    platform::Control(lstInZip()).setVisible(false);
    platform::ControlEvents abbrechen;
    abbrechen.click = [this] { Abbrechen_Click(); };
    connectEvents(control<QPushButton>("Abbrechen"), std::move(abbrechen));
}

QLabel* Update1::Label(int nummer) const {
    return control<QLabel>("Label" + std::to_string(nummer));
}
QTreeWidget* Update1::lstInZip() const { return control<QTreeWidget>("lstInZip"); }

const fs::path& Update1::laufordner() const {
    static const fs::path keiner;
    return lauf_ ? lauf_->pfad() : keiner;
}

std::string Update1::nameohnekomma(std::string name) const {
    for (std::size_t p = name.find(','); p != std::string::npos; p = name.find(',', p + 2))
        name.replace(p, 1, "??");
    return name;
}

bool Update1::laden() {
    hintergrund = std::make_unique<common::form6>();
    hintergrund->laden();
    lstInZip()->setHeaderLabels({QStringLiteral("File Name")});
    bearbeiter_ = "Bearbeiter";
    sprache_ = "D";
    abbruch_ = fertig_ = false;

    common::datenpfadlesen(path00_, path0_);
    exefiles_ = path00_ / "exefiles";
    pathtext_ = path0_ / "TEXTE";

    // The names are only handed back to the launcher.
    const std::optional<common::Handover> übergabe = common::übergabeannehmen(
        path0_, common::Namensprüfung::benutzer, [this] { hintergrund->hide(); });
    if (!übergabe) {
        beendet_ = true;
        return false;
    }
    bearbeiter_ = übergabe->user;
    sprache_ = übergabe->language;
    // A run killed before is finished or undone before any text or program is read.
    Installation().unterbrochenesBeenden(installationsziel(path00_, path0_));

    common::messagedateisetzen(pathtext_ / ("Update1Messages." + sprache_));
    common::formtextelesen(this, pathtext_ / ("Update1." + sprache_));
    platform::centreOn(this, nullptr);
    show();

    // The stored address is taken only when it is https; otherwise the setting's.
    konfiguration_ = common::konfigurationlesen(exefiles_);
    basisadresse_ =
        common::gespeicherteUpdateadresse(path0_, false).value_or(konfiguration_.updateAdresse);

    lauf_ = std::make_unique<Laufordner>();
    UserControl11 = std::make_unique<UserControl1>(lauf_->pfad(), konfiguration_);
    Timer1.setInterval(abfragetakt);
    Timer2.setInterval(abfragetakt);

    Label(1)->setText(QStringLiteral("Download Updateliste1"));
    phase_ = Phase::Liste;
    listenabfrage_.zurücksetzen();
    Timer2.start();
    herunterladen("updateliste1");
    return true;
}

void Update1::herunterladen(const std::string& name) {
    UserControl11->propname = "Torvel1-update";
    UserControl11->setStatus(0);
    // Without a private folder nothing is fetched: the download counts as refused.
    if (lauf_->gültig())
        UserControl11->main(basisadresse_ + name);
    else
        UserControl11->setStatus(1);
}

void Update1::fehlgeschlagen(QTimer& timer) {
    timer.stop();
    listenabfrage_.zurücksetzen();
    archivabfrage_.zurücksetzen();
    aufSchließenWarten();
}

void Update1::aufSchließenWarten() {
    Label(1)->setText(qs(common::messagetextlesen(2)));
    platform::Control(Label(1)).setVisible(true);
    abbruch_ = true;
    phase_ = Phase::Ende;
}

bool Update1::abfragen(Downloadabfrage& abfrage, QTimer& timer) {
    switch (abfrage.tick(UserControl11->status())) {
        case Downloadabfrage::Ergebnis::Läuft:
            return false;
        case Downloadabfrage::Ergebnis::Fehlgeschlagen:
            fehlgeschlagen(timer);
            return false;
        case Downloadabfrage::Ergebnis::Fertig:
            return true;
    }
    return false;
}

void Update1::Timer2_Timer() {
    if (!abfragen(listenabfrage_, Timer2)) return;
    Timer2.stop();
    updatefileladen();
}

void Update1::Timer1_Timer() {
    platform::Control label1(Label(1));
    label1.setVisible(!label1.visible());
    if (!abfragen(archivabfrage_, Timer1)) return;
    if (phase_ == Phase::Archiv) {
        if (!übernehmen("TORVEL.zip")) return fehlgeschlagen(Timer1);
        signaturladen();
        return;
    }
    if (!übernehmen("TORVEL.sig")) return fehlgeschlagen(Timer1);
    Label(1)->setText(qs(common::messagetextlesen(1)));
    Timer1.stop();
    label1.setVisible(false);
    updateinstallieren();
}

bool Update1::übernehmen(const std::string& name) {
    std::error_code fehler;
    return !UserControl11->tmpfile.empty() &&
           fs::copy_file(UserControl11->tmpfile, lauf_->pfad() / name,
                         fs::copy_options::overwrite_existing, fehler) &&
           !fehler;
}

void Update1::updatefileladen() {
    Label(1)->setText(QStringLiteral("Download Updatefile"));
    if (!übernehmen("updateliste")) return fehlgeschlagen(Timer2);
    phase_ = Phase::Archiv;
    archivabfrage_.zurücksetzen();
    herunterladen("TORVEL.zip");
    Timer1.start();
}

void Update1::signaturladen() {
    phase_ = Phase::Signatur;
    archivabfrage_.zurücksetzen();
    herunterladen("TORVEL.sig");
}

std::vector<std::string> Update1::listenamen() const {
    std::vector<std::string> namen;
    core::SeqReader liste(lauf_->pfad() / "updateliste");
    std::string name;
    while (liste.isOpen() && liste.readField(name)) namen.push_back(name);
    return namen;
}

void Update1::updateinstallieren() {
    phase_ = Phase::Installation;
    common::wechsleordner(path0_, true);
    const fs::path& lauf = lauf_->pfad();
    // Nothing is unpacked unless the maker's key verifies list and archive.
    if (!signaturGültig(lauf / "updateliste", lauf / "TORVEL.zip", lauf / "TORVEL.sig",
                        konfiguration_.updatePublicKey))
        return aufSchließenWarten();
    const std::string kabinettzeile = archiventpacken();
    common::wechsleordner(path0_, true);
    const std::string kabinettname = kabinettzeile.empty() ? "" : kabinettzeile.substr(1);
    platform::Control(Label(3)).setVisible(true);

    Installation weg;
    weg.abgebrochen = [this] { return abbruch_; };
    weg.beiName = [this](const std::string& name) { Label(2)->setText(qs(name)); };
    std::string fehlname;
    const std::string fehler =
        weg.ausführen(kabinettname.empty() ? fs::path() : lauf / kabinettname, listenamen(),
                      installationsziel(path00_, path0_), &fehlname);
    wert = fehler.empty() ? 1 : 0;
    phase_ = Phase::Ende;
    if (fehler.empty()) {
        common::messageausgeben(5);
        fertig_ = true;
    } else if (fehlname.empty()) {
        platform::dialogs().msgBox(common::messagetextlesen(4) + "\r\n" +
                                   common::messagetextlesen(6));
    } else {
        Label(4)->setText(qs(fehlname + " " + common::messagetextlesen(3)));
        common::messageausgeben(6);
        abbruch_ = true;
    }
    unload();
}

std::string Update1::archiventpacken() {
    archiv_.Get_Contents((lauf_->pfad() / "TORVEL.zip").string());
    const int anzahl = archiv_.FileCount();
    std::vector<bool> auswahl(static_cast<std::size_t>(std::max(anzahl, 0)), false);
    std::string kabinettzeile;
    for (int i = 1; i <= anzahl; ++i) {
        // One flag per entry; folders are never chosen.
        if (archiv_.IsDir(i)) continue;
        const std::string zeile = (archiv_.Encrypted(i) ? "+" : " ") + archiv_.filename(i);
        lstInZip()->addTopLevelItem(new QTreeWidgetItem(QStringList{qs(zeile)}));
        if (zeile.find("TORVEL") != std::string::npos) {
            auswahl[static_cast<std::size_t>(i - 1)] = true;
            kabinettzeile = zeile;
        }
    }
    // An archive with a name that climbs out is refused whole: without its cabinet every
    // listed name fails, so nothing is installed.
    if (!archiv_.NamenPrüfen()) return {};
    archiv_.UnPack(auswahl, lauf_->pfad().string() + "/");
    return kabinettzeile;
}

void Update1::Abbrechen_Click() { abbruch_ = true; }

bool Update1::queryUnload(int) { return !fertig_ && !abbruch_; }

void Update1::inispeichern() {
    common::writeHandover(
        path0_,
        common::Handover{nameohnekomma(bearbeiter_), sprache_,
                         fertig_ ? std::nullopt : std::optional<std::string>("0")},
        common::UserCommas::AsTyped);
}

void Update1::formUnload(bool&) {
    if (beendet_) return;
    beendet_ = true;
    Timer1.stop();
    Timer2.stop();
    if (UserControl11) UserControl11->abbrechen();
    std::error_code fehler;
    for (const char* name : kAlteDateien) fs::remove(path0_ / name, fehler);
    UserControl11.reset();
    lauf_.reset();
    inispeichern();
    if (hintergrund) hintergrund->hide();
    common::wechsleordner(exefiles_, true);
    platform::Process hub;
    hub.start((exefiles_ / "TorvelHub").string(), {}, exefiles_.string(),
              platform::WindowMode::Normal);
}

}  // namespace torvel::updater
