#pragma once
// What both programs' rule frames of the optimisation tab do alike: the rule boxes with their
// checks and key walk, the stiffener heights and lists, the material lists, the weld throats,
// the quality class, the lists loaded from the database and the sketch box. Each program adds
// its controls and plugs in its rule language.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Eingabe.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/files/Regeldateien.h"
#include "rules/QuRegel.h"
#include "rules/Regelausdruck.h"
#include "statics/Schienenliste.h"

class QLineEdit;
class QListWidget;
class QWidget;

namespace torvel::platform {
class Form;
struct ControlSpec;
}  // namespace torvel::platform

namespace torvel::project {

// What a rule frame reads of its project.
struct Regelprojekt {
    std::filesystem::path pathakt;         // project folder: QuRegel.<n>
    std::filesystem::path pathdbregeln;    // the rules database of the crane family
    std::filesystem::path pathdbmaterial;  // steel grades, plates, stiffeners
    std::filesystem::path pathtext;        // Combo.<lang>, rail list, profiles
    std::string sprache = "D";             // interface language letter
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    bool v2025 = false;
    std::string bearbeiter;
    float spannweite = 0;
    std::filesystem::path pathopt() const { return pathakt / "optimierung"; }
};

struct Projektzustand;
// What the frame reads of an open project; the span as its base data give it.
Regelprojekt regelprojekt(const Projektzustand& z, const std::filesystem::path& pathdbregeln,
                          const std::filesystem::path& pathdbmaterial, float spannweite);

class Regelrahmen {
    bool eigeneänderung_ = false;

  public:
    // `änderung`: the window's page-changed flag (none: the frame's own).
    Regelrahmen(platform::Form& fenster, Regelprojekt projekt, bool* änderung);
    virtual ~Regelrahmen();
    Regelrahmen(const Regelrahmen&) = delete;
    Regelrahmen& operator=(const Regelrahmen&) = delete;

    // The project opened or changed its folders, crane type or edition.
    void projektsetzen(Regelprojekt projekt) { p_ = std::move(projekt); }
    // The material and stiffener lists from the database; only the first call reads.
    void regellistenladen();
    bool offen() const;
    // "Verwurf": the form leaves the optimisation; its project copy stays.
    void verwerfen();
    // Hides the frame with its sketch and syntax examples and the save and discard buttons.
    void schließen();

    // Checks the rule box `selbst`; cancel is set when it is refused.
    void validate(bool& cancel, QWidget* selbst);
    // A key released in a rule box: moves the focus after checking the box.
    void keyupop(bool& geändert, int& KeyCode, QWidget* selbst, QWidget* weiter, QWidget* re,
                 QWidget* li, QWidget* auf, QWidget* ab);

    bool& change;
    bool einleszustand = false;
    // The "?" buttons of the frame.
    std::function<void(int16_t)> info;
    core::Querschnittscode qtyp;

  protected:
    // The program's checks of the dependency box and its rule language.
    virtual rules::Prüfung abhängigkeitenprüfen(const std::string& text) const = 0;
    virtual const rules::Regelsprache& regelsprache() const = 0;
    // The message that tells the stiffener table is missing.
    virtual int16_t steifendatenmeldung() const { return 8; }

    // The rule boxes BU, TU, BO, TO, HS and TS with their labels, the last captioned `ts`.
    std::vector<platform::ControlSpec> regelzeilen(const std::string& ts) const;
    // Stiffeners `von` to `bis` with their height boxes at `oben` and lists `listenhöhe` high.
    std::vector<platform::ControlSpec> steifenspalten(int von, int bis, int oben,
                                                      int listenhöhe) const;
    // The five material lists with their labels `label` (indexes `nummern`) at `oben`.
    std::vector<platform::ControlSpec> werkstoffspalten(const char* label,
                                                        const std::array<int, 5>& nummern,
                                                        const std::array<std::string, 5>& texte,
                                                        int oben, int listenhöhe) const;
    void anlegen(const std::vector<platform::ControlSpec>& tabelle);

    // Opens the frame for form `code`: lists deselected (materials 0 to `letzteliste`),
    // `aufbauen` lays it out, draws and loads it while the frame reads, then the save and
    // discard buttons show; the frame starts unchanged. `syntaxverbergen`: the syntax
    // examples are hidden while it is built.
    void formöffnen(int16_t code, int letzteliste, bool syntaxverbergen,
                    const std::function<void()>& aufbauen);
    // The rule set QuRegel.<qtyp> a form opens with: the project's own, else the database's.
    std::filesystem::path regelquelle() const;
    // The rules of a rule set into their boxes.
    void regelnsetzen(const rules::Regelsatz& satz);
    // Material lists 0 to `letzte` and the stiffener lists ticked as the rule set has them,
    // with the heights of St1 and St3, and of St2 and St4 where `allehöhen`.
    void listensetzen(const rules::Regelsatz& satz, int letzte, bool allehöhen);
    // The rail's value 6: the rule set's, else the rail list's for a rail of the list.
    std::string schienentag(const rules::Regelsatz& satz) const;
    // The record of the rail chosen in ASchieneOP; none for "A-Sch".
    std::optional<Schienenwerte> gewählteschiene() const;
    // ASchieneOP: `gewählt` on its Click, `geändert` when the focus leaves another rail than
    // it found; typing is undone (only the list's entries).
    void schienenlisteverbinden(std::function<void()> gewählt, std::function<void()> geändert);
    // A rail chosen in ASchieneOP: "A-Sch" hides the list and clears height and width (boxes
    // `hoch` and `breit` of `festwert`), a rail of the list fills them and, below form 110,
    // the overhang festwert 4 with half its foot.
    void schieneübernehmen(const std::string& festwert, int hoch, int breit);
    // Where the optimiser's files go and what their writer reads besides the frame.
    Regelumgebung regelumgebung() const;

