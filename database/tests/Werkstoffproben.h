#pragma once
// Small steel-grade files, whole, cut and damaged, for the tests of every reader of the
// material file, with the grades each way of reading keeps. Grade A (S235JR, two rows) comes
// before grade B (S355J2, one row); both have the norm EN 10025-2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvel::database::test {

inline const std::string sorteA = "S235JR", sorteB = "S355J2", werkstoffnorm = "EN 10025-2";

struct Werkstoffprobe {
    const char* fall;
    std::string inhalt;
    // Line by line, up to the first line that does not fit, and the number of the grade
    // found damaged there (0: none).
    std::vector<std::string> zeilenweise;
    int zeilenschaden;
    // Field by field with line ends aside, up to a count that is no whole number of at
    // least 0 or a grade whose values the file does not hold.
    std::vector<std::string> feldweise;
};

inline const std::vector<Werkstoffprobe>& werkstoffproben() {
    const std::string aKopf = "\"S235JR\",\"EN 10025-2\",2\r\n";
    const std::string aZeilen = "\"16\",\"360\",\"235\"\r\n\"40\",\"360\",\"225\"\r\n";
    const std::string a = aKopf + aZeilen;
    const std::string bKopf = "\"S355J2\",\"EN 10025-2\",1\r\n";
    const std::string bZeile = "\"16\",\"470\",\"355\"\r\n";
    const std::string b = bKopf + bZeile;
    const std::string nachsatz = "\"16.12.2026\",\"Torvel\"\r\n";
    const std::vector<std::string> beide{sorteA, sorteB}, nurA{sorteA}, keine;
    static const std::vector<Werkstoffprobe> proben = {
        {"whole", a + b + nachsatz, beide, 0, beide},
        {"no trailer", a + b, beide, 0, beide},
        {"empty", "", keine, 0, keine},
        {"cut inside the rows", a + "\"S355J2\",\"EN 10025-2\",2\r\n" + bZeile, nurA, 2, nurA},
        {"cut inside a field", a + "\"S355J2\",\"EN 10", nurA, 2, nurA},
        {"count no number", a + "\"S355J2\",\"EN 10025-2\",x\r\n" + bZeile + nachsatz, nurA, 2,
         nurA},
        {"negative count", a + "\"S355J2\",\"EN 10025-2\",-1\r\n" + bZeile + nachsatz, nurA, 2,
         nurA},
        {"count with decimals", a + "\"S355J2\",\"EN 10025-2\",1.0\r\n" + bZeile + nachsatz, nurA,
         2, beide},
        // Field by field A takes B's header as its third row; B's row then reads as a header
        // of 355 rows.
        {"count beyond the rows before a grade",
         "\"S235JR\",\"EN 10025-2\",3\r\n" + aZeilen + b + nachsatz, keine, 1, nurA},
        {"count beyond the rows at the end",
         a + "\"S355J2\",\"EN 10025-2\",5\r\n" + bZeile + nachsatz, nurA, 2, nurA},
        {"row value no number", a + bKopf + "\"16\",\"abc\",\"355\"\r\n" + nachsatz, nurA, 2,
         beide},
        {"row value beyond single precision", a + bKopf + "\"16\",\"1E39\",\"355\"\r\n" + nachsatz,
         nurA, 2, beide},
        {"row of two values", a + bKopf + "\"16\",\"470\"\r\n\"355\"\r\n" + nachsatz, nurA, 2,
         beide},
    };
    return proben;
}

// The file of a case by its name; a name of no case fails the test that asks.
inline std::string werkstoffprobe(const std::string& fall) {
    for (const Werkstoffprobe& p : werkstoffproben())
        if (p.fall == fall) return p.inhalt;
    ADD_FAILURE() << "no material file case " << fall;
    return {};
}

}  // namespace torvel::database::test
