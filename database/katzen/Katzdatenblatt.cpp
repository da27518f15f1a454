#include "database/katzen/Katzdatenblatt.h"

#include <QLabel>
#include <array>
#include <optional>
#include <vector>

#include "common/Eingabe.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "database/Datenbank.h"
#include "database/Tabellendruck.h"
#include "database/katzen/Katzdaten.h"
#include "database/katzen/Katzzeichnungen.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

const std::string& t(int nummer) { return common::drucktext(nummer); }

std::string zahl(float wert, const char* maske) {
    return core::formatMaskSingle(wert, maske, common::systemZahlenformat());
}

platform::DrawingOutput& aus() { return common::ausgabe(); }

// A Greek letter in "Symbol" at (x, y); the font returns to "Times New Roman".
double griechisch(const char* buchstabe, double x, double y) {
    platform::DrawingOutput& a = aus();
    a.setFontName("Symbol");
    const double breite = a.TextWidth(buchstabe);
    common::druckexy(static_cast<float>(x), static_cast<float>(y), buchstabe);
    a.setFontName("Times New Roman");
    return breite;
}

void titel(const std::string& name) {
    platform::DrawingOutput& a = aus();
    a.setCurrentY(0);
    a.setFontName("Times New Roman");
    a.setFontSize(20);
    a.setFontBold(false);
    a.setFontItalic(false);
    a.setScaleLeft(-20);
    a.Print();
    a.Print(t(1) + "  " + name);
}

// Label at x with the value right-aligned at xwert on the line that began at y0.
void maßeintrag(float x, float y0, float xwert, const std::string& bezeichnung, float wert) {
    aus().setCurrentX(x);
    aus().setCurrentY(y0);
    common::druckewert(xwert, 3, wert, bezeichnung, "");
}

void betriebundwind(const Katzdatensatz& k) {
    platform::DrawingOutput& a = aus();
    a.Print();
    const float y0 = static_cast<float>(a.CurrentY());
    a.Print(t(8));
    common::druckexy(60, y0, t(9 + k.betriebsindex()));
    common::druckewert(70, 1, k.werte[13], t(24) + "    =", "   [m**2]");
}

void massen(const Katzdatensatz& k) {
    const bool greifer = k.betriebsindex() != 0;
    katzwertausgabe(4, k.werte[1]);
    katzwertausgabe(5, k.werte[3]);
    if (k.werte[2] != 0) katzwertausgabe(6, k.werte[2]);
    katzwertausgabe(7, k.werte[3] + k.werte[2]);
    if (greifer) katzwertausgabe(12, k.werte[4]);
}

void hubzeile(const Katzdatensatz& k) {
    platform::DrawingOutput& a = aus();
    float y0 = static_cast<float>(a.CurrentY());
    a.Print(t(13));
    common::druckexy(105, y0, t(20));
    y0 = static_cast<float>(a.CurrentY());
    maßeintrag(0, y0, 35, "Vh,max   =", k.werte[5]);
    maßeintrag(55, y0, 86, "Vh,CS   =", k.werte[6]);
    maßeintrag(105, y0, 140, "Xh   =", k.werte[7]);
}

void klassenzeile(const Katzdatensatz& k) {
    if (k.hubklasse.empty())
        aus().Print(t(14) + "   " + k.antriebsklasse);
    else
        aus().Print(t(14) + "   " + k.hubklasse + ",  " + k.antriebsklasse);
}

