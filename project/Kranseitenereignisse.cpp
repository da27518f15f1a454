/*
 * Handles the crane-data page's events around two pieces of state: textsave, the value before an
 * edit, and führungstag, the mark on the Kranrad file. Focus or mouse-down stores the old value,
 * and the later key or click event compares with it or restores it. The mark is only evaluated in
 * kranradabgleich, at the accept.
 */
#include "project/Kranseitenereignisse.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <filesystem>

#include "common/Module2.h"
#include "project/Hauptfenster.h"
#include "project/Krandatenfolge.h"
#include "project/Seitenhilfen.h"

namespace torvel::project {

namespace fs = std::filesystem;

void listentextsetzen(QComboBox* liste, const std::string& text) {
    // Blocks the list's signals for the whole function, as both setters below could otherwise
    // trigger its handlers.
    const QSignalBlocker still(liste);
    const int index = liste->findText(qs(text));
    if (index >= 0) liste->setCurrentIndex(index);
    liste->setCurrentText(qs(text));
}

void Kranseitenereignisse::Krandaten_GotFocus(QLineEdit* feld) {
    färben(feld, Eingabefarbe::fokus);
    textsave = st(feld->text());
}

void Kranseitenereignisse::Krandaten_KeyPress(int& keyAscii) {
    // Zeroing the code swallows Enter.
    if (keyAscii == 13) keyAscii = 0;
}

void Kranseitenereignisse::liste_GotFocus(const QComboBox* liste) {
    textsave = st(liste->currentText());
}

void Kranseitenereignisse::liste_KeyUp(QComboBox* liste) {
    listentextsetzen(liste, textsave);
    // Set even though the text has just been restored, so any key released in a list counts as a
    // change.
    z_.change = true;
}

void Kranseitenereignisse::Führungsoption_MouseDown(const std::array<QRadioButton*, 3>& optionen) {
    // Must run before the click moves the selection, because Führungsoption_Click needs the index
    // of the option that was checked until then.
    for (int i = 0; i < 3; ++i)
        if (optionen[static_cast<std::size_t>(i)]->isChecked()) textsave = std::to_string(i);
}

void Kranseitenereignisse::Führungsoption_Click(int i) {
    if (z_.noentry) return;
    z_.change = true;
    // Only a switch between option 0 and the other two matters: 0 to 1 goes on, 1 to 2 returns
    // here.
    if ((i == 0) == (eingabezahl(textsave) == 0)) return;
    std::error_code fehler;
    if (!fs::is_regular_file(z_.pathakt / "Kranrad", fehler)) return;
    common::messageausgeben(242);
    führungstag = "1";
}

void Kranseitenereignisse::RichtungsOption0_Click() { z_.change = true; }

bool Kranseitenereignisse::kranseiteverlassen(QWidget* frame, QWidget* frameÜbernahme,
                                             QWidget* übernehmen) {
    if (z_.change) {
        common::messageausgeben(9);
        übernehmen->setFocus();
        return false;
    }
    frame->hide();
    frameÜbernahme->hide();
    z_.mausclick = false;
    z_.einleszustand = false;
    return true;
}

void Kranseitenereignisse::kranradabgleich(bool gespeichert, bool spurkränzevorher,
                                          bool spurkränzejetzt) {
    const fs::path kranrad = z_.pathakt / "Kranrad";
    std::error_code fehler;
    if (eingabezahl(führungstag) == 0 || !fs::is_regular_file(kranrad, fehler)) return;
    // The mark alone does not delete. Going from option 0 to 1 and back leaves it set, but the
    // guide kind is then unchanged and the file stays.
    if (gespeichert && spurkränzevorher != spurkränzejetzt) fs::remove(kranrad, fehler);
    führungstag = "0";
}

}  // namespace torvel::project
