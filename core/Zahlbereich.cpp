#include "core/Zahlbereich.h"

#include "core/Zahlpruefung.h"

namespace torvel::core {

std::string bereichstext(const Zahlbereich& b, std::string_view einheit) {
    std::string t;
    if (b.mitunten && b.mitoben && !b.untenoffen && !b.obenoffen) {
        t = zahlAlsText(b.unten) + " … " + zahlAlsText(b.oben);
    } else {
        if (b.mitunten) t = (b.untenoffen ? "> " : "≥ ") + zahlAlsText(b.unten);
        if (b.mitunten && b.mitoben) t += ", ";
        if (b.mitoben) t += (b.obenoffen ? "< " : "≤ ") + zahlAlsText(b.oben);
    }
    if (!einheit.empty() && !t.empty()) t += " " + std::string(einheit);
    return t;
}

}  // namespace torvel::core
