#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "project/files/Krandatenfolge.h"
#include "project/tests/Altfolge.h"
#include "project/tests/Krandatenproben.h"

namespace torvel::project {
namespace {

namespace fs = std::filesystem;
using test::Krandatenfolge;

// The values a walk through every item of the file took while the file was good, and
// whether it stayed good to the end.
struct Spur {
    std::vector<std::string> werte;
    bool gut = true;
    bool operator==(const Spur&) const = default;
};

std::string flagtext(bool b) { return b ? "+" : "-"; }

// The walk item by item from the file's bytes.
Spur folgenspur(const std::string& bytes, const core::Krandatenblöcke& b) {
    core::SeqReader r = core::SeqReader::fromBytes(bytes);
    Krandatenfolge f{r};
    Spur s;
    const auto nimm = [&](std::string wert) {
        if (f.gut) s.werte.push_back(std::move(wert));
    };
    nimm(f.text());
    nimm(f.text());
    for (int i = 0; i < b.werte; ++i) nimm(core::fieldText(f.zahl()));
    for (int k = 0; k < b.katzen; ++k) {
        nimm(f.text());
        nimm(flagtext(f.flag()));
        nimm(flagtext(f.flag()));
    }
    for (const int felder : {b.einzelmassefelder, b.streckenmassefelder}) {
        const int16_t n = f.anzahl();
        nimm(std::to_string(n));
        for (int u = 0; f.gut && u < n; ++u) {
            nimm(f.text());
            for (int c = 1; c < felder; ++c) nimm(core::fieldText(f.zahl()));
        }
    }
    nimm(f.text());
    for (int i = 0; i < b.führungsflags; ++i) nimm(flagtext(f.flag()));
    for (int i = 0; i < b.zahlenvortext; ++i) nimm(core::fieldText(f.zahl()));
    nimm(f.text());
    for (int i = 0; i < b.restzahlen; ++i) nimm(core::fieldText(f.zahl()));
    s.gut = f.gut;
    return s;
}

// The same walk through the blocks the crane-data reader gives.
Spur satzspur(const core::Krandatensatz& satz, const core::Krandatenblöcke& b) {
    Krandatenwerte f;
    Spur s;
    const auto nimm = [&](std::string wert) {
        if (f.gut()) s.werte.push_back(std::move(wert));
    };
    nimm(f.text(satz.kopf, 0));
    nimm(f.text(satz.kopf, 1));
    for (std::size_t i = 0; i < static_cast<std::size_t>(b.werte); ++i)
        nimm(core::fieldText(f.zahl(satz.kopf, core::Krandatensatz::wertbeginn + i)));
    for (std::size_t k = 0; k < static_cast<std::size_t>(b.katzen); ++k) {
        nimm(f.text(satz.katzen, 3 * k));
        nimm(flagtext(f.flag(satz.katzen, 3 * k + 1)));
        nimm(flagtext(f.flag(satz.katzen, 3 * k + 2)));
    }
    for (const auto* tabelle : {&satz.einzelmassen, &satz.streckenmassen}) {
        nimm(std::to_string(
            f.anzahl(tabelle == &satz.einzelmassen ? satz.einzelanzahl : satz.streckenanzahl)));
        f.zeilen(*tabelle, satz.angefangen, [&](const core::Massenzeile& m) {
            nimm(f.text(&m.text));
            const auto felder = static_cast<std::size_t>(
                tabelle == &satz.einzelmassen ? b.einzelmassefelder : b.streckenmassefelder);
            for (std::size_t c = 0; c + 1 < felder; ++c) nimm(core::fieldText(f.zahl(m.werte, c)));
        });
    }
    nimm(f.text(satz.kopfträger));
    std::size_t i = 0;
    for (; i < static_cast<std::size_t>(b.führungsflags); ++i)
        nimm(flagtext(f.flag(satz.schluss, i)));
    for (int z = 0; z < b.zahlenvortext; ++z, ++i) nimm(core::fieldText(f.zahl(satz.schluss, i)));
    nimm(f.text(satz.schluss, i++));
    for (int z = 0; z < b.restzahlen; ++z, ++i) nimm(core::fieldText(f.zahl(satz.schluss, i)));
    s.gut = f.gut();
    return s;
}

std::string lies(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Taking the items of the blocks read gives what taking them from the file gives: on every
// shipped sample, on each of its line-by-line cuts and on damaged copies of it.
TEST(Krandatenwerte, TakeWhatTheItemsInFileOrderGive) {
    core::test::TempDir dir;
    const fs::path kopie = dir / "Krandaten";
    int proben = 0;
    for (const auto& [datei, blöcke] : test::krandatenproben()) {
        SCOPED_TRACE(datei.string());
        const std::string gut = lies(datei);
        std::vector<std::string> fälle{gut};
        for (std::size_t e = gut.find('\n'); e != std::string::npos; e = gut.find('\n', e + 1))
            fälle.push_back(gut.substr(0, e + 1));
        // Each count in turn negative, out of range or with a fraction.
        const auto probe = core::krandatensatzlesen(datei, blöcke);
        ASSERT_TRUE(probe && probe->einzelmassen);
        const auto zeile1 = static_cast<std::size_t>(2 + blöcke.werte + 3 * blöcke.katzen);
        const std::size_t zeile2 =
            zeile1 + 1 +
            probe->einzelmassen->size() * static_cast<std::size_t>(blöcke.einzelmassefelder);
        for (const std::size_t zeile : {zeile1, zeile2}) {
            std::size_t anfang = 0;
            for (std::size_t z = 0; z < zeile; ++z) anfang = gut.find('\n', anfang) + 1;
            const std::size_t ende = gut.find('\r', anfang);
            for (const char* anzahl : {"-1", "40000", "0.5", "1.5"})
                fälle.push_back(gut.substr(0, anfang) + anzahl + gut.substr(ende));
        }
        core::test::Mutator m(11);
        for (int i = 0; i < 300; ++i) fälle.push_back(m.mutate(gut));
        for (const std::string& bytes : fälle) {
            std::ofstream(kopie, std::ios::binary | std::ios::trunc) << bytes;
            const auto satz = core::krandatensatzlesen(kopie, blöcke);
            ASSERT_TRUE(satz);
            EXPECT_EQ(satzspur(*satz, blöcke), folgenspur(bytes, blöcke)) << bytes;
        }
        // The sample itself is taken past its end carriage.
        const auto satz = core::krandatensatzlesen(datei, blöcke);
        ASSERT_TRUE(satz && satz->kopfträger);
        const Spur spur = satzspur(*satz, blöcke);
        EXPECT_NE(std::find(spur.werte.begin(), spur.werte.end(), *satz->kopfträger),
                  spur.werte.end());
        ++proben;
    }
    EXPECT_GE(proben, 8);
}

}  // namespace
}  // namespace torvel::project
