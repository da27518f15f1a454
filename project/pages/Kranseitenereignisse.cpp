/*
 * Fills and reads the crane page's lists, lays out its trolley slots and mass grids, and answers
 * its input events. The list helpers translate between the stored "0" and the word on screen:
 * listentextsetzen and listefüllen write that word, listenwahl turns it back. Focus or a mouse
 * press puts the old value into textsave, and the key or click handler that follows restores it or
 * compares with it. Edits set z_.change, which kranseiteverlassen checks; a guide click can also
 * set führungstag, which kranradabgleich uses up at the accept.
 */
#include "project/pages/Kranseitenereignisse.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <filesystem>

#include "common/Eingabe.h"
#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "project/files/Krandatenfolge.h"
#include "project/pages/Hauptfenster.h"
#include "project/pages/Seitenhilfen.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {
constexpr const char* keinsatz = "0";

QString keinwort(const QComboBox* liste) {
    return liste->placeholderText().isEmpty() ? QString(keinsatz) : liste->placeholderText();
}
}  // namespace

void keinwortsetzen(QComboBox* liste) {
    liste->setPlaceholderText(QStringLiteral("keine"));
    // An editable list shows its placeholder only while the edit text is empty, so a "0" already
    // standing there is cleared.
    if (liste->currentText() == keinsatz) liste->setEditText(QString());
}

void listentextsetzen(QComboBox* liste, const std::string& text) {
    const QSignalBlocker still(liste);
    const QString gezeigt = text.empty() || text == keinsatz ? keinwort(liste) : qs(text);
    // The index moves along with the text, so both agree for a listed name. A name not in the list
    // leaves the index where it was and can only go into the edit text.
    const int index = liste->findText(gezeigt);
    if (index >= 0) liste->setCurrentIndex(index);
    liste->setCurrentText(gezeigt);
}

std::string listenwahl(const QComboBox* liste) {
    const QString text = liste->currentText();
    // The none entry keeps its word when the language changes after the list was filled.
    const bool keinereintrag = liste->count() > 0 && liste->itemData(0).toString() == keinsatz &&
                               text == liste->itemText(0);
    if (text.isEmpty() || text == keinwort(liste) || keinereintrag) return keinsatz;
    return st(text);
}

std::vector<std::string> dateinamen(const fs::path& ordner) {
    std::vector<std::string> namen;
    std::error_code fehler;
    // The error_code overloads end the loop on a folder that cannot be read instead of throwing;
    // names found before the error are kept. Subfolders are skipped.
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler))
        if (it->is_regular_file(fehler)) namen.push_back(it->path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

void listefüllen(QComboBox* liste, const std::vector<std::string>& namen, double kleineschrift) {
    const QSignalBlocker still(liste);
    liste->clear();
    liste->addItem(keinwort(liste), QString(keinsatz));
    for (const std::string& name : namen) liste->addItem(qs(name));
    liste->setCurrentIndex(0);
    // The count includes the none entry: 13 names make 14 and get 10 points, 14 names make 15 and
    // get kleineschrift, or keep their font when that is 0.
    if (liste->count() >= 15 && kleineschrift == 0) return;
    QFont schrift = liste->font();
    schrift.setPointSizeF(liste->count() < 15 ? 10 : kleineschrift);
    liste->setFont(schrift);
}

void katzplätzeanlegen(platform::Form& fenster, const std::string& frame) {
    using platform::ControlKind;
    constexpr int h = 360, lh = 300;
    for (int k = 0; k < 3; ++k) {
        // The slots start at 1300, 4200 and 7100 twips; the lists are 2800 wide, which leaves 100
        // between them.
        const int x = 1300 + k * 2900;
        const std::string rahmen = "Richtungsframe1(" + std::to_string(k) + ")";
        fenster.addControl(
            {ControlKind::Label, "Krankatzlabel", frame, "Katze T", x, 4600, 1200, lh, k});
        fenster.addControl(
            {ControlKind::ComboBox, "KranKatzCombo", frame, "", x, 4900, 2800, h, k});
        fenster.addControl(
            {ControlKind::BorderlessFrame, "Richtungsframe1", frame, "", x, 5300, 2800, 360, k});
        fenster.addControl({ControlKind::OptionButton, "RichtungsOption0", rahmen, "+ Y", 0, 15,
                            1300, 330, 2 * k});
        fenster.addControl({ControlKind::OptionButton, "RichtungsOption0", rahmen, "- Y", 1400, 15,
                            1300, 330, 2 * k + 1});
    }
}

void massengridleeren(platform::Grid* grid, const std::vector<int>& spaltenbreiten, bool verteilt) {
    const int spalten = static_cast<int>(spaltenbreiten.size());
    for (int c = 0; c < spalten; ++c)
        grid->setColWidth(c, spaltenbreiten[static_cast<std::size_t>(c)]);
    // Row 0 keeps its text, so headings set there survive the clearing.
    for (int n = 1; n <= 9; ++n) {
        grid->setTextMatrix(n, 0, (verteilt ? "Mu" : "Mp") + std::to_string(n));
        for (int c = 1; c < spalten; ++c) grid->setTextMatrix(n, c, "");
    }
}

void Kranseitenereignisse::Krandaten_GotFocus(QLineEdit* feld) {
    färben(feld, Eingabefarbe::fokus);
}

void Kranseitenereignisse::Krandaten_KeyPress(int& keyAscii) {
    if (keyAscii == 13) keyAscii = 0;
}

void Kranseitenereignisse::liste_GotFocus(const QComboBox* liste) { textsave = listenwahl(liste); }

void Kranseitenereignisse::liste_KeyUp(QComboBox* liste) {
    // Relies on liste_GotFocus having run for this same list, since textsave is shared by the
    // lists and the guide options.
    listentextsetzen(liste, textsave);
    z_.change = true;
}

// The press comes before the option changes, so the option checked here is still the old one.
// Without this step the click would compare with whatever textsave last held, such as a trolley
// name.
void Kranseitenereignisse::Führungsoption_MouseDown(const std::array<QRadioButton*, 3>& optionen) {
    for (int i = 0; i < 3; ++i)
        if (optionen[static_cast<std::size_t>(i)]->isChecked()) textsave = std::to_string(i);
}

void Kranseitenereignisse::Führungsoption_Click(int i) {
    if (z_.noentry) return;
    z_.change = true;
    // Only a change between option 0 and the other two goes on. From 1 to 2 both sides are false
    // and the click ends here; from 0 to 1 they are false and true, and the message and the mark
    // follow if Kranrad exists.
    if ((i == 0) == (core::textzuzahl(textsave) == 0)) return;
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
    if (core::textzuzahl(führungstag) == 0 || !fs::is_regular_file(kranrad, fehler)) return;
    // The mark alone deletes nothing: going from option 0 to 1 and back leaves it set, but the
    // equal guide kinds keep the file.
    if (gespeichert && spurkränzevorher != spurkränzejetzt) fs::remove(kranrad, fehler);
    führungstag = "0";
}

}  // namespace torvel::project
