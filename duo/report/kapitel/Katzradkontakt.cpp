#include "duo/report/kapitel/Radkontakt.h"

namespace torvel::duo::bericht {

void katzradkontaktausgabe(Berichtszustand&) {}

}  // namespace torvel::duo::bericht
