#pragma once
// The trolley records a report run reads once, each by its path: its bytes (the range check
// and the readers of single items walk them) and the record they give for the kind of trolley
// of the folder they were read from. Plain C++.
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "database/katzen/Katzdaten.h"

namespace torvel::project {

struct Katzdatei {
    std::string bytes;
    std::optional<database::Katzdatensatz> satz;  // none where the bytes give none
};
// The record as leseKatze gives it of the bytes for the kind art.
Katzdatei katzdateilesen(std::string bytes, database::Katzenart art);

struct Katzdateien {
    database::Katzenart art = database::Katzenart::zweischienen;  // the kind satz was read for
    // None for a record that cannot be read.
    std::map<std::filesystem::path, std::optional<Katzdatei>> dateien;

    // Reads datei for art unless it is held already.
    void lesen(const std::filesystem::path& datei);
    // Reads each record namen name in ordner; "0" and a name that is not one path component
    // name none.
    void lesen(const std::filesystem::path& ordner, std::span<const std::string> namen);
    // The read of datei; nullptr when it is not one held.
    const std::optional<Katzdatei>* finden(const std::filesystem::path& datei) const;
};

// The trolley record datei of the kind art, and its items: the run's read when datei is one
// gelesen holds (none when it could not be read or, for the record, is short or damaged),
// else the file read now.
std::optional<database::Katzdatensatz> katzsatz(const Katzdateien* gelesen,
                                                const std::filesystem::path& datei,
                                                database::Katzenart art);
std::optional<database::Katzfelder> katzfelder(const Katzdateien* gelesen,
                                               const std::filesystem::path& datei,
                                               database::Katzenart art);

}  // namespace torvel::project
