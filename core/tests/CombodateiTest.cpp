#include <gtest/gtest.h>

#include <fstream>

#include "core/Combodatei.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

void schreiben(const std::filesystem::path& datei, const std::string& bytes) {
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;
}

std::string kurz(const std::vector<Comboeintrag>& einträge) {
    std::string s;
    for (const Comboeintrag& e : einträge)
        s += std::to_string(e.liste) + "/" + std::to_string(e.nummer) + ":" + e.text + "|";
    return s;
}

TEST(Combodatei, RecordsUpToTheFirstThatCannotBeRead) {
    test::TempDir ordner;
    const auto datei = ordner / "Combo.D";
    const struct {
        const char* inhalt;
        const char* einträge;
    } fälle[] = {
        {"1,1,\"Kasten\"\r\n1,2,\"Kasten; Schiene\"\r\n4,4,\"Antrieb\"\r\n",
         "1/1:Kasten|1/2:Kasten; Schiene|4/4:Antrieb|"},
        {"1,1,Kasten\r\n1,2\r\n", "1/1:Kasten|"},                  // cut inside a record
        {"1,1,Kasten\r\nx,2,Steg\r\n1,3,Rohr\r\n", "1/1:Kasten|"},  // list no number
        {"1,1,Kasten\r\n1,40000,Steg\r\n1,3,Rohr\r\n", "1/1:Kasten|"},  // beyond 16 bits
        {" 5 , 7 ,\"\"\r\n", "5/7:|"},
        {"-3,2.4,\"a,b\"\r\n", "-3/2:a,b|"},  // a whole number rounds, quotes keep the comma
        {"", ""},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.inhalt);
        schreiben(datei, f.inhalt);
        const auto e = combodateilesen(datei);
        ASSERT_TRUE(e);
        EXPECT_EQ(kurz(*e), f.einträge);
    }
    EXPECT_FALSE(combodateilesen(ordner / "fehlt"));
}

TEST(Combodatei, TextOfTheFirstRecordOfListAndItem) {
    const std::vector<Comboeintrag> e = {{1, 2, "erste"}, {4, 2, "Antrieb"}, {1, 2, "zweite"}};
    EXPECT_EQ(combotext(e, 1, 2), "erste");
    EXPECT_EQ(combotext(e, 4, 2), "Antrieb");
    EXPECT_EQ(combotext(e, 2, 1), std::nullopt);
    EXPECT_EQ(combotext({}, 1, 2), std::nullopt);
}

}  // namespace
}  // namespace torvel::core
