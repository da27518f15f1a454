#include "project/Berichtsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "common/Eingabe.h"
#include "common/Form7.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "core/SeqText.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"
#include "platform/PrinterOutput.h"
#include "platform/Screen.h"
#include "project/Seitenhilfen.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {
constexpr int breiterBildschirm = 15360;
constexpr int enter = 13;
constexpr int pfeilrunter = 40;
// Title of the save chooser of a PDF output.
constexpr int16_t meldungPdfdatei = 36;
}  // namespace

Berichtsdialog::Berichtsdialog(Hauptfenster& haupt)
    : rufendeform(haupt), rufformname(haupt.fenstername()) {
    druckerbau = [](const std::string& name, const fs::path& pdf) {
        return std::make_unique<platform::PrinterOutput>(name, pdf.string());
    };
}

bool Berichtsdialog::box(int i) const {
    const QCheckBox* c = Ausgabencheck[static_cast<size_t>(i)];
    return c && c->isChecked();
}

void Berichtsdialog::verbinden() {
    for (int i = 0; i < 3; ++i) {
        ausdruckframeoption[i] = control<QRadioButton>("ausdruckframeoption", i);
        Option1[i] = control<QRadioButton>("Option1", i);
        connectEvents(ausdruckframeoption[i],
                      {.click = [this, i] { ausdruckframeoption_Click(i); }});
        connectEvents(Option1[i], {.click = [this, i] { Option1_Click(i); }});
    }
    for (int i = 0; i < 16; ++i) {
        if (i == 13) continue;
        Ausgabencheck[i] = control<QCheckBox>("Ausgabencheck", i);
        connectEvents(Ausgabencheck[i], {.click = [this, i] { Ausgabencheck_Click(i); }});
    }
    for (int i = 0; i < 2; ++i) {
        logoxy[i] = control<QLineEdit>("logoxy", i);
        connectEvents(logoxy[i], {.gotFocus = [this, i] { logoxy_GotFocus(i); },
                                  .lostFocus = [this, i] { logoxy_LostFocus(i); },
                                  .keyPress = [this, i](int& k) { logoxy_KeyPress(i, k); },
                                  .keyUp = [this, i](int& k, int) { logoxy_KeyUp(i, k); }});
    }
    Druckercombo = control<QComboBox>("Druckercombo");
    Sprachcombo = control<QComboBox>("Sprachcombo");
    Erstellercheck = control<QCheckBox>("Erstellercheck");
    Seitenzahlstart = control<QLineEdit>("Seitenzahlstart");
    Ausgabentaste = control<QPushButton>("Ausgabentaste");
    Progressbar0 = control<QLineEdit>("Progressbar0");
    Progressbar1 = control<QLineEdit>("Progressbar1");
    connectEvents(Druckercombo, {.validate = [this](bool&) { Druckercombo_Validate(); }});
    connectEvents(Sprachcombo, {.click = [this] { Sprachcombo_Change(); },
                                .change = [this] { Sprachcombo_Change(); }});
    connectEvents(Seitenzahlstart, {.change = [this] { Seitenzahlstart_Change(); },
                                    .gotFocus = [this] { Seitenzahlstart_GotFocus(); },
                                    .lostFocus = [this] { Seitenzahlstart_LostFocus(); }});
    for (QWidget* w : findChildren<QPushButton*>()) {
        const QString n = w->objectName();
        if (!n.startsWith("tastenreihe(")) continue;
        const int index = n.mid(12, n.size() - 13).toInt();
        connectEvents(w, {.click = [this, index] { tastenreihe_Click(index); }});
    }
}

void Berichtsdialog::sprachdateiensetzen() {
    const Projektzustand& z = rufendeform.zustand();
    oberflächensprache = z.oberflächensprache;
    printersprache = oberflächensprache;
    seitentextesetzen(*this, rufendeform, "Form1");
    common::combodateisetzen(pathtext / ("Combo." + oberflächensprache));
    common::drucktextelesen(pathtext / (rufformname + "Printtxt." + printersprache));
    const fs::path sprachen = pathtext / "Sprachen";
    std::error_code fehler;
    if (fs::exists(sprachen, fehler)) {
        const QSignalBlocker still(Sprachcombo);
        Sprachcombo->clear();
        core::SeqReader leser(sprachen);
        std::string eintrag;
        while (!leser.atEnd() && leser.readField(eintrag)) {
            Sprachcombo->addItem(qs(eintrag));
            if (eintrag.substr(0, 1) == printersprache)
                Sprachcombo->setCurrentIndex(Sprachcombo->count() - 1);
        }
    }
    jatext = common::messagetextlesen(1001);
    neintext = common::messagetextlesen(1002);
}

