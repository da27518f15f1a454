#include <gtest/gtest.h>

#include <functional>

#include "core/NumberFormat.h"
#include "core/tests/TempDir.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "database/tests/Dateien.h"
#include "database/tests/Mutationen.h"

namespace torvel::database {
namespace {

namespace fs = std::filesystem;

// The shipped record with its third line (the position) replaced.
std::string mitLage(const std::string& lage) {
    std::string text = test::bytesOf(test::datenbankdatei("HKopftr/HK HEB 240"));
    std::size_t anfang = 0;
    for (int i = 0; i < 2; ++i) anfang = text.find("\r\n", anfang) + 2;
    return text.replace(anfang, text.find("\r\n", anfang) - anfang, lage);
}

TEST(Kopftrsaetze, PositionOutsideItsRangeIsDamageNotAnotherPosition) {
    core::test::TempDir ordner;
    const fs::path datei = ordner / "HK";
    const struct {
        const char* lage;
        std::optional<int16_t> gelesen;
    } fälle[] = {{"0", 0},
                 {"65536", std::nullopt},
                 {"65538", std::nullopt},
                 {"-65536", std::nullopt},
                 {"4", std::nullopt},
                 {"1e30", std::nullopt}};
    for (const auto& fall : fälle) {
        test::writeBytes(datei, mitLage(fall.lage));
        const auto k = leseHängekopftr(datei);
        EXPECT_EQ(k ? std::optional<int16_t>(k->lage) : std::nullopt, fall.gelesen) << fall.lage;
    }
}

TEST(Kopftrsaetze, ProfileSizeBeyondTheTableRangeFindsNoRow) {
    const fs::path texte = fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";
    ASSERT_TRUE(profilsuchen(texte, "HEB", "240"));
    EXPECT_FALSE(profilsuchen(texte, "HEB", "1e30"));
    EXPECT_FALSE(profilsuchen(texte, "HEB", "-1e30"));
}

// Every shipped record reads; a damaged copy is read or refused, never taken with a
// position outside the grid layouts.
TEST(Kopftrsaetze, DamagedCopiesOfTheShippedRecordsReadOrAreRefused) {
    core::test::TempDir ordner;
    const fs::path datei = ordner / "K";
    ASSERT_TRUE(leseKastenkopftr(test::datenbankdatei("Kopftr/KT 300x200")));
    test::mutationen(test::datenbankdatei("Kopftr/KT 300x200"), datei, 1000,
                     [&](const std::string&) { leseKastenkopftr(datei); });
    ASSERT_TRUE(leseHprofkopftr(test::datenbankdatei("HProfKopftr/HP HEB 300")));
    test::mutationen(test::datenbankdatei("HProfKopftr/HP HEB 300"), datei, 1000,
                     [&](const std::string&) { leseHprofkopftr(datei); });
    for (const char* name : {"HKopftr/HK HEB 240", "HKopftr/HK U 180"}) {
        ASSERT_TRUE(leseHängekopftr(test::datenbankdatei(name))) << name;
        test::mutationen(test::datenbankdatei(name), datei, 1000, [&](const std::string&) {
            if (const auto k = leseHängekopftr(datei)) {
                EXPECT_GE(k->lage, 0);
                EXPECT_LE(k->lage, 3);
                EXPECT_EQ(k->abmessung.size(), static_cast<std::size_t>(hängespalten(k->lage)));
            }
        });
    }
}

// The lines of a shipped record without lines `ohneVon` to `ohneBis`, line `zeile` replaced
// by `neu`; then cut after `bis` lines.
struct Satzschnitt {
    const char* satz;
    int zeile = 0;
    const char* neu = "";
    int ohneVon = 0, ohneBis = -1;

