#include "database/Blecheditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Systemformat.h"
#include "database/Datenbank.h"
#include "database/Tabellendatei.h"
#include "database/Tabellendruck.h"
#include "database/Werkstoffeditor.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/Grid.h"

namespace torvel::database {

namespace {

using platform::ControlKind;

constexpr int16_t druckartBleche = 7;
constexpr int spaltenbreiten[] = {4000, 3000, 2500, 2500};

std::string ohneführendeLeerzeichen(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

// A plate under 1 mm is refused; 0 passes, as the start of a thickness being typed.
int16_t dickenregel(float dicke) { return dicke < 1 && dicke != 0 ? 35 : 0; }

}  // namespace

Blecheditor::Blecheditor(Datenbank& fenster, Werkstoffeditor& werkstoffe)
    : fenster_(fenster), werkstoffe_(werkstoffe) {
    steuerelementeanlegen();
    fenster.druckarteinsetzen(druckartBleche, {1500, true, [this] { blechtabelle(); }});
}

void Blecheditor::steuerelementeanlegen() {
    fenster_.addControls({
        {ControlKind::BorderlessFrame, "Blechframe", "", "", 120, 800, 13440, 9000},
        {ControlKind::Label, "Blechdickenlabel", "Blechframe", "Dicke", 600, 240, 3015, 300, 0},
        {ControlKind::ListBox, "Blechdickenliste", "Blechframe", "", 600, 600, 2000, 2130},
        {ControlKind::Label, "Anklicklabel", "Blechframe", "Anklicken und wählen", 2880, 720, 4200,
         375},
        {ControlKind::CommandButton, "Blechkorrektur", "Blechframe", "Korrektur", 2880, 1320, 2415,
         495},
        {ControlKind::CommandButton, "Blechlöschen", "Blechframe", "Lösch", 2880, 2160, 2415, 495},
        {ControlKind::CommandButton, "Blechansicht", "Blechframe", "Ansicht", 3720, 3000, 2415,
         495},
        {ControlKind::Label, "Hinweistext", "Blechframe", "Hinweis1", 7200, 480, 5535, 720, 0},
        {ControlKind::Label, "Hinweistext", "Blechframe", "Hinweis2", 7200, 1240, 5535, 720, 1},
        {ControlKind::Label, "Hinweistext", "Blechframe", "Hinweis3", 7200, 2000, 5535, 720, 2},
        {ControlKind::Label, "Hinweistext", "Blechframe", "Hinweis4", 7200, 2760, 5535, 720, 3},
        {ControlKind::Label, "Blechdickenlabel", "Blechframe", "Dicke", 600, 3120, 3015, 300, 1},
        {ControlKind::TextBox, "Blechname", "Blechframe", "", 600, 3480, 2055, 420},
        {ControlKind::Grid, "Flexgrid", "Blechframe", "", 600, 4320, 12300, 3855, 1},
    });
    Blechframe = fenster_.findControl("Blechframe");
    Blechframe->hide();
    Blechdickenliste = fenster_.control<QListWidget>("Blechdickenliste");
    Blechname = fenster_.control<QLineEdit>("Blechname");
    Blechname->setAlignment(Qt::AlignRight);
    for (int i = 0; i < 4; ++i) {
        auto* hinweis = fenster_.control<QLabel>("Hinweistext", i);
        QFont schrift = hinweis->font();
        schrift.setPointSizeF(8.25);
        hinweis->setFont(schrift);
        hinweis->setWordWrap(true);
    }
    Flexgrid1 = fenster_.control<platform::Grid>("Flexgrid", 1);
    Flexgrid1->setFormatString("<Material|>Kosten|>Max. Breite|>Max. Länge");

    fenster_.zahlfelder.eintragen(Blechname, dickenregel);
    fenster_.connectEvents(
        Blechname,
        {.change = [this] { Blechname_Change(); },
         .gotFocus = [this] { platform::setFieldColour(Blechname, platform::lightYellow); },
         .lostFocus = [this] { Blechname_LostFocus(); },
         .mouseUp = [this](int, int, double, double) { Blechname_Click(); }});
    fenster_.connectEvents(Blechdickenliste, {.click = [this] { Blechdickenliste_Click(); }});
    fenster_.connectEvents(fenster_.findControl("Blechkorrektur"),
                           {.click = [this] { Blechkorrektur_Click(); }});
    fenster_.connectEvents(fenster_.findControl("Blechlöschen"),
                           {.click = [this] { Blechlöschen_Click(); }});
    fenster_.connectEvents(fenster_.findControl("Blechansicht"),
                           {.click = [this] { Blechansicht_Click(); }});
    fenster_.zelleneditor().gitteranmelden(
        Flexgrid1, blechgitter,
        {.klick = [this](int zeile, int spalte) { return gitterklick(zeile, spalte); }});
}

std::vector<Angebotszeile> Blecheditor::zeilen() const {
    std::vector<Angebotszeile> ergebnis;
    for (int zeile = 1; zeile < Flexgrid1->Rows(); ++zeile) {
        Angebotszeile z;
        for (int spalte = 0; spalte < 4; ++spalte) z[spalte] = Flexgrid1->TextMatrix(zeile, spalte);
        ergebnis.push_back(z);
    }
    return ergebnis;
}

void Blecheditor::zeilensetzen(const std::vector<Angebotszeile>& zeilen) {
    Flexgrid1->setRows(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        for (int spalte = 0; spalte < 4; ++spalte) {
            Flexgrid1->setTextMatrix(static_cast<int>(i) + 1, spalte, zeilen[i][spalte]);
        }
    }
}

void Blecheditor::wertspaltenleeren() {
    for (int zeile = 1; zeile < Flexgrid1->Rows(); ++zeile) {
        for (int spalte = 1; spalte < 4; ++spalte) Flexgrid1->setTextMatrix(zeile, spalte, "");
    }
}

bool Blecheditor::gitterklick(int zeile, int spalte) {
    if (Blechname->text().isEmpty()) {
        fenster_.meldung(13);
        return false;
    }
    if (spalte != 0) return true;
    std::vector<Angebotszeile> z = zeilen();
    if (zeile < 1) return false;
    if (!angebotszeileEinfügen(z, static_cast<std::size_t>(zeile - 1))) {
        fenster_.meldung(16);
        return false;
    }
    zeilensetzen(z);
    return false;
}

void Blecheditor::starten() {
    fenster_.flexindex = blechgitter;
    fenster_.rufframe = Blechframe;
    for (int spalte = 0; spalte < 4; ++spalte)
        Flexgrid1->setColWidth(spalte, spaltenbreiten[spalte]);
    if (!stahlzeilenladen()) return;
    fenster_.Datum->clear();
    fenster_.namebearbeiter->clear();
    blechlistelesen();
    schädenmelden();
    fenster_.geändert = false;
    Blechframe->show();
    fenster_.Übernahmeframe->show();
    fenster_.unberührt = false;
    fenster_.zelleneingabe = true;
    Blechdickenliste->setCurrentRow(-1);
}

bool Blecheditor::verlassen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        fenster_.Übernehmen->setFocus();
        return true;
    }
    Blechframe->hide();
    fenster_.Übernahmeframe->hide();
    fenster_.zelleneingabe = false;
    fenster_.unberührt = false;
    return false;
}