// Dynamic factors, the delta m line of grab and magnet, and the drive line with phi5.
void beiwerte(const Katzdatensatz& k) {
    platform::DrawingOutput& a = aus();
    constexpr const char* phi = "###0.####0";
    float y0 = static_cast<float>(a.CurrentY());
    double wPhi = griechisch("F", 0, y0);
    griechisch("F", 45, y0);
    griechisch("F", 105, y0);
    common::druckexy(static_cast<float>(wPhi), y0 + 0.4f, "2   =  " + zahl(k.werte[8], phi));
    common::druckexy(static_cast<float>(45 + wPhi), y0 + 0.4f, "2C   =  " + zahl(k.werte[9], phi));
    common::druckexy(static_cast<float>(105 + wPhi), y0 + 0.4f, "3   =  " + zahl(k.werte[10], phi));
    if (k.betriebsindex() != 0) {
        y0 = static_cast<float>(a.CurrentY());
        const double wDelta = griechisch("D", 0, y0);
        common::druckexy(static_cast<float>(wDelta), y0 + 0.4f,
                         "mH   =  " + zahl(k.werte[4], "####0.#0"));
    }
    y0 = static_cast<float>(a.CurrentY());
    const std::string antrieb =
        t(21) + "  " + common::combotextlesen(3, k.antriebsart) + "   " + t(22);
    const double w = a.TextWidth(antrieb);
    wPhi = griechisch("F", w + 3, y0);
    griechisch("F", w + 65, y0);
    common::druckexy(0, y0 + 0.4f, antrieb + ":");
    common::druckexy(static_cast<float>(w + 3.5 + wPhi), y0 + 0.4f,
                     "5  =  " + zahl(k.werte[11], phi));
    common::druckexy(static_cast<float>(w + 39 + wPhi), y0 + 0.4f, t(23) + ":");
    common::druckexy(static_cast<float>(w + 65.5 + wPhi), y0 + 0.4f,
                     "5  =  " + zahl(k.werte[12], phi));
}

// Force differences and the stopping distance; false when the distance has no mass.
bool kräfte(const Katzdatensatz& k) {
    platform::DrawingOutput& a = aus();
    const float y0 = static_cast<float>(a.CurrentY());
    const double wDelta = griechisch("D", 15, y0 - 0.4);
    a.setCurrentY(y0);
    a.setCurrentX(15 + wDelta);
    const auto zahltext = [](float v) { return common::zahlAlsText(v); };
    a.PrintOnLine("F =(Ff - Fi) [kN]:  ");
    a.PrintOnLine(t(22) + "= " + zahltext(k.werte[14]));
    a.setCurrentX(a.CurrentX() + 8);
    a.PrintOnLine(t(23) + "= " + zahltext(k.werte[15]));
    a.setCurrentX(a.CurrentX() + 8);
    a.Print(t(41) + "= " + zahltext(k.werte[16]));
    if (k.werte[16] == 0) return true;
    float weg = 0;
    if (!anhalteweg(k.werte[16], k.werte[3] + k.werte[2], k.werte[5], weg)) return false;
    a.setCurrentX(60);
    a.Print(t(25) + " " + zahl(weg, "####.#0") + " mm");
    return true;
}

// The table of wheel loads: header texts and value columns.
struct Tabelle {
    std::vector<double> striche;
    std::vector<std::pair<double, std::string>> köpfe;
    double zeilentextX;
    std::vector<double> wertX;
    std::vector<std::array<float, 4>> zeilen;
};

void radlasttabelle(const Tabelle& tab) {
    platform::DrawingOutput& a = aus();
    const float y1 = static_cast<float>(a.CurrentY() + 1);
    a.setDrawWidth(common::strichstärke(2));
    a.Box(0, y1, 180, y1 + 32);
    a.setDrawWidth(common::strichstärke(1));
    for (int i = 1; i <= 3; ++i) a.Line(0, y1 + 8 * i, 180, y1 + 8 * i);
    for (double x : tab.striche) a.Line(x, y1, x, y1 + 32);
    for (const auto& [x, text] : tab.köpfe) common::druckexy(static_cast<float>(x), y1 + 1, text);
    const std::string zeilentexte[3] = {t(18), t(19) + " L5", t(19) + " L6"};
    for (int zeile = 0; zeile < 3; ++zeile) {
        const float y = y1 + 9 + 8 * zeile;
        common::druckexy(static_cast<float>(tab.zeilentextX), y, zeilentexte[zeile]);
        for (std::size_t spalte = 0; spalte < tab.wertX.size(); ++spalte)
            druckerechts(tab.wertX[spalte], y, zahl(tab.zeilen[zeile][spalte], "###,###,###0.#0"));
    }
}

void fußzeilesetzen(Datenbank& fenster, int16_t flag) {
    if (flag != 0) return;
    fenster.projektname = common::kommazurück(fenster.namebearbeiter->text().toStdString()) + "  " +
                          fenster.Datum->text().toStdString();
}

}  // namespace

void katzwertausgabe(int16_t nummer, float wert) {
    platform::DrawingOutput& a = aus();
    const float y0 = static_cast<float>(a.CurrentY());
    a.Print(t(nummer) + "    =");
    // Right of the longest label of every language.
    druckerechts(110, y0, zahl(wert, "###,###,###0.0"));
}

