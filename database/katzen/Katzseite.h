#pragma once
// The data page of a double-rail or suspension-crane trolley record, which the database
// editor prints as its data sheet and the double-girder report as its trolley page, and the
// pieces the editor's other trolley sheets print alike. All print on the current output
// object with the texts of the database editor.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/FileBytes.h"
#include "database/katzen/Katzdaten.h"

namespace torvel::database {

// Where the report's trolley page differs from the editor's sheet.
struct Katzseitenform {
    bool bericht = false;
    int16_t slot = 0;      // report: trolley slot 0 to 2, printed as "(T slot + 1)"
    int16_t richtung = 0;  // report: direction flag of the slot, for the Y arrow
    core::Bytequelle bytequelle = core::readFileBytes;  // how the record is read
};

// The page of a record of the kind zweischienen or hängekran. A missing, short or
// overflowing record and a stopping distance without mass end the page with
// "Printererror" and false; the report's page then keeps its heading. textende runs
// after the text part, before the drawing.
bool zkatzseite(const std::optional<std::filesystem::path>& datei, Katzenart art,
                const std::string& name, const Katzseitenform& form,
                const std::function<void()>& textende = {});

// Where the single-girder report's sheet of a single-rail or angle trolley differs from the
// editor's.
struct Ekatzform {
    bool bericht = false;
    int16_t slot = 0;      // report: "(T slot + 1)" in the title, narrowed beyond 180 mm
    int16_t richtung = 0;  // report: head of the single-rail figure's arrow
    // Report, angle trolley: H for the record, 0 prints H_max; nothing is a failure.
    std::function<std::optional<float>(const Katzdatensatz&)> höhe;
    core::Bytequelle bytequelle = core::readFileBytes;  // how the record is read
};

// The sheet of a single-rail (EKatze) or angle-trolley (WKatze) record. A missing, short or
// overflowing record, a height that cannot be worked out and a stopping distance without
// mass end the sheet with "Printererror" and false; what was printed stays.
bool ekatzseite(const std::optional<std::filesystem::path>& datei, bool winkel,
                const std::string& name, const Ekatzform& form = {});

// One line: the print text, "    =" and the value right-aligned on the same line.
void katzwertausgabe(int16_t nummer, float wert);
// Stopping distance in mm of a mass (kg) at a speed (m/min) under a force (kN), as the
// editor computes it; false for a mass or force of 0 or a distance that overflows.
bool anhalteweg(float kraft, float masse, float geschwindigkeit, float& weg);
// The same as the report computes it: deceleration first.
bool bewegungsenergie(float kraft, float masse, float geschwindigkeit, float& weg);

namespace katzblatt {

// Size 20 at the top of the page after an empty line, x = 0 20 mm inside the page.
void titel(const std::string& text);
// Label at x with the value right-aligned at xwert (mask code 3) on the line that began at y0.
void maßeintrag(float x, float y0, float xwert, const std::string& bezeichnung, float wert);
// Kind of operation and wind area.
void betriebundwind(const Katzdatensatz& k);
// Own mass, load, devices, their sum and the released mass of grab and magnet.
void massen(const Katzdatensatz& k);
// Hoisting speeds and travel.
void hubzeile(const Katzdatensatz& k);
void klassenzeile(const Katzdatensatz& k);
// Dynamic factors, the delta m line of grab and magnet, the drive line with phi5.
void beiwerte(const Katzdatensatz& k, const char* maske, const char* maskeDelta);
// Force differences and the stopping distance; false when the distance cannot be computed.
bool kräfte(const Katzdatensatz& k, bool bericht);

// The table of wheel loads: header texts and value columns.
struct Tabelle {
    std::vector<double> striche;
    std::vector<std::pair<double, std::string>> köpfe;
    double zeilentextX;
    std::vector<double> wertX;
    std::vector<std::array<float, 4>> zeilen;
    const char* maske = "###,###,###0.#0";
};
void radlasttabelle(const Tabelle& tab);

}  // namespace katzblatt

}  // namespace torvel::database
