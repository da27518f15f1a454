#include "database/katzen/Katzseite.h"

#include <algorithm>
#include <cmath>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzzeichnungen.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

const std::string& t(int nummer) { return common::drucktext(nummer); }

std::string zahl(float wert, const char* maske) {
    return core::formatMaskSingle(wert, maske, common::systemZahlenformat());
}

platform::DrawingOutput& aus() { return common::ausgabe(); }

void rechts(double x, double y, const std::string& text) {
    common::druckexy(static_cast<float>(x - aus().TextWidth(text)), static_cast<float>(y), text);
}

// A Greek letter in "Symbol" at (x, y); the font returns to "Times New Roman".
double griechisch(const char* buchstabe, double x, double y) {
    platform::DrawingOutput& a = aus();
    a.setFontName("Symbol");
    const double breite = a.TextWidth(buchstabe);
    common::druckexy(static_cast<float>(x), static_cast<float>(y), buchstabe);
    a.setFontName("Times New Roman");
    return breite;
}

void druckfehler() { platform::dialogs().msgBox("Printererror", platform::vbOKOnly); }

bool endlich(const Katzdatensatz& k) {
    const auto alle = [](const auto& feld) {
        for (float v : feld)
            if (!std::isfinite(v)) return false;
        return true;
    };
    return alle(k.maße) && alle(k.werte) && alle(k.radlasten) &&
           std::isfinite(k.werte[3] + k.werte[2]);
}

bool weggültig(float& weg, float ergebnis) {
    if (!std::isfinite(ergebnis)) return false;
    weg = ergebnis;
    return true;
}

// Font of the title at the top of the page after an empty line, x = 0 20 mm inside the page.
void titelzeile() {
    platform::DrawingOutput& a = aus();
    a.setCurrentY(0);
    common::titelschrift(a);
    a.setScaleLeft(-20);
    a.Print();
}

// The title; the report names the slot and narrows a title wider than the page. The text
// below it starts at the body's margin, x = 0.
void seitentitel(const std::string& name, const Katzseitenform& form) {
    if (!form.bericht) return katzblatt::titel(t(1) + "  " + name);
    platform::DrawingOutput& a = aus();
    const std::string text = t(1) + "  " + name + "  (T" + std::to_string(form.slot + 1) + ")";
    titelzeile();
    if (a.TextWidth(text) > 180) a.setFontSize(18);
    a.Print(text);
}

void maße(const Katzdatensatz& k, bool hängekran) {
    platform::DrawingOutput& a = aus();
    a.setFontSize(14);
    common::druckexy(0, 65, t(2));
    const float spalten[3][2] = {{0, 35}, {65, 100}, {130, 165}};
    const float werte[12] = {k.maße[0], k.maße[1], k.maße[2],        k.maße[3],
                             k.maße[4], k.maße[5], k.maße[6],        k.maße[7],
                             k.maße[8], k.maße[9], k.maße[spalteSk], k.maße[spalteD]};
    float zeile = 0;
    for (int i = 0; i < 12; ++i) {
        if (i % 3 == 0) zeile = static_cast<float>(a.CurrentY());
        const std::string text = i < 10    ? "L" + std::to_string(i + 1) + "    ="
                                 : i == 10 ? "Sk    ="
                                           : "D     =";
        katzblatt::maßeintrag(spalten[i % 3][0], zeile, spalten[i % 3][1], text, werte[i]);
    }
    if (!hängekran) return;
    const float y0 = static_cast<float>(a.CurrentY());
    katzblatt::maßeintrag(0, y0, 35, "Li    =", k.maße[spalteLi]);
    if (k.maße[spalteLa] > 0) katzblatt::maßeintrag(65, y0, 100, "La    =", k.maße[spalteLa]);
}

