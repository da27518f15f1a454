#include "SoloBeispiele.h"

#include <sstream>
#include <vector>

#include "SoloFaelle.h"

namespace torvel::optimiser::solo::test {

namespace {

constexpr const char* NL = "\r\n";
constexpr float DICKEN[] = {5, 6, 8, 10, 12, 15, 20};

// Stiffener lists of a code: number and position (per cent of the web height) per list, three
// entries each (L1, L2, t, cost in t): flat bars 60 x 6, 80 x 8 and 100 x 10.
std::string steifen(int code) {
    struct Liste {
        int nummer;
        float lage;
    };
    std::vector<Liste> listen;
    switch (code) {
        case 2:
            listen = {{1, 25}};
            break;
        case 3:
        case 4:
            listen = {{1, 25}, {2, 50}};
            break;
        case 5:
            listen = {{1, 20}, {2, 45}, {3, 0}};
            break;
        case 6:
            listen = {{5, 50}};
            break;
        default:
            return std::string("0") + NL;
    }
    std::ostringstream o;
    o << listen.size() << NL;
    int satz = 1;
    for (const Liste& l : listen) o << l.nummer << NL << l.lage << NL << satz++ << NL << 3 << NL;
    o << 12 * listen.size() << NL;
    for (std::size_t i = 0; i < listen.size(); ++i)
        o << "60 0 6 0.004 80 0 8 0.007 100 0 10 0.011" << NL;
    return o.str();
}

}  // namespace

std::string beispielregeln(int code) {
    RegelOptionen o;
    o.code = code;
    o.listen = std::string("6\r\n") + "7\r\n500 550 600 650 700 750 800\r\n" + "3\r\n5 6 8\r\n" +
               "4\r\n250 300 350 400\r\n" + "4\r\n8 10 12 15\r\n" + "4\r\n250 300 350 400\r\n" +
               "4\r\n10 12 15 20\r\n";
    o.festwerte = std::string("0 20 6 2500 100") + NL;
    o.werkstoffe1 = std::string("2") + NL + "\"S235JR\" 7 1" + NL + "\"S355J2\" 7 8" + NL;
    o.werkstoffe2 = std::string("1") + NL + "\"S355J2+N\" 7 15" + NL;
    // AS = BU - 2·TS1 - 200 (100 mm outstands for the trolley wheels), then the end of rules
    o.regeln = "2\r\n7\r\n0\r\n1\r\n5\r\n-2\r\n2\r\n-200\r\n0\r\n0\r\n";
    o.steifen = steifen(code);
    std::string text = regeldatei(o);
    // The page writes the limits span/800, span/1000, 3 Hz and 4 Hz.
    const std::string alt = "800 1000 5 5\r\n", neu = "800 1000 3 4\r\n";
    text.replace(text.find(alt), alt.size(), neu);
    return text;
}

std::string beispielwerkstoffe() {
    std::ostringstream o;
    // thickness, fy, width limit (0: none), cost factor
    for (float t : DICKEN) o << t << " " << (t <= 16 ? 235 : 225) << " 0 1" << NL;
    for (float t : DICKEN) o << t << " " << (t <= 16 ? 355 : 345) << " 0 1.15" << NL;
    for (float t : DICKEN) o << t << " " << (t <= 16 ? 355 : 345) << " 0 1.2" << NL;
    return o.str();
}

std::string beispielauftrag(bool haengekran) {
    std::ostringstream o;
    const float L = haengekran ? 9000 : 12000;
    // hoist load 5 t, trolley 600 kg: kN on the girder, gamman 1.1 on the wheel loads
    const float last = 49.05f, katze = 5.886f;
    if (haengekran)
        o << "-9000" << NL << 2 << NL << "2000,1500,9000,250,300,0.1,0,1" << NL;
    else
        o << L << NL;
    o << 500 << NL << 1 << NL;
    o << "0,0,1.15,1.15,0,0,0.1,0.1,1,1.25,1.1,0" << NL;
    o << "1,30,1.1,1.15,1.1" << NL;
    o << "1.62,13.49,150,1200" << NL;
    o << 30 << NL;  // the trolley's wheel contact from the flange edge
    o << "3000,5000,0,0,0,2.4,2.4,1.2,1.5,1,1.1" << NL;
    o << "0,200000,0.5,1.25,0.125" << NL;
    // Internal forces at mid-span: permanent, trolley 1, crane inertia and trolley inertia per
    // m/s² (rows Qy, Qz, Mt, My, Mz, top and bottom horizontal force).
    auto tabelle = [&](float laenge, float anteil) {
        const float P = (last + katze) * anteil;
        const float spalte[7][4] = {
            {0, 0, 1.5f, 2.8f},
            {0.5f, P / 2, 0, 0},
            {0, 0, 0, 0},
            {1.5f * laenge, P * laenge / 4, 0, 0},
            {0, 0, 1.5f * laenge / 4, 2.8f * laenge / 4},
            {0, 0, 0, 0},
            {0, 0, 0, 0},
        };
        for (const auto& zeile : spalte)
            for (float v : zeile) o << v << NL;
    };
    tabelle(L, 1);
    if (haengekran) {
        o << 1 << NL;
        o << 1 << NL;
        tabelle(2000 - 250, 0.9f);
        o << 1 << NL;
        tabelle(1500 - 250, 0.9f);
    }
    // deflection numerators: P·L³/48 of trolley and load (N·mm³)
    const double biegung = (last + katze) * 1000.0 * double(L) * L * L / 48.0;
    o << "0,0," << biegung << NL;
    if (haengekran) o << "0,0,0" << NL;
    o << 0 << NL;
    if (haengekran)
        for (int r = 1; r <= 7; ++r) o << 0 << NL;
    o << 13.49 << NL << 1 << NL << 0.8 * (last + katze) * L / 4 << ",0,0,0" << NL;
    o << 22 << NL;
    for (int i = 1; i <= 22; ++i) o << (i == 7 || i == 22 ? 71 : 0) << NL;
    o << 0 << NL << "\"Torvel\"" << NL << "\"18.12.2026\"" << NL;
    return o.str();
}

}  // namespace torvel::optimiser::solo::test
