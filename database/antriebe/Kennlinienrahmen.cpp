#include "database/antriebe/Kennlinienrahmen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Zeichenelemente.h"
#include "common/Pufferskizzen.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "database/Datenbank.h"
#include "database/antriebe/Pufferkennlinie.h"
#include "database/antriebe/Satzeditor.h"
#include "platform/Drawing.h"
#include "platform/PictureBox.h"

namespace torvel::database {

namespace {

using platform::ControlKind;
using Folge = Punktentscheid::Folge;

// The diagram's origin on Picture2; drawing coordinates have y upwards.
constexpr float nullx = 12, nully = 90;

}  // namespace

Kennlinienrahmen::Kennlinienrahmen(Datenbank& fenster, QLineEdit* fmax, QLineEdit* umax,
                                   QLineEdit* formfaktor)
    : fenster_(fenster), fmax_(fmax), umax_(umax), formfaktor_(formfaktor) {
    steuerelementeanlegen();
}

void Kennlinienrahmen::steuerelementeanlegen() {
    fenster_.addControls({
        {ControlKind::Frame, "Frame_Schi", "Frame_Puffer", "", 240, 2400, 13215, 6735},
        {ControlKind::PictureBox, "Picture2", "Frame_Schi", "", 100, 300, 6400, 5655},
        {ControlKind::Label, "LabelMaxwerte", "Frame_Schi", "Maxwerte", 7080, 360, 5415, 400, 0},
        {ControlKind::Label, "LabelMaxwerte", "Frame_Schi", "Punkteingabe", 7080, 840, 5415, 405,
         1},
        {ControlKind::Label, "Plabel", "Frame_Schi", "U [mm]", 7080, 1440, 1815, 300, 0},
        {ControlKind::Label, "Plabel", "Frame_Schi", "F [kN]", 9120, 1440, 1815, 300, 1},
        {ControlKind::TextBox, "Ptext", "Frame_Schi", "", 7080, 1740, 1815, 450, 0},
        {ControlKind::TextBox, "Ptext", "Frame_Schi", "", 9120, 1740, 2055, 450, 1},
        {ControlKind::ListBox, "PList", "Frame_Schi", "", 7080, 2400, 1815, 3960, 0},
        {ControlKind::ListBox, "PList", "Frame_Schi", "", 9120, 2400, 2055, 3960, 1},
        // "x" in the font Symbol: the Greek letter.
        {ControlKind::Label, "Plabel", "Frame_Schi", "ξ =", 480, 6120, 700, 300, 2},
        {ControlKind::Label, "Plabel", "Frame_Schi", "", 1200, 6120, 2295, 300, 3},
        {ControlKind::CommandButton, "Schiergebnis", "Frame_Schi", "Ansicht", 11400, 5880, 1695,
         495},
    });
    Frame_Schi = fenster_.findControl("Frame_Schi");
    Frame_Schi->setAutoFillBackground(true);
    Frame_Schi->hide();
    Picture2 = fenster_.control<platform::PictureBox>("Picture2");
    Schiergebnis = fenster_.control<QPushButton>("Schiergebnis");
    for (int i = 0; i < 2; ++i) {
        LabelMaxwerte[i] = fenster_.control<QLabel>("LabelMaxwerte", i);
        Ptext[i] = fenster_.control<QLineEdit>("Ptext", i);
        PList[i] = fenster_.control<QListWidget>("PList", i);
        PList[i]->setEnabled(false);
    }
    for (int i = 0; i < 4; ++i) Plabel[i] = fenster_.control<QLabel>("Plabel", i);
    QFont griechisch = Plabel[2]->font();
    griechisch.setPointSizeF(12);
    griechisch.setBold(true);
    Plabel[2]->setFont(griechisch);
    Plabel[2]->adjustSize();

    for (int i = 0; i < 2; ++i) {
        // A point is checked against the curve when it is left; Accept takes only numbers.
        fenster_.zahlfelder.eintragen(Ptext[i]);
        fenster_.connectEvents(Ptext[i],
                               {.gotFocus = [this, i] { Ptext_GotFocus(i); },
                                .lostFocus = [this, i] { Ptext_LostFocus(i); },
                                .keyPress = enterschlucken,
                                .keyUp = [this, i](int& code, int) { Ptext_KeyUp(i, code); }});
    }
    fenster_.connectEvents(
        Schiergebnis,
        {.click = [this] { Schiergebnis_Click(); },
         .mouseDown = [this](int, int, double, double) { Schiergebnis_MouseDown(); }});
}

bool Kennlinienrahmen::gezeigt() const { return !Frame_Schi->isHidden(); }

float Kennlinienrahmen::umax() const { return common::textzuzahl(umax_->text()); }
float Kennlinienrahmen::fmax() const { return common::textzuzahl(fmax_->text()); }

std::vector<float> Kennlinienrahmen::liste(int index) const {
    std::vector<float> werte;
    for (int k = 0; k < PList[index]->count(); ++k)
        werte.push_back(common::textzuzahl(PList[index]->item(k)->text()));
    return werte;
}

void Kennlinienrahmen::SchiRechnen_Click() {
    // Both maxima scale the diagram: without them there is nothing to draw.
    if (umax_->text().isEmpty() || fmax_->text().isEmpty() || !(umax() > 0) || !(fmax() > 0)) {
        fenster_.meldung(85);
        return;
    }
    LabelMaxwerte[0]->setText("Fmax = " + fmax_->text() + " [kN];  Umax = " + umax_->text() +
                              " [mm]");
    std::string null = "0";
    const QString anfang = QString::fromStdString(Listformat(null));
    std::string u = umax_->text().toStdString(), f = fmax_->text().toStdString();
    PList[0]->addItem(anfang);
    PList[1]->addItem(anfang);
    PList[0]->addItem(QString::fromStdString(Listformat(u)));
    PList[1]->addItem(QString::fromStdString(Listformat(f)));
    zeichnepufferdiagramm();
    Frame_Schi->raise();
    Frame_Schi->show();
}

// Without a factor computed for the points shown the buffer keeps its own.
void Kennlinienrahmen::übernehmen() {
    if (!Plabel[3]->text().isEmpty())
        formfaktor_->setText(
            QString::fromStdString(core::kommazupunkt(Plabel[3]->text().toStdString())));
    schließen();
}

// The factor shown goes with the points.
void Kennlinienrahmen::schließen() {
    Frame_Schi->hide();
    PList[0]->clear();
    PList[1]->clear();
    Plabel[3]->clear();
}

void Kennlinienrahmen::zeichnepufferdiagramm() {
    fenster_.picturename = Picture2;
    common::bildzielsetzen(fenster_);
    common::ausgabe().Cls();
    diagrammzeichnen();
}

void Kennlinienrahmen::diagrammzeichnen() { common::zeichnepufferrahmen(umax(), fmax()); }

void Kennlinienrahmen::kurvezeichnen() {
    platform::DrawingOutput& a = common::ausgabe();
    const Kennlinie kurve = kennlinieberechnen(liste(0), liste(1), umax(), fmax());
    for (const Kurvenstück& s : kurve.stücke) {
        if (s.bogen) {
            a.Arc(nullx + s.mx, nully - s.my, s.r, s.von, s.bis);
        } else {
            a.Line(nullx + s.x1, nully - s.y1, nullx + s.x2, nully - s.y2);
        }
    }
    const float xi = kurve.formfaktor;
    if (xi < 0.5f) {
        common::messagemittextausgeben(35, "schi = " + common::zahlAlsText(xi));
        return;
    }
    const std::string gerundet = core::formatMaskSingle(xi, "##.##0");
    const float wert = static_cast<float>(core::parseFileNumber(gerundet).value_or(0));
    Plabel[3]->setText(QString::fromStdString(common::zahlAlsText(wert)));
}

void Kennlinienrahmen::Ptext_GotFocus(int index) {
    eingabegelb(Ptext[index]);
}

void Kennlinienrahmen::Ptext_KeyUp(int index, int& keyCode) {
    QLineEdit* selbst = Ptext[index];
    QLineEdit* andere = Ptext[1 - index];
    if (index == 0) {
        common::pfeiltastenfokus(fenster_.geändert, keyCode, selbst, andere, andere, selbst, selbst,
                                 selbst);
    } else {
        common::pfeiltastenfokus(fenster_.geändert, keyCode, selbst, andere, selbst, andere, selbst,
                                 selbst);
    }
}

void Kennlinienrahmen::Ptext_LostFocus(int index) {
    QLineEdit* feld = Ptext[index];
    eingabeweiß(feld);
    if (feld->text().isEmpty()) return;
    if (!common::zahlfeldprüfen(feld)) {
        feld->setFocus();
        return;
    }
    const Punktentscheid e =
        punkteingabe(index, common::textzuzahl(Ptext[0]->text()),
                     common::textzuzahl(Ptext[1]->text()), umax(), fmax(), liste(0), liste(1));
    if (e.meldung != 0) fenster_.meldung(e.meldung);
    // A factor shown was computed for the points before.
    if (e.entfernt >= 0 || e.einfügen >= 0) Plabel[3]->clear();
    if (e.entfernt >= 0) {
        for (QListWidget* l : PList) delete l->takeItem(e.entfernt);
    }
    if (e.einfügen >= 0) {
        for (int i = 0; i < 2; ++i) {
            std::string eingabe = Ptext[i]->text().toStdString();
            PList[i]->insertItem(e.einfügen, QString::fromStdString(Listformat(eingabe)));
        }
    }
    switch (e.folge) {
        case Folge::leeren:
            leeren();
            break;
        case Folge::zurückweisen:
            zurückweisen(index);
            break;
        case Folge::neuzeichnen:
            neuzeichnen();
            break;
        case Folge::warten:
            break;
    }
}

void Kennlinienrahmen::neuzeichnen() {
    zeichnepufferdiagramm();
    const std::vector<float> wege = liste(0), kräfte = liste(1);
    platform::DrawingOutput& a = common::ausgabe();
    for (std::size_t k = 1; k + 1 < wege.size(); ++k) {
        a.Circle(nullx + diagrammwert(wege[k], umax()), nully - diagrammwert(kräfte[k], fmax()),
                 0.5);
    }
    leeren();
}

void Kennlinienrahmen::leeren() {
    Ptext[0]->clear();
    Ptext[1]->clear();
    // Qt moves the focus before the button hears of the press; Tab onto it is no press.
    const bool mausAufAnsicht = QApplication::focusWidget() == Schiergebnis &&
                                QGuiApplication::mouseButtons() != Qt::NoButton;
    if (ansichtgedrückt_ || mausAufAnsicht) {
        ansichtgedrückt_ = false;
    } else {
        Ptext[0]->setFocus();
    }
}

void Kennlinienrahmen::zurückweisen(int index) {
    common::wertzurück(Ptext[index]);
    Ptext[index]->setFocus();
}

void Kennlinienrahmen::Schiergebnis_MouseDown() { ansichtgedrückt_ = true; }

void Kennlinienrahmen::Schiergebnis_Click() {
    ansichtgedrückt_ = false;
    if (!(umax() > 0) || !(fmax() > 0)) {
        fenster_.meldung(85);
        return;
    }
    fenster_.picturename = Picture2;
    common::bildzielsetzen(fenster_);
    kurvezeichnen();
}

void zeichnepufferskizzen() {
    platform::DrawingOutput& a = common::ausgabe();
    a.setFontName("Times New Roman");
    a.setFontBold(false);
    a.setFontItalic(false);
    for (int k = 1; k <= 3; ++k)
        common::zeichnepuffer0(static_cast<int16_t>(k), 25.0f + 50.0f * static_cast<float>(k - 1),
                               15);
}

}  // namespace torvel::database
