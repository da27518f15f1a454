// The rule panel's checks on the single-girder panels: width and thickness rules, the
// dependency rule's grammar and its dependent distances, one table per kind of box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Krantyp.h"
#include "rules/Regelausdruck.h"
#include "solo/compute/Regelpruefung.h"
#include "solo/files/Regelwertedatei.h"

namespace torvel::solo {
namespace {

using rules::Meldung;

// The messages of a check, or an empty list when it passes without any.
struct Erwartung {
    bool ok;
    std::vector<Meldung> meldungen;
};

void prüfe(const rules::Prüfung& p, const Erwartung& e, const std::string& was) {
    EXPECT_EQ(p.ok, e.ok) << was;
    EXPECT_EQ(p.meldungen, e.meldungen) << was;
}

TEST(Regelpruefung, WidthAndThicknessRules) {
    const rules::Regelsprache& sprache =
        regeltabelle(core::Krantyp::einträgerUntergurtkatze).sprache;
    struct Fall {
        const char* regel;
        rules::Regelart art;
        Erwartung e;
    };
    const auto B = rules::Regelart::Breite;
    const auto D = rules::Regelart::Dicke;
    const std::vector<Fall> fälle = {
        {"300-500(50),600,700", B, {true, {}}},
        {"300-500,600", B, {false, {{114}}}},
        {"300-500,600", D, {true, {}}},
        {"12-20(2)", D, {false, {{134}}}},
        {"300-500(200)", B, {true, {}}},
        {"300-500(250)", B, {false, {{117}}}},
        {"500-300(50)", B, {false, {{115}}}},
        {"300,,400", B, {false, {{112}}}},
        {",300", B, {false, {{112}}}},
        {"300,,", B, {false, {{112}}}},
        {"300,", B, {true, {}}},
        {"-300", B, {false, {{113}}}},
        {"300-(50)", B, {false, {{113}}}},
        {"300-400(0)", B, {false, {{118}}}},
    };
    for (const Fall& f : fälle)
        prüfe(rules::prüfebereichsregel(f.regel, f.art, sprache), f.e, f.regel);
}

// The three checks of the dependency box, by panel: equal webs (crane type 0, code 1), two
// webs (type 1, code 15) and two cells (type 1, code 215).
TEST(Regelpruefung, DependencyRules) {
    struct Fall {
        int16_t krantyp, qtyp;
        const char* regel;
        Erwartung e;
    };
    const std::vector<Fall> fälle = {
        {0, 1, "AS=BU-100", {true, {}}},
        {1, 15, "AS=BU-100", {true, {}}},
        {1, 215, "AS=BU-100", {true, {}}},
        {0, 1, "AS=BU-100,AS=BU-80", {false, {{126, "AS"}}}},
        {0, 1, "", {false, {{132, "AS"}}}},
        {1, 15, "", {false, {{138}}}},
        {1, 215, "", {false, {{138}}}},
        {0, 1, "ÜS=20", {false, {{132, "AS"}}}},
        {0, 1, "üs=20", {false, {{132, "AS"}}}},
        {0, 1, "AS=BU-100,ÜS=20", {false, {{133, "ÜS ,AS"}}}},
        {0, 1, "TO=>TU-5,AS=BU-100", {true, {}}},
        {0, 1, "TU=12,AS=BU-100", {true, {{128, "TU"}}}},
        {1, 15, "IF(BU=>400)THENTS1=>8,AS=BU-100", {true, {}}},
        {1, 15, "If (BU=>400) then TS1=>8, AS=BU-100", {true, {}}},
        {1, 15, "IF(BU=>400)TS1=>8,AS=BU-100", {false, {{119}}}},
        {1, 15, "IF(AS=>4)THENTO=>5,AS=BU-100", {false, {{127, "AS"}}}},
        {1, 15, "IF(BU=>400)THENBU=>500,AS=BU-100", {false, {{122, "BU"}}}},
        {0, 1, "AS=BU-100+20", {false, {{135, "=BU-100+20"}}}},
        {0, 1, "TO=>TU-AS,AS=BU-100", {false, {{130, "AS"}}}},
        {0, 1, "TO=>TO-5,AS=BU-100", {false, {{119}}}},
        {0, 1, "AS=TU", {false, {{138}}}},
        // Three names on a right side; on the two-cell panel TS1 is not counted.
        {1, 15, "AS=BU-TS1-TS2", {false, {{135, "=BU-TS1-TS2"}}}},
        {1, 215, "AS=BU-TS1-TS2", {true, {}}},
        // A then-part with two plain numbers.
        {1, 15, "IF(BU=>400)THENTS1=>8+2,AS=BU-100", {false, {{135, "=>8+2"}}}},
        {0, 1, "IF(BU=>400)THENTS=>8+2+3,AS=BU-100", {false, {{135, "TS=>8+2+3"}}}},
    };
    const rules::Steifenauswahl keine{};
    for (const Fall& f : fälle)
        prüfe(
            prüfeabhängigkeiten(f.regel, torvel::core::einträgerkrantyp(f.krantyp), f.qtyp, keine),
            f.e, f.regel);
}

}  // namespace
}  // namespace torvel::solo
