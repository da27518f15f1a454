#include "solo/report/statik/Winkelnaht.h"

#include "project/report/Spannungsnachweise.h"

namespace torvel::solo {

void spannungsausgabe3(const Winkelnahtwerte& w, project::Berichtsziel& ziel) {
    project::nahtblockausgabe(winkelnahtblock(w), ziel);
}

}  // namespace torvel::solo
