#pragma once
// Trailer of the material and plate files: date and editor of the last change.
#include <string>

namespace torvel::database {

struct Nachsatz {
    std::string datum;
    std::string bearbeiter;  // stored form: every "," as "??"
};

}  // namespace torvel::database
