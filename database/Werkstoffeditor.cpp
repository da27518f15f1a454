#include "database/Werkstoffeditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Namen.h"
#include "core/Zahltext.h"
#include "database/Datenbank.h"
#include "database/Tabellendruck.h"
#include "database/Zelleneditor.h"
#include "database/Zellenregeln.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/Grid.h"

namespace torvel::database {

namespace {

using platform::ControlKind;

constexpr int16_t druckartWerkstoffe = 6;

std::string text(const QLineEdit* box) { return box->text().toStdString(); }
std::string text(const QLabel* label) { return label->text().toStdString(); }
void setzen(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

}  // namespace

Werkstoffeditor::Werkstoffeditor(Datenbank& fenster) : fenster_(fenster) {
    steuerelementeanlegen();
    fenster.druckarteinsetzen(druckartWerkstoffe, {1500, true, [this] { werkstofftabelle(); }});
}

void Werkstoffeditor::steuerelementeanlegen() {
    fenster_.addControls({
        {ControlKind::BorderlessFrame, "Werkstoffframe", "", "", 0, 800, 13440, 9000},
        {ControlKind::Label, "Stahlnamelabel", "Werkstoffframe", "Stahlname:", 600, 120, 3000, 375,
         1},
        {ControlKind::Label, "Stahlnormlabel", "Werkstoffframe", "Stahlnorm:", 3600, 120, 3000, 375,
         1},
        {ControlKind::ListBox, "StahllisteStahl", "Werkstoffframe", "", 600, 600, 3015, 2760},
        {ControlKind::ListBox, "StahllisteNorm", "Werkstoffframe", "", 3615, 600, 3015, 2760},
        {ControlKind::Label, "Stahlaktion", "Werkstoffframe", "Anklicken und wählen", 6840, 720,
         5175, 375},
        {ControlKind::CommandButton, "Stahlkorrektur", "Werkstoffframe", "Korrektur", 7080, 1200,
         2415, 495},
        {ControlKind::CommandButton, "Stahllöschen", "Werkstoffframe", "Lösch", 7080, 2280, 2415,
         495},
        {ControlKind::CommandButton, "Stahlview", "Werkstoffframe", "Ansicht", 10200, 1800, 2415,
         495},
        {ControlKind::Label, "Stahlnamelabel", "Werkstoffframe", "Stahlname:", 600, 4200, 2895, 375,
         0},
        {ControlKind::Label, "Stahlnormlabel", "Werkstoffframe", "Stahlnorm:", 600, 5280, 2895, 375,
         0},
        {ControlKind::TextBox, "Stahlname", "Werkstoffframe", "", 600, 4560, 2895, 420},
        {ControlKind::TextBox, "Stahlnorm", "Werkstoffframe", "", 600, 5640, 2895, 420},
        {ControlKind::Label, "Festigkeitslabel", "Werkstoffframe", "Nennfestigkeit (N/mm**2)", 8000,
         4000, 4335, 375},
        {ControlKind::Grid, "Flexgrid", "Werkstoffframe", "", 3840, 4560, 9000, 3855, 2},
    });
    Werkstoffframe = fenster_.findControl("Werkstoffframe");
    Werkstoffframe->hide();
    StahllisteStahl = fenster_.control<QListWidget>("StahllisteStahl");
    StahllisteNorm = fenster_.control<QListWidget>("StahllisteNorm");
    Stahlname = fenster_.control<QLineEdit>("Stahlname");
    Stahlnorm = fenster_.control<QLineEdit>("Stahlnorm");
    fenster_.control<QLabel>("Festigkeitslabel")->setAlignment(Qt::AlignCenter);
    Flexgrid2 = fenster_.control<platform::Grid>("Flexgrid", 2);
    Flexgrid2->setFormatString(">Dicke|>fu|>fy");
    Flexgrid2->setFixedCols(0);
    Flexgrid2->setRows(werkstoffzeilenMax + 1);

    for (QListWidget* liste : {StahllisteStahl, StahllisteNorm}) {
        QListWidget* andere = liste == StahllisteStahl ? StahllisteNorm : StahllisteStahl;
        fenster_.connectEvents(liste, {.click = [this, liste] { Stahlliste_Click(liste); }});
        // A horizontal bar under one list only would make it a row shorter, and the lists
        // would scroll apart; a long text is cut at the edge instead.
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(liste->verticalScrollBar(), &QScrollBar::valueChanged,
                         andere->verticalScrollBar(), &QScrollBar::setValue);
    }
    eingabeEreignisse(Stahlname, nullptr, Stahlnorm);
    eingabeEreignisse(Stahlnorm, Stahlname, nullptr);
    auto knopf = [this](const char* name, std::function<void()> klick) {
        fenster_.connectEvents(fenster_.findControl(name), {.click = std::move(klick)});
    };
    knopf("Stahlkorrektur", [this] { Stahlkorrektur_Click(); });
    knopf("Stahllöschen", [this] { Stahllöschen_Click(); });
    knopf("Stahlview", [this] { Stahlview_Click(); });
    fenster_.zelleneditor().gitteranmelden(
        Flexgrid2, werkstoffgitter, {.klick = [this](int, int) {
            if (!Stahlname->text().isEmpty() && !Stahlnorm->text().isEmpty()) return true;
            fenster_.meldung(17);
            return false;
        }});
}

void Werkstoffeditor::eingabeEreignisse(QLineEdit* box, QLineEdit* hoch, QLineEdit* runter) {
    fenster_.connectEvents(box, {.gotFocus =
                                     [this, box] {
                                         platform::setFieldColour(box, platform::lightYellow);
                                         fenster_.rücktaste = false;
                                     },
                                 .lostFocus =
                                     [this, box] {
                                         platform::setFieldColour(box, platform::white);
                                         if (box == Stahlnorm)
                                             setzen(Stahlnorm, normNormalisieren(text(Stahlnorm)));
                                     },
                                 .keyPress =
                                     [](int& ascii) {
                                         if (ascii == 13) ascii = 0;
                                     },
                                 .keyUp =
                                     [this, box, hoch, runter](int& code, int) {
                                         common::namengroßschreiben(fenster_, box, code);
                                         if (runter && (code == 40 || code == 13))
                                             runter->setFocus();
                                         if (hoch && code == 38) hoch->setFocus();
                                         fenster_.geändert = true;
                                     },
                                 .mouseUp =
                                     [this, box](int, int, double, double) {
                                         box == Stahlname ? Stahlname_Click() : Stahlnorm_Click();
                                     }});
}

void Werkstoffeditor::beideabwählen() {
    StahllisteStahl->setCurrentRow(-1);
    StahllisteNorm->setCurrentRow(-1);
}

void Werkstoffeditor::gitterleeren() {
    for (int zeile = 1; zeile <= werkstoffzeilenMax; ++zeile) {
        for (int spalte = 0; spalte < 3; ++spalte) Flexgrid2->setTextMatrix(zeile, spalte, "");
    }
}

void Werkstoffeditor::starten() {
    werkstofflesen();
    fenster_.unberührt = false;
    fenster_.zelleneingabe = true;
    beideabwählen();
    for (int spalte = 0; spalte < 3; ++spalte) Flexgrid2->setColWidth(spalte, 3000);
    platform::Control(Flexgrid2).setWidth(9025);
    Werkstoffframe->show();
    fenster_.Übernahmeframe->show();
    Stahlname->setFocus();
    fenster_.flexindex = werkstoffgitter;
    fenster_.rufframe = Werkstoffframe;
    fenster_.geändert = false;
}

bool Werkstoffeditor::verlassen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        fenster_.Übernehmen->setFocus();
        return true;
    }
    leerewerkstoff();
    Werkstoffframe->hide();
    fenster_.Übernahmeframe->hide();
    StahllisteStahl->clear();
    StahllisteNorm->clear();
    fenster_.zelleneingabe = false;
    fenster_.unberührt = false;
    return false;
}