void Berichtsdialog::bildschirmanpassen(int breite, int höhe) {
    grossbild = 0;
    if (platform::screenWidthTwips() < breiterBildschirm) return;
    grossbild = 1;
    setFormSize(breite + 1600, höhe);
    if (QWidget* rahmen = findControl("Frame_Ausgaben")) common::verschiebe800(rahmen);
    if (QWidget* zurück = findControl("tastenreihe", 9)) common::verschiebe1600(zurück);
}

void Berichtsdialog::logoxylesen() {
    const fs::path datei = path0 / "logoxy";
    std::error_code fehler;
    if (!fs::exists(datei, fehler)) return;
    core::SeqReader leser(datei);
    std::string wert;
    for (QLineEdit* feld : logoxy)
        if (!leser.atEnd() && leser.readField(wert)) feld->setText(qs(wert));
}

void Berichtsdialog::logoxyschreiben() {
    core::SeqWriter schreiber(path0 / "logoxy");
    if (!schreiber.isOpen()) return;
    for (QLineEdit* feld : logoxy) {
        schreiber.field(st(feld->text()));
        schreiber.endRecord();
    }
    schreiber.close();
}

void Berichtsdialog::druckerlistefüllen() {
    standarddruckername = platform::defaultPrinterName();
    Druckercombo->clear();
    ausgabedruckernr = -1;
    Druckercombo->setEditText(qs(standarddruckername));
    standarddruckernr = 0;
    const std::vector<std::string> namen = platform::printerNames();
    for (size_t i = 0; i < namen.size(); ++i) {
        Druckercombo->addItem(qs(namen[i]));
        if (namen[i] == standarddruckername) standarddruckernr = static_cast<int16_t>(i);
        if (namen[i].find("PDF") != std::string::npos) {
            pdfdruckernr = static_cast<int16_t>(i);
            ausdruckframeoption[2]->show();
        }
    }
    Druckercombo->setEditText(qs(standarddruckername));
    ausgabedruckername = standarddruckername;
    ausgabedruckernr = standarddruckernr;
}

bool Berichtsdialog::druckersetzen(int16_t n) {
    if (ausgabedruckernr == -1) return true;
    if (n == 1) {
        common::druckersetzen(druckerbau(standarddruckername, {}));
        return true;
    }
    if (n != 0) return true;
    pdfdatei.clear();
    if (platform::isPdfPrinter(ausgabedruckername)) {
        std::string name = projektname.empty() ? std::string("Torvel") : projektname;
        for (char& c : name)
            if (c == '/') c = '_';
        const std::string gewählt = platform::dialogs().saveFileName(
            common::messagetextlesen(meldungPdfdatei),
            (rufendeform.zustand().pathben / (name + ".pdf")).string(), "PDF (*.pdf)");
        if (gewählt.empty()) return false;
        pdfdatei = gewählt;
    }
    common::druckersetzen(druckerbau(ausgabedruckername, pdfdatei));
    return true;
}

void Berichtsdialog::drucklauf(const std::function<void()>& kopie) {
    const bool vorher = testansicht;
    testansicht = false;
    for (int32_t k = 0; k < std::max<int32_t>(anzahldrucke1, 1); ++k) {
        seitenzahl = 0;
        seitenzähler = 0;
        common::ausgabestart(2950, false, *this);
        kopie();
        common::ausgabeende(false);
    }
    testansicht = vorher;
}

void Berichtsdialog::drucksprachesetzen() {
    const int gefunden = Sprachcombo->findText(Sprachcombo->currentText(), Qt::MatchExactly);
    if (gefunden >= 0 && !Sprachcombo->currentText().isEmpty()) {
        printersprache = st(Sprachcombo->currentText().left(1));
        rufendeform.zustand().printersprache = printersprache;
    } else if (Sprachcombo->count() > 0) {
        const QSignalBlocker still(Sprachcombo);
        Sprachcombo->setCurrentIndex(0);
        Sprachcombo->setEditText(Sprachcombo->itemText(0));
    }
    common::drucktextelesen(pathtext / (rufformname + "Printtxt." + printersprache));
    common::combodateisetzen(pathtext / ("Combo." + printersprache));
}

int16_t Berichtsdialog::emsgbox(const std::string& text, int16_t taste) {
    return common::emsgbox(*this, text, taste);
}

