#pragma once
// The rule frame of the optimisation tab: per section form the width, thickness and
// dependency rules, fixed values, stiffeners, materials, welds and rail that bound the
// optimiser, loaded from and saved to the project's rule set and the optimiser's files.
// The tab page places it on its window and owns the section-form list, the rail positions
// and the save and discard buttons, which the frame finds on the window by name.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "duo/Regeldatei.h"
#include "project/Schienenliste.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace torvel::platform {
class Form;
class PictureBox;
}  // namespace torvel::platform

namespace torvel::duo {

// What the frame reads of its project.
struct Regelprojekt {
    std::filesystem::path pathakt;         // project folder: QuRegel.<n>
    std::filesystem::path pathdbregeln;    // the rules database of the crane family
    std::filesystem::path pathdbmaterial;  // steel grades, plates, stiffeners
    std::filesystem::path pathtext;        // Combo.<lang>, rail list, profiles
    std::string sprache = "D";             // interface language letter
    int16_t krantyp = 1;
    bool v2025 = false;
    std::string bearbeiter;
    float spannweite = 0;
    std::filesystem::path pathopt() const { return pathakt / "optimierung"; }
};

class Optimierungsregeln {
    bool eigeneänderung_ = false;

  public:
    // Adds the controls to the window inside `container` (empty: the window itself). The
    // window holds Querschnitt_Regeln, Regelspeichercommand and Regellöschencommand already.
    // `änderung`: the window's page-changed flag (none: the frame's own).
    Optimierungsregeln(platform::Form& fenster, const std::string& container, Regelprojekt projekt,
                       bool* änderung = nullptr);
    ~Optimierungsregeln();
    Optimierungsregeln(const Optimierungsregeln&) = delete;
    Optimierungsregeln& operator=(const Optimierungsregeln&) = delete;

    // The project opened or changed its folders, crane type or edition.
    void projektsetzen(Regelprojekt projekt) { p_ = std::move(projekt); }
    // The material and stiffener lists from the database; only the first call reads.
    void regellistenladen();
    // Opens the rule set of a form offered in the list: the project's own, else the database's.
    void formwählen(int16_t code);
    // "Übernahme": project copy, then the optimiser's files; false when these were refused.
    bool speichern();
    // "Verwurf": the form leaves the optimisation; its project copy stays.
    void verwerfen();
    // Hides the frame, its sketch and syntax examples and the save and discard buttons.
    void schließen();
    // Section forms that take part in the optimisation: those with a rule file.
    std::vector<int16_t> formenmitregeldatei() const;
    bool offen() const;

    // The page as the writer reads it.
    Regelseite seite() const;

    // Checks the rule box `selbst`; cancel is set when it is refused.
    void validate(bool& cancel, QWidget* selbst);
    // A key released in a rule box: moves the focus after checking the box.
    void keyupop(bool& geändert, int& KeyCode, QWidget* selbst, QWidget* weiter, QWidget* re,
                 QWidget* li, QWidget* auf, QWidget* ab);

    // The rail: "A-Sch" clears height and width, a rail of the list fills them.
    void ASchieneOP_Click();
    void regelmittragend_Click();
    // Enter or down in a fixed value: the next one of the chain.
    void festwert_KeyUp(int index, int KeyCode);

    bool& change;
    bool einleszustand = false;
    // The "?" buttons of the frame (3, 4, 5, 10, 11).
    std::function<void(int16_t)> info;
    int16_t qtyp = 0;
    int schienenort = überSteg;

  private:
    struct Zeichner;
    void steuerelementeanlegen(const std::string& container);
    void ereignisseverbinden();
    void regelboxverbinden(QLineEdit* box, int art);
    void festwertverbinden(int i);
    void layout();
    void laden();
    void schreibeQuRegel();
    void skizze();
    void fokus(QWidget* ziel);
    void schieneverbinden();
    // The check box set without its Click, as the layout and the loading do.
    void mittragendsetzen(bool an);
    // Shows a rail name without raising the list's Click.
    void schienesetzen(const std::string& name);
    // The record of the rail chosen in the list; none for "A-Sch".
    std::optional<project::Schienenwerte> gewählteschiene() const;
    // Half the chosen rail's foot fits within festwert(4) (forms below 30).
    bool schienenfußpasst() const;
    bool regelprüfen(QWidget* box);
    void meldungen(const std::vector<rules::Meldung>& liste);
    void geändert();
    // An input takes the focus: its colour, and its text kept for a refusal.
    void eintreten(QLineEdit* b, unsigned farbe);
    // A refused input: the message (0: none), its old text and the focus back.
    void abweisen(QLineEdit* b, int16_t meldung);
    std::string text(const std::string& name, int index = -1) const;
    void setzetext(const std::string& name, int index, const std::string& text);
    QLineEdit* box(const std::string& name, int index = -1) const;
    QListWidget* liste(const std::string& name, int index) const;
    void nummeriereauswahl(int n);
    rules::Steifenauswahl steifenauswahl() const;

    platform::Form& f_;
    Regelprojekt p_;
    std::unique_ptr<Zeichner> zeichner_;
    bool listengeladen_ = false;
    bool noentry_ = false;
    std::string textsave_;
    std::string schienentag_;
};

}  // namespace torvel::duo