void Werkstoffeditor::übernehmen() {
    for (QLineEdit* box : {Stahlname, Stahlnorm}) {
        if (!box->text().isEmpty()) continue;
        fenster_.meldung(15);
        box->setFocus();
        return;
    }
    werkstoffdateischreiben(Dateimodus::speichern);
}

void Werkstoffeditor::verwerfen() {
    leerewerkstoff();
    fenster_.geändert = false;
}

std::optional<Werkstofftabelle> Werkstoffeditor::öffnewerkstoffdaten() {
    if (!werkstoffdatenBereitstellen(fenster_.pathdbmaterial)) {
        platform::dialogs().msgBox(
            (fenster_.pathdbmaterial / "Werkstoffgrunddaten").string() + " fehlt/missing!",
            platform::vbCritical);
        return std::nullopt;
    }
    return leseWerkstoffdaten(fenster_.pathdbmaterial / "Werkstoffdaten");
}

void Werkstoffeditor::werkstofflesen() {
    StahllisteStahl->clear();
    StahllisteNorm->clear();
    const std::optional<Werkstofftabelle> tabelle = öffnewerkstoffdaten();
    if (!tabelle) return;
    for (const Stahlsorte& sorte : tabelle->sorten) {
        StahllisteStahl->addItem(QString::fromStdString(sorte.name));
        StahllisteNorm->addItem(QString::fromStdString(sorte.norm));
    }
    if (tabelle->nachsatz) {
        fenster_.Datum->setText(QString::fromStdString(tabelle->nachsatz->datum));
        fenster_.namebearbeiter->setText(
            QString::fromStdString(common::kommazurück(tabelle->nachsatz->bearbeiter)));
    }
    beideabwählen();
    schadenmelden(tabelle->schaden);
}

