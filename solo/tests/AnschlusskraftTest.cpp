#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/report/Anschlusslinien.h"
#include "solo/tests/Solodruckprobe.h"

namespace torvel::solo {
namespace {

class Anschlusskraft : public test::Solodruckprobe {};

TEST_F(Anschlusskraft, BoltLinesWithTheSingleGirderTexts) {
    // Ft(+Y) = -1/600·(-30 000) - 1/600·6 000 = 40; Ft(-Y) = 50 + 10 = 60 governs.
    // FsRd = (150 - Ft)·0.5/1.1: 50.0 (+Y), 40.909 (-Y); the shear 30 kN of Qy on each side.
    project::Schraubenlinienwerte w;
    w.F = {0, 30, 0, 0, -30000, 6000};
    w.K1[1][4] = w.K1[1][5] = w.K1[4][4] = -1.0f / 600;
    w.K1[4][5] = 1.0f / 600;
    w.K1[2][1] = w.K1[5][1] = 1;
    w.Fpd = 150, w.mue = 0.5f, w.gammaRs = 1.1f, w.FtRd = 70, w.rdtext = "Ft2,Rd";
    project::Berichtsziel ziel{lauf, fehlertext0, true};
    float y = 0;
    project::anschlusskraftausgabe(y, w, project::anschlusskraftprüfung(w), ziel);
    const std::string a = "  " + t(199), g = "  " + t(196) + "  " + t(199);
    EXPECT_EQ(r->texts(), (std::vector<std::string>{
                              t(182), a + "  -Y:      Fextern  =  60.000  <=  70.000  (Ft2,Rd)",
                              g + "  +Y:  Fsd = 30.000  <=   50.000  (FsRd)",
                              g + "   -Y:  Fsd = 30.000  <=   40.909  (FsRd)"}));
    EXPECT_TRUE(lauf.fehlerliste.empty());
    // A γRs of 0 cannot be proved: both slip lines fail with the message, one red block.
    r->clear();
    w.gammaRs = 0;
    project::anschlusskraftausgabe(y, w, project::anschlusskraftprüfung(w), ziel);
    EXPECT_TRUE(gedruckt(g + "  +Y:  Fsd = 30.000   >   " + t(399)));
    EXPECT_EQ(rot(), std::vector<std::string>{t(49)});
    EXPECT_EQ(lauf.fehlerliste, std::vector<std::string>{fehlertext0 + " " + t(365)});
    keinunendlich();
}

}  // namespace
}  // namespace torvel::solo
