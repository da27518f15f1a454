#pragma once
// The result sheet of a girder-to-end-carriage connection, printed from a connection file on
// the current output object: heading, bolt sketch and hole coordinates, section sketch with
// the dimensions, bolt lists, joint values, limit forces and the weld block. Both project
// programs print it; what differs between them comes in through Anschlussblattform.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torvel::project {

struct Anschlussblattform {
    std::string überschriftzusatz;  // behind the heading (" 2" for girder 2)
    std::string sprache = "D";      // labels of the direction sketch
    int16_t krantyp = 1, ktanschluss = 0, qtyp = 0;
    bool v2025 = true;
    // Shift of the origin under which the section sketch is drawn [mm].
    float schnittversatz = 76;
    // False prints the "Tc" line with every value; true only above 0.
    bool tcnurpositiv = false;
    int16_t materialtext = 229;  // label of the weld material's strength, 2025 edition
    // 2012 edition: the girder file whose plates limit the weld sizes; none leaves them.
    std::optional<std::filesystem::path> girder;
    // Section types whose web welds are limited to 1.4 tW (else 0.7 tW).
    std::vector<int16_t> doppelstegcodes = {102, 103, 110};
    // 2012 edition: the heading carries the note on the limited welds.
    bool nahthinweis = true;
};

// Prints the sheet; text 176 alone when the file is missing or incomplete.
void anschlussblatt(const std::filesystem::path& datei, const Anschlussblattform& form);

// The girder's plate values as the sheet limits the welds: flanges a, b and webs c, d.
struct Trägerdicken {
    float a = 0, b = 0, c = 0, d = 0;
};
std::optional<Trägerdicken> trägerdickenlesen(const std::filesystem::path& girder);

// The weld sizes of the 2012 edition limited by the girder plates: aF to 0.7 tF, aW to 1.4 tW
// or 0.7 tW; tW is at least the web-connection weld wc.
struct Nahtmaße {
    float aF = 0, aW = 0;
};
Nahtmaße nahtbegrenzung(Nahtmaße n, const Trägerdicken& t, float wc, bool doppelsteg);

}  // namespace torvel::project