void Werkstoffeditor::leerewerkstoff() {
    Stahlname->clear();
    Stahlnorm->clear();
    gitterleeren();
}

bool Werkstoffeditor::tabellebelegt() const {
    const platform::Grid* gitter = fenster_.zelleneditor().aktuellesGitter();
    if (!gitter) return false;
    const int erste = fenster_.flexindex == blechgitter ? 1 : 0;
    for (int zeile = 1; zeile < gitter->Rows(); ++zeile) {
        for (int spalte = erste; spalte < gitter->Cols(); ++spalte) {
            if (!gitter->TextMatrix(zeile, spalte).empty()) return true;
        }
    }
    return false;
}

void Werkstoffeditor::Stahlliste_Click(QListWidget* liste) {
    const int index = liste->currentRow();
    if (index < 0) return;
    if (!Stahlname->text().isEmpty() && fenster_.geändert) {
        fenster_.meldung(9);
        beideabwählen();
        fenster_.Übernehmen->setFocus();
        return;
    }
    fenster_.geändert = false;
    leerewerkstoff();
    QListWidget* andere = liste == StahllisteStahl ? StahllisteNorm : StahllisteStahl;
    if (andere->currentRow() != index) andere->setCurrentRow(index);
}

void Werkstoffeditor::Stahlkorrektur_Click() {
    const int index = StahllisteStahl->currentRow();
    if (index < 0 || StahllisteNorm->currentRow() < 0) {
        if (!tabellebelegt()) {
            fenster_.meldung(8);
            fenster_.findControl("Stahlkorrektur")->setFocus();
        } else if (fenster_.geändert) {
            fenster_.meldung(9);
            fenster_.Übernehmen->setFocus();
        }
        return;
    }
    const std::string name = StahllisteStahl->item(index)->text().toStdString();
    const std::string norm = StahllisteNorm->item(index)->text().toStdString();
    beideabwählen();
    const std::optional<Werkstofftabelle> tabelle = öffnewerkstoffdaten();
    if (!tabelle) return;
    for (const Stahlsorte& sorte : tabelle->sorten) {
        if (sorte.name != name || sorte.norm != norm) continue;
        // More rows than the grid holds would be lost by the next save.
        if (sorte.zeilen.size() > werkstoffzeilenMax) {
            fenster_.meldung(991);
            return;
        }
        setzen(Stahlname, name);
        setzen(Stahlnorm, norm);
        for (std::size_t i = 0; i < sorte.zeilen.size(); ++i) {
            for (int spalte = 0; spalte < 3; ++spalte) {
                Flexgrid2->setTextMatrix(static_cast<int>(i) + 1, spalte, sorte.zeilen[i][spalte]);
            }
        }
        return;
    }
    platform::dialogs().msgBox("error");
}

void Werkstoffeditor::Stahllöschen_Click() {
    const int index = StahllisteStahl->currentRow();
    if (index < 0 || StahllisteNorm->currentRow() < 0) {
        if (tabellebelegt() && fenster_.geändert) {
            fenster_.meldung(9);
            fenster_.Übernehmen->setFocus();
        } else {
            fenster_.meldung(8);
            fenster_.findControl("Stahllöschen")->setFocus();
        }
        return;
    }
    setzen(Stahlname, StahllisteStahl->item(index)->text().toStdString());
    setzen(Stahlnorm, StahllisteNorm->item(index)->text().toStdString());
    werkstoffdateischreiben(Dateimodus::löschen);
}

