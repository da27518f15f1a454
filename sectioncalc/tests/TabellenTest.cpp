#include <gtest/gtest.h>

#include <fstream>

#include "core/NumberFormat.h"
#include "core/tests/Combofaelle.h"
#include "sectioncalc/Tabellen.h"

namespace fs = std::filesystem;
using namespace torvel::sectioncalc;

namespace {

const fs::path shippedTexts = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

class TempFolder {
  public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("sectioncalc-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

  private:
    fs::path path_;
    static inline int counter_ = 0;
};

}  // namespace

TEST(Querschnittsformen, TakesNumberOneRecordsOfTheFamilyRangeInFileOrder) {
    TempFolder dir;
    dir.write("Combo.D",
              "1,52,\"B\"\r\n1,51,\"A\"\r\n1,59,\"not listed\"\r\n2,12,\"other "
              "list\"\r\n1,12,\"twelve\"\r\n"
              "1,58,\"C, with comma\"\r\n");
    const auto five = querschnittsformen(dir.path() / "Combo.D", 5);
    ASSERT_TRUE(five);
    ASSERT_EQ(five->size(), 3u);
    EXPECT_EQ((*five)[0].code, 52);
    EXPECT_EQ((*five)[1].text, "A");
    EXPECT_EQ((*five)[2].text, "C, with comma");
    const auto one = querschnittsformen(dir.path() / "Combo.D", 1);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].code, 12);
    EXPECT_TRUE(querschnittsformen(dir.path() / "Combo.D", 3)->empty());
    EXPECT_FALSE(querschnittsformen(dir.path() / "Combo.E", 0));
}

// Numbers of up to 32 bits are read: a record of a list beyond 16 bits is passed over.
TEST(Querschnittsformen, FormsOfGoodCutAndDamagedFiles) {
    using torvel::core::test::Combofall;
    const std::pair<Combofall, std::string> fälle[] = {
        {Combofall::gut, "3:Vorher|2:Ziel|"},
        {Combofall::abgeschnitten, "3:Vorher|"},
        {Combofall::listeKeineZahl, "3:Vorher|"},
        {Combofall::listeÜber16Bit, "3:Vorher|2:Ziel|"},
        {Combofall::nummerÜber16Bit, "3:Vorher|2:Ziel|"},
        {Combofall::kommazahl, "3:Vorher|2:Ziel|"},
        {Combofall::kommaInAnführung, "3:Vorher|2:Ziel, zwei|"},
        {Combofall::semikolon, "3:Vorher|2:Ziel; zwei|"},
        {Combofall::leer, ""},
    };
    TempFolder dir;
    for (const auto& [fall, formen] : fälle) {
        const std::string inhalt = torvel::core::test::combodatei(fall, 1, 2);
        SCOPED_TRACE(inhalt);
        dir.write("Combo.D", inhalt);
        const auto gelesen = querschnittsformen(dir.path() / "Combo.D", 0);
        ASSERT_TRUE(gelesen);
        std::string kurz;
        for (const Querschnittsform& f : *gelesen)
            kurz += std::to_string(f.code) + ":" + f.text + "|";
        EXPECT_EQ(kurz, formen);
    }
    // A list file that is there but cannot be read offers no form.
    fs::create_directories(dir.path() / "Combo.X");
    const auto ordner = querschnittsformen(dir.path() / "Combo.X", 0);
    ASSERT_TRUE(ordner);
    EXPECT_TRUE(ordner->empty());
}

TEST(Querschnittsformen, ShippedListsOfferTheEngineCodesOfEveryFamilyInEveryLanguage) {
    const std::vector<std::pair<int16_t, std::vector<int16_t>>> families = {
        {0, {1, 2, 3, 4, 5, 6}},
        {1, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {2, {31, 33, 35, 36, 37, 39}},
        {4,
         {211, 212, 213, 214, 215, 216, 217, 218, 219, 221, 222, 223, 224, 225, 226, 227, 228,
          229}},
        {5, {51, 52, 53, 54, 55, 56}},
        {6, {111, 112, 113, 114, 115, 116, 117, 118, 119}},
        {7, {311, 312, 313, 314, 315, 316, 317, 318, 319}},
    };
    for (const char* lang : {"D", "E", "F"}) {
        for (const auto& [option, codes] : families) {
            const auto formen =
                querschnittsformen(shippedTexts / (std::string("Combo.") + lang), option);
            ASSERT_TRUE(formen) << lang;
            std::vector<int16_t> found;
            for (const auto& f : *formen) {
                found.push_back(f.code);
                EXPECT_FALSE(f.text.empty());
            }
            EXPECT_EQ(found, codes) << lang << " option " << option;
        }
    }
}