    // The captions the writer's messages name ("NahtLabel(1)").
    Beschriftung beschriftung() const;
    // Shows the writer's messages; after a refusal the focus goes to the input it names.
    bool ergebniszeigen(const Regeldateiergebnis& e);

    // Width, thickness and dependency boxes; stiffener heights, stiffener and material lists;
    // the quality class with its factor label.
    void regelboxenverbinden();
    void steifenverbinden();
    void qualitätverbinden();
    // A fixed value box: a number, above 0 unless `nullerlaubt`; `nachprüfen` may refuse a
    // passed number (false: its message shown, the focus kept); `taste` sees each key typed
    // after Enter and "," were handled; `keyup` takes the key released.
    struct Festwertregeln {
        std::function<bool()> nullerlaubt;
        std::function<bool()> nachprüfen;
        std::function<void(int)> taste;
        std::function<void(int)> keyup;
    };
    void festwertboxverbinden(QLineEdit* b, Festwertregeln regeln);
    // The syntax examples in Syntaxframe, for web `ts` ("TS" or "TS1"), rows `zeile` apart.
    void syntaxanlegen(const std::string& ts, int zeile);
    // The rail list, the H-profile series and sizes; the lists take several entries.
    void listenfüllen(const std::vector<std::string>& schienen);
    // Weld throats 0 to `letzte`: Enter or down hands the focus to `weiter`; a throat of 1 mm or
    // less gets the program's message `meldung`.
    void nahtverbinden(int letzte, unsigned farbe, QWidget* weiter, int16_t meldung);

    // Shows the sketch box and draws on it cleared.
    void skizze(const std::function<void()>& zeichnen);
    // Deselects the stiffener lists and the material lists 0 to `letzte`.
    void listenabwählen(int letzte);
    // Ticks the entries whose text (stiffeners: without rank) is one of `namen`.
    void listewählen(const std::string& name, int index, const std::vector<std::string>& namen);
    void nummeriereauswahl(int n);
    rules::Steifenauswahl steifenauswahl() const;
    // The texts of the ticked entries (stiffeners: without rank), in list order.
    std::vector<std::string> gewähltetexte(const std::string& name, int index) const;
    // The rule boxes, stiffener heights and lists into a program's page record.
    template <class Seite>
    void seitelesen(Seite& s) const {
        for (int i = 0; i < 3; ++i) {
            s.breitenregel[i] = text("BreitenRegel", i);
            s.dickenregel[i] = text("Dickenregel", i);
        }
        s.abhängigkeitsregel = text("Abhängigkeitsregel");
        for (int i = 1; i <= 4; ++i) s.stwert[i] = text("STwert", i);
        listenlesen(s.stlist, s.stsichtbar, s.wstliste);
    }
    void listenlesen(std::array<std::vector<Listeneintrag>, 6>& stlist,
                     std::array<bool, 6>& stsichtbar,
                     std::array<std::vector<Listeneintrag>, 5>& wstliste) const;
    // Shows the messages in their order.
    void meldungen(const std::vector<rules::Meldung>& liste);
    void geändert();
    // A refused input: the message (0: none), its old text and the focus back.
    void abweisen(QLineEdit* b, int16_t meldung);
    void fokus(QWidget* ziel);
    // Shows a name in a combo box without raising its Click.
    void kombisetzen(const std::string& name, int index, const std::string& text);
    void anzeigen(std::initializer_list<std::pair<const char*, int>> namen, bool an);
    std::string text(const std::string& name, int index = -1) const;
    void setzetext(const std::string& name, int index, const std::string& text);
    bool angehakt(const std::string& name) const;
    // Ticks a check box without raising its Click.
    void anhaken(const std::string& name, bool an);
    QLineEdit* box(const std::string& name, int index = -1) const;
    QListWidget* liste(const std::string& name, int index) const;

    // Before the values are written: every number box the user can reach holds a number its
    // limits take; the first that does not gets its message, yellow and the focus.
    bool werteimrahmen();
    static constexpr const char* rahmen = "Frame_QuRegel1";
    static constexpr unsigned gelb = 0x80FFFF;
    static constexpr unsigned weiß = 0xFFFFFF;

    platform::Form& f_;
    Regelprojekt p_;
    // A refused emptied rule box stays empty.
    bool leereregelbleibt = false;
    bool noentry_ = false;
    std::string textsave_;
    std::string schienentag_;  // value 6 of the chosen rail's record

    // The number boxes with the limits their own check applies, on leaving and before writing.
    common::Eingabeliste eingaben_;

  private:
    struct Zeichner;
    bool regelprüfen(QWidget* box);
    void regelboxverbinden(QLineEdit* box, int art);
    std::unique_ptr<Zeichner> zeichner_;
    bool listengeladen_ = false;
};

// Background in the system's BGR numbers.
void färben(QWidget* w, unsigned farbe);
// Enter or the down key hands the focus on.
inline bool weitertaste(int taste) { return taste == 13 || taste == 40; }

}  // namespace torvel::project
