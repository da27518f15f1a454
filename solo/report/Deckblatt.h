#pragma once
// The cover sheet of the single-girder report: logo, title, edition, project, order texts,
// the crane line with its trolleys and, on request, date and editor.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/Krantyp.h"
#include "project/report/Deckblatt.h"
#include "solo/files/Berichtsdateien.h"

namespace torvel::common {
struct Infofenster;
}

namespace torvel::solo {

struct Deckblattdaten {
    project::Deckblattkopf kopf;  // normversiontext is set from v2025 and Normversion
    bool v2025 = true;
    // The captions of the main window's edition options.
    std::array<std::string, 2> Normversion = {"EN 13001-3-1 : 2025",
                                              "EN 13001-3-1 : 2012 +A2 : 2018"};
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    std::filesystem::path pathdbek, pathdbwk;
    std::string bearbeiter;
    // The project's files: the report run's record, or read once for this sheet.
    std::shared_ptr<const Berichtsdateien> dateien;
};

// Capacity and span as the project's base data store them; both stay when it cannot be read.
void bdlesendeckblatt(const Berichtsdateien& gelesen, std::string& tragfähigkeit,
                      std::string& spannweite);

// The crane line: type text, capacity, the trolleys' capacities when there are two or three,
// span; for a suspension crane the span with its end lengths a + middle + b [m].
std::string kranzeile(const std::string& typtext, float tragfähigkeit,
                      const std::array<float, 3>& katzlasten, int16_t anzahlkatzen,
                      float spannweite,
                      const std::optional<std::array<float, 2>>& enden = std::nullopt);

// Prints the cover sheet into the started output; fall 1 adds the creator line. A trolley
// record named by the crane data that does not exist shows message 21 in the information box
// and ends the page after the order texts.
void deckblatt(const Deckblattdaten& d, int16_t fall, common::Infofenster& info);

}  // namespace torvel::solo
