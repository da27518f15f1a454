#include "common/Systemformat.h"

#include <QDate>
#include <QLocale>

namespace torvel::common {

core::NumberLocale systemZahlenformat() {
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

std::string zahlAlsText(float wert) { return core::numberTextSingle(wert, systemZahlenformat()); }

std::string heute() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return QDate::currentDate().toString(format).toStdString();
}

}  // namespace torvel::common
