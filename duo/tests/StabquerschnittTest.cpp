// Section values of the end-stop bar and the coupling against hand calculations, and the
// files `Endstab` and `Koppel` as written and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/tests/Mutation.h"
#include "core/tests/TempDir.h"
#include "duo/compute/stabquerschnitt/Stabquerschnitt.h"
#include "duo/files/Stabdateien.h"
#include "duo/tests/Duoinstallation.h"
#include "duo/tests/Stabdateifaelle.h"
#include "statics/Profiltabellen.h"

namespace torvel::duo {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::writeBytes;
using test::zeilen;

// The tolerance is relative to the expected value: an IT of 1.34e8 may be off by about 27, an area
// of 2000 by 0.0004. An expected 0 would therefore demand exactly 0. The order of the arguments
// matters, since the tolerance comes from soll.
void nahe(const Querschnittswerte& ist, const Querschnittswerte& soll) {
    const auto prüfe = [](double a, double b, const char* name) {
        EXPECT_NEAR(a, b, std::abs(b) * 2e-7) << name;
    };
    prüfe(ist.A, soll.A, "A");
    prüfe(ist.AY, soll.AY, "AY");
    prüfe(ist.AZ, soll.AZ, "AZ");
    prüfe(ist.IT, soll.IT, "IT");
    prüfe(ist.IY, soll.IY, "IY");
    prüfe(ist.IZ, soll.IZ, "IZ");
}

TEST(Stabquerschnitt, WeldedBoxesAndCouplingBarAgainstHandCalculation) {
    struct Fall {
        const char* name;
        double ts, tg, H, B;
        // In the order A, AY, AZ, IT, IY, IZ. The shear areas are 5/6 of the walls over their full
        // outer length: for 10/12/300/200, AY = 5/6 · 2 · 12 · 200 = 4000 and AZ = 5/6 · 2 · 10 ·
        // 300 = 5000. IY adds the flanges' own share, their distance share and the webs: 57600 +
        // 4800 · 144² + 20 · 276³ / 12 = 134631360.
        Querschnittswerte soll;
    };
    // A = 2 ts (H - 2 tg) + 2 tg B; IT = 2 ((B - ts)(H - tg))² / ((H - tg)/ts + (B - ts)/tg).
    const Fall fälle[] = {
        {"box 10/12/300/200",
         10,
         12,
         300,
         200,
         {10320, 4000, 5000, 2 * std::pow(190.0 * 288, 2) / (28.8 + 190.0 / 12), 134631360,
          65864000}},
        {"box 8/15/400/250",
         8,
         15,
         400,
         250,
         {13420, 6250, 16000.0 / 3, 2 * std::pow(242.0 * 385, 2) / (385.0 / 8 + 242.0 / 15),
          140625 + 16 * 50653000.0 / 12 + 7500 * 37056.25,
          2 * 370 * 512.0 / 12 + 39062500 + 5920 * 14641.0}},
        // The coupling bar is the box of one wall thickness t = 10, H 200, B 150.
        {"bar 10/200/150",
         10,
         10,
         200,
         150,
         {6600, 2500, 10000.0 / 3, 2 * std::pow(190.0 * 140, 2) / 33, 36820000, 23295000}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const auto q = kastenquerschnitt(f.ts, f.tg, f.H, f.B);
        ASSERT_TRUE(q);
        nahe(*q, f.soll);
    }
    // IT once more as plain decimals, so that a slip in the formula typed into the table cannot
    // hide. The tolerance is half a unit of the seventh digit: 50 for 1.341723e8, 5 for
    // 4.288242e7.
    EXPECT_NEAR(kastenquerschnitt(10, 12, 300, 200)->IT, 1.341723e8, 50);
    EXPECT_NEAR(kastenquerschnitt(8, 15, 400, 250)->IT, 2.701797e8, 50);
    EXPECT_NEAR(kastenquerschnitt(10, 10, 200, 150)->IT, 4.288242e7, 5);
}

TEST(Stabquerschnitt, BoxWithoutWebOrFlangeHasNoValues) {
    // The walls must leave a clear opening both ways, H > 2 tg and B > 2 ts, and the limits
    // themselves are refused: H = 24 with tg = 12, B = 20 with ts = 10. A NAN compares false with
    // everything, so a check that merely looked for H <= 2 tg would let it pass.
    const struct {
        const char* name;
        double ts, tg, H, B;
    } fälle[] = {
        {"H = 2 tg", 10, 12, 24, 200},
        {"H below 2 tg", 10, 12, 20, 200},
        {"B = 2 ts", 10, 12, 300, 20},
        {"B below 2 ts", 10, 12, 300, 5},
        {"ts 0", 0, 12, 300, 200},
        {"tg negative", 10, -12, 300, 200},
        {"H not a number", 10, 12, NAN, 200},
    };
    for (const auto& f : fälle) EXPECT_FALSE(kastenquerschnitt(f.ts, f.tg, f.H, f.B)) << f.name;
    // Just above both limits: an opening of 0.5 remains in height (24.5 - 24) and in width (20.5 -
    // 20), and that is enough for values.
    EXPECT_TRUE(kastenquerschnitt(10, 12, 24.5, 20.5));
}

TEST(Stabquerschnitt, RolledProfilesAndPlateAgainstHandCalculation) {
    // Correction of a rectangle's torsion value for its finite length; x is the long side over the
    // short one. The profile's IT sums the two flanges with k(100 / 8.5) and the web between them
    // with k(183 / 5.6), where 183 = 200 - 2 · 8.5. The fillet radius enters A alone; IT, IY and
    // IZ are expected without it.
    const auto k = [](double x) { return 1 - 0.63 / x + 0.052 / (x * x); };
    // IPE 200: A = 183 x 5.6 + 2 x 8.5 x 100 + 0.858408 x 144.
    nahe(walzprofilquerschnitt(200, 100, 5.6, 8.5, 12),
         {2848.410752, 1416.6666667, 1120,
          2.0 / 3 * 100 * std::pow(8.5, 3) * k(100 / 8.5) +
              183.0 / 3 * std::pow(5.6, 3) * k(183 / 5.6),
          2 * 100 * std::pow(8.5, 3) / 12 + 5.6 * std::pow(183, 3) / 12 + 1700 * std::pow(95.75, 2),
          183 * std::pow(5.6, 3) / 12 + 17 * 1e6 / 12});
    EXPECT_NEAR(walzprofilquerschnitt(200, 100, 5.6, 8.5, 12).IT, 49271.2, 0.05);
    EXPECT_NEAR(walzprofilquerschnitt(200, 100, 5.6, 8.5, 12).IY, 1.845590e7, 5);

    // HEB 300 of the shipped table: 300, 300, 11, 19, 27.
    const auto heb =
        project::profillesen(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE", "HEB", 300);
    ASSERT_TRUE(heb);
    // The table gives texts, in the order in which walzprofilquerschnitt takes its numbers:
    // height, width, web, flange, radius. The call below repeats them as numbers.
    EXPECT_EQ(*heb, (std::array<std::string, 5>{"300", "300", "11", "19", "27"}));
    const Querschnittswerte q = walzprofilquerschnitt(300, 300, 11, 19, 27);
    // The web between the flanges is 300 - 2 · 19 = 262 high, the flanges give 2 · 19 · 300 =
    // 11400, and 0.858408 · 27² is the four fillets, each a square of side r less a quarter
    // circle, together about (4 - π) r². AZ below takes the web over the full height instead: 300
    // · 11 = 3300.
    EXPECT_NEAR(q.A, 262 * 11 + 11400 + 0.858408 * 729, 1e-6);
    EXPECT_NEAR(q.A, 14907.78, 0.005);
    EXPECT_DOUBLE_EQ(q.AZ, 3300);

    // Plate BP 100, TP 20: IT = 1/3 BP TP³ k(5).
    nahe(blechquerschnitt(100, 20),
         {2000, 5000.0 / 3, 5000.0 / 3, 800000.0 / 3 * k(5), 66666.666667, 1666666.666667});
    EXPECT_NEAR(blechquerschnitt(100, 20).IT, 233621.3, 0.05);
}

TEST(Stabquerschnitt, PlateTorsionTakesTheLongerSideWhateverTheOrder) {
    // IT = 1/3 b c³ k(b/c), b the longer side, c the shorter, k(x) = 1 - 0.63/x + 0.052/x²:
    // 100 x 20: k(5) = 0.87608, IT = 1/3·100·8000·0.87608 = 233621.33;
    // 100 x 60: k(5/3) = 1 - 0.378 + 0.01872 = 0.64072, IT = 1/3·100·216000·0.64072 = 4613184.
    const struct {
        double BP, TP, IT;
    } fälle[] = {{100, 20, 233621.33},
                 {20, 100, 233621.33},
                 {100, 60, 4613184},
                 {60, 100, 4613184},
                 {50, 50, 1.0 / 3 * 50 * 125000 * 0.422}};
    for (const auto& f : fälle) {
        const Querschnittswerte q = blechquerschnitt(f.BP, f.TP);
        EXPECT_NEAR(q.IT, f.IT, 0.01) << f.BP << " x " << f.TP;
        // Unlike IT, the bending value does depend on the order, because TP is the side that is
        // cubed: 100 x 20 gives 66666.67, 20 x 100 gives 1666666.67. Sorting the sides for the
        // torsion must not leak into IY.
        EXPECT_NEAR(q.IY, f.BP * std::pow(f.TP, 3) / 12, 1e-6) << f.BP << " x " << f.TP;
    }
}

// The 23 lines of a file with the given line 3 to 8.
std::string datei(const std::string& art, std::initializer_list<std::string> felder,
                  const std::string& werte) {
    // The kind and the values go in as given, so the caller adds the quotes where the kind is
    // stored as text; the four fields get theirs here. A comma in the editor's name stands in the
    // file as two question marks. 3 + 4 + 1 + 15 lines make the 23.
    std::string text = zeilen({"Meier?? Anna", "17.12.2026", art});
    for (const std::string& feld : felder) text += "\"" + feld + "\"\r\n";
    text += werte + "\r\n";
    for (int i = 0; i < 15; ++i) text += "\"0\"\r\n";
    return text;
}

TEST(Stabdateien, WrittenWithTheKindAsNumberOrQuotedTextAndReadBack) {
    core::test::TempDir ordner;
    Stabdatei box{"Meier, Anna",
                  "17.12.2026",
                  0,
                  {"10", "12", "300", "200"},
                  *kastenquerschnitt(10, 12, 300, 200)};
    ASSERT_TRUE(stabdateischreiben(ordner.path() / "Endstab", Stabdateiart::Endstab, box));
    // Endstab holds the kind as a bare number, Koppel as quoted text, although both start from the
    // same int. Values carry up to seven significant digits without trailing zeros, and larger
    // ones turn to the E form: 1666667 stays plain, 6.5864E+07 does not.
    EXPECT_EQ(bytesOf(ordner.path() / "Endstab"),
              datei("0", {"10", "12", "300", "200"},
                    "10320,4000,5000,1.341723E+08,1.346314E+08,6.5864E+07"));

    Stabdatei blech{
        "Meier, Anna", "17.12.2026", 1, {"1500", "100", "20", "0"}, blechquerschnitt(100, 20)};
    ASSERT_TRUE(stabdateischreiben(ordner.path() / "Koppel", Stabdateiart::Koppel, blech));
    // The values pass through single precision before they are printed: 66666.6667 becomes
    // 66666.6640625 there and so prints as 66666.66. Rounding the double directly would give
    // 66666.67 and break the byte comparison.
    EXPECT_EQ(bytesOf(ordner.path() / "Koppel"),
              datei("\"1\"", {"1500", "100", "20", "0"},
                    "2000,1666.667,1666.667,233621.3,66666.66,1666667"));

    for (auto [name, inhalt] : {std::pair{"Endstab", &box}, std::pair{"Koppel", &blech}}) {
        const auto gelesen = stabdateilesen(ordner.path() / name);
        ASSERT_TRUE(gelesen) << name;
        // The comma is back: the reader undoes the replacement the writer made. IT below is
        // compared with a tolerance because the file kept just seven digits, 233621.3 for
        // 233621.33.
        EXPECT_EQ(gelesen->bearbeiter, "Meier, Anna");
        EXPECT_EQ(gelesen->art, inhalt->art);
        EXPECT_EQ(gelesen->feld, inhalt->feld);
        EXPECT_NEAR(gelesen->werte.IT, inhalt->werte.IT, std::abs(inhalt->werte.IT) * 1e-6);
    }
}

// Every byte the writer puts down: both kinds, values of many digits, negative and 0, an
// editor with commas, empty texts and a text with a double quote.
TEST(Stabdateien, WrittenByteForByte) {
    core::test::TempDir ordner;
    const fs::path pfad = ordner.path() / "Stab";
    const auto mitreserve = [](std::vector<std::string> kopf) {
        // Pads the eight given lines with quoted zeros up to the full length of the file. The
        // parameter is a copy, so the table of cases stays untouched.
        kopf.resize(8 + stabreservezeilen, "\"0\"");
        std::string text;
        for (const std::string& zeile : kopf) text += zeile + "\r\n";
        return text;
    };
    // The texts are treated differently by place. In the editor's name each comma becomes two
    // question marks, while a double quote stays. The date is written as it is, even with a comma.
    // In the quoted fields commas and blanks stay, but a double quote becomes a single one, since
    // it would end the field early.
    const struct {
        const char* name;
        Stabdateiart art;
        Stabdatei inhalt;
        std::vector<std::string> zeilen;  // lines 1 to 8
    } fälle[] = {
        {"many digits",
         Stabdateiart::Endstab,
         {"Meier, Anna, Dr.",
          "17.12.2026",
          1,
          {"HEB", "200", "200", "100"},
          {123456.789, 1.0 / 3, 1.23456789e-5, 9876543210, 0.1, 1e38}},
         {"Meier?? Anna?? Dr.", "17.12.2026", "1", "\"HEB\"", "\"200\"", "\"200\"", "\"100\"",
          "123456.8,0.3333333,1.234568E-05,9.876543E+09,0.1,1E+38"}},
        {"negative and 0",
         Stabdateiart::Koppel,
         {"Torvel",
          "01.01.2027",
          0,
          {"2400", "12", "250", "200"},
          {-0.5, -12345.678, -1e-10, 0, -7, 0}},
         {"Torvel", "01.01.2027", "\"0\"", "\"2400\"", "\"12\"", "\"250\"", "\"200\"",
          "-0.5,-12345.68,-1E-10,0,-7,0"}},
        {"empty texts",
         Stabdateiart::Endstab,
         {"", "", 0, {"", "", "", ""}, {0, 0, 0, 0, 0, 0}},
         {"", "", "0", "\"\"", "\"\"", "\"\"", "\"\"", "0,0,0,0,0,0"}},
        {"a double quote and a comma in the texts",
         Stabdateiart::Koppel,
         {"A \"B\"", "1,2", 1, {"I\"PE", "a,b", " 20 ", "0"}, {1, 2, 3, 4, 5, 6}},
         {"A \"B\"", "1,2", "\"1\"", "\"I'PE\"", "\"a,b\"", "\" 20 \"", "\"0\"", "1,2,3,4,5,6"}},
    };
    for (const auto& f : fälle) {
        ASSERT_TRUE(stabdateischreiben(pfad, f.art, f.inhalt)) << f.name;
        EXPECT_EQ(bytesOf(pfad), mitreserve(f.zeilen)) << f.name;
    }

    // The samples read and written back give their own bytes.
    const fs::path daten = fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE";
    for (const auto& [beispiel, art] :
         {std::pair{daten / "HängeZ" / "Endstab", Stabdateiart::Endstab},
          std::pair{daten / "Zweiträger8" / "Koppel", Stabdateiart::Koppel}}) {
        const auto gelesen = stabdateilesen(beispiel);
        ASSERT_TRUE(gelesen) << beispiel;
        ASSERT_TRUE(stabdateischreiben(pfad, art, *gelesen)) << beispiel;
        EXPECT_EQ(bytesOf(pfad), bytesOf(beispiel)) << beispiel;
    }

    // A value that is not finite in single precision writes nothing and leaves the old file.
    const std::string alt = bytesOf(pfad);
    // Each of the six values is spoilt in turn. 1e39 is finite as a double but beyond single
    // precision, whose largest value is about 3.4e38; the 1e38 already in this case is still
    // written. The file must keep its old bytes, so the values have to be checked before it is
    // touched.
    for (std::size_t i = 0; i < 6; ++i)
        for (const double wert : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e39, -1e39}) {
            Stabdatei d = fälle[0].inhalt;
            // The pointers aim into this round's copy d, so they are built anew each time, and
            // just one value is bad per attempt.
            const std::array<double*, 6> werte{&d.werte.A,  &d.werte.AY, &d.werte.AZ,
                                               &d.werte.IT, &d.werte.IY, &d.werte.IZ};
            *werte[i] = wert;
            EXPECT_FALSE(stabdateischreiben(pfad, Stabdateiart::Endstab, d)) << i << " " << wert;
            EXPECT_EQ(bytesOf(pfad), alt) << i << " " << wert;
        }
}

TEST(Stabdateien, DamagedFilesReadAsNothing) {
    core::test::TempDir ordner;
    const std::string gut = datei("1", {"IPE", "200", "200", "100"},
                                  "2848.411,1416.667,1120,49271.2,1.84559E+07,1419345");
    const fs::path pfad = ordner.path() / "Endstab";
    writeBytes(pfad, gut);
    // The undamaged text must read first; otherwise the refusals below would prove nothing about
    // the damage.
    ASSERT_TRUE(stabdateilesen(pfad));
    // Replaces the first place found, and a text that does not occur makes replace throw. The kind
    // is therefore searched for with its line ends: a bare 1 would hit the date first.
    const auto ersetzt = [&](const std::string& alt, const std::string& neu) {
        std::string text = gut;
        text.replace(text.find(alt), alt.size(), neu);
        return text;
    };
    const struct {
        const char* name;
        std::string inhalt;
    } fälle[] = {
        {"empty", ""},
        {"cut after the values", gut.substr(0, gut.find("\"0\""))},
        {"kind 2", ersetzt("\r\n1\r\n", "\r\n2\r\n")},
        {"kind not a number", ersetzt("\r\n1\r\n", "\r\nx\r\n")},
        {"value not a number", ersetzt("1120", "zz")},
        {"value too large", ersetzt("1120", "1E+999")},
        {"five values", ersetzt(",1419345", "")},
        {"an item more", gut + "\"0\"\r\n"},
    };
    for (const auto& f : fälle) {
        // The length counts as well as the content: a file that ends after the values is refused,
        // and so is one with a single line too many.
        writeBytes(pfad, f.inhalt);
        EXPECT_FALSE(stabdateilesen(pfad)) << f.name;
    }
    // Whatever a damaged copy holds, a file that reads gives a kind of 0 or 1 and finite values.
    core::test::Mutator mutator(18);
    for (int i = 0; i < 300; ++i) {
        writeBytes(pfad, mutator.mutate(gut));
        const auto d = stabdateilesen(pfad);
        // A damaged copy may be refused or may still read; the promise below concerns the ones
        // that read.
        if (!d) continue;
        EXPECT_TRUE(d->art == 0 || d->art == 1);
        EXPECT_TRUE(std::isfinite(d->werte.A) && std::isfinite(d->werte.IZ));
    }
}

TEST(Stabdateien, SamplesCutAndDamagedCopiesReadWholeOrNothing) {
    core::test::TempDir ordner;
    const fs::path pfad = ordner.path() / "Endstab";
    writeBytes(pfad, bytesOf(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/HängeZ/Endstab"));
    const auto beispiel = stabdateilesen(pfad);
    ASSERT_TRUE(beispiel);
    EXPECT_EQ(beispiel->bearbeiter, "Torvel");
    EXPECT_EQ(beispiel->art, 1);
    EXPECT_EQ(beispiel->feld, (std::array<std::string, 4>{"HEB", "200", "200", "200"}));
    // Exact equality on purpose: 7808.124 has no exact single precision value, so a reader that
    // went through float would give 7808.1240234 and fail here.
    EXPECT_EQ(beispiel->werte.A, 7808.124);
    EXPECT_EQ(beispiel->werte.IZ, 2.001033e7);

    for (const auto& [name, gut] : test::stabbeispiele(ordner.path())) {
        writeBytes(pfad, gut);
        const std::optional<Stabdatei> ganz = stabdateilesen(pfad);
        ASSERT_TRUE(ganz) << name;
        for (const test::Stabfall& f : test::stabfälle(name, gut)) {
            SCOPED_TRACE(f.name);
            // One item a line but the values' line: every line must be there and hold its
            // own items, the kind 0 or 1; the reserve lines may hold anything.
            std::optional<Stabdatei> soll = ganz;
            const std::size_t z = f.zeile;
            if (f.geschnitten()) {
                // A cut after the last line is the good file itself; any earlier cut, even inside
                // the reserve lines, must give nothing.
                if (z < f.zeilen.size()) soll.reset();
            } else if (*f.ersatz == "a,b" || z == 8) {
                soll.reset();
            } else if (z == 1) {
                soll->bearbeiter = *f.ersatz;
            } else if (z == 2) {
                soll->datum = *f.ersatz;
            } else if (z == 3) {
                // An empty kind reads as 0. The other texts that get here, x, 1.7, 70000 and 1E39,
                // are no kind at all.
                if (f.ersatz->empty())
                    soll->art = 0;
                else
                    soll.reset();
            } else if (z <= 7) {
                soll->feld[z - 4] = *f.ersatz;
            }
            writeBytes(pfad, f.inhalt);
            const std::optional<Stabdatei> ist = stabdateilesen(pfad);
            ASSERT_EQ(ist.has_value(), soll.has_value());
            if (!soll) continue;
            EXPECT_EQ(ist->bearbeiter, soll->bearbeiter);
            EXPECT_EQ(ist->datum, soll->datum);
            EXPECT_EQ(ist->art, soll->art);
            EXPECT_EQ(ist->feld, soll->feld);
            EXPECT_EQ(ist->werte.A, soll->werte.A);
            EXPECT_EQ(ist->werte.IT, soll->werte.IT);
            EXPECT_EQ(ist->werte.IZ, soll->werte.IZ);
        }
    }
}

TEST(Stabdateien, ItemsAsStoredAsFarAsTheFileGoes) {
    core::test::TempDir ordner;
    const fs::path pfad = ordner.path() / "Endstab";
    EXPECT_FALSE(stabdateifelder(pfad));
    for (const auto& [name, gut] : test::stabbeispiele(ordner.path()))
        for (const test::Stabfall& f : test::stabfälle(name, gut)) {
            SCOPED_TRACE(f.name);
            writeBytes(pfad, f.inhalt);
            const auto l = stabdateifelder(pfad);
            ASSERT_TRUE(l);
            // Items counted across lines: a line of two moves the later ones on.
            const std::vector<std::string> posten = f.posten(1);
            // Items beyond stabposten are not stored, merely reported through mehr. An intact file
            // holds 7 + 6 + 15 = 28 items; "a,b" in a line of one item makes 29, and "x" in place
            // of the six values leaves 23.
            const int da = static_cast<int>(std::min<std::size_t>(posten.size(), stabposten));
            EXPECT_EQ(l->gelesen, da);
            EXPECT_EQ(l->mehr, posten.size() > static_cast<std::size_t>(stabposten));
            // Numbers start at 1. The loop goes one step past both ends, so 0, stabposten + 1 and
            // items the file did not reach must all give a null pointer instead of an empty text.
            for (int n = 0; n <= stabposten + 1; ++n) {
                const std::string* p = l->posten(n);
                if (n < 1 || n > da) {
                    EXPECT_EQ(p, nullptr) << n;
                } else {
                    ASSERT_NE(p, nullptr) << n;
                    EXPECT_EQ(*p, posten[static_cast<std::size_t>(n - 1)]) << n;
                }
            }
        }
    // The items by name: the sample's kind, first field and area.
    writeBytes(pfad, bytesOf(fs::path(TORVEL_SOURCE_DIR) / "data/ZPROJEKTE/HängeZ/Endstab"));
    const auto l = stabdateifelder(pfad);
    ASSERT_TRUE(l);
    // Addresses are compared, not texts: posten points into the texts held by l itself, so a
    // pointer from it must not outlive l. The last item number has to land on the last reserve
    // text.
    EXPECT_EQ(l->posten(3), &l->texte.art);
    EXPECT_EQ(l->posten(4), &l->texte.feld[0]);
    EXPECT_EQ(l->posten(8), &l->texte.werte[0]);
    // The item keeps its stored spelling; no number is made of it here.
    EXPECT_EQ(*l->posten(8), "7808.124");
    EXPECT_EQ(l->posten(stabposten), &l->texte.reserve.back());
}

}  // namespace
}  // namespace torvel::duo