bool anhalteweg(float kraft, float masse, float geschwindigkeit, float& weg) {
    if (masse == 0 || kraft == 0) return false;
    const float a = 1000 * kraft / masse;
    const float zeit = (geschwindigkeit / a) / 60;
    weg = 0.5f * a * zeit * zeit * 1000;
    return true;
}

void ekatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t art) {
    const bool winkel = art == 1;
    const Katzenart katzenart = winkel ? Katzenart::winkel : Katzenart::einschienen;
    const std::optional<Katzdatensatz> gelesen =
        leseKatze((winkel ? fenster.pathdbwk : fenster.pathdbek) / name, katzenart);
    if (!gelesen) return druckfehler();
    const Katzdatensatz& k = *gelesen;
    platform::DrawingOutput& a = aus();
    titel(name);

    const int16_t l10 = k.maße[9] > 0 ? 1 : 0;
    a.setScaleLeft(-15);
    if (winkel) {
        a.setScaleTop(a.ScaleTop() - 17);
        zeichnewkatze(k.anordnung);
        a.setScaleTop(a.ScaleTop() + 10);
    } else {
        a.setScaleTop(a.ScaleTop() - 20);
        zeichneekatze(l10);
        a.setScaleTop(a.ScaleTop() + 20);
    }

    a.setScaleLeft(-20);
    a.setFontName("Times New Roman");
    a.setFontSize(14);
    common::druckexy(0, 60, t(2));
    const auto bezeichnung = [](int n) { return "L" + std::to_string(n) + "    ="; };
    for (int n = 1; n <= 9; n += 2) {
        const float y0 = static_cast<float>(a.CurrentY());
        maßeintrag(0, y0, 35, bezeichnung(n), k.maße[n - 1]);
        if (n < 9 || l10) maßeintrag(80, y0, 115, bezeichnung(n + 1), k.maße[n]);
    }
    // D in the next free cell; an angle trolley's H_max beside it.
    float y0 = static_cast<float>(a.CurrentY());
    if (l10) {
        maßeintrag(0, y0, 35, "D     =", k.maße[spalteD]);
    } else {
        y0 = static_cast<float>(y0 - a.TextHeight());
        maßeintrag(80, y0, 115, "D     =", k.maße[spalteD]);
    }
    if (winkel) {
        maßeintrag(80, y0, 115, "H_max =", k.maße[spalteHmax]);
        if (k.anordnung == 1) {
            y0 = static_cast<float>(a.CurrentY());
            maßeintrag(0, y0, static_cast<float>(15 + a.TextWidth(t(47))), t(47) + " =",
                       k.werte[17]);
            maßeintrag(80, y0, static_cast<float>(100 + a.TextWidth(t(48))), t(48) + " =",
                       k.werte[18]);
        }
    }

    betriebundwind(k);
    a.Print();
    a.Print(t(3));
    massen(k);
    a.Print();
    hubzeile(k);
    a.Print();
    klassenzeile(k);
    a.Print(t(15));
    beiwerte(k);
    if (!kräfte(k)) return druckfehler();

    a.Print();
    if (winkel) {
        a.Print(t(k.anordnung == 1 ? 62 : 60));
        radlasttabelle(
            {{36, 72, 108, 144},
             {{38, t(17) + " L1"}, {74, t(17) + " L2"}, {110, t(61) + " L1"}, {146, t(61) + " L2"}},
             5,
             {65, 101, 137, 173},
             {{k.radlasten[1], k.radlasten[2], k.radlasten[7], k.radlasten[8]},
              {k.radlasten[3], k.radlasten[4], k.radlasten[9], k.radlasten[10]},
              {k.radlasten[5], k.radlasten[6], k.radlasten[11], k.radlasten[12]}}});
    } else {
        a.Print(t(63));
        const std::string kopf = t(l10 ? 40 : 17);
        radlasttabelle({{60, 120},
                        {{65, kopf + " L1"}, {125, kopf + " L2"}},
                        20,
                        {95, 155},
                        {{k.radlasten[1], k.radlasten[2]},
                         {k.radlasten[3], k.radlasten[4]},
                         {k.radlasten[5], k.radlasten[6]}}});
    }
    a.Print();
    fußzeilesetzen(fenster, flag);
}