bool Blecheditor::stahlzeilenladen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        return false;
    }
    const std::optional<Werkstofftabelle> werkstoffe = werkstoffe_.öffnewerkstoffdaten();
    if (!werkstoffe) return false;
    const std::vector<Angebotszeile> neu = stahlzeilen(*werkstoffe);
    if (!neu.empty()) zeilensetzen(neu);
    if (werkstoffe->nachsatz) {
        fenster_.Datum->setText(QString::fromStdString(werkstoffe->nachsatz->datum));
        fenster_.namebearbeiter->setText(
            QString::fromStdString(common::kommazurück(werkstoffe->nachsatz->bearbeiter)));
    }
    fenster_.geändert = false;
    return true;
}

void Blecheditor::blechlistelesen() {
    Blechdickenliste->clear();
    if (!blechdickendatenBereitstellen(fenster_.pathdbmaterial)) return;
    const std::optional<Blechtabelle> tabelle =
        leseBlechdickendaten(fenster_.pathdbmaterial / "Blechdickendaten");
    Blechname->clear();
    if (tabelle) {
        for (const Blechdicke& dicke : tabelle->dicken) {
            auto* eintrag = new QListWidgetItem(QString::fromStdString(blechlistentext(dicke)));
            eintrag->setData(Qt::UserRole, static_cast<int>(dicke.angebote.size()));
            Blechdickenliste->addItem(eintrag);
        }
        if (tabelle->nachsatz && fenster_.namebearbeiter->text().isEmpty()) {
            fenster_.Datum->setText(QString::fromStdString(tabelle->nachsatz->datum));
            fenster_.namebearbeiter->setText(
                QString::fromStdString(common::kommazurück(tabelle->nachsatz->bearbeiter)));
        }
    }
    Blechdickenliste->setCurrentRow(-1);
    wertspaltenleeren();
}

