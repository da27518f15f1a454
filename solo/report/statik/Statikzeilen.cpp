#include "solo/report/statik/Statikzeilen.h"

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"

namespace torvel::solo::statikdruck {

platform::DrawingOutput& aus() { return common::ausgabe(); }

const std::string& text(int n) { return common::drucktext(n); }

void zeile(const std::string& text) {
    aus().setCurrentX(0);
    aus().Print(text);
}

float umbruch(int16_t grenze) {
    float y = 0;
    common::seitenumbruch(grenze, y);
    return y;
}

float y() { return static_cast<float>(aus().CurrentY()); }

}  // namespace torvel::solo::statikdruck
