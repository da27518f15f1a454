#pragma once
// A project folder with a copy of the seed database and crane data that name the end
// carriage and the trolleys, for the record readers' tests.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "project/tests/Dateitext.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo::test {

inline const std::filesystem::path quelle =
    std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";

// The record text with its lines from `von` (from 1) replaced; CR LF line ends.
inline std::string mitZeilen(const std::string& satz, int von,
                             const std::vector<std::string>& neu) {
    auto z = project::test::zeilen(satz);
    for (std::size_t i = 0; i < neu.size(); ++i)
        z.at(static_cast<std::size_t>(von - 1) + i) = neu[i];
    return project::test::zeilentext(z);
}

// A project below wurzel whose crane data name the end carriage kt and the trolleys.
struct Kranprojektordner {
    std::filesystem::path wurzel;
    Datenbankpfade db{wurzel / "DATENBANK"};
    std::filesystem::path pathakt = wurzel / "EPROJEKTE" / "p";
    Kranprojektordner(const std::filesystem::path& w, int16_t krantyp, const std::string& kt,
                      std::array<std::string, 3> katzen, int führung = 0)
        : wurzel(w) {
        std::filesystem::create_directories(pathakt);
        std::filesystem::copy(quelle, wurzel / "DATENBANK",
                              std::filesystem::copy_options::recursive);
        Kranprojekt p;
        p.pathakt = pathakt;
        p.pathdbek = db.pathdbek;
        p.pathdbwk = db.pathdbwk;
        p.krantyp = core::einträgerkrantyp(krantyp);
        p.bearbeiter = "Test";
        Krandatenseite s;
        s.Krandaten = {"2500", "90", "10", "", "300", "250", "0", "0"};
        s.KranKatzCombo = katzen;
        s.KopfträgerCombo = kt;
        s.Führungsoption = {führung == 0, führung == 1, führung == 2};
        EXPECT_TRUE(krandatenspeichern(p, s, "17.12.2026"));
    }
};

// The project's crane data opened on the crane-data page, changed and saved as the page saves
// them. False when the page cannot save.
inline bool kranseiteändern(const std::filesystem::path& pathakt, int16_t krantyp,
                            const std::function<void(Krandatenseite&)>& ändern) {
    Kranprojekt p;
    p.pathakt = pathakt;
    p.krantyp = core::einträgerkrantyp(krantyp);
    p.bearbeiter = "Test";
    Krandatenseite s;
    krandatenset(p, s);
    ändern(s);
    return krandatenspeichern(p, s, "18.12.2026");
}

}  // namespace torvel::solo::test