void Blecheditor::Blechname_Change() { common::zahltippenprüfen(Blechname, dickenregel); }

void Blecheditor::Blechname_LostFocus() {
    platform::setFieldColour(Blechname, platform::white);
    QString text = Blechname->text();
    text.replace(',', '.');
    if (text == "+" || text == "-") text.clear();
    // A thickness left as it stands keeps the offers shown.
    const bool unverändert = text.toStdString() == common::eigenerwert(Blechname);
    Blechname->setText(text);
    if (fenster_.geändert) return;
    if (!unverändert) {
        stahlzeilenladen();
        if (Blechdickenliste->currentRow() < 0 && !text.isEmpty()) {
            const float dicke = zahlwert(text.toStdString());
            for (int i = 0; i < Blechdickenliste->count(); ++i) {
                if (zahlwert(Blechdickenliste->item(i)->text().toStdString()) == dicke) {
                    Blechdickenliste->setCurrentRow(i);
                    Blechkorrektur_Click();
                    return;
                }
            }
        }
    }
    Flexgrid1->setRow(1);
    Flexgrid1->setCol(1);
}

void Blecheditor::Blechname_Click() {
    Blechdickenliste->setCurrentRow(-1);
    if (fenster_.geändert) fenster_.meldung(9);
}

void Blecheditor::Blechdickenliste_Click() {
    fenster_.flexindex = blechgitter;
    if (werkstoffe_.tabellebelegt() && fenster_.geändert) {
        fenster_.meldung(9);
        return;
    }
    Blechname->clear();
    wertspaltenleeren();
}

void Blecheditor::Blechkorrektur_Click() {
    QListWidgetItem* eintrag = Blechdickenliste->currentItem();
    if (Blechdickenliste->currentRow() < 0 || !eintrag) {
        fenster_.meldung(8);
        return;
    }
    if (fenster_.geändert) {
        fenster_.meldung(9);
        return;
    }
    const std::string dicke = ohneführendeLeerzeichen(eintrag->text().toStdString());
    Blechname->blockSignals(true);
    Blechname->setText(QString::fromStdString(dicke));
    Blechname->blockSignals(false);
    dickeladen(zahlwert(dicke));
}

void Blecheditor::dickeladen(float dicke) {
    const std::optional<Blechtabelle> tabelle =
        leseBlechdickendaten(fenster_.pathdbmaterial / "Blechdickendaten");
    if (!tabelle) return;
    for (const Blechdicke& record : tabelle->dicken) {
        if (record.dicke != dicke) continue;
        std::vector<Angebotszeile> z = zeilen();
        blechdickeLaden(z, record);
        zeilensetzen(z);
        return;
    }
}

void Blecheditor::Blechlöschen_Click() {
    QListWidgetItem* eintrag = Blechdickenliste->currentItem();
    if (Blechdickenliste->currentRow() < 0 || !eintrag) {
        fenster_.meldung(8);
        return;
    }
    const QString dicke =
        QString::fromStdString(ohneführendeLeerzeichen(eintrag->text().toStdString()));
    Blechname->blockSignals(true);
    Blechname->setText(dicke);
    Blechname->blockSignals(false);
    blechdateischreiben(Dateimodus::löschen);
}

