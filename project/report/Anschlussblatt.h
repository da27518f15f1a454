#pragma once
// The result sheet of a girder-to-end-carriage connection, printed from a connection file on
// the current output object: heading, bolt sketch and hole coordinates, section sketch with
// the dimensions, bolt lists, joint values, limit forces and the weld block. Both project
// programs print it; what differs between them comes in through Anschlussblattform.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Nahtgrenzen.h"
#include "project/report/Anschlusszeichnungen.h"

namespace torvel::project {

struct Anschlussblattform {
    std::string überschriftzusatz;  // behind the heading (" 2" for girder 2)
    std::string sprache = "D";      // labels of the direction sketch
    core::Krantyp krantyp = core::Krantyp::zweiträger;
    int16_t ktanschluss = 0;
    core::Querschnittscode qtyp;
    bool v2025 = true;
    // Shift of the origin under which the section sketch is drawn [mm].
    float schnittversatz = 76;
    // False prints the "Tc" line with every value; true only above 0.
    bool tcnurpositiv = false;
    // With tcnurpositiv: 5 mm more below the dimensions when "Tc" is printed.
    bool tcabstand = true;
    // True: the coordinate labels ("nZ", "Y", "X") and the weld block follow the bolt-row
    // direction; false: the end carriage's connection type 1 labels by direction and drops
    // the weld block.
    bool nachrichtung = false;
    // True: a file that cannot be read to its values throws std::runtime_error instead of
    // printing text 176; so does a girder file that ends before its plates.
    bool unvollständigwerfen = false;
    // The main window's drawings; none drawn without.
    Anschlusszeichnungen* zeichnungen = nullptr;
    int16_t materialtext = 229;  // label of the weld material's strength, 2025 edition
    // 2012 edition: the girder file whose plates limit the weld sizes; none leaves them.
    std::optional<std::filesystem::path> girder;
    // 2012 edition: the plates as the caller read them from its own girder layout; they
    // take the place of girder.
    std::optional<Trägerdicken> dicken;
    // Whose girder file it is: the rolled profiles' web welds are limited to 1.4 tW (else
    // 0.7 tW), the double girder's rolled profile with a rail (103) among them.
    bool zweiträger = true;
    // 2012 edition: the heading carries the note on the limited welds.
    bool nahthinweis = true;
    // A welded connection to an end carriage of connection type 1 has no welds on this sheet:
    // the text that says where its forces are printed instead (0: none).
    int16_t geschweisstverweis = 0;
    // How the connection file is read.
    core::Bytequelle bytequelle = core::readFileBytes;
};

// The section sketch as the sheet places it: the origin at ScaleLeft -70 for variant 3, else
// -100, and versatz mm lower for the call; the vertical origin is restored afterwards.
void schnittimblatt(Anschlusszeichnungen& z, int16_t variante, int16_t gewinde, float versatz);

// Prints the sheet; text 176 alone when the file is missing or incomplete.
void anschlussblatt(const std::filesystem::path& datei, const Anschlussblattform& form);

}  // namespace torvel::project
