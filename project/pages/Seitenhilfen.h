#pragma once
// Small pieces both pages use: today's date as the desktop writes it, the focus colours, the
// tab row, the language files and the page's way back to the main window.
#include <QString>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/Systemformat.h"
#include "project/pages/Tastenreihe.h"

class QWidget;

namespace torvel::platform {
class Form;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::common {
struct Fragefenster;
class Druckfenster;
}  // namespace torvel::common

namespace torvel::project {

class Hauptfenster;

// Messages of the pages for project files: missing, damaged (with the line), not written.
inline constexpr int16_t meldungDateifehlt = 100;
inline constexpr int16_t meldungDateifehlerhaft = 101;
inline constexpr int16_t meldungNichtgeschrieben = 102;
// The required values missing, named after the message's text.
inline constexpr int16_t meldungFehlend = 15;

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string st(const QString& s) { return s.toStdString(); }

using common::heute;

// The steels of the materials file Werkstoffdaten in pathdbmaterial as the section pages list
// them ("name , norm"); the file is first copied from Werkstoffgrunddaten when missing. Without
// either a critical box names Werkstoffgrunddaten and the list is empty.
std::vector<QString> werkstoffliste(const std::filesystem::path& pathdbmaterial);

// Focus colours of an input: light yellow with the focus, yellow when moved to or refused,
// white otherwise.
enum class Eingabefarbe { fokus, gelb, weiß };
void färben(QWidget* eingabe, Eingabefarbe farbe);

// The focus after a refused Accept: the first box named empty when the person can reach it,
// else the Accept button `taste`.
void fokusnachabweisung(QWidget* leer, QWidget* taste);

// The main window's tabs as buttons `tastenreihe(index)` in the first row of a page, in the
// main window's order and places; the page's own tab (index `eigene`) as the label "tastedown"
// in its place.
void tastenreiheanlegen(platform::Form& seite, std::span<const Tastenplatz> haupttasten,
                        int eigene = -1);
// The left edge in twips of the main window's button index (an info button or not), for the
// sub-buttons a page repeats in its second row.
int tastenlinks(std::span<const Tastenplatz> haupttasten, int16_t index, bool info = false);

// The main window's caption and message files applied to the page, then the page's own
// caption file when there is one.
void seitentextesetzen(platform::Form& seite, Hauptfenster& haupt, const std::string& seitenname);

// A tab of the page's own row: refused with message 9 while the page holds edits, else the
// main window switches and the page goes. stumm is raised first so closing asks nothing.
void seitewechseln(platform::Form& seite, Hauptfenster& haupt, bool change, bool& stumm, int index);

// A press of the main window's own row while the page window of the current tab shows goes to
// that page's copy of the row, which refuses while the page holds edits. False when no page
// window of that tab shows. The pages are the main window's own, null while not loaded.
template <class Basis, class Antriebe, class Räder, class Bericht>
bool anseitenfenster(int16_t tab, int16_t index, Basis* basis, Antriebe* antriebe, Räder* räder,
                     Bericht* bericht) {
    const auto weiter = [index](auto* seite) {
        if (!seite || !seite->isVisible()) return false;
        seite->tastenreihe_Click(index);
        return true;
    };
    switch (tab) {
        case 0:
            return weiter(basis);
        case 6:
            return weiter(bericht);
        case 11:
            return weiter(antriebe);
        case 12:
        case 13:
            return weiter(räder);
        default:
            return false;
    }
}

// A page's sketch box made the window's output object (the screen from then on), cleared,
// shown and brought to the front.
void skizzenziel(common::Druckfenster& fenster, platform::PictureBox* bild);

// Closing by the user: message 1000, and after edits message 10/11 with the tab caption. True
// keeps the page; when every answer is yes the program ends.
bool schließenabbrechen(common::Fragefenster& seite, Hauptfenster& haupt, bool change,
                        const std::string& tastentext);

}  // namespace torvel::project
