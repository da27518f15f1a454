#pragma once
// The drive file Antriebsdaten as the samples and the writer hold it, and its damaged copies:
// missing, cut after every line, every line replaced by a text of another kind. The readings
// of a reader on all of them are compared with a stored list: the whole file's reading gives
// every value, the others what differs from it.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "project/files/Antriebsdatei.h"
#include "project/tests/Dateitext.h"

namespace torvel::project::test {

using Lesung = std::vector<std::pair<std::string, std::string>>;

inline std::string zahltext(float v) {
    std::ostringstream s;
    s << std::setprecision(9) << v;
    return s.str();
}

// A file of the drives and buffers page: a comma in the editor's name, in a value and in a
// record name.
inline Antriebsdaten antriebsbeispiel() {
    Antriebsdaten a;
    a.bearbeiter = "Meier, Hans";
    a.datum = "17.12.2026";
    a.anordnung = 0;
    a.kranpuffer = 2;
    a.katzpuffer = 5;
    a.lastführung = 1;
    a.antriebsart = 2;
    a.wert = {"40", "0,3", "0.3", "",     "",    "20",   "0.2", "0.2",   "",
              "",   "12",  "4",   "80",   "100", "0.55", "3",   "1.285", "40",
              "80", "0.9", "2",   "1.53", "2.0", "180",  "350", "1.1",   "70"};
    a.satz = {"KF 40, 2x2.2 kW", "", "DPZ 100", ""};
    return a;
}

// The good files: every sample project's, and two the writer writes (in ordner).
inline std::vector<std::pair<std::string, std::string>> antriebsbeispiele(
    const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> b;
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data";
    for (const char* familie : {"ZPROJEKTE", "EPROJEKTE"}) {
        std::vector<fs::path> projekte;
        for (const auto& e : fs::directory_iterator(daten / familie))
            if (fs::is_regular_file(e.path() / "Antriebsdaten")) projekte.push_back(e.path());
        std::sort(projekte.begin(), projekte.end());
        for (const fs::path& p : projekte)
            b.emplace_back(std::string(familie) + "/" + p.filename().string(),
                           lies(p / "Antriebsdaten"));
    }
    const Antriebsdaten a = antriebsbeispiel();
    Antriebsdaten c = a;
    c.anordnung = -1;
    c.koppelung = 1;
    c.getriebespiel = 1;
    c.antriebsart = 1;
    c.wert[15] = "12.5";
    c.wert[20] = "7";
    c.wert[23] = "95";
    for (const auto& [name, d] : {std::pair{"geschrieben", a}, std::pair{"geschrieben-1", c}}) {
        antriebsdatenschreiben(ordner / "Antriebsdaten", d);
        b.emplace_back(name, lies(ordner / "Antriebsdaten"));
    }
    std::filesystem::remove(ordner / "Antriebsdaten");
    return b;
}

// Every good file, its missing, cut and damaged copies written to ordner/Antriebsdaten in
// turn and read by `lesen`; the readings as the stored list has them.
inline std::string antriebslesungen(const std::filesystem::path& ordner,
                                    const std::function<Lesung()>& lesen) {
    const std::filesystem::path datei = ordner / "Antriebsdaten";
    std::string ist;
    const auto unterschied = [](const Lesung& ganz, const Lesung& l) {
        std::string t;
        for (std::size_t i = 0; i < l.size(); ++i)
            if (i >= ganz.size() || ganz[i] != l[i])
                t += " " + l[i].first + "=[" + l[i].second + "]";
        return t;
    };
    const auto lesung = [&](const std::optional<std::vector<std::string>>& z) {
        std::filesystem::remove(datei);
        if (z) schreibe(datei, zeilentext(*z));
        return lesen();
    };
    for (const auto& [name, text] : antriebsbeispiele(ordner)) {
        const auto z = zeilen(text);
        if (zeilentext(z) != text) return name + ": not read back line by line";
        const Lesung ganz = lesung(z);
        ist += name + ":";
        for (const auto& [wert, w] : ganz) ist += " " + wert + "=[" + w + "]";
        ist += "\n" + name + " fehlt:" + unterschied(ganz, lesung(std::nullopt)) + "\n";
        for (std::size_t n = 0; n < z.size(); ++n)
            ist += name + " bis " + std::to_string(n) + ":" +
                   unterschied(ganz, lesung(std::vector<std::string>(z.begin(), z.begin() + n))) +
                   "\n";
        for (std::size_t i = 0; i < z.size(); ++i)
            for (const char* ersatz : {"x", "", "1.7", "70000", "1E39", "a,b"}) {
                auto e = z;
                e[i] = ersatz;
                ist += name + " Zeile " + std::to_string(i + 1) + " " + ersatz + ":" +
                       unterschied(ganz, lesung(e)) + "\n";
            }
    }
    return ist;
}

// Empty when ist equals the stored list soll; else where they part, and ist is left in the
// temporary folder.
inline std::string listenvergleich(const std::filesystem::path& soll, const std::string& ist) {
    const std::string erwartet = lies(soll);
    if (ist == erwartet) return {};
    const auto abgelegt = std::filesystem::temp_directory_path() / soll.filename();
    schreibe(abgelegt, ist);
    const auto a = zeilen(erwartet), b = zeilen(ist);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "readings differ from " + soll.string() + " at line " + std::to_string(i + 1) +
           ":\n  expected " + (i < a.size() ? a[i] : "(end)") + "\n  got      " +
           (i < b.size() ? b[i] : "(end)") + "\nall readings in " + abgelegt.string();
}

}  // namespace torvel::project::test
