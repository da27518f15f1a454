/*
 * Fills the combo boxes of the wheels and rails page from the material and combo files and puts
 * stored choices back into them. Each material entry carries its hardness as item data, which
 * härte reads back for the chosen entry. A stored wheel grade is first looked up in the whole file
 * by radwerkstoff, which also tells whether it is a cast iron; listewählen then chooses a text or
 * position in the list a combo box holds.
 */
#include "project/pages/Radlisten.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "wheelrail/Werkstofflisten.h"

namespace torvel::project {

void optionsetzen(QRadioButton* o, bool an) {
    if (an) return o->setChecked(true);
    // Qt keeps the checked button of an exclusive group checked, so exclusivity is lifted for the
    // moment of clearing; without this the setChecked(false) would have no effect.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

int härte(const QComboBox* c) { return c->currentIndex() >= 0 ? c->currentData().toInt() : 0; }

void combo4000füllen(QComboBox* c, const std::filesystem::path& combodatei) {
    const QSignalBlocker still(c);
    c->clear();
    for (const auto& e : wheelrail::leseComboliste(combodatei, 4000).einträge)
        c->addItem(QString::fromStdString(e.text));
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

std::filesystem::path werkstofflistefüllen(QComboBox* c, Werkstoffquelle quelle,
                                           const std::filesystem::path& pathdbmaterial,
                                           const std::filesystem::path& pathtext) {
    wheelrail::Werkstoffliste l;
    if (quelle == Werkstoffquelle::rad || quelle == Werkstoffquelle::gusseisen)
        l = wheelrail::leseRadliste(pathdbmaterial / "RadWstdaten", pathtext / "RadWstgrunddaten",
                                    quelle == Werkstoffquelle::gusseisen);
    else if (quelle == Werkstoffquelle::schiene)
        l = wheelrail::leseHärteliste(pathdbmaterial / "SchienenWstdaten",
                                      pathtext / "SchienenWstgrunddaten");
    else
        l = wheelrail::leseStahlhartliste(pathdbmaterial / "Werkstoffdaten",
                                          pathtext / "Werkstoffgrunddaten");
    // Blocks the combo box's signals until the function returns, so neither clearing nor filling
    // runs a choice handler.
    const QSignalBlocker still(c);
    c->clear();
    for (const auto& e : l.einträge) c->addItem(QString::fromStdString(e.text), e.hbw);
    c->setCurrentIndex(-1);
    return l.fehlt;
}

std::optional<Radwerkstoff> radwerkstoff(const std::string& text, int16_t index,
                                         const std::filesystem::path& pathdbmaterial,
                                         const std::filesystem::path& pathtext) {
    const auto l =
        wheelrail::leseHärteliste(pathdbmaterial / "RadWstdaten", pathtext / "RadWstgrunddaten");
    const auto& e = l.einträge;
    auto z = std::find_if(e.begin(), e.end(), [&text](const auto& w) { return w.text == text; });
    // The text wins over the position, so a grade that moved within the file is still found. With
    // 10 entries and an unknown text, index 4 gives the fifth entry, while -1 or 10 gives nothing.
    if (z == e.end() && index >= 0 && index < static_cast<int>(e.size())) z = e.begin() + index;
    if (z == e.end()) return std::nullopt;
    return Radwerkstoff{z->text, static_cast<int16_t>(z - e.begin()), z->gusseisen};
}

void listewählen(QComboBox* c, int16_t index, const std::string& text) {
    const int k = c->findText(QString::fromStdString(text));
    // In a list of 5 entries an unknown text with index 3 chooses the fourth entry; index 7 clears
    // the choice, and so does a stored -1.
    c->setCurrentIndex(k >= 0 ? k : index < c->count() ? index : -1);
}

void tastedownauf(QLabel* tastedown, const QPushButton* taste) {
    tastedown->setText(taste->text());
    tastedown->setGeometry(taste->geometry());
    tastedown->show();
    tastedown->raise();
}

}  // namespace torvel::project