void führung(const Katzdatensatz& k) {
    platform::DrawingOutput& a = aus();
    a.Print();
    const float y0 = static_cast<float>(a.CurrentY());
    const auto wert = [&k](int i) { return core::textzuzahl(k.führungswerte[i]); };
    if (k.führung == 0) {
        a.Print(t(50));
        const float y1 = static_cast<float>(a.CurrentY());
        katzblatt::maßeintrag(0, y1, 55, t(53) + " 1    =", wert(1));
        katzblatt::maßeintrag(70, y1, 125, t(53) + " 2    =", wert(2));
    } else {
        a.Print(t(51) + "  " + std::to_string(k.führung));
        katzblatt::maßeintrag(70, y0, 150, t(52) + "    =", wert(0));
        katzblatt::maßeintrag(70, static_cast<float>(a.CurrentY()), 150, t(54) + "    =", wert(1));
    }
}

void radlasten(const Katzdatensatz& k, bool hängekran, bool bericht) {
    aus().Print(t(hängekran ? 63 : 16));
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
    katzblatt::radlasttabelle(
        {{40, 75, 110, 145},
         köpfe,
         5,
         {65, 100, 135, 170},
         {{r[1], r[2], r[3], r[4]}, {r[5], r[6], r[7], r[8]}, {r[9], r[10], r[11], r[12]}},
         bericht ? "###,###,###0.00" : "###,###,###0.#0"});
}

// The drawing 20 mm below the page top.
void zeichnung(const Katzdatensatz& k, bool hängekran, const Katzseitenform& form) {
    platform::DrawingOutput& a = aus();
    a.setScaleLeft(common::skizzenrand);
    a.setScaleTop(a.ScaleTop() - 20);
    const auto skizze = [&] {
        if (hängekran)
            zeichnehk2tkatze(k.anordnung, k.maße[spalteLa]);
        else
            zeichnezkatze(k.anordnung, form.bericht ? form.richtung : 0, k.führung != 0 ? 1 : 0);
    };
    if (form.bericht)
        common::skizzeamrand(skizze);
    else
        skizze();
    // The editor's footer follows with the sheet's x = 0 at 15 mm.
    a.setScaleLeft(form.bericht ? -20 : -15);
    a.setScaleTop(a.ScaleTop() + 20);
}

}  // namespace