// A click into an empty name or norm box, which the save asks for, is never refused as a
// change left unsaved.
void Werkstoffeditor::Stahlname_Click() {
    if (!fenster_.geändert) return;
    if (tabellebelegt() && !Stahlname->text().isEmpty()) {
        fenster_.meldung(9);
        fenster_.Übernehmen->setFocus();
    } else {
        beideabwählen();
        fenster_.rücktaste = false;
    }
}

void Werkstoffeditor::Stahlnorm_Click() {
    if (!fenster_.geändert) return;
    if (tabellebelegt() && !Stahlnorm->text().isEmpty()) {
        fenster_.meldung(9);
        fenster_.Übernehmen->setFocus();
    } else {
        fenster_.rücktaste = false;
    }
}

void Werkstoffeditor::werkstoffdateischreiben(Dateimodus modus) {
    const std::filesystem::path datei = fenster_.pathdbmaterial / "Werkstoffdaten";
    // A damaged table is never rewritten from the part that could be read.
    if (const auto alt = leseWerkstoffdaten(datei); alt && schadenmelden(alt->schaden)) return;
    Stahlsorte sorte{text(Stahlname), text(Stahlnorm), {}};
    if (modus == Dateimodus::speichern && tabellebelegt()) {
        std::array<Festigkeitszeile, werkstoffzeilenMax> zeilen{};
        for (int i = 0; i < werkstoffzeilenMax; ++i) {
            for (int spalte = 0; spalte < 3; ++spalte)
                zeilen[i][spalte] = Flexgrid2->TextMatrix(i + 1, spalte);
        }
        int n = 0;
        const Zeilenbefund befund = festigkeitszeilenVorbereiten(zeilen, n);
        for (int i = 0; i < werkstoffzeilenMax; ++i) {
            for (int spalte = 0; spalte < 3; ++spalte)
                Flexgrid2->setTextMatrix(i + 1, spalte, zeilen[i][spalte]);
        }
        if (befund != Zeilenbefund::gültig) {
            fenster_.meldung(befund == Zeilenbefund::ersteDickeFehlt ? 18 : 19);
            return;
        }
        sorte.zeilen.assign(zeilen.begin(), zeilen.begin() + n);
    }
    const Nachsatz nachsatz{text(fenster_.Datum), common::kommaverbergen(fenster_.Bearbeiter)};
    if (!database::werkstoffdateischreiben(datei, modus, sorte, nachsatz)) {
        fenster_.schreibfehler();
    }
    leerewerkstoff();
    werkstofflesen();
    fenster_.geändert = false;
}

void Werkstoffeditor::Stahlview_Click() { fenster_.tabellenansicht(druckartWerkstoffe); }

void Werkstoffeditor::werkstofftabelle() {
    const std::optional<Werkstofftabelle> tabelle =
        leseWerkstoffdaten(fenster_.pathdbmaterial / "Werkstoffdaten");
    if (!tabelle) {
        druckfehler();
        return;
    }
    platform::DrawingOutput& a = common::ausgabe();
    tabellebeginnen(fenster_.seitenzahl);
    tabellentitel(fenster_.tastenreihe(0)->text().toStdString(), 20);
    schadenhinweis(tabelle->schaden);
    a.setFontSize(16);
    const double y0 = a.CurrentY();
    druckerechts(30, y0, fenster_.control<QLabel>("Stahlnamelabel", 0)->text().toStdString());
    std::string norm = fenster_.control<QLabel>("Stahlnormlabel", 0)->text().toStdString();
    druckelinks(60 - a.TextWidth(core::entferneleerzeichen(norm)), y0, norm);
    const double köpfe[] = {100, 135, 170};
    for (int spalte = 0; spalte < 3; ++spalte)
        druckerechts(köpfe[spalte], y0, Flexgrid2->TextMatrix(0, spalte));
    a.setFontSize(14);
    for (const Stahlsorte& sorte : tabelle->sorten) {
        if (sorte.zeilen.empty()) continue;
        a.Print();
        float y = static_cast<float>(a.CurrentY());
        druckerechts(30, y, sorte.name);
        druckerechts(65, y, sorte.norm);
        for (const Festigkeitszeile& zeile : sorte.zeilen) {
            druckerechts(90, y, zeile[0]);
            druckerechts(125, y, zeile[1]);
            druckerechts(160, y, zeile[2]);
            y = static_cast<float>(a.CurrentY());
        }
        common::seitenumbruch(250, y);
    }
}

}  // namespace torvel::database
