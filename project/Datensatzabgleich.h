#pragma once
// The project's copies of the database records it names (trolleys, end carriage): brought
// up to date from the database, or put back into it when the database lost the record.
#include <filesystem>
#include <functional>
#include <string>

namespace torvel::project {

enum class Abgleich {
    aktualisiert,   // the database record was copied over the project copy
    zurückkopiert,  // the project copy was copied back into the database
    fehlt,          // neither exists, or the name is not one path component
    fehler,         // a copy failed
};

// The record <name> of the database folder and its copy in the project folder. rückordner
// gives the database folder that takes the project copy back (it may read the copy); an
// empty folder is a failure.
Abgleich datensatzabgleichen(
    const std::filesystem::path& dbordner, const std::filesystem::path& projektordner,
    const std::string& name,
    const std::function<std::filesystem::path(const std::filesystem::path& projektkopie)>&
        rückordner);

}  // namespace torvel::project