namespace katzblatt {

void titel(const std::string& text) {
    titelzeile();
    aus().Print(text);
}

void maßeintrag(float x, float y0, float xwert, const std::string& bezeichnung, float wert) {
    aus().setCurrentX(x);
    aus().setCurrentY(y0);
    common::druckewert(xwert, 3, wert, bezeichnung, "");
}

void betriebundwind(const Katzdatensatz& k) {
    platform::DrawingOutput& a = aus();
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
    // Right of its label also for a long travel.
    maßeintrag(105, y0, 140, "Xh   =", k.werte[7]);
}

void klassenzeile(const Katzdatensatz& k) {
    if (k.hubklasse.empty())
        aus().Print(t(14) + "   " + k.antriebsklasse);
    else
        aus().Print(t(14) + "   " + k.hubklasse + ",  " + k.antriebsklasse);
}

void beiwerte(const Katzdatensatz& k, const char* maske, const char* maskeDelta) {
    platform::DrawingOutput& a = aus();
    float y0 = static_cast<float>(a.CurrentY());
    double wPhi = griechisch("F", 0, y0);
    griechisch("F", 45, y0);
    griechisch("F", 105, y0);
    common::druckexy(static_cast<float>(wPhi), y0 + 0.4f, "2   =  " + zahl(k.werte[8], maske));
    common::druckexy(static_cast<float>(45 + wPhi), y0 + 0.4f,
                     "2C   =  " + zahl(k.werte[9], maske));
    common::druckexy(static_cast<float>(105 + wPhi), y0 + 0.4f,
                     "3   =  " + zahl(k.werte[10], maske));
    if (k.betriebsindex() != 0) {
        y0 = static_cast<float>(a.CurrentY());
        const double wDelta = griechisch("D", 0, y0);
        common::druckexy(static_cast<float>(wDelta), y0 + 0.4f,
                         "mH   =  " + zahl(k.werte[4], maskeDelta));
    }
    y0 = static_cast<float>(a.CurrentY());
    const std::string antrieb =
        t(21) + "  " + common::combotextlesen(3, k.antriebsart) + "   " + t(22);
    const double w = a.TextWidth(antrieb);
    const std::string heben = "5  =  " + zahl(k.werte[11], maske);
    const std::string senken = "5  =  " + zahl(k.werte[12], maske);
    // The lowering group moves left where a language's longer texts would carry it past the
    // footer frame, never closer to the hoisting value than the gap of a line.
    const double hebenende = w + 3.5 + wPhi + a.TextWidth(heben);
    const double d = std::clamp(w + 65.5 + wPhi + a.TextWidth(senken) - common::rahmenbreite, 0.0,
                                w + 39 + wPhi - hebenende - common::textabstand);
    griechisch("F", w + 3, y0);
    griechisch("F", w + 65 - d, y0);
    common::druckexy(0, y0 + 0.4f, antrieb + ":");
    common::druckexy(static_cast<float>(w + 3.5 + wPhi), y0 + 0.4f, heben);
    common::druckexy(static_cast<float>(w + 39 + wPhi - d), y0 + 0.4f, t(23) + ":");
    common::druckexy(static_cast<float>(w + 65.5 + wPhi - d), y0 + 0.4f, senken);
}

bool kräfte(const Katzdatensatz& k, bool bericht) {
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
    const float masse = k.werte[3] + k.werte[2];
    if (!(bericht ? bewegungsenergie : anhalteweg)(k.werte[16], masse, k.werte[5], weg))
        return false;
    a.setCurrentX(60);
    a.Print(t(25) + " " + zahl(weg, "####.#0") + " mm");
    return true;
}

void radlasttabelle(const Tabelle& tab) {
    const auto breite = static_cast<float>(common::rahmenbreite);
    platform::DrawingOutput& a = aus();
    const float y1 = static_cast<float>(a.CurrentY() + 1);
    a.setDrawWidth(common::strichstärke(2));
    a.Box(0, y1, breite, y1 + 32);
    a.setDrawWidth(common::strichstärke(1));
    for (int i = 1; i <= 3; ++i) a.Line(0, y1 + 8 * i, breite, y1 + 8 * i);
    for (double x : tab.striche) a.Line(x, y1, x, y1 + 32);
    for (const auto& [x, text] : tab.köpfe) common::druckexy(static_cast<float>(x), y1 + 1, text);
    const std::string zeilentexte[3] = {t(18), t(19) + " L5", t(19) + " L6"};
    // The row texts end before the first column line: moved left, and in a smaller font where
    // a language's text is still too long.
    const double größe = a.FontSize();
    const auto breiteste = [&] {
        double w = 0;
        for (const std::string& z : zeilentexte) w = std::max(w, a.TextWidth(z));
        return w;
    };
    const double ende = tab.striche.front() - common::textabstand;
    double x = tab.zeilentextX;
    if (x + breiteste() > ende) x = std::max(common::textabstand, ende - breiteste());
    while (x + breiteste() > ende && a.FontSize() > 8) a.setFontSize(a.FontSize() - 1);
    for (int zeile = 0; zeile < 3; ++zeile)
        common::druckexy(static_cast<float>(x), y1 + 9 + 8 * zeile, zeilentexte[zeile]);
    a.setFontSize(größe);
    for (int zeile = 0; zeile < 3; ++zeile) {
        const float y = y1 + 9 + 8 * zeile;
        for (std::size_t spalte = 0; spalte < tab.wertX.size(); ++spalte)
            rechts(tab.wertX[spalte], y, zahl(tab.zeilen[zeile][spalte], tab.maske));
    }
}

}  // namespace katzblatt

void katzwertausgabe(int16_t nummer, float wert) {
    platform::DrawingOutput& a = aus();
    const float y0 = static_cast<float>(a.CurrentY());
    a.Print(t(nummer) + "    =");
    // Right of the longest label of every language.
    rechts(110, y0, zahl(wert, "###,###,###0.0"));
}

