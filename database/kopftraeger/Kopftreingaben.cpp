#include "database/kopftraeger/Kopftreingaben.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Namen.h"
#include "database/Datenbank.h"
#include "database/Werkstoffdaten.h"
#include "database/Zelleneditor.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "sectioncalc/Tabellen.h"

namespace torvel::database {

namespace {

common::Zahlregel kopftrregel(Eingabeart art) {
    return [art](float wert) -> int16_t {
        if (art == Eingabeart::naht) return wert >= 0 ? 0 : 35;
        return wert > 0 ? 0 : 12;
    };
}

}  // namespace

bool kopftreingabeprüfen(Datenbank& fenster, QLineEdit* box) {
    platform::setFieldColour(box, platform::white);
    return fenster.zahlfelder.verlassen(box);
}

void kopftreingabeverbinden(Datenbank& fenster, QLineEdit* box, Eingabeart art,
                            const Fokusziele& ziele, bool mitTasten) {
    platform::ControlEvents ereignisse{
        .gotFocus = [box] { platform::setFieldColour(box, platform::lightYellow); },
        .lostFocus = [&fenster, box] { kopftreingabeprüfen(fenster, box); },
        .keyPress =
            [](int& ascii) {
                if (ascii == 13) ascii = 0;
            },
    };
    if (mitTasten) {
        ereignisse.keyUp = [&fenster, box, ziele](int& code, int) {
            common::pfeiltastenfokus(fenster.geändert, code, box, ziele[0], ziele[1], ziele[2],
                                     ziele[3], ziele[4]);
        };
    }
    fenster.connectEvents(box, std::move(ereignisse));
    fenster.zahlfelder.eintragen(box, kopftrregel(art));
}

void füllewerkstofflisten(Datenbank& fenster, int liste) {
    if (!werkstoffdatenBereitstellen(fenster.pathdbmaterial)) {
        platform::dialogs().msgBox(
            (fenster.pathdbmaterial / "Werkstoffgrunddaten").string() + " fehlt/missing!",
            platform::vbCritical);
        return;
    }
    const char* namen[] = {"KtWerkstoffCombo", "HKtwerkstoffcombo", "HKtwerkstoffcomboTA",
                           "HProfWerkstoffCombo"};
    for (const char* name : namen) {
        if (auto* combo = fenster.control<QComboBox>(name)) combo->clear();
    }
    const std::optional<Werkstofftabelle> tabelle =
        leseWerkstoffdaten(fenster.pathdbmaterial / "Werkstoffdaten");
    if (!tabelle) return;
    std::vector<QComboBox*> ziele;
    if (liste == 0) ziele = {fenster.control<QComboBox>(namen[0])};
    if (liste == 1)
        ziele = {fenster.control<QComboBox>(namen[1]), fenster.control<QComboBox>(namen[2])};
    if (liste == 2) ziele = {fenster.control<QComboBox>(namen[3])};
    for (QComboBox* combo : ziele) {
        if (!combo) continue;
        for (const Stahlsorte& sorte : tabelle->sorten)
            combo->addItem(QString::fromStdString(sorte.name + " , " + sorte.norm));
        combo->setCurrentIndex(-1);
    }
}

void namensfeldverbinden(Datenbank& fenster, QLineEdit* name, std::function<void()> prüfen) {
    fenster.connectEvents(name, {.gotFocus =
                                     [&fenster, name] {
                                         platform::setFieldColour(name, platform::lightYellow);
                                         fenster.erstezelle = true;
                                     },
                                 .lostFocus = prüfen,
                                 .keyPress =
                                     [prüfen](int& ascii) {
                                         if (ascii != 13) return;
                                         ascii = 0;
                                         prüfen();
                                     }});
}

void befehleverbinden(Datenbank& fenster, QComboBox* liste, const std::string& knopf,
                      std::function<void(int index)> befehl) {
    fenster.connectEvents(liste, {.click = [&fenster, knopf] {
                              for (int i = 0; i < 3; ++i) fenster.findControl(knopf, i)->show();
                          }});
    for (int i = 0; i < 3; ++i) {
        QWidget* taste = fenster.findControl(knopf, i);
        taste->hide();
        fenster.connectEvents(taste, {.click = [befehl, i] { befehl(i); }});
    }
}

void textbreite(QWidget* steuerelement) {
    steuerelement->resize(steuerelement->sizeHint().width(), steuerelement->height());
}

void rechtsvon(QWidget* steuerelement, const QWidget* links, int abstand) {
    steuerelement->move(links->geometry().right() + 1 + platform::twipsToPixels(abstand),
                        steuerelement->y());
}

void listefüllen(QComboBox* liste, const std::vector<std::string>& einträge) {
    for (const std::string& eintrag : einträge) liste->addItem(qs(eintrag));
    liste->setCurrentIndex(-1);
}

void textsetzen(QComboBox* liste, const std::string& text) {
    liste->setCurrentIndex(liste->findText(qs(text)));
}

void spaltenbreitensetzen(platform::Grid* maße, int breite, platform::Grid* massen, int spalten) {
    const int spalte = breite / maße->Cols();
    for (int i = 0; i < maße->Cols(); ++i)
        maße->setColWidth(i, i + 1 == maße->Cols() ? spalte - 80 : spalte);
    for (int i = 0; i < spalten; ++i) massen->setColWidth(i, spalte);
    massen->resize(platform::twipsToPixels(spalten * spalte + 33), massen->height());
}

bool abmessungfehlt(Datenbank& fenster, int gitter, const std::vector<int>& spalten,
                    const std::vector<QLineEdit*>& boxen) {
    Zelleneditor& zellen = fenster.zelleneditor();
    for (int spalte : spalten) {
        if (!zellen.gitter(gitter)->TextMatrix(1, spalte).empty()) continue;
        fenster.meldung(26);
        zellen.zelleöffnen(gitter, 1, spalte);
        return true;
    }
    for (QLineEdit* box : boxen) {
        if (!box->text().isEmpty()) continue;
        fenster.meldung(26);
        box->setFocus();
        return true;
    }
    return false;
}

bool leeremassennull(platform::Grid* massen, int spalten) {
    bool leer = false;
    for (int i = 0; i < spalten; ++i) {
        if (!massen->TextMatrix(1, i).empty()) continue;
        massen->setTextMatrix(1, i, "0");
        leer = true;
    }
    return leer;
}

void Profilwahl::füllen() const {
    listefüllen(serien, sectioncalc::profilserien);
    listefüllen(hegrößen, sectioncalc::hprofilgrößen);
    listefüllen(ipegrößen, sectioncalc::ipegrößen);
    ipegrößen->hide();
}

QComboBox* Profilwahl::größenliste() const { return ipegrößen->isHidden() ? hegrößen : ipegrößen; }

void Profilwahl::umschalten(const std::string& serie) const {
    ipegrößen->setVisible(serie == "IPE");
    hegrößen->setVisible(serie != "IPE");
}

void Profilwahl::setzen(const std::string& serie, const std::string& größe) const {
    textsetzen(serien, serie);
    umschalten(serie);
    textsetzen(größenliste(), größe);
}

bool Profilwahl::gewählt() const {
    return !serien->currentText().isEmpty() && !größenliste()->currentText().isEmpty();
}

std::string Profilwahl::serie() const { return st(serien->currentText()); }
std::string Profilwahl::größe() const { return st(größenliste()->currentText()); }

std::optional<Profilwerte> Profilwahl::suchen(const std::filesystem::path& pathtext) const {
    return profilsuchen(pathtext, serie(), größe());
}

}  // namespace torvel::database
