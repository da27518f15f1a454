#include "solo/report/statik/Nahtlinien.h"

#include "project/report/Spannungsnachweise.h"

namespace torvel::solo {

void nahtblöcke(const std::vector<project::Nahtblock>& nähte, project::Berichtsziel& ziel) {
    for (const project::Nahtblock& n : nähte) project::nahtblockausgabe(n, ziel, true);
}

}  // namespace torvel::solo