bool anhalteweg(float kraft, float masse, float geschwindigkeit, float& weg) {
    if (masse == 0 || kraft == 0) return false;
    const float a = 1000 * kraft / masse;
    const float zeit = (geschwindigkeit / a) / 60;
    return weggültig(weg, 0.5f * a * zeit * zeit * 1000);
}

bool bewegungsenergie(float kraft, float masse, float geschwindigkeit, float& weg) {
    if (masse == 0) return false;
    const float d = 1000 * (kraft / masse);
    if (d == 0) return false;
    const float zeit = (geschwindigkeit / d) / 60;
    return weggültig(weg, d * 0.5f * zeit * zeit * 1000);
}

namespace {

// Dimensions L1 to L10 and D; an angle trolley's height beside D and its support values.
void ekatzmaße(const Katzdatensatz& k, bool winkel, float höhe) {
    using katzblatt::maßeintrag;
    platform::DrawingOutput& a = aus();
    const bool l10 = k.maße[9] > 0;
    const auto bezeichnung = [](int n) { return "L" + std::to_string(n) + "    ="; };
    for (int n = 1; n <= 9; n += 2) {
        const float y0 = static_cast<float>(a.CurrentY());
        maßeintrag(0, y0, 35, bezeichnung(n), k.maße[n - 1]);
        if (n < 9 || l10) maßeintrag(80, y0, 115, bezeichnung(n + 1), k.maße[n]);
    }
    // D in the next free cell; an angle trolley's height beside it.
    float y0 = static_cast<float>(a.CurrentY());
    if (l10) {
        maßeintrag(0, y0, 35, "D     =", k.maße[spalteD]);
    } else {
        y0 = static_cast<float>(y0 - a.TextHeight());
        maßeintrag(80, y0, 115, "D     =", k.maße[spalteD]);
    }
    if (!winkel) return;
    if (höhe != 0)
        maßeintrag(80, y0, 115, "H     =", höhe);
    else
        maßeintrag(80, y0, 115, "H_max =", k.maße[spalteHmax]);
    if (k.anordnung == 1) {
        y0 = static_cast<float>(a.CurrentY());
        maßeintrag(0, y0, static_cast<float>(15 + a.TextWidth(t(47))), t(47) + " =", k.werte[17]);
        maßeintrag(80, y0, static_cast<float>(100 + a.TextWidth(t(48))), t(48) + " =", k.werte[18]);
    }
}

void ekatzradlasten(const Katzdatensatz& k, bool winkel) {
    const auto& r = k.radlasten;
    if (winkel) {
        aus().Print(t(k.anordnung == 1 ? 62 : 60));
        katzblatt::radlasttabelle(
            {{36, 72, 108, 144},
             {{38, t(17) + " L1"}, {74, t(17) + " L2"}, {110, t(61) + " L1"}, {146, t(61) + " L2"}},
             5,
             {65, 101, 137, 173},
             {{r[1], r[2], r[7], r[8]}, {r[3], r[4], r[9], r[10]}, {r[5], r[6], r[11], r[12]}}});
        return;
    }
    aus().Print(t(63));
    const std::string kopf = t(k.maße[9] > 0 ? 40 : 17);
    katzblatt::radlasttabelle({{60, 120},
                               {{65, kopf + " L1"}, {125, kopf + " L2"}},
                               20,
                               {95, 155},
                               {{r[1], r[2]}, {r[3], r[4]}, {r[5], r[6]}}});
}

}  // namespace

