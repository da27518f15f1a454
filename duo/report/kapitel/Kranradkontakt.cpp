#include "duo/report/kapitel/Radkontakt.h"

namespace torvel::duo::bericht {

bool kranradkontaktausgabe(Berichtszustand&) { return true; }

}  // namespace torvel::duo::bericht
