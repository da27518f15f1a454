#pragma once
// The connection sheet of TorvelSolo: the view of the connection page (fall 1, from the view
// copy, which it deletes), the report chapter (fall 2) and the report's print run (fall 0,
// printed as the chapter). It finds the end carriage's connection type and the girder's
// section type first and prints through the shared sheet.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/FileBytes.h"
#include "core/Krantyp.h"
#include "core/Querschnittscode.h"
#include "project/compute/Nahtgrenzen.h"
#include "project/report/Anschlusszeichnungen.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Krandatenpruefung.h"

namespace torvel::solo {

// Section types whose girder file leaves the web-connection weld of the connection file
// empty.
bool ohnesteganschluss(core::Querschnittscode qtyp);

// Top-flange and web thickness of a girder file: the 4th and the 8th value below section
// type 100, the 6th and the 5th (the rolled profile's flange and web) from 100 on, the type
// read as the girder's values are. Nothing when the file is missing or ends before them.
// quelle gives the file's bytes.
std::optional<project::Trägerdicken> trägerdickenlesen(
    const std::filesystem::path& girder, const core::Bytequelle& quelle = core::readFileBytes);

// What the sheet reads of the main window, and the two members it sets.
struct Anschlussfenster {
    std::filesystem::path pathakt;
    Kopftrordner db;
    core::Krantyp krantyp = core::Krantyp::einträgerUntergurtkatze;
    bool v2025 = true;
    std::string printersprache = "D", oberflächensprache = "D";
    // Other sketches than the program's own (solo::Anschlussskizzen); none set draws those.
    project::Anschlusszeichnungen* zeichnungen = nullptr;
    core::Querschnittscode qtyp;  // read from the girder file while none
    int16_t ktanschluss = 1;      // set from the end carriage (1 for a suspension crane)
    // The project's files as read for this run or action (laufdateien); never none.
    std::shared_ptr<const Berichtsdateien> dateien;
};

// The connection type of the project's end carriage: 1 for a suspension crane and for an end
// carriage without its record; nothing when the project names no end carriage. With
// hängekranfrei a suspension crane needs no end carriage (the page); the sheet asks for one.
std::optional<int16_t> anschlusstyp(const Anschlussfenster& w, bool hängekranfrei);
// The same from the crane data kransatz, the end carriage's connection type looked up by art.
std::optional<int16_t> anschlusstyp(
    core::Krantyp krantyp, bool hängekranfrei, const std::optional<core::Krandatensatz>& kransatz,
    const std::function<std::optional<Anschlussart>(const std::string& ktname)>& art);

// What the page and the sheet check first: the section type, read from the girder file as the
// girder's values are while qtyp is none (message 185 without that file), then ktanschluss (message
// 180 without an end carriage).
enum class Anschlusszugang { offen, ohneträger, ohnekopfträger };
Anschlusszugang anschlusszugang(Anschlussfenster& w, bool hängekranfrei);

// Prints on the current output. Message 185 without a section type or girder file, 180
// without an end carriage; both print nothing.
void AnschlussAusgabe(int16_t fall, Anschlussfenster& w);

}  // namespace torvel::solo