bool ekatzseite(const std::optional<std::filesystem::path>& datei, bool winkel,
                const std::string& name, const Ekatzform& form) {
    std::optional<Katzdatensatz> gelesen;
    if (datei)
        gelesen =
            leseKatze(*datei, winkel ? Katzenart::winkel : Katzenart::einschienen, form.bytequelle);
    if (!gelesen || !endlich(*gelesen)) {
        druckfehler();
        return false;
    }
    Katzdatensatz k = *gelesen;
    if (form.bericht && k.maße[spalteD] == 0) k.maße[spalteD] = 100;
    std::optional<float> höhe = 0.0f;
    if (winkel && form.höhe) höhe = form.höhe(k);
    if (!höhe) {
        druckfehler();
        return false;
    }
    platform::DrawingOutput& a = aus();
    if (form.bericht)
        seitentitel(name, Katzseitenform{true, form.slot, form.richtung});
    else
        katzblatt::titel(t(1) + "  " + name);

    a.setScaleLeft(common::skizzenrand);
    const auto skizze = [&] {
        if (winkel)
            zeichnewkatze(k.anordnung);
        else
            zeichneekatze(k.maße[9] > 0 ? 1 : 0, form.bericht ? form.richtung : int16_t(0));
    };
    // The editor raises the origin by 10 after the angle trolley's figure, the report by 8.
    a.setScaleTop(a.ScaleTop() - (winkel ? 17 : 20));
    if (form.bericht)
        common::skizzeamrand(skizze);
    else
        skizze();
    a.setScaleTop(a.ScaleTop() + (!winkel ? 20 : form.bericht ? 8 : 10));

    a.setScaleLeft(-20);
    a.setFontName("Times New Roman");
    a.setFontSize(14);
    common::druckexy(0, 60, t(2));
    ekatzmaße(k, winkel, *höhe);

    a.Print();
    katzblatt::betriebundwind(k);
    a.Print();
    a.Print(t(3));
    katzblatt::massen(k);
    a.Print();
    katzblatt::hubzeile(k);
    a.Print();
    katzblatt::klassenzeile(k);
    if (form.bericht) a.Print();
    a.Print(t(15));
    katzblatt::beiwerte(k, "###0.####0", "####0.#0");
    if (!katzblatt::kräfte(k, false)) {
        druckfehler();
        return false;
    }
    // The report's single-rail sheet has its table heading right below the forces.
    if (!form.bericht || winkel) a.Print();
    ekatzradlasten(k, winkel);
    a.Print();
    return true;
}

bool zkatzseite(const std::optional<std::filesystem::path>& datei, Katzenart art,
                const std::string& name, const Katzseitenform& form,
                const std::function<void()>& textende) {
    const bool hängekran = art == Katzenart::hängekran;
    std::optional<Katzdatensatz> gelesen;
    if (datei) gelesen = leseKatze(*datei, art, form.bytequelle);
    if (!gelesen || !endlich(*gelesen)) {
        // The report's page keeps its heading; nothing of the record is printed.
        if (form.bericht) seitentitel(name, form);
        druckfehler();
        return false;
    }
    const Katzdatensatz& k = *gelesen;
    platform::DrawingOutput& a = aus();
    seitentitel(name, form);
    maße(k, hängekran);
    if (!hängekran) führung(k);

    // The report sets its blocks 2 mm apart where the sheet leaves an empty line.
    const auto abstand = [&a](bool zeile) {
        if (zeile)
            a.Print();
        else
            a.setCurrentY(a.CurrentY() + 2);
    };
    abstand(!form.bericht);
    katzblatt::betriebundwind(k);
    abstand(!form.bericht);
    a.Print(t(3));
    katzblatt::massen(k);
    abstand(form.bericht);
    katzblatt::hubzeile(k);
    if (form.bericht)
        a.Print();
    else
        a.setCurrentY(a.CurrentY() + 2);
    katzblatt::klassenzeile(k);
    a.Print();
    a.Print(t(15));
    if (form.bericht)
        katzblatt::beiwerte(k, "###0.0###0", "####0.00");
    else
        katzblatt::beiwerte(k, "###0.####0", "####0.#0");
    if (!katzblatt::kräfte(k, form.bericht)) {
        druckfehler();
        return false;
    }
    radlasten(k, hängekran, form.bericht);
    a.Print();
    if (textende) textende();
    zeichnung(k, hängekran, form);
    return true;
}

}  // namespace torvel::database