    std::vector<std::string> zeilen() const {
        const std::string text = test::bytesOf(test::datenbankdatei(satz));
        std::vector<std::string> aus;
        std::size_t anfang = 0;
        for (int n = 1; anfang < text.size(); ++n) {
            const std::size_t ende = text.find("\r\n", anfang);
            if (n < ohneVon || n > ohneBis)
                aus.push_back(n == zeile ? neu : text.substr(anfang, ende - anfang));
            anfang = ende + 2;
        }
        return aus;
    }
    void schreiben(const fs::path& datei, std::size_t bis) const {
        std::string text;
        const std::vector<std::string> z = zeilen();
        for (std::size_t n = 0; n < bis && n < z.size(); ++n) text += z[n] + "\r\n";
        test::writeBytes(datei, text);
    }
};

// What a reader took from a record, "-" for nothing.
using Leser = std::function<std::string(const fs::path&)>;

std::string zahlen(std::initializer_list<float> werte) {
    std::string text;
    for (const float wert : werte) text += " " + core::numberTextSingle(wert);
    return text;
}

const Leser kastenkopf = [](const fs::path& p) {
    const auto k = leseKastenkopftr(p);
    return k ? k->abmessung[1] + "|" + k->abmessung[11] + "|" + k->fy + "|" + k->fysatz + "|" +
                   k->werkstoff + "|" + k->naht1 + "|" + std::to_string(k->anschluss) +
                   zahlen({k->durchwert[0], k->durchwert[1]}) + (k->alteform ? "|alt" : "")
             : "-";
};
const Leser kastenquerschnitt = [](const fs::path& p) {
    const auto q = kastenquerschnittaus(kopftrfelderlesen(p));
    if (!q) return std::string("-");
    std::string text = zahlen({q->hauptA, q->lauf.A, q->lauf.zsmp, q->punkte[3][6]});
    if (q->haupt) text += "|" + zahlen({q->haupt->A, q->haupt->psi});
    if (q->hauptpunkte) text += "|" + zahlen({(*q->hauptpunkte)[3][6]});
    return text;
};
const Leser hprofkopf = [](const fs::path& p) {
    const auto k = leseHprofkopftr(p);
    return k ? k->abmessung[0] + "|" + k->massen[2] + "|" + k->werkstoff + "|" + k->größe : "-";
};
Leser satzquerschnitt(int ersteZeile, int punkte) {
    return [=](const fs::path& p) {
        const auto q = satzquerschnittaus(kopftrfelderlesen(p), ersteZeile, punkte);
        return q ? zahlen({q->werte.A, q->werte.zsmp, q->punkte.back()[6]}) : "-";
    };
}
const Leser hängekopf = [](const fs::path& p) {
    const auto k = leseHängekopftr(p);
    return k ? std::to_string(k->lage) + "|" + k->abmessung.back() + "|" + k->massen[3] + "|" +
                   k->serie + "|" + k->größe + "|" + k->profilreihe + "|" + k->fy + "|" +
                   k->fysatz + "|" + k->werkstoffTA + "|" + k->naht2 +
                   zahlen({k->durchwert[0], k->durchwert[1]})
             : "-";
};
const Leser kennung = [](const fs::path& p) {
    const auto lage = satzkennung(p);
    return lage ? std::to_string(*lage) : "-";
};

// Each reader on a record cut after every line: nothing before the line that holds the last
// field it needs, then what the record gives so far (a box record's main section values and
// their points only where they are all there).
TEST(Kopftrsaetze, CutRecordsReadFromTheLineEachReaderNeedsOn) {
    core::test::TempDir ordner;
    const fs::path datei = ordner / "K";
    const Satzschnitt kasten{"Kopftr/KT 300x200"};
    const Satzschnitt altkasten{"Kopftr/KT 300x200", 0, "", 22, 24};  // without marker, D, fy
    const Satzschnitt hprof{"HProfKopftr/HP HEB 300"};
    const Satzschnitt hängeprofil{"HKopftr/HK HEB 240"};
    const Satzschnitt hängerinne{"HKopftr/HK U 180"};
    const Satzschnitt hängekasten{"HKopftr/HK Kasten 300x250"};
    const std::string kastenwerte = "250|200|355|355|S235JR , EN 10025-2|4|0 0 0";
    const std::string kastenschnitt = " 9216 9216 144 0";
    const struct {
        const Satzschnitt& satz;
        Leser leser;
        // From a cut after `first` lines on the reader gives `second`; before: nothing.
        std::vector<std::pair<std::size_t, std::string>> stufen;
    } fälle[] = {
        {kasten, kastenkopf, {{29, kastenwerte}}},
        {kasten,
         kastenquerschnitt,
         {{70, kastenschnitt},
          {79, kastenschnitt + "| 9216 0"},
          {109, kastenschnitt + "| 9216 0| 0"}}},
        {altkasten, kastenkopf, {{26, "250|200|235||S235JR , EN 10025-2|4|0 0 0|alt"}}},
        {altkasten,
         kastenquerschnitt,
         {{67, kastenschnitt},
          {76, kastenschnitt + "| 9216 0"},
          {106, kastenschnitt + "| 9216 0| 0"}}},
        {hprof, hprofkopf, {{21, "250|20|S235JR , EN 10025-2|300"}}},
        {hprof, satzquerschnitt(22, 6), {{79, " 14907.78 140.5 0"}}},
        {hängeprofil, hängekopf, {{31, "0|160|12|HEB|240|HEB|235|235|S235JR , EN 10025-2| 0 0"}}},
        {hängeprofil, satzquerschnitt(32, 7), {{96, " 10598.56 111.5 0"}}},
        {hängerinne, hängekopf, {{31, "3|80|8||180|U|235|235|S235JR , EN 10025-2| 0 0"}}},
        {hängekasten, hängekopf, {{31, "1|200|15||||355|355|S355J2 , EN 10025-2|4 1 0"}}},
        {hängekasten, satzquerschnitt(32, 8), {{103, " 10416 144 0"}}},
        {hängeprofil, kennung, {{3, "0"}}},
    };
    for (const auto& fall : fälle) {
        const std::size_t zeilen = fall.satz.zeilen().size();
        for (std::size_t n = 0; n <= zeilen; ++n) {
            std::string erwartet = "-";
            for (const auto& [ab, gelesen] : fall.stufen)
                if (n >= ab) erwartet = gelesen;
            fall.satz.schreiben(datei, n);
            EXPECT_EQ(fall.leser(datei), erwartet) << fall.satz.satz << ", cut after " << n;
        }
    }
}

// A text where a reader wants a number, a comma that splits a line in two fields, and the
// markers that choose a layout.
TEST(Kopftrsaetze, DamagedFieldsAreTakenAsEachReaderTakesThem) {
    core::test::TempDir ordner;
    const fs::path datei = ordner / "K";
    const char* kasten = "Kopftr/KT 300x200";
    const char* hprof = "HProfKopftr/HP HEB 300";
    const char* hängeprofil = "HKopftr/HK HEB 240";
    const struct {
        Satzschnitt satz;
        Leser leser;
        std::string gelesen;
    } fälle[] = {
        // Texts where numbers belong are kept; flags other than true give C.
        {{kasten, 5, "x"}, kastenkopf, "x|200|355|355|S235JR , EN 10025-2|4|0 0 0"},
        {{kasten, 17, "x"}, kastenkopf, "250|200|355|355|S235JR , EN 10025-2|4|2 0 0"},
        {{kasten, 18, "#TRUE#"}, kastenkopf, "250|200|355|355|S235JR , EN 10025-2|4|1 0 0"},
        // A marker that is no number: the older layout, the material in its place.
        {{kasten, 22, "x"}, kastenkopf, "250|200|235||x|200|0 0 4|alt"},
        {{kasten, 22, ""}, kastenkopf, "250|200|355|355|S235JR , EN 10025-2|4|0 0 0"},
        {{kasten, 24, "0"}, kastenkopf, "250|200|235|0|S235JR , EN 10025-2|4|0 0 0"},
        {{kasten, 28, "x"}, kastenkopf, "250|200|355|355|S235JR , EN 10025-2|4|0 0 0"},
        {{kasten, 29, "2,5"}, kastenkopf, "250|200|355|355|S235JR , EN 10025-2|4|0 0 2"},
        {{kasten, 22, "x"},
         kastenquerschnitt,
         " 4 0 -144 1.154321E-06| 1.081308E-06 5.672141E+07| 1.154321E-06"},
        // In the section values a text, or a number beyond single precision, is damage.
        {{kasten, 30, "x"}, kastenquerschnitt, "-"},
        {{kasten, 30, ""}, kastenquerschnitt, " 0 9216 144 0| 9216 0| 0"},
        {{kasten, 30, " 1 2"}, kastenquerschnitt, " 12 9216 144 0| 9216 0| 0"},
        {{kasten, 30, "1e39"}, kastenquerschnitt, "-"},
        {{kasten, 71, "x"}, kastenquerschnitt, " 9216 9216 144 0"},
        {{kasten, 81, "x"}, kastenquerschnitt, " 9216 9216 144 0| 9216 0"},
        {{hprof, 40, "x"}, satzquerschnitt(22, 6), "-"},
        {{hängeprofil, 3, "x"}, hängekopf, "0|160|12|HEB|240|HEB|235|235|S235JR , EN 10025-2| 0 0"},
        {{hängeprofil, 24, " "}, hängekopf, "0|160|12||240||235|235|S235JR , EN 10025-2| 0 0"},
        {{hängeprofil, 29, "x"},
         hängekopf,
         "0|160|12|HEB|240|HEB|235|235|S235JR , EN 10025-2| 0 0"},
        {{"HKopftr/HK Kasten 300x250", 24, "0"},
         hängekopf,
         "1|200|15||||235|0|S355J2 , EN 10025-2|4 1 0"},
        {{hängeprofil, 3, "x"}, kennung, "-"},
        {{hängeprofil, 3, "2.5"}, kennung, "2"},
        {{hängeprofil, 3, "3,5"}, kennung, "3"},
        {{hängeprofil, 3, "70000"}, kennung, "-"},
    };
    for (const auto& fall : fälle) {
        fall.satz.schreiben(datei, fall.satz.zeilen().size());
        EXPECT_EQ(fall.leser(datei), fall.gelesen)
            << fall.satz.satz << ", line " << fall.satz.zeile << " \"" << fall.satz.neu << "\"";
    }
}

// The frame's A, It, Iy and Iz stand where the readers take them: a box record's second block
// (its first where the record ends before the second), an H-profile's and a suspension
// crane's section.
TEST(Kopftrsaetze, TheFramesSectionFieldsAreTheReadersValues) {
    const auto werte = [](const Kopftrfelder& satz, Kopftrart art) {
        std::array<float, 4> w{};
        const auto felder = rahmenquerschnittsfelder(satz, art);
        for (std::size_t i = 0; i < 4; ++i)
            w[i] = static_cast<float>(core::parseFileNumber(satz.felder.at(felder[i])).value());
        return w;
    };
    const auto erwartet = [](const Satzquerschnittswerte& q) {
        return std::array<float, 4>{q.A, q.It, q.Iy, q.Iz};
    };
    for (const char* name :
         {"ZKopftr2/ZKT2 450x300", "Kopftr/KT 300x200", "ZKopftr4/ZKT4 600x350"}) {
        const auto satz = kopftrfelderlesen(test::datenbankdatei(name));
        ASSERT_TRUE(satz) << name;
        const auto q = kastenquerschnittaus(satz);
        ASSERT_TRUE(q && q->haupt) << name;
        EXPECT_EQ(werte(*satz, Kopftrart::kasten), erwartet(*q->haupt)) << name;
        // Cut after the stress points: the first block.
        Kopftrfelder kurz = *satz;
        kurz.felder.resize(rahmenquerschnittsfelder(*satz, Kopftrart::kasten)[0]);
        const auto k = kastenquerschnittaus(kurz);
        ASSERT_TRUE(k && !k->haupt) << name;
        EXPECT_EQ(werte(kurz, Kopftrart::kasten), erwartet(k->lauf)) << name;
    }
    const auto hprofil = kopftrfelderlesen(test::datenbankdatei("HProfKopftr/HP HEA 400"));
    ASSERT_TRUE(hprofil);
    const auto h = satzquerschnittaus(hprofil, 22, 6);
    ASSERT_TRUE(h);
    EXPECT_EQ(werte(*hprofil, Kopftrart::hprofil), erwartet(h->werte));
    const auto hänge = kopftrfelderlesen(test::datenbankdatei("HKopftr/HK Kasten 300x250"));
    ASSERT_TRUE(hänge);
    const auto s = satzquerschnittaus(hänge, 32, 6);
    ASSERT_TRUE(s);
    EXPECT_EQ(werte(*hänge, Kopftrart::hänge), erwartet(s->werte));
}

}  // namespace
}  // namespace torvel::database
