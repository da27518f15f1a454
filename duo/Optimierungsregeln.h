#pragma once
// The rule frame of the optimisation tab: per section form the width, thickness and
// dependency rules, fixed values, stiffeners, materials, welds and rail that bound the
// optimiser, loaded from and saved to the project's rule set and the optimiser's files.
// The tab page places it on its window; the frame keeps its own state.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "duo/Regeldatei.h"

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
  public:
    // Adds the controls to the window inside `container` (empty: the window itself).
    Optimierungsregeln(platform::Form& fenster, const std::string& container, Regelprojekt projekt);
    ~Optimierungsregeln();
    Optimierungsregeln(const Optimierungsregeln&) = delete;
    Optimierungsregeln& operator=(const Optimierungsregeln&) = delete;

    // The material and stiffener lists from the database; only the first call reads.
    void regellistenladen();
    // Rail position 0, 1, 2: the section forms offered (refused with message 9 while the
    // rule set on the page is changed).
    void schienenortwählen(int index);
    // Opens the rule set of a form offered in the list: the project's own, else the database's.
    void formwählen(int16_t code);
    // "Übernahme": project copy, then the optimiser's files; false when these were refused.
    bool speichern();
    // "Verwurf": the form leaves the optimisation; its project copy stays.
    void verwerfen();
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

    bool change = false;
    bool einleszustand = false;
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
    void schließen();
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
