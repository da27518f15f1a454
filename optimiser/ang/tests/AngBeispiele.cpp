#include "AngBeispiele.h"

#include <sstream>

#include "AngFaelle.h"

namespace torvel::optimiser::ang::test {

namespace {

constexpr const char* NL = "\r\n";
constexpr float DICKEN[] = {5, 6, 8, 10, 12, 15, 20};

// St1 and St3 on web 1, St2 and St4 on web 2; three flat bars each (L1, L2, t, cost in t).
std::string steifen() {
    std::ostringstream o;
    o << 4 << NL;
    const float lage[4] = {25, 25, 60, 60};
    for (int m = 1; m <= 4; ++m) o << m << NL << lage[m - 1] << NL << 3 * m - 2 << NL << 3 << NL;
    o << 48 << NL;
    for (int m = 1; m <= 4; ++m) o << "60 0 6 0.004 80 0 8 0.007 100 0 10 0.011" << NL;
    return o.str();
}

}  // namespace

std::string beispielregeln(int code) {
    AngRegelOptionen o;
    o.code = code;
    o.listen = std::string("7\r\n") + "6\r\n600 700 800 900 1000 1100\r\n" + "3\r\n5 6 8\r\n" +
               "5\r\n400 500 600 700 800\r\n" + "5\r\n8 10 12 15 20\r\n" +
               "4\r\n300 400 500 600\r\n" + "4\r\n8 10 12 15\r\n" + "3\r\n5 6 8\r\n";
    o.festwerte = std::string("0 20 8 2000 100") + NL;
    const bool profil = code > 220 || (code > 110 && code < 120);
    o.schiene = std::string("50 25 ") + (code < 200 ? "20" : "0") + " 1 60 50 " +
                (code > 200 ? "40 30" : "0 0") + NL;
    if (profil) o.hprofil = hprofilsaetze();
    o.werkstoffe = std::string("2") + NL + "\"S235J2\" 7 1" + NL + "\"S355J2\" 7 8" + NL + "1" +
                   NL + "\"S355J2\" 7 8" + NL + "1" + NL + "\"S235J2\" 7 1" + NL + "1" + NL +
                   "\"S235J2\" 7 15" + NL;
    // TS2 >= 0.15·TO (the page's rule below 200), AS = BU - 100
    o.regeln = std::string(code < 200 ? "2\r\n8\r\n0\r\n0.15\r\n4\r\n0\r\n0\r\n0\r\n0\r\n" : "") +
               "2\r\n7\r\n0\r\n1\r\n5\r\n0\r\n0\r\n-100\r\n0\r\n0\r\n";
    o.steifen = steifen();
    std::string text = regeldatei(o);
    const std::string alt = "800 1000 5 5\r\n", neu = "800 1000 2 3\r\n";
    text.replace(text.find(alt), alt.size(), neu);
    return text;
}

std::string beispielwerkstoffe() {
    std::ostringstream o;
    // thickness, fy, width limit (0: none), cost factor
    for (float t : DICKEN) o << t << " " << (t <= 16 ? 235 : 225) << " 0 1" << NL;
    for (float t : DICKEN) o << t << " " << (t <= 16 ? 355 : 345) << " 0 1.15" << NL;
    for (float t : DICKEN) o << t << " " << (t <= 16 ? 235 : 225) << " 0 1" << NL;
    return o.str();
}

std::string beispielauftrag() {
    AngAuftragOptionen o;
    o.kran = true;
    o.nahtdetails = 23;
    return auftragsdatei(o);
}

std::string ohneRadsatz(const std::string& auftrag) {
    const auto datum = auftrag.rfind("\"\r\n");
    return datum == std::string::npos ? auftrag : auftrag.substr(0, datum + 3);
}

}  // namespace torvel::optimiser::ang::test
