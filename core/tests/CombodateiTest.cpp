#include <gtest/gtest.h>

#include <fstream>

#include "core/Combodatei.h"
#include "core/tests/TempDir.h"

namespace torvel::core {
namespace {

void schreiben(const std::filesystem::path& datei, const std::string& bytes) {
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;
}

template <class Satz>
std::string kurz(const std::vector<Satz>& sätze) {
    std::string s;
    for (const Satz& e : sätze)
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
        {"1,1,Kasten\r\n1,2\r\n", "1/1:Kasten|"},                       // cut inside a record
        {"1,1,Kasten\r\nx,2,Steg\r\n1,3,Rohr\r\n", "1/1:Kasten|"},      // list no number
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

// Read with 32-bit numbers a record beyond 16 bits goes on; the 16-bit reading ends there.
TEST(Combodatei, RecordsWithNumbersOfUpTo32Bits) {
    test::TempDir ordner;
    const auto datei = ordner / "Combo.D";
    const struct {
        const char* inhalt;
        const char* sätze;
        const char* einträge;
    } fälle[] = {
        {"1,1,Kasten\r\n1,40000,Steg\r\n1,3,Rohr\r\n", "1/1:Kasten|1/40000:Steg|1/3:Rohr|",
         "1/1:Kasten|"},
        {"1,1,Kasten\r\n-70000,2,Steg\r\n", "1/1:Kasten|-70000/2:Steg|", "1/1:Kasten|"},
        {"1,32767.4,a\r\n1,32767.6,b\r\n1,3,c\r\n", "1/32767:a|1/32768:b|1/3:c|", "1/32767:a|"},
        {"1,1,Kasten\r\n3e10,2,Steg\r\n1,3,Rohr\r\n", "1/1:Kasten|", "1/1:Kasten|"},
        {"1,1,Kasten\r\n1,40000", "1/1:Kasten|", "1/1:Kasten|"},
        {"1,1,Kasten\r\nx,2,Steg\r\n", "1/1:Kasten|", "1/1:Kasten|"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.inhalt);
        schreiben(datei, f.inhalt);
        const auto sätze = combosätzelesen(datei);
        ASSERT_TRUE(sätze);
        EXPECT_EQ(kurz(*sätze), f.sätze);
        const auto einträge = combodateilesen(datei);
        ASSERT_TRUE(einträge);
        EXPECT_EQ(kurz(*einträge), f.einträge);
    }
    EXPECT_FALSE(combosätzelesen(ordner / "fehlt"));
}

TEST(Combodatei, FormNameFromListOne) {
    test::TempDir ordner;
    const auto datei = ordner / "Combo.D";
    schreiben(datei, "2,15,\"Andere\"\r\n1,15,\"Kasten; St1\"\r\n1,15,\"zweite\"\r\n");
    EXPECT_EQ(formnamelesen(datei, 15), "Kasten; St1");
    EXPECT_EQ(formnamelesen(datei, 16), "");
    EXPECT_EQ(formnamelesen(datei, 15 + 65536), "");  // no wrapping onto item 15
    EXPECT_EQ(formnamelesen(ordner / "fehlt", 15), std::nullopt);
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
