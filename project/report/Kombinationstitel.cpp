#include "project/report/Kombinationstitel.h"

#include <string>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "platform/Drawing.h"

namespace torvel::project {

namespace {

using common::drucktext;

void zeile(const std::string& text) { common::ausgabe().Print(text); }

std::string endung(const Titelwerte& t) {
    if (t.richtung == 1) return t.vorzeichen == 1 ? " + Y)" : " - Y)";
    return t.vorzeichen == -1 ? " - X)" : " + X)";
}

// The brake title of crane travel runs against the start title.
std::string gegenendung(const Titelwerte& t) { return t.vorzeichen == -1 ? " + X)" : " - X)"; }

void titelAB(const Titelwerte& t) {
    const std::string kopf =
        std::string(t.gruppe == 1 ? "A" : "B") + std::to_string(t.nummer) + " (";
    if (t.nummer == 1) {
        zeile(kopf + drucktext(22) + endung(t));
        return;
    }
    if (t.nummer != 3) return;
    // Start and brake value that the used one is compared with.
    float start = t.accwind, bremse = t.verzwind, benutzt = t.beschleunigung;
    if (t.gruppe == 1) {
        start = t.richtung == 1 ? t.accka : t.acc;
        bremse = t.richtung == 1 ? t.verzka : t.verz;
        if (t.richtung == 1) benutzt = t.katzbeschleunigung;
    }
    if (start == benutzt) zeile(kopf + drucktext(22) + endung(t));
    if (bremse == benutzt && bremse != start) {
        const bool katzfahrt = t.gruppe == 1 && t.richtung == 1;
        zeile(kopf + drucktext(23) + (katzfahrt ? endung(t) : gegenendung(t)));
    }
}

// Group C's titles; C4's line is given whole.
void gruppeC(int nummer, const std::string& endung, const std::string& c4, bool unterKopf) {
    switch (nummer) {
        case 1:
            titelC1(unterKopf);
            break;
        case 3:
            zeile("C3 " + drucktext(68));
            break;
        case 4:
            zeile("C3 " + drucktext(69) + endung);
            break;
        case 5:
            zeile(c4 + endung);
            break;
        case 7:
            zeile("C6 " + drucktext(149) + endung);
            break;
        case 8:
            zeile("C7 " + drucktext(148));
            break;
        default:
            break;
    }
}

void titelC(const Titelwerte& t) {
    const std::string achse = t.richtung == 0 ? "X)" : "Y)";
    gruppeC(t.nummer, (t.vorzeichen == 1 ? " +" : " -") + achse, t.c4kopf + drucktext(t.c4text),
            false);
}

}  // namespace

void titelC1(bool unterKopf) {
    auto& a = common::ausgabe();
    const float y = float(a.CurrentY());
    const std::string kopf = "C1 (";
    zeile(kopf);
    const float unter = float(a.CurrentY());
    const float x = float(a.TextWidth(kopf));
    a.setFontName("Symbol");
    common::druckexy(x, y - 0.3f, "F");
    const float xF = x + float(a.TextWidth("F"));
    a.setFontName("Times New Roman");
    common::druckexy(xF, y, "2,c)");
    if (unterKopf) a.setCurrentY(unter);
}

void kranradtitelC(int nummer, int pass, bool unterKopf) {
    gruppeC(nummer, pass == 15 ? " + X  )" : " - X  )", "C4 " + drucktext(70), unterKopf);
}

void kombinationstitel(const Titelwerte& t) {
    if (t.gruppe == 3)
        titelC(t);
    else
        titelAB(t);
}

}  // namespace torvel::project
