#include "common/Systemformat.h"

#include <QDate>
#include <QLocale>

namespace torvel::common {

namespace {

QString kurzformat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

}  // namespace

std::string heute() {
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

std::string datumanzeige(const std::string& gespeichert) {
    const QString text = QString::fromStdString(gespeichert).trimmed();
    const QLocale hier;
    // This desktop's form first, then the German one of most files, then the C locale's.
    const QString formen[] = {kurzformat(hier), QStringLiteral("d.M.yyyy"),
                              QStringLiteral("d MMM yyyy"), QStringLiteral("yyyy-MM-dd")};
    for (const QString& form : formen) {
        const QDate datum =
            &form == formen ? hier.toDate(text, form) : QDate::fromString(text, form);
        if (datum.isValid()) return datum.toString(kurzformat(hier)).toStdString();
    }
    return gespeichert;
}

}  // namespace torvel::common
