#include "database/Steifeneditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Zeichenelemente.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "database/Datenbank.h"
#include "database/Tabellendatei.h"
#include "database/Tabellendruck.h"
#include "platform/Drawing.h"
#include "platform/FieldColour.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"

namespace torvel::database {

namespace {

using platform::ControlKind;

constexpr int16_t druckartSteifen = 8;

// Focus targets of the inputs 1 to 4 for Enter, Right, Left, Up and Down.
struct Nachbarn {
    int enter, rechts, links, hoch, runter;
};
constexpr Nachbarn nachbarn[5] = {
    {}, {2, 2, 1, 1, 1}, {3, 3, 1, 2, 2}, {4, 4, 2, 3, 4}, {4, 4, 3, 3, 4}};

}  // namespace

Steifeneditor::Steifeneditor(Datenbank& fenster) : fenster_(fenster) {
    steuerelementeanlegen();
    fenster.druckarteinsetzen(druckartSteifen, {1500, true, [this] { steifentabelle(); }});
}

void Steifeneditor::steuerelementeanlegen() {
    fenster_.addControls({
        {ControlKind::BorderlessFrame, "Frame_Steifen", "", "", 0, 840, 13440, 9000},
        {ControlKind::Label, "Stlabel", "Frame_Steifen", "AuswahlSt", 4560, 2880, 1290, 300, 1},
        {ControlKind::DropDownList, "StCombo", "Frame_Steifen", "", 4560, 3285, 4575, 480},
        {ControlKind::CommandButton, "Stkommand", "Frame_Steifen", "Bearbeite", 9360, 3000, 2655,
         495, 1},
        {ControlKind::CommandButton, "Stkommand", "Frame_Steifen", "Lösch", 9360, 3870, 2655, 375,
         3},
        {ControlKind::CommandButton, "steifenansicht", "Frame_Steifen", "Ansicht", 9360, 4680, 2655,
         495},
        {ControlKind::Label, "Stlabel", "Frame_Steifen", "L1:", 2160, 5835, 390, 300, 2},
        {ControlKind::TextBox, "Steifendaten", "Frame_Steifen", "", 3300, 5775, 1215, 420, 1},
        {ControlKind::Label, "Stlabel", "Frame_Steifen", "L2:", 6060, 5835, 390, 300, 3},
        {ControlKind::TextBox, "Steifendaten", "Frame_Steifen", "", 6900, 5775, 1215, 420, 2},
        {ControlKind::Label, "Stlabel", "Frame_Steifen", "t:", 9840, 5835, 180, 300, 4},
        {ControlKind::TextBox, "Steifendaten", "Frame_Steifen", "", 10260, 5775, 1000, 420, 3},
        {ControlKind::Label, "Stlabel", "Frame_Steifen", "KostenSt", 6480, 6660, 1125, 300, 5},
        {ControlKind::TextBox, "Steifendaten", "Frame_Steifen", "", 10080, 6600, 1215, 420, 4},
    });
    Frame_Steifen = fenster_.findControl("Frame_Steifen");
    Frame_Steifen->hide();
    StCombo = fenster_.control<QComboBox>("StCombo");
    QFont schrift = StCombo->font();
    schrift.setPointSizeF(13.5);
    StCombo->setFont(schrift);
    QWidget* löschen = fenster_.findControl("Stkommand", 3);
    schrift = löschen->font();
    schrift.setPointSizeF(9.75);
    löschen->setFont(schrift);
    knöpfezeigen(false);

    fenster_.connectEvents(StCombo, {.click = [this] { StCombo_Click(); },
                                     .keyUp = [this](int&, int) { StCombo_KeyUp(); }});
    for (int index : {1, 3}) {
        fenster_.connectEvents(fenster_.findControl("Stkommand", index),
                               {.click = [this, index] { Stkommand_Click(index); }});
    }
    fenster_.connectEvents(fenster_.findControl("steifenansicht"),
                           {.click = [this] { steifenansicht_Click(); }});
    for (int i = 1; i <= 4; ++i) Steifendaten[i] = fenster_.control<QLineEdit>("Steifendaten", i);
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* box = Steifendaten[i];
        fenster_.zahlfelder.eintragen(box, regel(i));
        fenster_.connectEvents(
            box, {.gotFocus = [this, box] { platform::setFieldColour(box, platform::lightYellow); },
                  .lostFocus = [this, i] { Steifendaten_LostFocus(i); },
                  .keyPress =
                      [](int& ascii) {
                          if (ascii == 13) ascii = 0;
                      },
                  .keyUp =
                      [this, box, i](int& code, int) {
                          const Nachbarn& n = nachbarn[i];
                          common::pfeiltastenfokus(fenster_.geändert, code, box,
                                                   Steifendaten[n.enter], Steifendaten[n.rechts],
                                                   Steifendaten[n.links], Steifendaten[n.hoch],
                                                   Steifendaten[n.runter]);
                      }});
    }
}

