#pragma once
// The lists of the section-form page that come from the component database: material
// names and stiffener profiles with their ranks.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "statics/Schienenliste.h"

namespace torvel::database {
struct Blechtabelle;
struct Steifentabelle;
}  // namespace torvel::database

namespace torvel::rules {

// Material names of the plate list, each once, in the order of first appearance; a row
// without a cost offers nothing.
std::vector<std::string> werkstoffnamen(const database::Blechtabelle& tabelle);

// Stiffener entries "L1*L2*t" without blanks.
std::vector<std::string> steifeneinträge(const database::Steifentabelle& tabelle);

// An entry of a stiffener list with its tick.
struct Steifeneintrag {
    std::string text;
    bool angekreuzt = false;
};
// Numbers the ticked entries from the top: "60*60*6  (2)"; unticked ones lose their rank.
void steifennummerieren(std::vector<Steifeneintrag>& liste);
// The profile of an entry without its rank.
std::string steifenprofil(const std::string& eintrag);

// The eight values of a rail of the rail list.
using Schienendaten = project::Schienenwerte;

}  // namespace torvel::rules
