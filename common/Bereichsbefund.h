#pragma once
// A refusal's message, and the refusal of a box's limits that names the box and its range.
#include <cstdint>
#include <string>

#include "common/Eingabe.h"

class QString;

namespace torvel::common {

// The message, with the text the limits add to it.
void befundausgeben(const Regelbefund& befund);
// Names the box as its page labels it (its caption, outer blanks and a closing "=" or ":"
// dropped) and the range it takes: "Spannweite: ≤ 50000 mm". No range: the message alone.
Regelbefund bereichsbefund(int16_t meldung, const QString& beschriftung,
                           const std::string& bereich);

}  // namespace torvel::common