void Steifeneditor::knöpfezeigen(bool sichtbar) {
    fenster_.findControl("Stkommand", 1)->setVisible(sichtbar);
    fenster_.findControl("Stkommand", 3)->setVisible(sichtbar);
}

Steifenkopf Steifeneditor::kopf() const {
    return {fenster_.Bearbeiter, fenster_.Datum->text().toStdString()};
}

void Steifeneditor::listefüllen(const Steifentabelle& tabelle) {
    StCombo->blockSignals(true);
    StCombo->clear();
    for (const Steife& steife : tabelle.steifen) {
        StCombo->addItem(QString::fromStdString(steife.anzeige),
                         gespeicherterSchlüssel(steife.kosten));
    }
    StCombo->setCurrentIndex(-1);
    StCombo->blockSignals(false);
}

void Steifeneditor::starten() {
    Frame_Steifen->hide();
    auto* kostenlabel = fenster_.control<QLabel>("Stlabel", 5);
    kostenlabel->adjustSize();
    kostenlabel->move(Steifendaten[4]->x() - kostenlabel->width() - platform::twipsToPixels(500),
                      kostenlabel->y());
    fenster_.picturename = fenster_.Prinzip;
    common::bildzielsetzen(fenster_);
    common::ausgabe().Cls();
    zeichnesteifen();
    StCombo->clear();
    for (int i = 1; i <= 4; ++i) Steifendaten[i]->clear();
    fenster_.geändert = false;

    const std::filesystem::path datei = fenster_.pathdbmaterial / "Steifendaten";
    std::error_code fehler;
    if (!std::filesystem::exists(datei, fehler)) schreibeSteifendaten(datei, {});
    // A file that cannot be read leaves the list empty.
    if (const std::optional<Steifentabelle> tabelle = leseSteifendaten(datei)) {
        fenster_.Datum->setText(QString::fromStdString(tabelle->datum));
        listefüllen(*tabelle);
        schadenmelden(tabelle->schaden);
    }
    fenster_.Prinzip->show();
    fenster_.Prinzip->raise();
    Frame_Steifen->show();
    fenster_.Übernahmeframe->show();
    fenster_.unberührt = false;
    fenster_.zelleneingabe = true;
}

bool Steifeneditor::verlassen() {
    if (fenster_.geändert) {
        fenster_.meldung(9);
        fenster_.Übernehmen->setFocus();
        return true;
    }
    leeresteifen();
    Frame_Steifen->hide();
    fenster_.Übernahmeframe->hide();
    fenster_.Prinzip->hide();
    fenster_.zelleneingabe = false;
    fenster_.unberührt = false;
    return false;
}

void Steifeneditor::leeresteifen() {
    StCombo->setCurrentIndex(-1);
    for (int i = 1; i <= 4; ++i) Steifendaten[i]->clear();
    knöpfezeigen(false);
    fenster_.geändert = false;
}

void Steifeneditor::verwerfen() { leeresteifen(); }

