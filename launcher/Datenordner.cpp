#include "launcher/Datenordner.h"

#include <system_error>

#include "common/Programmumgebung.h"

namespace torvel::launcher {
namespace fs = std::filesystem;

Ordner ordnerbilden(const fs::path& path0) {
    const fs::path db = path0 / "DATENBANK";
    return {path0,
            path0 / "TEXTE",
            db,
            db / "EKatze",
            db / "ZKatze",
            db / "WKatze",
            path0 / "EPROJEKTE",
            path0 / "ZPROJEKTE"};
}

bool ordneranlegen(const Ordner& o) {
    bool ok = true;
    for (const fs::path* p : {&o.path0, &o.pathtext, &o.pathdb, &o.pathdbek, &o.pathdbzk,
                              &o.pathdbwk, &o.pathepj, &o.pathzpj})
        ok = common::wechsleordner(*p, true) && ok;
    return ok;
}

bool erststartkopie(const fs::path& install, const Ordner& o) {
    std::error_code fehler;
    if (fs::exists(o.path0 / "inifile0", fehler)) return true;
    for (const auto& e : fs::directory_iterator(o.pathepj / "sample", fehler))
        if (e.is_regular_file(fehler)) return true;
    const fs::path vorlage = install / "Daten";
    if (!fs::is_directory(vorlage, fehler) || fs::equivalent(vorlage, o.path0, fehler)) return true;
    fs::copy(vorlage, o.path0, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
             fehler);
    return !fehler;
}

}  // namespace torvel::launcher