void Berichtsdialog::ausdruckframeoption_Click(int index) {
    if (noentry) {
        noentry = false;
        return;
    }
    drucksprachesetzen();
    switch (index) {
        case 1:
            Druckercombo->show();
            testansicht = false;
            ausgabedruckername = standarddruckername;
            ausgabedruckernr = standarddruckernr;
            Druckercombo->setEditText(qs(ausgabedruckername));
            break;
        case 0:
            Druckercombo->hide();
            testansicht = true;
            break;
        case 2:
            ausgabedruckernr = pdfdruckernr;
            if (pdfdruckernr >= 0) ausgabedruckername = st(Druckercombo->itemText(pdfdruckernr));
            Druckercombo->hide();
            testansicht = false;
            break;
    }
    noentry = false;
}

void Berichtsdialog::Druckercombo_Validate() {
    const int i = Druckercombo->findText(Druckercombo->currentText(),
                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) {
        ausgabedruckernr = static_cast<int16_t>(i);
        ausgabedruckername = st(Druckercombo->currentText());
    } else {
        ausgabedruckernr = -1;
        Druckercombo->setEditText(qs(standarddruckername));
    }
}

void Berichtsdialog::Sprachcombo_Change() { drucksprachesetzen(); }

void Berichtsdialog::Ausgabencheck_Click(int index) {
    if (index == 0) {
        Erstellercheck->setVisible(box(0));
    } else if (index == 15) {
        const bool alle = box(15);
        for (int i = 0; i <= 14; ++i)
            if (Ausgabencheck[i]) Ausgabencheck[i]->setChecked(alle);
        Erstellercheck->setChecked(alle);
        Erstellercheck->setVisible(alle);
    }
}

void Berichtsdialog::Option1_Click(int) { Ausgabencheck[11]->setChecked(true); }

void Berichtsdialog::Seitenzahlstart_GotFocus() { färben(Seitenzahlstart, Eingabefarbe::gelb); }

void Berichtsdialog::Seitenzahlstart_Change() {
    std::string text = st(Seitenzahlstart->text());
    if (text.empty()) return;
    if (!common::prüfezahleingabe(text)) {
        Seitenzahlstart->setText("1");
        return;
    }
    const float wert = common::textzuzahl(text);
    if (wert != std::floor(wert)) {
        common::messageausgeben(2);
        Seitenzahlstart->setText("1");
    }
}

void Berichtsdialog::Seitenzahlstart_LostFocus() {
    const std::string text = st(Seitenzahlstart->text());
    if (!text.empty() && common::prüfeganzzahl(text) && common::textzuzahl(text) > 0) {
        färben(Seitenzahlstart, Eingabefarbe::weiß);
        return;
    }
    common::messageausgeben(2);
    Seitenzahlstart->setText("1");
    if (Seitenzahlstart->isVisible()) Seitenzahlstart->setFocus();
}

void Berichtsdialog::logoxy_GotFocus(int index) {
    färben(logoxy[index], Eingabefarbe::fokus);
    logoxyalt = st(logoxy[index]->text());
}

void Berichtsdialog::logoxy_KeyPress(int, int& keyAscii) {
    if (keyAscii == enter) keyAscii = 0;
}

void Berichtsdialog::logoxy_KeyUp(int index, int& keyCode) {
    if (keyCode != enter && keyCode != pfeilrunter) return;
    if (index == 0)
        logoxy[1]->setFocus();
    else
        Seitenzahlstart->setFocus();
}

bool Berichtsdialog::logoxy_LostFocus(int index) {
    QLineEdit* feld = logoxy[index];
    std::string text = st(feld->text());
    if (text.empty()) return true;
    if (!common::prüfezahleingabe(text) || common::textzuzahl(text) < 0) {
        feld->setText(qs(logoxyalt));
        feld->setFocus();
        return false;
    }
    färben(feld, Eingabefarbe::weiß);
    return true;
}

void Berichtsdialog::tastenreihe_Click(int index) {
    logoxyschreiben();
    druckersetzen(1);
    noentry = true;
    rufendeform.tastenreihe_Click(static_cast<int16_t>(index));
    hide();
    unload();
}

bool Berichtsdialog::queryUnload(int) {
    if (noentry) return false;
    if (emsgbox(common::messagetextlesen(1000), 2) == platform::vbYes) {
        // The main window's own end: the project's lock and work folder.
        noentry = true;
        rufendeform.programmende();
        return false;
    }
    return true;
}

}  // namespace torvel::project