void Steifeneditor::übernehmen() {
    std::array<std::string, 5> werte;
    for (int i = 1; i <= 4; ++i) {
        werte[i] = Steifendaten[i]->text().toStdString();
        if (werte[i].empty()) {
            fenster_.meldung(43);
            Steifendaten[i]->setFocus();
            return;
        }
    }
    if (!steifenschlüssel(core::kommazupunkt(werte[4]))) {
        fenster_.meldung(992);
        return;
    }
    const Steife neu{core::kommazupunkt(werte[1]), core::kommazupunkt(werte[2]),
                     core::kommazupunkt(werte[3]), core::kommazupunkt(werte[4]),
                     steifenanzeige(werte[1], werte[2], werte[3], werte[4])};
    if (schadengefunden()) return;
    const int gewählt = StCombo->currentIndex();
    Steifenspeicherung ergebnis{};
    const std::optional<Steifentabelle> tabelle = steifeSpeichern(
        fenster_.pathdbmaterial / "Steifendaten", kopf(), neu,
        gewählt >= 0 ? std::optional<std::size_t>(gewählt) : std::nullopt, ergebnis);
    if (!tabelle) {
        fenster_.schreibfehler();
        return;
    }
    if (ergebnis == Steifenspeicherung::geschrieben) listefüllen(*tabelle);
    leeresteifen();
}

bool Steifeneditor::schadengefunden() {
    const auto tabelle = leseSteifendaten(fenster_.pathdbmaterial / "Steifendaten");
    return tabelle && schadenmelden(tabelle->schaden);
}

void Steifeneditor::StCombo_Click() {
    if (StCombo->currentIndex() >= 0) knöpfezeigen(true);
}

void Steifeneditor::StCombo_KeyUp() {
    StCombo->setCurrentIndex(-1);
    knöpfezeigen(false);
}

void Steifeneditor::Stkommand_Click(int index) {
    const int gewählt = StCombo->currentIndex();
    if (gewählt < 0) return;
    if (index == 1) {
        if (const std::optional<Steifenmaße> maße =
                anzeigeZerlegen(StCombo->currentText().toStdString())) {
            Steifendaten[1]->setText(QString::fromStdString(maße->l1));
            Steifendaten[2]->setText(QString::fromStdString(maße->l2));
            Steifendaten[3]->setText(QString::fromStdString(maße->t));
            const float kosten = static_cast<float>(StCombo->itemData(gewählt).toInt()) / 100.0f;
            Steifendaten[4]->setText(QString::fromStdString(common::zahlAlsText(kosten)));
        }
        knöpfezeigen(false);
        return;
    }
    if (schadengefunden()) return;
    const std::optional<Steifentabelle> tabelle = steifeLöschen(
        fenster_.pathdbmaterial / "Steifendaten", kopf(), static_cast<std::size_t>(gewählt));
    if (!tabelle) {
        fenster_.schreibfehler();
        return;
    }
    listefüllen(*tabelle);
    knöpfezeigen(false);
}

void Steifeneditor::Steifendaten_LostFocus(int index) {
    QLineEdit* box = Steifendaten[index];
    platform::setFieldColour(box, platform::white);
    fenster_.zahlfelder.verlassen(box);
}

common::Zahlregel Steifeneditor::regel(int index) const {
    QLineEdit* box = Steifendaten[index];
    return [index, box](float wert) -> int16_t {
        if (index == 2) return wert >= 0 ? 0 : 35;
        if (!(wert > 0)) return 12;
        // The cost must have a sort key.
        return index == 4 && !steifenschlüssel(box->text().toStdString()) ? 992 : 0;
    };
}

void Steifeneditor::steifenansicht_Click() { fenster_.tabellenansicht(druckartSteifen); }

