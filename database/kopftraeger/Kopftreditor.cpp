#include "database/kopftraeger/Kopftreditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Kopftreingaben.h"
#include "platform/FieldColour.h"

namespace torvel::database {

namespace fs = std::filesystem;

void Kopftreditor::satzlisteverbinden(QLineEdit* name, QComboBox* liste, const std::string& knopf) {
    name_ = name;
    liste_ = liste;
    namensfeldverbinden(fenster_, name, [this] { namensprüfen(); });
    befehleverbinden(fenster_, liste, knopf, [this](int index) { befehl(index); });
}

void Kopftreditor::namensprüfen() {
    if (!namensprüfung(name_)) return;
    const std::string name = name_->text().toStdString();
    std::error_code fehler;
    for (const fs::path& ordner : fremdordner()) {
        if (!name.empty() && fs::exists(ordner / name, fehler)) {
            fenster_.meldung(75);
            name_->setFocus();
            return;
        }
    }
    platform::setFieldColour(name_, platform::white);
    if (liste_->currentIndex() < 0 && liste_->count() > 0 && listeenthält(liste_, name_->text())) {
        fenster_.meldung(32);
        return;
    }
    erstesfeld()->setFocus();
}

bool Kopftreditor::benutzt(const std::string& name, int16_t meldung) const {
    for (const Verwendungssuche& suche : verwendungssuchen()) {
        if (verwendendesProjekt(suche, name)) {
            fenster_.meldung(meldung);
            return true;
        }
    }
    return false;
}

void Kopftreditor::befehl(int index) {
    if (liste_->currentIndex() < 0) {
        fenster_.meldung(28);
        return;
    }
    if (index == 0) name_->setText(liste_->currentText());
    if (index == 1) name_->setFocus();
    satzladen();
    if (index != 2) return;
    const std::string name = liste_->currentText().toStdString();
    if (benutzt(name, 39)) return;
    if (fenster_.emsgbox(common::messagetextlesen(22), 2) != 6) return;
    std::error_code fehler;
    fs::remove(satzordner() / name, fehler);
    liste_->removeItem(liste_->currentIndex());
    liste_->setCurrentIndex(-1);
    leeren();
    name_->setFocus();
}

void Kopftreditor::satzlistefüllen(const fs::path& ordner,
                                   const std::function<bool(const fs::path&)>& nimmt) {
    liste_->clear();
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner, fehler)) {
        if (eintrag.is_regular_file(fehler) && nimmt(eintrag.path()))
            listeeinfügen(liste_, QString::fromStdString(eintrag.path().filename().string()));
    }
    liste_->setCurrentIndex(-1);
    listenschrift(liste_);
}

bool Kopftreditor::speichern(const std::function<bool()>& prüfen, const Lauf& lauf,
                             int16_t druckcode, const std::function<void()>& blatt) {
    fenster_.datensatzname = name_->text().toStdString();
    if (fenster_.datensatzname.empty()) {
        fenster_.meldung(29);
        name_->setFocus();
        return false;
    }
    if (const std::string fehler = namensfehler(fenster_.datensatzname); !fehler.empty()) {
        common::messagemittextausgeben(48, "\r\n     " + fehler);
        name_->setFocus();
        return false;
    }
    if (!prüfen()) return false;
    const Motorordner motor{fenster_.installpfad / "exefiles", fenster_.pathben};
    if (!lauf(motor, satzordner() / fenster_.datensatzname)) {
        fenster_.meldung(30);
        fenster_.Übernehmen->setFocus();
        return false;
    }
    fenster_.drucktastenwert = druckcode;
    fenster_.seitenzähler = 1;
    common::ausgabestart(500, fenster_.testansicht, fenster_);
    blatt();
    common::ausgabeende(fenster_.testansicht);
    const QString name = QString::fromStdString(fenster_.datensatzname);
    if (!listeenthält(liste_, name)) listeeinfügen(liste_, name);
    liste_->setCurrentIndex(-1);
    leeren();
    return true;
}

}  // namespace torvel::database
