#include "common/Bereichsbefund.h"

#include <QString>

#include "common/Programmumgebung.h"

namespace torvel::common {

void befundausgeben(const Regelbefund& befund) {
    if (befund.zusatz.empty())
        messageausgeben(befund.meldung);
    else
        messagemittextausgeben(befund.meldung, befund.zusatz);
}

Regelbefund bereichsbefund(int16_t meldung, const QString& beschriftung,
                           const std::string& bereich) {
    if (bereich.empty()) return Regelbefund(meldung);
    QString name = beschriftung.trimmed();
    while (name.endsWith('=') || name.endsWith(':')) name = name.chopped(1).trimmed();
    if (name.isEmpty()) return Regelbefund(meldung, bereich);
    return Regelbefund(meldung, name.toStdString() + ": " + bereich);
}

}  // namespace torvel::common