void Steifeneditor::steifentabelle() {
    const std::optional<Steifentabelle> tabelle =
        leseSteifendaten(fenster_.pathdbmaterial / "Steifendaten");
    if (!tabelle) {
        druckfehler();
        return;
    }
    platform::DrawingOutput& a = common::ausgabe();
    tabellebeginnen(fenster_.seitenzahl);
    tabellentitel(fenster_.tastenreihe(7)->text().toStdString(), 20);
    schadenhinweis(tabelle->schaden);
    a.setFontSize(14);
    const double y0 = a.CurrentY();
    const double köpfe[] = {15, 50, 80, 150};
    for (int i = 0; i < 4; ++i)
        druckerechts(köpfe[i], y0,
                     fenster_.control<QLabel>("Stlabel", i + 2)->text().toStdString());
    a.Print();
    float y = static_cast<float>(a.CurrentY());
    const core::NumberLocale format = common::systemZahlenformat();
    for (const Steife& steife : tabelle->steifen) {
        druckerechts(15, y, core::formatMaskSingle(zahlwert(steife.l1), "###,###.#0", format));
        druckerechts(50, y, core::formatMaskSingle(zahlwert(steife.l2), "###,###.#0", format));
        druckerechts(80, y, core::formatMaskSingle(zahlwert(steife.t), "###,###.#0", format));
        druckerechts(140, y, core::formatMaskSingle(zahlwert(steife.kosten), "###,##0.#0", format));
        common::seitenumbruch(250, y);
        y = static_cast<float>(a.CurrentY());
    }
}

void Steifeneditor::zeichnesteifen() {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontSize(10);
    a.setForeColor(platform::vbBlack);
    const auto linie = [&a](int stärke, double x1, double y1, double x2, double y2) {
        a.setDrawWidth(common::strichstärke(static_cast<int16_t>(stärke)));
        a.Line(x1, y1, x2, y2);
    };
    // Plates and their hatching.
    linie(3, 20, 6, 20, 36);
    linie(3, 160, 6, 160, 36);
    linie(3, 75, 5, 105, 5);
    for (int i = 1; i <= 5; ++i) {
        linie(1, 20, 6 * i, 14, 6 * i + 6);
        linie(1, 160, 6 * i, 166, 6 * i + 6);
        linie(1, 6 * i + 69, 5, 6 * i + 74, 0);
    }
    // The angle on the left plate, its mirror on the right plate, the angle under the upper plate.
    const std::array<std::array<double, 4>, 5> winkel{
        {{20, 17, 45, 17}, {20, 20, 42, 20}, {45, 17, 45, 29}, {42, 20, 42, 29}, {42, 29, 45, 29}}};
    for (const auto& s : winkel) linie(2, s[0], s[1], s[2], s[3]);
    for (const auto& s : winkel) linie(2, 180 - s[0], s[1], 180 - s[2], s[3]);
    linie(2, 85, 5, 85, 25);
    linie(2, 87.5, 5, 87.5, 22.5);
    linie(2, 85, 25, 95, 25);
    linie(2, 87.5, 22.5, 95, 22.5);
    linie(2, 95, 22.5, 95, 25);
    // Dimensions.
    linie(1, 45, 11, 45, 17);
    common::zeichnemaßlinie(20, 12, 45, 12, "L1", 0);
    linie(1, 135, 11, 135, 17);
    common::zeichnemaßlinie(135, 12, 160, 12, "L1", 0);
    linie(1, 85, 25, 85, 31);
    linie(1, 95, 25, 95, 31);
    common::zeichnemaßlinie(85, 30, 95, 30, "L2", 0);
    common::zeichnemaßlinie(50, 17, 50, 29, "L2", 1);
    linie(1, 45, 17, 51, 17);
    linie(1, 45, 29, 51, 29);
    common::zeichnemaßlinie(130, 17, 130, 29, "L2", 1);
    linie(1, 129, 17, 135, 17);
    linie(1, 129, 29, 135, 29);
    common::zeichnemaßlinie(80, 5, 80, 25, "L1", 1);
    linie(1, 79, 25, 85, 25);
    common::zeichnemaßhilfslinien(95, 22.5, 95, 25, "t", 3);
    common::zeichnemaßhilfslinien(42, 32, 45, 32, "  t", 0);
    linie(1, 42, 29, 42, 33);
    linie(1, 45, 29, 45, 33);
    common::zeichnemaßhilfslinien(135, 32, 138, 32, "  t", 0);
    linie(1, 135, 29, 135, 33);
    linie(1, 138, 29, 138, 33);
}

}  // namespace torvel::database
