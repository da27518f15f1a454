/*
 * Checks what krandatenausgabe prints when the file Krandaten is whole, cut off after some line or
 * has one line replaced. krandaten() supplies the intact lines, the table of cases names the cut
 * or the replaced line by index, and gedruckt() writes the result into the project, prints the
 * chapter and joins its texts with "|". One string comparison per case thus covers the wording,
 * the order and what is left out. The cases share one project, and as Krandaten is rewritten
 * before each print, no damage carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"

namespace torvel::duo::bericht {
namespace {

using project::test::schreibe;
using test::Kapiteltest;

// The sample crane data with two point masses and one distributed mass, line by line.
std::vector<std::string> krandaten() {
    // The cases address these lines by index from 0: trolley slots of three lines at 6, 9 and 12,
    // the point count at 15 with six lines per mass, the distributed count at 28 with seven, the
    // end carriage at 36, its flags from 37, the buffers at 40, the height at 41. A line added
    // here shifts the indices in the table.
    return project::test::zeilen(
        "Torvel\n17.12.2026\n4000\n\n120\n20\n"
        "\"ZK 20t\"\n#TRUE#\n#FALSE#\n\"0\"\n#TRUE#\n#FALSE#\n\"ZK 10t\"\n#FALSE#\n#TRUE#\n"
        " 2 \n\"Last\"\n\"1\"\n1234.5\n100\n5000\n0\n\"Kabine\"\n\"2\"\n800\n200\n3000\n-500\n"
        " 1 \n\"Laufsteg\"\n\"2\"\n40\n0\n1000\n3000\n0\n"
        "\"ZKT2 450x300\"\n#TRUE#\n#FALSE#\n#TRUE#\n300.250\n90\n\n0\n\n");
}

// What the chapter prints from the crane data, text by text, without the page footer.
std::string gedruckt(Kapiteltest& t, const std::vector<std::string>& zeilen) {
    schreibe(t.akt() / "Krandaten", project::test::zeilentext(zeilen));
    std::vector<std::string> texte = t.drucken(krandatenausgabe).texts();
    // The footer begins at the first text equal to the project name. Without such a text find
    // returns end() and the whole page is joined.
    const auto fuß = std::find(texte.begin(), texte.end(), t.fenster.projektname);
    std::string s;
    for (auto text = texte.begin(); text != fuß; ++text) s += *text + "|";
    return s;
}

TEST(Krandatenausgabe, CutAndDamagedCraneData) {
    // The texts of the whole file, part by part; the sketch as drawn for two and for three
    // trolleys.
    const std::string kopf =
        "Krandaten|Spannweite  18000 [mm]|Tragfähigkeit =  200 [kN]|Radstand R =      4000 "
        "[mm]|Spurspiel =   20 [mm]|Winkel |α|  =  120 [grd]|Katzen|";
    // The second slot holds the name "0" and is not listed, while the third keeps its label T3. A
    // name that was not read is empty, not "0", so the cut files list that slot with a blank name.
    const std::string katzen = "ZK 20t (T1)   Fahrtrichtung +Y|ZK 10t (T3)   Fahrtrichtung -Y|";
    // With the head cut off no slot reads "0", so the sketch shows three trolleys. With two it
    // labels them T1 and T2, although the list above it says T1 and T3.
    const std::string skizze3 =
        "S|1.2|1.1|X2|Y|X1|Y|1/2 = (2)|1/2 = (1)|2.2|2.1|T1|T2|T3|Mp1|Mp2|y Mp1|x Mp2|Mu1|y0 "
        "Mu1|y1 Mu1|-x Mu1|1.1|Z|X1|R| P|H|α|";
    const std::string skizze =
        "S|1.2|1.1|X2|Y|X1|Y|1/2 = (2)|1/2 = (1)|2.2|2.1|T1|T2|Mp1|Mp2|y Mp1|x Mp2|Mu1|y0 Mu1|y1 "
        "Mu1|-x Mu1|1.1|Z|X1|R| P|H|α|";
    const std::string mp1 =
        "Zusätzliche Einzelmassen|Mp1: Last|(1):|1234.5| [kg]|X = |100.0|Y = |5000.0|Z = |0.0| "
        "[mm]|";
    const std::string mp2 =
        "Mp2: Kabine|(2):|800.0| [kg]|X = |200.0|Y = |3000.0|Z = |-500.0| [mm]|";
    const std::string mu1 =
        "Zusätzliche Streckenmassen|Mu1: Laufsteg|(2):|40.0| [kg/m]|X = |0.0|Y0 = |1000.0|Y1 = "
        "|3000.0|Z = |0.0| [mm]|";
    const std::string endträger =
        "Kopfträger  ZKT2 450x300|Führung durch Spurkränze|Führungsrollen an Kopfträger "
        "2|Puffermaße P1  =  300 ;  P2 = 250 [mm]|Höhe H = 90 [mm]|";
    struct Fall {
        const char* name;
        int ende;        // lines kept, -1 all
        int zeile = -1;  // a line replaced
        const char* wert = "";
        std::string gedruckt;
    };
    const Fall fälle[] = {
        {"whole", -1, -1, "", kopf + katzen + skizze + mp1 + mp2 + mu1 + endträger},
        {"cut in the head", 4, -1, "",
         "Krandaten|Spannweite  18000 [mm]|Tragfähigkeit =  200 [kN]|Radstand R =      4000 "
         "[mm]|Spurspiel =    [mm]|Winkel |α|  =   [grd]|Katzen| (T1)   Fahrtrichtung +Y| (T2)   "
         "Fahrtrichtung +Y| (T3)   Fahrtrichtung +Y|" +
             skizze3},
        {"cut in a trolley slot", 11, -1, "",
         kopf + "ZK 20t (T1)   Fahrtrichtung +Y| (T3)   Fahrtrichtung +Y|" + skizze},
        {"damaged trolley flag", -1, 10, "ja",
         kopf + "ZK 20t (T1)   Fahrtrichtung +Y| (T3)   Fahrtrichtung +Y|" + skizze},
        {"point count no number", -1, 15, "x", kopf + katzen + skizze},
        {"point count negative", -1, 15, "-1", kopf + katzen + skizze},
        {"point count rounded", -1, 15, "1.5",
         kopf + katzen + skizze + mp1 + mp2 + mu1 + endträger},
        {"point count beyond range", -1, 15, "40000", kopf + katzen + skizze},
        {"cut before the point count", 15, -1, "", kopf + katzen + skizze},
        {"cut between point rows", 22, -1, "",
         kopf + katzen + skizze + mp1 + "Mp2: |():|0.0| [kg]|X = |0.0|Y = |0.0|Z = |0.0| [mm]|"},
        {"cut inside a point row", 25, -1, "",
         kopf + katzen + skizze + mp1 +
             "Mp2: Kabine|(2):|800.0| [kg]|X = |0.0|Y = |0.0|Z = |0.0| [mm]|"},
        {"damaged number in a point row", -1, 19, "abc",
         kopf + katzen + skizze +
             "Zusätzliche Einzelmassen|Mp1: Last|(1):|1234.5| [kg]|X = |0.0|Y = |0.0|Z = |0.0| "
             "[mm]|"},
        {"cut before the distributed count", 28, -1, "", kopf + katzen + skizze + mp1 + mp2},
        {"distributed count no number", -1, 28, "x", kopf + katzen + skizze + mp1 + mp2},
        {"cut inside a distributed row", 32, -1, "",
         kopf + katzen + skizze + mp1 + mp2 +
             "Zusätzliche Streckenmassen|Mu1: Laufsteg|(2):|40.0| [kg/m]|X = |0.0|Y0 = |0.0|Y1 = "
             "|0.0|Z = |0.0| [mm]|"},
        {"cut before the end carriage", 36, -1, "", kopf + katzen + skizze + mp1 + mp2 + mu1},
        {"cut in the guide flags", 38, -1, "",
         kopf + katzen + skizze + mp1 + mp2 + mu1 +
             "Kopfträger  ZKT2 450x300|Führung durch Spurkränze|Puffermaße P1  =   ;  P2 =  "
             "[mm]|Höhe H =  [mm]|"},
        {"damaged guide flag", -1, 37, "ja",
         kopf + katzen + skizze + mp1 + mp2 + mu1 +
             "Kopfträger  ZKT2 450x300|Puffermaße P1  =   ;  P2 =  [mm]|Höhe H =  [mm]|"},
        {"cut before the buffers", 40, -1, "",
         kopf + katzen + skizze + mp1 + mp2 + mu1 +
             "Kopfträger  ZKT2 450x300|Führung durch Spurkränze|Führungsrollen an Kopfträger "
             "2|Puffermaße P1  =   ;  P2 =  [mm]|Höhe H =  [mm]|"},
        {"cut before the height", 41, -1, "",
         kopf + katzen + skizze + mp1 + mp2 + mu1 +
             "Kopfträger  ZKT2 450x300|Führung durch Spurkränze|Führungsrollen an Kopfträger "
             "2|Puffermaße P1  =  300 ;  P2 = 250 [mm]|Höhe H =  [mm]|"},
        {"no end carriage", -1, 36, "", kopf + katzen + skizze + mp1 + mp2 + mu1},
    };
    Kapiteltest t("Zweiträger", 4);
    for (const Fall& f : fälle) {
        auto zeilen = krandaten();
        if (f.zeile >= 0) zeilen[f.zeile] = f.wert;
        if (f.ende >= 0) zeilen.resize(f.ende);
        EXPECT_EQ(gedruckt(t, zeilen), f.gedruckt) << f.name;
    }
}

}  // namespace
}  // namespace torvel::duo::bericht
