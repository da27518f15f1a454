#include "database/katzen/Dynamikbeiwerte.h"

namespace torvel::database {

namespace {

// Class number written from the third character on ("HC4" is 4); 0 for anything else.
int klassennummer(const std::string& klasse) {
    if (klasse.size() < 3) return 0;
    int n = 0;
    for (std::size_t i = 2; i < klasse.size(); ++i) {
        if (klasse[i] < '0' || klasse[i] > '9' || n > 1000) return 0;
        n = 10 * n + (klasse[i] - '0');
    }
    return n;
}

double phi2min(const std::string& hc, const std::string& hd) {
    const bool langsam = hd == "HD3" || hd == "HD5";
    const bool bekannt = hd == "HD1" || hd == "HD2" || hd == "HD4";
    if (hc == "HC2") return bekannt ? 1.10 : 1.05;
    if (hc == "HC3") return langsam ? 1.05 : 1.15;
    if (hc == "HC4") return langsam ? 1.05 : 1.20;
    return 1.05;
}

}  // namespace

bool hubklassegültig(const std::string& klasse) {
    return klasse.empty() || klasse == "HC1" || klasse == "HC2" || klasse == "HC3" ||
           klasse == "HC4";
}

Dynamikbeiwerte rechnedynamikbeiwerte(const Dynamikeingaben& e) {
    const std::string& hd = e.antriebsklasse;
    const double minimum = phi2min(e.hubklasse, hd);
    float vh = e.vhcs;
    if (hd == "HD1") vh = e.vhmax;
    if (hd == "HD4") vh = 0.5f * e.vhmax;
    if (hd == "HD5") vh = 0;
    vh = vh / 60;

    Dynamikbeiwerte b;
    const int n = e.hubklasse.empty() ? 0 : klassennummer(e.hubklasse);
    b.phi2 = e.hubklasse.empty() ? e.phi2 : static_cast<float>(minimum + 0.17 * n * vh);

    if (hd == "HD1" || hd == "HD3") {
        b.phi2c = 0;
    } else {
        float vhc = 0;
        if (hd == "HD2" || hd == "HD4") vhc = e.vhmax;
        if (hd == "HD5") vhc = 0.5f * e.vhmax;
        b.phi2c = n != 0 ? static_cast<float>(minimum + 0.17 * n * vhc / 60) : e.phi2c;
    }

    if (e.betrieb != 0) {
        const double beta3 = e.betrieb == 2 ? 1.0 : 0.5;
        const float m = e.lam + e.last;
        b.phi3 = m != 0 ? static_cast<float>(1 - e.deltam / m * (1 + beta3)) : 0;
    }
    return b;
}

}  // namespace torvel::database