void zkatzdatenblatt(Datenbank& fenster, int16_t flag, const std::string& name, int16_t editor) {
    if (editor != 10 && editor != 12) return druckfehler();
    const bool hängekran = editor == 10;
    const std::optional<Katzdatensatz> gelesen =
        leseKatze((hängekran ? fenster.pathdb2thk : fenster.pathdbzk) / name,
                  hängekran ? Katzenart::hängekran : Katzenart::zweischienen);
    if (!gelesen) return druckfehler();
    const Katzdatensatz& k = *gelesen;
    platform::DrawingOutput& a = aus();
    titel(name);

    a.setFontSize(14);
    common::druckexy(0, 65, t(2));
    const auto bezeichnung = [](int n) { return "L" + std::to_string(n) + "    ="; };
    const float spalten[3][2] = {{0, 35}, {65, 100}, {130, 165}};
    const float werte[12] = {k.maße[0], k.maße[1], k.maße[2],        k.maße[3],
                             k.maße[4], k.maße[5], k.maße[6],        k.maße[7],
                             k.maße[8], k.maße[9], k.maße[spalteSk], k.maße[spalteD]};
    float zeile = 0;
    for (int i = 0; i < 12; ++i) {
        if (i % 3 == 0) zeile = static_cast<float>(a.CurrentY());
        const std::string text = i < 10 ? bezeichnung(i + 1) : i == 10 ? "Sk    =" : "D     =";
        maßeintrag(spalten[i % 3][0], zeile, spalten[i % 3][1], text, werte[i]);
    }
    if (hängekran) {
        const float y0 = static_cast<float>(a.CurrentY());
        maßeintrag(0, y0, 35, "Li    =", k.maße[spalteLi]);
        if (k.maße[spalteLa] > 0) maßeintrag(65, y0, 100, "La    =", k.maße[spalteLa]);
    } else {
        a.Print();
        const float y0 = static_cast<float>(a.CurrentY());
        if (k.führung == 0) {
            a.Print(t(50));
            const float y1 = static_cast<float>(a.CurrentY());
            maßeintrag(0, y1, 55, t(53) + " 1    =", common::textzuzahl(k.führungswerte[1]));
            maßeintrag(70, y1, 125, t(53) + " 2    =", common::textzuzahl(k.führungswerte[2]));
        } else {
            a.Print(t(51) + "  " + std::to_string(k.führung));
            maßeintrag(70, y0, 150, t(52) + "    =", common::textzuzahl(k.führungswerte[0]));
            maßeintrag(70, static_cast<float>(a.CurrentY()), 150, t(54) + "    =",
                       common::textzuzahl(k.führungswerte[1]));
        }
    }

    betriebundwind(k);
    a.Print();
    a.Print(t(3));
    massen(k);
    a.setCurrentY(a.CurrentY() + 2);
    hubzeile(k);
    a.setCurrentY(a.CurrentY() + 2);
    klassenzeile(k);
    a.Print();
    a.Print(t(15));
    beiwerte(k);
    if (!kräfte(k)) return druckfehler();

    a.Print(t(hängekran ? 63 : 16));
    std::vector<std::pair<double, std::string>> köpfe;
    const char* räder[4] = {" 1.1", " 1.2", " 2.1", " 2.2"};
    const bool la = k.maße[spalteLa] != 0;
    for (int i = 0; i < 4; ++i) {
        if (!hängekran)
            köpfe.push_back({55 + 35 * i, räder[i]});
        else
            köpfe.push_back({(la ? 43 : 50) + 35 * i, t(la ? 40 : 17) + räder[i]});
    }
    const auto& r = k.radlasten;
    radlasttabelle(
        {{40, 75, 110, 145},
         köpfe,
         5,
         {65, 100, 135, 170},
         {{r[1], r[2], r[3], r[4]}, {r[5], r[6], r[7], r[8]}, {r[9], r[10], r[11], r[12]}}});
    a.Print();
    fußzeilesetzen(fenster, flag);

    a.setScaleLeft(-15);
    a.setScaleTop(a.ScaleTop() - 20);
    if (hängekran)
        zeichnehk2tkatze(k.anordnung, k.maße[spalteLa]);
    else
        zeichnezkatze(k.anordnung, k.führung != 0 ? 1 : 0);
    a.setScaleTop(a.ScaleTop() + 20);
}

}  // namespace torvel::database
