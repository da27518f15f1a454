#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "solo/tests/Pdfbericht.h"
#include "solo/tests/Soloinstallation.h"

namespace torvel::solo {
namespace {

namespace fs = std::filesystem;

// How often each slot's title "(T1)" to "(T3)" stands in the text.
std::array<std::size_t, 3> slottitel(const std::string& text) {
    std::array<std::size_t, 3> n{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string titel = "(T" + std::to_string(i + 1) + ")";
        for (auto p = text.find(titel); p != std::string::npos; p = text.find(titel, p + 1)) ++n[i];
    }
    return n;
}

// The end-carriage and trolley chapters of each sample as the report window prints them.
TEST(Berichtsablauf, EndCarriageAndTrolleyChaptersOfEverySample) {
    const struct {
        const char* projekt;
        std::vector<const char*> namen;
    } fälle[] = {
        {"sample", {"EK 10t Schwinge", "EK 5t", "KT 300x200 S355"}},
        {"Winkelkatzkran", {"WK 5t", "KT 400x250 C"}},
        {"Hängekran", {"EK 5t", "HK HEB 240"}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.projekt);
        test::Soloinstallation inst(f.projekt);
        test::Pdfbericht b(inst);
        ASSERT_NE(b.bericht, nullptr);
        const std::string text = b.drucken({3, 6});
        ASSERT_FALSE(text.empty());
        for (const char* name : f.namen) EXPECT_NE(text.find(name), std::string::npos) << name;
        EXPECT_TRUE(test::ohneUngültigeZahlen(text));
        EXPECT_TRUE(b.bericht->bericht.fehlerliste.empty());
        EXPECT_FALSE(inst.dialoge.wasShown("Printererror"));
    }
}

// One trolley sheet per trolley slot whose trolley no earlier slot names, titled by its slot.
TEST(Berichtsablauf, OneTrolleySheetPerDistinctTrolley) {
    // The sample: "EK 10t Schwinge" (T1), "EK 5t" (T2).
    {
        test::Soloinstallation inst("sample");
        test::Pdfbericht b(inst);
        ASSERT_NE(b.bericht, nullptr);
        EXPECT_EQ(slottitel(b.drucken({6})), (std::array<std::size_t, 3>{1, 1, 0}));
    }
    // Slots "EK 5t", "EK 5t", "EK 10t Schwinge": two sheets, T1 and T3.
    test::Soloinstallation inst("sample");
    std::string krandaten = test::bytesOf(inst.projekt() / "Krandaten");
    const auto ersetzen = [&krandaten](const std::string& alt, const std::string& neu) {
        const auto p = krandaten.find(alt);
        ASSERT_NE(p, std::string::npos) << alt;
        krandaten.replace(p, alt.size(), neu);
    };
    ersetzen("\"EK 10t Schwinge\"", "\"EK 5t\"");
    ersetzen("\"0\"", "\"EK 10t Schwinge\"");
    test::writeBytes(inst.projekt() / "Krandaten", krandaten);
    test::Pdfbericht b(inst);
    ASSERT_NE(b.bericht, nullptr);
    EXPECT_EQ(slottitel(b.drucken({6})), (std::array<std::size_t, 3>{1, 0, 1}));
}

}  // namespace
}  // namespace torvel::solo
