#pragma once
// The sample project for the crane-wheel proofs: rail head 55 (base value 8), the end
// carriage on wheels of 400, a wheel of tread 55 and HBW 300, lines of `Kranrad` changed at will
// and guide rollers to add.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/tests/Dateitext.h"

namespace torvel::duo::statik::test {

struct Kranradprojekt : bericht::test::Kapiteltest {
    Kranradprojekt() : Kapiteltest("Zweiträger", 1) {
        ändern(akt() / "Basisdaten", 13, "55");
        ändern(db() / "ZKopftr2" / "ZKT2 450x300", 23, "400");
        // The wheel the proofs' hand values take: tread W 55, HBW 300.
        kranrad(5, "55");
        kranrad(8, "300");
    }
    // Line zeile (from 1) of a file replaced.
    static void ändern(const std::filesystem::path& datei, std::size_t zeile,
                       const std::string& wert) {
        auto z = bericht::test::zeilen(project::test::lies(datei));
        z.at(zeile - 1) = wert;
        project::test::schreibe(datei, bericht::test::zeilentext(z));
    }
    void kranrad(std::size_t zeile, const std::string& wert) {
        ändern(akt() / "Kranrad", zeile, wert);
    }
    // Guide rollers chosen in the crane data and their block behind the wheel block: HBW, Dw,
    // b, W, number, material code, list index, material name.
    void führungsrollen(std::initializer_list<const char*> block = {"300", "125", "40", "50", "2",
                                                                    "3", "-1", "C45"}) {
        auto k = bericht::test::zeilen(project::test::lies(akt() / "Krandaten"));
        for (std::size_t i = 0; i + 2 < k.size(); ++i)
            if (k[i] == "\"ZKT2 450x300\"") k[i + 1] = "#FALSE#", k[i + 2] = "#TRUE#";
        project::test::schreibe(akt() / "Krandaten", bericht::test::zeilentext(k));
        auto r = bericht::test::zeilen(project::test::lies(akt() / "Kranrad"));
        for (const char* s : block) r.push_back(s);
        project::test::schreibe(akt() / "Kranrad", bericht::test::zeilentext(r));
    }
};

}  // namespace torvel::duo::statik::test
