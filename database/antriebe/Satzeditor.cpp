#include "database/antriebe/Satzeditor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "common/Namen.h"
#include "database/Datenbank.h"
#include "database/Satzliste.h"
#include "database/Tabelleneditor.h"
#include "database/antriebe/Antriebsdaten.h"
#include "database/antriebe/Satztabelle.h"
#include "platform/FieldColour.h"

namespace torvel::database {

void eingabegelb(QLineEdit* box) { platform::setFieldColour(box, platform::lightYellow); }

void eingabeweiß(QLineEdit* box) { platform::setFieldColour(box, platform::white); }

bool änderungenoffen(Datenbank& fenster) {
    if (!fenster.geändert) return false;
    fenster.meldung(9);
    fenster.Übernehmen->setFocus();
    return true;
}

void editorzeigen(Datenbank& fenster, QWidget* rahmen) {
    rahmen->show();
    fenster.Übernahmeframe->show();
    fenster.unberührt = false;
    fenster.zelleneingabe = true;
}

void editorverbergen(Datenbank& fenster, QWidget* rahmen) {
    rahmen->hide();
    fenster.Übernahmeframe->hide();
    fenster.unberührt = false;
    fenster.zelleneingabe = false;
}

std::string beschriftung(const QWidget* steuerelement) {
    if (const auto* label = qobject_cast<const QLabel*>(steuerelement))
        return label->text().toStdString();
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(steuerelement))
        return knopf->text().toStdString();
    return {};
}

void namenlistefüllen(QComboBox* liste, const std::vector<std::string>& namen) {
    liste->blockSignals(true);
    liste->clear();
    liste->blockSignals(false);
    for (const std::string& name : namen) nameeinfügen(liste, name);
    QFont schrift = liste->font();
    schrift.setPointSizeF(liste->count() < 15 ? 14 : 8.25);
    liste->setFont(schrift);
}

void nameeinfügen(QComboBox* liste, const std::string& name) {
    // Qt chooses the first entry of a list that was empty; the choice stays the user's.
    const bool ohneWahl = liste->currentIndex() < 0;
    liste->blockSignals(true);
    listeeinfügen(liste, QString::fromStdString(name));
    if (ohneWahl) liste->setCurrentIndex(-1);
    liste->blockSignals(false);
}

void nameentfernen(QComboBox* liste, const std::string& name) {
    const QString alt = QString::fromStdString(name);
    const bool gewählt = liste->currentText() == alt;
    liste->blockSignals(true);
    for (int i = liste->count() - 1; i >= 0; --i) {
        if (liste->itemText(i) == alt) liste->removeItem(i);
    }
    if (gewählt || liste->currentIndex() < 0) liste->setCurrentIndex(-1);
    liste->blockSignals(false);
}

std::string gewählterName(const QComboBox* liste) {
    return liste->currentIndex() < 0 ? std::string() : liste->currentText().toStdString();
}

bool namegelistet(const QComboBox* liste, const std::string& name) {
    return liste->findText(QString::fromStdString(name),
                           Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
}

int16_t namenprüfung(const std::string& name, const QComboBox* liste) {
    const std::string zeichen = namensfehler(name);
    if (!zeichen.empty()) {
        common::messagemittextausgeben(48, "\r\n     " + zeichen);
        return 48;
    }
    if (liste->currentIndex() < 0 && namegelistet(liste, name)) {
        common::messageausgeben(32);
        return 32;
    }
    return 0;
}

bool nameverfügbar(Datenbank& fenster, const std::string& name, const QComboBox* liste) {
    if (name == gewählterName(liste) || !namegelistet(liste, name)) return true;
    fenster.meldung(32);
    return false;
}

bool wertprüfen(Datenbank& fenster, QLineEdit* box) {
    eingabeweiß(box);
    return fenster.zahlfelder.verlassen(box);
}

void enterschlucken(int& ascii) {
    if (ascii == 13) ascii = 0;
}

void wertboxtaste(Datenbank& fenster, std::span<QLineEdit* const> boxen, const Nachbarn& ziele,
                  int index, int& keyCode) {
    const auto box = [&](int i) { return boxen[static_cast<std::size_t>(i)]; };
    common::pfeiltastenfokus(fenster.geändert, keyCode, box(index), box(ziele.enter),
                             box(ziele.rechts), box(ziele.links), box(ziele.hoch),
                             box(ziele.runter));
}

void satzlistelesen(QComboBox* liste, const std::filesystem::path& tabelle, int zeilen) {
    namenlistefüllen(liste, satznamen(tabelle, zeilen));
    schadenmelden(satzschaden(tabelle, zeilen));
}

bool satzspeichern(Datenbank& fenster, QComboBox* liste, QLineEdit* namebox,
                   const std::filesystem::path& tabelle, int zeilen,
                   const std::vector<std::string>& werte) {
    const std::string name = namebox->text().toStdString();
    if (const std::string fehler = namensfehler(name); !fehler.empty()) {
        common::messagemittextausgeben(48, "\r\n     " + fehler);
        namebox->setFocus();
        return false;
    }
    if (!nameverfügbar(fenster, name, liste)) {
        namebox->setFocus();
        return false;
    }
    if (schadenmelden(satzschaden(tabelle, zeilen))) return false;
    std::vector<std::string> satz{
        common::kommaverbergen(name),
        common::kommaverbergen(fenster.namebearbeiter->text().toStdString()),
        fenster.Datum->text().toStdString(),
    };
    satz.insert(satz.end(), werte.begin(), werte.end());
    const bool ersetzt = name == gewählterName(liste);
    if (!satztabelleschreiben(tabelle, zeilen,
                              ersetzt ? std::optional<std::string>(name) : std::nullopt, &satz)) {
        fenster.schreibfehler();
        return false;
    }
    if (ersetzt) nameentfernen(liste, name);
    nameeinfügen(liste, name);
    return true;
}

bool satzlöschen(Datenbank& fenster, QComboBox* liste, const std::filesystem::path& tabelle,
                 int zeilen) {
    if (schadenmelden(satzschaden(tabelle, zeilen))) return false;
    if (fenster.emsgbox(common::messagetextlesen(22), 2) != 6) return false;
    const std::string name = gewählterName(liste);
    if (!satztabelleschreiben(tabelle, zeilen, name, nullptr)) {
        fenster.schreibfehler();
        return false;
    }
    nameentfernen(liste, name);
    return true;
}

void satzkopfzeigen(Datenbank& fenster, const std::vector<std::string>& werte) {
    if (werte.size() > satzBearbeiter)
        fenster.namebearbeiter->setText(
            QString::fromStdString(common::kommazurück(werte[satzBearbeiter])));
    if (werte.size() > satzDatum) fenster.Datum->setText(QString::fromStdString(werte[satzDatum]));
}

}  // namespace torvel::database
