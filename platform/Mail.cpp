#include "platform/Mail.h"

#include <QDesktopServices>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace torvel::platform {

std::string registeredSchemeHandler(const std::string& scheme) {
    static const QRegularExpression schemeName("^[a-z][a-z0-9+.-]*$");
    const QString name = QString::fromStdString(scheme).toLower();
    if (!schemeName.match(name).hasMatch()) return {};
    QProcess query;
    query.start("xdg-mime", {"query", "default", "x-scheme-handler/" + name});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed().toStdString();
}

bool openMailTo(const std::string& address) {
    if (registeredSchemeHandler("mailto").empty()) return false;
    QUrl url;
    url.setScheme("mailto");
    url.setPath(QString::fromStdString(address));
    return QDesktopServices::openUrl(url);
}

}  // namespace torvel::platform
