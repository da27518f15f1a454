#include <gtest/gtest.h>

#include "AngFaelle.h"
#include "optimiser/ang/AngErgebnis.h"

namespace torvel::optimiser::ang {
namespace {

test::AngRegelbau regeln(int code, int steifen, int mittragend) {
    test::AngRegelbau b(code);
    b.liste(1, {800}).liste(2, {8}).liste(3, {500}).liste(4, {12}).liste(5, {400});
    b.liste(6, {10}).liste(7, {6});
    for (int k = 1; k <= steifen; ++k) b.steifen(k, 10.0f * k, {60, 6, 0, 10});
    b.r.stegwinkel = 0;
    b.r.schienemittragend = mittragend;
    b.r.schienenbreite = 50;
    b.r.schienenhoehe = 40;
    b.r.schienenwert3 = 30;
    b.r.schienenwert4 = 20;
    b.r.ueberstandunten = 25;
    b.r.zwbieg = 50;
    b.r.ausbreitungszuschlag = 20;
    b.r.schottabstand = 2000;
    b.r.schottdicke = 8;
    b.r.schotthmass = 100;
    b.r.gammasug = 1;
    b.r.zguete = "Z25";
    b.r.fynaht = 355;
    for (int i = 1; i <= 5; ++i) b.r.hprofilwerte(i) = 100.0f + i;
    b.r.hprofiltext1 = "HEB 200";
    b.r.hprofiltext2 = "DIN 1025";
    b.r.hprofilmaterial = "S235JR";
    const char* namen[4] = {"UG", "OG", "S1", "S2"};
    for (int g = 0; g < 4; ++g) b.r.materialname[g](1) = namen[g];
    return b;
}

std::vector<std::string> datei(const test::AngRegelbau& b, int punkte) {
    Entwurf e;
    GRNAM(b.r, test::index({}), 300.0f, e);
    Endwerte w;
    w.s.spannungspunktzahl = punkte;
    for (int p = 1; p <= punkte; ++p) w.s.spannungspunkte(7, p) = static_cast<float>(p);
    w.s.q.F = 19800;
    w.s.q.ZS = -400;
    w.s.q.YS = 1e-7f;
    w.anahtog = 3.5f;
    w.anahtug = 3;
    w.bearbeiter = "Ingenieur";
    w.datum = "18.12.2026";
    return ERGEBNISSPEICHER(b.r, e, w);
}

TEST(AngErgebnisspeicher, LayoutPerFamily) {
    // code 15, rail counted: after TS2 the flag, width and height, then the 2, no profile
    {
        const auto z = datei(regeln(15, 4, 1), 12);
        // ZS is negative: the centroid follows it as the shear centre, as every reader reads.
        ASSERT_EQ(z.size(), 57u + 16u + 2u + 84u);
        EXPECT_EQ(z[0], "   15");
        EXPECT_EQ(z[9], "    6.");  // TS2
        EXPECT_EQ(z[10], "    1");
        EXPECT_EQ(z[11], "   50.");
        EXPECT_EQ(z[12], "   40.");
        EXPECT_EQ(z[13], "    2");
        EXPECT_EQ(z[14], "    4");   // stiffeners follow at once
        EXPECT_EQ(z[35], "   50.");  // zwbieg after the four records
        EXPECT_EQ(z[43], " \"UG\"");
        EXPECT_EQ(z[46], " \"S2\"");
        EXPECT_EQ(z[47], " -355.");
        EXPECT_EQ(z[51], " Z25                 ");
        EXPECT_EQ(z[52], "    1.");  // gammasug
        EXPECT_EQ(z[53], "  100.");  // schotthmass
        EXPECT_EQ(z[54], " \"Ingenieur\"");
        EXPECT_EQ(z[55], "");
        EXPECT_EQ(z[56], " \"18.12.2026\"");
        EXPECT_EQ(z[57], "   15");
        EXPECT_EQ(z[59], " 0.19800000E+05");
        EXPECT_EQ(z[65], " 0.00000000E+00");     // YS below 1e-6
        EXPECT_EQ(z[66], "-0.40000000E+03");     // ZS with its own sign
        EXPECT_EQ(z[68], " 0.00000000E+00");     // YM = YS
        EXPECT_EQ(z[69], " 0.40000000E+03");     // ZM = |ZS|
        EXPECT_EQ(z[70], "    1");               // the first stiffener's number
        EXPECT_EQ(z.back(), " 0.12000000E+02");  // value 7 of point 12
    }
    // code 112: the five profile values follow the 2, the three texts follow schotthmass
    {
        const auto z = datei(regeln(112, 1, 0), 11);
        EXPECT_EQ(z[10], "    0");
        EXPECT_EQ(z[11], "    2");
        EXPECT_EQ(z[12], "  101.");
        EXPECT_EQ(z[16], "  105.");
        EXPECT_EQ(z[17], "    1");
        // 18..22 the record, 23..30 eight values, 31..34 names, 35..38, 39 zguete
        EXPECT_EQ(z[39], " Z25                 ");
        EXPECT_EQ(z[41], "  100.");
        EXPECT_EQ(z[42], " \"HEB 200\"");
        EXPECT_EQ(z[44], " \"S235JR\"");
        EXPECT_EQ(z[45], " \"Ingenieur\"");
    }
    // code 215: HS2 after TS2, the rail values 4 and 3, no 2, no quality, factor or height
    {
        const auto z = datei(regeln(215, 4, 0), 12);
        EXPECT_EQ(z[10], "  765.");  // 800 - TU 10 - 25
        EXPECT_EQ(z[11], "    0");
        EXPECT_EQ(z[12], "   20.");
        EXPECT_EQ(z[13], "   30.");
        EXPECT_EQ(z[14], "    4");
        EXPECT_EQ(z[15 + 20 + 8 + 4 + 4], " \"Ingenieur\"");
    }
    // code 225: as 215 with the profile values and texts
    {
        const auto z = datei(regeln(225, 5, 0), 14);
        EXPECT_EQ(z[10], "  815.50");  // 765 + 101/2
        EXPECT_EQ(z[14], "  101.");
        EXPECT_EQ(z[19], "    5");
        // five records of five lines each
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(z[20 + 5 * (k - 1)], "    " + std::to_string(k)) << k;
            EXPECT_EQ(z[21 + 5 * (k - 1)], "   " + std::to_string(10 * k) + ".") << k;
        }
        const std::size_t nach = 20 + 25 + 8 + 4 + 4;
        EXPECT_EQ(z[nach], " \"HEB 200\"");
        EXPECT_EQ(z[nach + 3], " \"Ingenieur\"");
        EXPECT_EQ(z.size(), nach + 6 + 16 + 2 + 7 * 14u);
    }
}

}  // namespace
}  // namespace torvel::optimiser::ang
