#pragma once
// The project's copies of the database records it names (trolleys, end carriage): brought
// up to date from the database, or put back into it when the database lost the record.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// One record a project names; without rückordner the copy goes back to dbordner.
struct Projektsatz {
    std::filesystem::path dbordner;
    std::string name;
    std::function<std::filesystem::path(const std::filesystem::path& projektkopie)> rückordner;
};

// The records in order; stops at the first that is missing (fehlt) or cannot be copied
// (fehler) and returns that, the records after it as they were. aktualisiert when all are
// brought up to date.
Abgleich datensätzeabgleichen(const std::vector<Projektsatz>& sätze,
                              const std::filesystem::path& projektordner);

}  // namespace torvel::project
