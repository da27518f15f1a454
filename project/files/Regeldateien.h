#pragma once
// What both optimisation pages' rule-file writers share besides the file lines: a list entry
// of the page, where the files go, the outcome of a save and the files' names. Plain C++.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/files/Optimierungsregeln.h"
#include "project/files/Werkstoffwerte.h"
#include "rules/Regelausdruck.h"

namespace torvel::project {

// An entry of a list of the page: its text, whether it is selected, its item data.
struct Listeneintrag {
    std::string text;
    bool gewählt = false;
    int daten = 0;
};

// The texts of the selected entries, in list order.
std::vector<std::string> gewählte(const std::vector<Listeneintrag>& liste);
std::size_t anzahlgewählt(const std::vector<Listeneintrag>& liste);

// The shown stiffener lists of St1 to St5 with their ticked entries; St1 to St4 take their
// height from `stwert`, St5 has the fixed 50.
std::vector<Steifenliste> steifenlisten(const std::array<std::vector<Listeneintrag>, 6>& stlist,
                                        const std::array<bool, 6>& sichtbar,
                                        const std::array<std::string, 5>& stwert);

// The value lists and the stiffener values share the optimiser's table: message 325 with the
// count when they overfill it.
std::optional<rules::Meldung> zahlenprüfen(std::size_t listenwerte,
                                           const std::vector<Steifenliste>& steifen);

// The material lines of the page's material lists, in file order, for the plates from
// `kleinste` to `größte`; a refusal when the tables are missing, a list holds more steels or
// all lists more lines than the optimiser takes.
struct Werkstoffauswahl {
    std::vector<std::vector<Stahlwerte>> listen;
    std::string hprofilstahl;  // the first chosen steel of the rolled profile
    float hprofilfy = 0;
    float hprofilfaktor = 0;
};
std::optional<rules::Meldung> werkstoffesammeln(
    const std::filesystem::path& pathdbmaterial,
    const std::vector<const std::vector<Listeneintrag>*>& listen, float kleinste, float größte,
    std::size_t maxzeilen, Werkstoffauswahl& auswahl);
// fy and cost factor of the profile's steel (the first chosen of `hprofil`) at its flange
// thickness `t`; 0 each where the tables hold none.
void hprofilstahlsuchen(const std::filesystem::path& pathdbmaterial,
                        const std::vector<Listeneintrag>& hprofil, float t,
                        Werkstoffauswahl& auswahl);

// The rolled profile's H, B, S, T, R from its table into `hwert` (unchanged when the table
// lacks it); with `schiene` (a rail of the rail list, not "A-Sch") message 255 when the
// profile is not wider than the rail's foot.
std::optional<rules::Meldung> hprofillesen(const std::filesystem::path& pathtext,
                                           const std::string& reihe, const std::string& größe,
                                           const std::optional<std::string>& schiene,
                                           std::array<float, 5>& hwert);

// A value list: its count, then one value a line.
void wertelisteschreiben(core::SeqWriter& w, const std::vector<float>& werte);
// Per material list the number of its steels, then per steel its name, line count and first
// line in the material file.
void werkstoffindexschreiben(core::SeqWriter& w,
                             const std::vector<std::vector<Stahlwerte>>& listen);

// Where the files are and what the writer reads besides the page.
struct Regelumgebung {
    std::filesystem::path pathopt;         // the project's optimisation folder
    std::filesystem::path pathdbmaterial;  // steel grades, plates
    std::filesystem::path pathtext;        // rail list, rolled profiles
    float spannweite = 0;                  // of the project, for the stiffener costs
};

// The caption of a label of the page ("NahtLabel(1)"), for the messages that name an input.
using Beschriftung = std::function<std::string(std::string_view label)>;

struct Regeldateiergebnis {
    bool ok = false;
    std::vector<rules::Meldung> meldungen;  // shown in this order
    std::string fokus;                      // the input the focus goes to after a refusal
};

// Writes a rule file and its material file through temporary names and renames both at the
// end; false leaves the files of an earlier save (none is left half-written).
bool regeldateienschreiben(
    const std::filesystem::path& regeln, const std::filesystem::path& werkstoffe,
    const std::function<bool(const std::filesystem::path&)>& regelnschreiben,
    const std::function<bool(const std::filesystem::path&)>& werkstoffeschreiben);

// The name of member i of a control array: "name(i)".
std::string feldname(const char* name, int i);

// A refusal of a page's checks: its message and the input the focus goes to.
struct Abweisung {
    rules::Meldung meldung;
    std::string fokus;
};
// Message 123 naming the missing input `was`.
Abweisung fehlteingabe(const std::string& was, std::string fokus);

// The checks both pages make in a row: every shown stiffener list has a ticked entry, then
// the thickness and width rules TU, BU, TO, BO, TSi, HS are not blank.
std::optional<Abweisung> steifenundregelnprüfen(
    const std::array<std::vector<Listeneintrag>, 6>& stlist, const std::array<bool, 6>& stsichtbar,
    const std::array<std::string, 3>& breitenregel, const std::array<std::string, 3>& dickenregel,
    const Beschriftung& beschriftung);

// The rolled profile under the rail: series and size chosen (else message 123 naming the
// label `bezeichnung`), then read as hprofillesen reads it.
std::optional<Abweisung> hprofilprüfen(const std::filesystem::path& pathtext,
                                       const std::string& reihe, const std::string& größe,
                                       const std::optional<std::string>& schiene,
                                       const Beschriftung& beschriftung,
                                       std::string_view bezeichnung, std::array<float, 5>& hwert);

// Everything a rule file and its material file hold, gathered before either is written.
struct Regeldaten {
    std::vector<std::vector<float>> listen;  // the value lists in the optimiser's order
    Werkstoffauswahl werkstoffe;
    std::vector<Regelsatz> regelsätze;
    std::vector<Steifenliste> steifen;
};

// Gathers a panel's value lists: their messages into the result, the thinnest and thickest
// plate of the thickness lists for the material lines. False after a refusal.
class Listensammler {
  public:
    explicit Listensammler(Regeldateiergebnis& ergebnis) : e_(ergebnis) {}
    bool weiter(const std::optional<rules::Meldung>& fehler);
    bool breite(const std::string& regel, std::vector<float>& ziel);
    bool dicke(const std::string& regel, const std::optional<std::vector<float>>& bleche,
               std::vector<float>& ziel);
    // The material lines of the material lists at the places `listen`, in that order.
    bool werkstoffzeilen(const std::filesystem::path& pathdbmaterial,
                         const std::array<std::vector<Listeneintrag>, 5>& wstliste,
                         const std::vector<int>& listen, std::size_t maxzeilen,
                         Werkstoffauswahl& auswahl);
    // The dependency rule `regel` as records of `tabelle`, then the shown stiffener lists;
    // with the value lists they must fit the optimiser's table.
    bool regelnundsteifen(const std::string& regel, const Regeltabelle& tabelle,
                          const std::array<std::vector<Listeneintrag>, 6>& stlist,
                          const std::array<bool, 6>& stsichtbar,
                          const std::array<std::string, 5>& stwert, Regeldaten& d);

