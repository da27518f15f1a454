#pragma once
// A material database and rail list written by hand for the rule files, and the files that
// rule set 15 on them gives: two grades whose fu differs from fy, plates 8 to 63, two rails,
// one H-profile, two stiffeners.
#include <filesystem>
#include <string>

#include "duo/tests/Duoinstallation.h"

namespace torvel::duo::test {

inline const std::string S235 = R"("S235JR,EN10025-2")";
inline const std::string S355 = R"("S355J2,EN10025-2")";

inline void regeldatenbankschreiben(const std::filesystem::path& material,
                                    const std::filesystem::path& texte) {
    writeBytes(material / "Werkstoffdaten",
               zeilen({R"("S235JR","EN 10025-2",3)", R"("16","360","235")", R"("40","360","225")",
                       R"("63","360","215")", R"("S355J2","EN 10025-2",3)", R"("16","490","355")",
                       R"("40","470","345")", R"("63","470","335")", R"("S460M","EN 10025-4",1)",
                       R"("16","540","460")", R"("01.01.2026","Torvel")"}));
    writeBytes(material / "Blechdickendaten", zeilen({"8,1",
                                                      S235 + ",1,0,12000",
                                                      "10,2",
                                                      S235 + ",1,0,12000",
                                                      S355 + ",1.2,0,12000",
                                                      "12,2",
                                                      S235 + ",1,0,12000",
                                                      S355 + ",1.2,2500,12000",
                                                      "15,0",
                                                      "20,2",
                                                      S235 + ",1.1,0,12000",
                                                      S355 + ",1.3,0,12000",
                                                      "25,1",
                                                      S235 + ",1.1,0,12000",
                                                      "30,2",
                                                      S235 + ",1.15,0,12000",
                                                      S355 + ",1.35,0,12000",
                                                      "63,1",
                                                      S235 + ",1.2,0,12000",
                                                      R"("01.01.2026","Torvel")"}));
    // Costs 12 and 14 per metre, as the stiffener lists keep them.
    writeBytes(material / "Steifendaten",
               zeilen({R"("Torvel")", R"("01.01.2026")", "100", "80", "8", "12", R"("Flach")", "60",
                       "60", "6", "14", R"("Winkel")"}));
    writeBytes(texte / "ASchiene", zeilen({R"("A55","55|5|400|65|28.5|150|4050|31.8|")",
                                           R"("A65","65|6|400|75|34|175|5490|43.1|")"}));
    writeBytes(texte / "HEB", zeilen({R"(300,"300|300|11|19|27")"}));
}

// Rule set 15 on that database: rail A55 over the web, not co-acting; BU 300 to 400, webs
// 8 and 10, stiffeners 1 to 4, S235 everywhere and S355 for the top flange too. The two
// stiffener costs are the list's 12 and 14 times the span in m.
inline std::string regelwerte15(const std::string& kosten1, const std::string& kosten2) {
    return zeilen({"15", "7", "2", "800", "900", "2", "8", "10", "2", "300", "350", "2", "12", "20",
                   "3", "300", "350", "400", "2", "10", "12", "2", "8", "10",
                   // fixed values: a, UO, bulkhead, spacing, f3, f4, nh, nv
                   "0", "60", "4", "1500", "500", "800", "1.2", "2.2",
                   // rail from the list, not co-acting: negative width and its area
                   "0", "65", "-55", "4050", "4", "3", "5", "1", "4.5", "0", "25",
                   // material index
                   "1", S235 + ",5,1", "2", S235 + ",5,6", S355 + ",6,11", "1", S235 + ",5,17", "1",
                   S235 + ",5,22",
                   // dependency records
                   "1", "5", "2", "400", "2", "2", "0", "0", "8", "2", "4", "2", "1", "6", "0", "0",
                   "-5", "0", "2", "8", "1", "1", "5", "-2", "2", "-100", "0", "0",
                   // stiffeners 1 to 4 at 75, 75, 50, 50 %
                   " 4 ", "1", "75", "1", "1", "2", "75", "2", "1", "3", "50", "3", "1", "4", "50",
                   "4", "1", " 16 ", "100", "80", "8", kosten1, "60", "60", "6", kosten2, "100",
                   "80", "8", kosten1, "100", "80", "8", kosten1, "235"});
}

// Plates 8 to 20 lie between the least and the greatest rule thickness; 20 mm starts the
// second band and carries its own cost.
inline std::string regelwstwerte15() {
    const std::string s235 =
        zeilen({"8,235,0,1", "10,235,0,1", "12,235,0,1", "15,235,0,1", "20,225,0,1.1"});
    const std::string s355 = zeilen({"8,355,0,1.2", "10,355,0,1.2", "12,355,2500,1.2",
                                     "12,355,0,1.2", "15,355,0,1.2", "20,345,0,1.3"});
    return s235 + s235 + s355 + s235 + s235;
}

}  // namespace torvel::duo::test