void Blecheditor::übernehmen() {
    std::vector<Angebotszeile> z = zeilen();
    angeboteOrdnen(z);
    zeilensetzen(z);
    blechdateischreiben(Dateimodus::speichern);
}

bool Blecheditor::schädenmelden() {
    const std::filesystem::path& material = fenster_.pathdbmaterial;
    const auto bleche = leseBlechdickendaten(material / "Blechdickendaten");
    const auto werkstoffe = leseWerkstoffdaten(material / "Werkstoffdaten");
    // A damaged grade table would leave offers of its unread grades out of a saved record.
    const bool blechschaden = bleche && schadenmelden(bleche->schaden);
    const bool werkstoffschaden = werkstoffe && schadenmelden(werkstoffe->schaden);
    return blechschaden || werkstoffschaden;
}

void Blecheditor::blechdateischreiben(Dateimodus modus) {
    if (schädenmelden()) return;
    std::string dickentext = Blechname->text().toStdString();
    if (modus == Dateimodus::speichern && dickentext.empty()) {
        fenster_.meldung(8);
        return;
    }
    // A thickness that is no number cannot be stored.
    if (!common::prüfezahleingabe(dickentext)) return;
    const Blechdicke dicke = blechdickeAusZeilen(zahlwert(dickentext), zeilen());
    const Nachsatz nachsatz{fenster_.Datum->text().toStdString(),
                            common::kommaverbergen(fenster_.Bearbeiter)};
    if (!database::blechdateischreiben(fenster_.pathdbmaterial / "Blechdickendaten", modus, dicke,
                                       nachsatz)) {
        fenster_.schreibfehler();
    }
    const int gewählt = Blechdickenliste->currentRow();
    blechlistelesen();
    if (gewählt >= 0 && gewählt + 2 < Blechdickenliste->count() - 1) {
        Blechdickenliste->scrollToItem(Blechdickenliste->item(gewählt + 2));
    }
    Blechdickenliste->setCurrentRow(-1);
    fenster_.geändert = false;
    stahlzeilenladen();
}

void Blecheditor::verwerfen() {
    fenster_.geändert = false;
    Blechname->blockSignals(true);
    Blechname->clear();
    Blechname->blockSignals(false);
    wertspaltenleeren();
    Blechdickenliste->setCurrentRow(-1);
    stahlzeilenladen();
}

void Blecheditor::Blechansicht_Click() { fenster_.tabellenansicht(druckartBleche); }

void Blecheditor::blechtabelle() {
    const std::optional<Blechtabelle> tabelle =
        leseBlechdickendaten(fenster_.pathdbmaterial / "Blechdickendaten");
    if (!tabelle) {
        druckfehler();
        return;
    }
    platform::DrawingOutput& a = common::ausgabe();
    tabellebeginnen(fenster_.seitenzahl);
    tabellentitel(fenster_.tastenreihe(1)->text().toStdString(), 20);
    schadenhinweis(tabelle->schaden);
    a.setFontSize(12);
    const double y0 = a.CurrentY();
    druckerechts(15, y0, fenster_.control<QLabel>("Blechdickenlabel", 0)->text().toStdString());
    const double köpfe[] = {45, 90, 135, 170};
    for (int spalte = 0; spalte < 4; ++spalte)
        druckerechts(köpfe[spalte], y0, Flexgrid1->TextMatrix(0, spalte));
    const core::NumberLocale format = common::systemZahlenformat();
    for (const Blechdicke& dicke : tabelle->dicken) {
        if (dicke.angebote.empty()) continue;
        a.Print();
        float y = static_cast<float>(a.CurrentY());
        druckelinks(0, y, dicke.dickentext);
        for (const Blechangebot& angebot : dicke.angebote) {
            druckerechts(50, y, angebot.stahl);
            druckerechts(80, y, core::formatMaskSingle(angebot.kosten, "###,###.#0", format));
            druckerechts(125, y, core::numberTextSingle(angebot.breite, format));
            druckerechts(160, y, core::numberTextSingle(angebot.länge, format));
            y = static_cast<float>(a.CurrentY());
        }
        common::seitenumbruch(250, y);
    }
}

}  // namespace torvel::database