  protected:
    Regeldateiergebnis& e_;
    float kleinste_ = 500;
    float größte_ = 0;

  private:
    bool übernehmen(Werteliste liste, std::vector<float>& ziel);
};

// The head of a rule file: the section code, the number of value lists, then the lists.
void regelwertekopf(core::SeqWriter& w, int16_t qtyp,
                    const std::vector<std::vector<float>>& listen);
// The rolled profile's steel with its fy and cost factor on one line.
void hprofilstahlschreiben(core::SeqWriter& w, const Werkstoffauswahl& auswahl);
// The end of a rule file: the material index, the dependency records (`druckform` as
// abhängigkeitsregelnspeichern), the stiffener block and the weld material's fy; false when
// the file could not be written.
bool regelwerteschluss(core::SeqWriter& w, const Regeldaten& d, bool druckform, float spannweite,
                       float nahtfy);

// The save of a page: a refusal of its checks is the result as it stands; else `sammeln`
// gathers (false: refused, its messages in the result), then `schreiben` writes the rule file
// and the material file follows, both through temporary names; a failure adds message 102.
Regeldateiergebnis regeldateienspeichern(
    const std::optional<Abweisung>& abweisung, const std::filesystem::path& pathopt, int16_t qtyp,
    const std::function<bool(Regeldateiergebnis&, Regeldaten&)>& sammeln,
    const std::function<bool(const std::filesystem::path&, const Regeldaten&)>& schreiben);

// The rule file and the material file of section code qtyp in the optimisation folder.
std::filesystem::path regelwertepfad(const std::filesystem::path& pathopt, int16_t qtyp);
std::filesystem::path regelwstwertepfad(const std::filesystem::path& pathopt, int16_t qtyp);

}  // namespace torvel::project
