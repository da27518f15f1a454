#include "project/files/Transportsaetze.h"

#include <array>
#include <string>

#include "core/Feldfolge.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/files/Antriebsdatei.h"

namespace torvel::project {

namespace fs = std::filesystem;

std::optional<Kastentransportsatz> kastentransportlesen(const fs::path& filename) {
    const auto satz = database::kopftrfelderlesen(filename);
    if (!satz) return std::nullopt;
    database::Kopftrfolge f(satz);
    Kastentransportsatz s;
    f.überspringen(4);
    s.o = f.zahl();
    f.überspringen(1);
    s.h = f.zahl();
    s.breite = f.zahl();
    for (int z = 9; z <= 14; ++z) s.hc = f.zahl();
    f.überspringen(3);
    s.optionB = f.flag();
    s.m1 = f.zahl();
    s.m2 = f.zahl();
    s.mf = f.zahl();
    // Newer records carry a marker before the wheel diameter and weld strength; the oldest
    // have the material name where the marker stands.
    const std::string marke = f.text();
    const auto markenwert = core::parseFileNumber(marke);
    if (markenwert && *markenwert != 0) f.überspringen(2);
    if (markenwert) f.überspringen(1);
    f.überspringen(4);
    s.A = f.zahl();
    if (!f.gut()) return std::nullopt;
    return s;
}

std::optional<Hängekopftrsatz> hängekopftrlesen(const fs::path& filename) {
    const auto satz = database::kopftrfelderlesen(filename);
    if (!satz) return std::nullopt;
    database::Kopftrfolge f(satz);
    Hängekopftrsatz s;
    f.überspringen(2);
    s.k = f.ganzzahl<int16_t>();
    s.o = f.zahl();
    s.v = f.zahl();
    s.h = f.zahl();
    s.w = f.zahl();
    if (s.k < 2) {
        f.überspringen(6);
        s.a = f.zahl();
        s.b = f.zahl();
        f.überspringen(4);
    } else {
        f.überspringen(5);
        s.a = f.zahl();
        f.überspringen(6);
    }
    s.m1 = f.zahl();
    s.m2 = f.zahl();
    s.m3 = f.zahl();
    s.m4 = f.zahl();
    f.überspringen(8);
    s.A = f.zahl();
    if (!f.gut()) return std::nullopt;
    return s;
}

std::optional<Antriebstransport> antriebtransportlesen(const fs::path& pathakt) {
    const auto p = core::findNoCase(pathakt, "Antriebsdaten");
    std::error_code fehler;
    if (!p || !fs::is_regular_file(*p, fehler)) return std::nullopt;
    const auto felder = antriebsfelderlesen(*p);
    if (!felder) return std::nullopt;
    core::Feldnahme n;
    Antriebstransport t;
    t.option = n.ganzzahl<int16_t>(felder->feld(Antriebsstelle::anordnung));
    // Every value up to the drive mass is a number.
    std::array<float, Antriebswert::antriebsmasse + 1> wert{};
    for (std::size_t i = 0; i < wert.size(); ++i)
        wert[i] = n.zahl(felder->feld(Antriebsstelle::wert + i));
    if (!n.gut()) return std::nullopt;
    t.gewichtPF = 4 * wert[Antriebswert::puffergewicht] + 2 * wert[Antriebswert::katzpuffergewicht];
    t.antrieb = wert[Antriebswert::antriebsmasse];
    return t;
}

}  // namespace torvel::project
