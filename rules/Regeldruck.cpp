// The one-page printout of a rule set: sketch, value lists of the rules, rail, fixed and
// target values, materials, welds, stiffeners and the dependency statements.
#include "rules/Regeldruck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Querschnittscode.h"
#include "drawings/Prinzipskizzen.h"
#include "platform/Drawing.h"
#include "rules/Regelfenster.h"
#include "rules/Regeln.h"
#include "rules/Regelwerte.h"

namespace torvel::rules {

namespace {

platform::DrawingOutput& a() { return common::ausgabe(); }

// Moves the last character (a whole UTF-8 sequence) of the text to the front of the rest.
void letzteszeichenschieben(std::string& text, std::string& rest) {
    std::size_t anfang = text.size() - 1;
    while (anfang > 0 && (static_cast<unsigned char>(text[anfang]) & 0xC0) == 0x80) --anfang;
    rest.insert(0, text.substr(anfang));
    text.erase(anfang);
}

std::string beschnitten(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

std::string kommastattpunkt(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

const std::string& pt(int nummer) { return common::drucktext(nummer); }

// Entries side by side from x, 5 mm apart, a new line at x 5 when one would end beyond 180.
void einträgenebeneinander(const std::vector<std::string>& einträge, double x) {
    const double y0 = a().CurrentY();
    double y = y0;
    for (const std::string& eintrag : einträge) {
        const std::string t = eintrag + " ;";
        const double breite = a().TextWidth(t);
        if (x + breite > 180 && x > 5) {
            y += a().TextHeight();
            x = 5;
        }
        common::druckexy(static_cast<float>(x), static_cast<float>(y), t);
        x += breite + 5;
    }
    a().setCurrentX(0);
    a().setCurrentY(y + a().TextHeight());
}

}  // namespace

void umbrechetext(std::string& text, int breite, std::string& rest) {
    rest.clear();
    while (!text.empty() && a().TextWidth(text) > breite) letzteszeichenschieben(text, rest);
    while (!rest.empty()) {
        if (rest.front() == ' ') {
            rest = beschnitten(rest);
            break;
        }
        letzteszeichenschieben(text, rest);
        if (text.empty()) {
            text.swap(rest);
            while (!text.empty() && a().TextWidth(text) > breite)
                letzteszeichenschieben(text, rest);
            break;
        }
    }
    const std::size_t cr = text.find('\r');
    if (cr != std::string::npos) {
        std::string danach = text.substr(cr + 1);
        if (!danach.empty() && danach.front() == '\n') danach.erase(0, 1);
        rest = danach + " " + rest;
        text.erase(cr);
    }
}

void Regeln::regelsatzausgabe(core::Querschnittscode code, bool winkelkatze) {
    common::ausgabestart(295, testansicht, *this);
    seitenzähler = 0;
    anzahldrucke1 = 0;
    a().setFillStyle(platform::vbFSTransparent);
    a().setScaleLeft(-136);
    a().setScaleTop(-10);
    drawings::zeichneprinzip(code, winkelkatze);

    a().setFontName("Times New Roman");
    a().setFontSize(20);
    a().setFontBold(false);
    a().setFontItalic(false);
    a().setScaleLeft(-20);
    a().setScaleTop(-10);
    a().setCurrentX(0);
    a().setCurrentY(0);
    a().Print();
    a().Print(pt(1));
    a().setFontSize(14);
    a().Print();
    a().Print(pt(12) + " " + common::combotextlesen(1, code.wert()));
    a().Print();

    const std::optional<std::vector<float>> blechdicken = leseblechdicken(pathdbmaterial);
    const QLineEdit* regeln[] = {BreitenRegel(0), Dickenregel(0),  BreitenRegel(1),
                                 Dickenregel(1),  BreitenRegel(2), Dickenregel(2)};
    for (int k = 0; k < 6; ++k) {
        a().setFontSize(12);
        a().Print(std::string(regelvariablen()[k].name) + " [mm]:");
        const std::string regel = regeln[k]->text().toStdString();
        const Regelwerte werte =
            k % 2 == 0 ? ermittlebreitenwerte(regel) : ermittledickenwerte(regel, blechdicken);
        meldungen(werte.meldungen);
        std::string zeile;
        for (float w : werte.werte) zeile += (zeile.empty() ? "" : "; ") + common::zahlAlsText(w);
        const int breite = k < 4 ? 110 : 180;
        do {
            std::string rest;
            umbrechetext(zeile, breite, rest);
            a().Print(zeile);
            zeile = rest;
        } while (!zeile.empty());
    }

    const auto feld = [this](const char* name, int index = -1) {
        return text(findControl(name, index));
    };
    if (core::mitHProfil(code)) a().Print(pt(28) + " " + feld("Combo1", 4) + feld("Combo1", 5));
    const std::string biegung = feld("Zwischenbiegung");
    const bool keinebiegung = biegung.empty() || biegung == "0";
    if (core::grundkastenband(code) || core::hProfilObergurt(code) ||
        core::abWinkelkatzträgern(code)) {
        a().Print(keinebiegung ? pt(20) : pt(21) + "   " + kommastattpunkt(biegung) + " %");
    }
    if (core::gleichstegig(code)) {
        if (!keinebiegung) {
            a().Print(pt(23) + "  " + kommastattpunkt(biegung) + " [N/mm**2]");
        } else {
            const std::string abstand = feld("quersteifenabstand");
            a().Print(pt(24) + (abstand.empty() ? "0" : kommastattpunkt(abstand)) + " [mm]");
        }
    }
    const auto wertzeile = [this](float xtext, float xzahl, int index,
                                  const std::string& bezeichnung, const std::string& zeichen,
                                  const std::string& einheit) {
        common::druckewertmittext(xzahl, xtext, 3, common::textzuzahl(Festwert(index)->text()),
                                  bezeichnung, zeichen, einheit);
    };
    const auto nebeneinander = [](double y, double x) {
        a().setCurrentY(y);
        a().setCurrentX(x);
    };
    if (!core::untergurtkastenOderKeiner(code)) {
        const double y0 = a().CurrentY();
        a().Print(pt(15));
        const std::string schiene = feld("ASchieneOP");
        if (schiene != "A-Sch") common::druckexy(15, static_cast<float>(y0), schiene);
        nebeneinander(y0, 25);
        wertzeile(38, 52, 9, pt(16), "=", "  [mm];");
        nebeneinander(y0, 72);
        wertzeile(86, 103, 10, pt(17), "=", "  [mm];");
        nebeneinander(y0, 125);
        const bool mittragend = control<QCheckBox>("schienemittragend")->isChecked();
        a().Print(mittragend ? pt(18) : pt(19));
        const std::string anteil = Festwert(11)->text().toStdString();
        if (!mittragend && !anteil.empty() && anteil != "0")
            a().Print(pt(25) + "  " + anteil + "  [%]");
    }
    if (core::abWinkelkatzträgern(code)) {
        const double y0 = a().CurrentY();
        nebeneinander(y0, 25);
        wertzeile(38, 52, 13, pt(16) + "2", "=", "  [mm];");
        nebeneinander(y0, 72);
        wertzeile(86, 103, 14, pt(17) + "2", "=", "  [mm];");
    }
    const auto zeile = [&](int index, const std::string& bezeichnung, const std::string& zeichen,
                           float xzeichen, const std::string& einheit) {
        a().setCurrentX(0);
        wertzeile(xzeichen, 85, index, bezeichnung, zeichen, einheit);
    };
    zeile(4, "UO", "=>", 60, "  [mm]");
    if (core::abWinkelkatzträgern(code)) zeile(12, "UU", "=", 60, "  [mm]");
    if (core::untergurtkastenOderKeiner(code) || (winkelkatze && core::einfacherKasten(code)))
        zeile(7, "HK", "=", 60, "  [mm]");
    zeile(5, pt(9), "=", 60, "  [mm]");
    zeile(6, pt(10), "=", 60, "  [mm]");
    if (!winkelkatze && core::unterWinkelkatzträgern(code)) zeile(0, pt(3), "=", 60, "  " + pt(27));
    zeile(1, pt(4), feld("Ziellabel", 2) + "  ", 56, "  *Span ");
    zeile(8, pt(4), feld("Ziellabel", 7) + "  ", 56, "  *Span ");
    // The frequencies are lower bounds: printed with the editor's own "ν >".
    zeile(3, pt(5), feld("Ziellabel", 6), 60, "  [Hz]");
    zeile(2, pt(6), feld("Ziellabel", 4), 60, "  [Hz]");

    for (int i = 0; i <= letztewstliste; ++i) {
        const std::vector<std::string> gewählt = angekreuzt(WstListe(i));
        if (gewählt.empty()) continue;
        std::string kopf = feld("Wstlabel", i) + "  " + feld("Wstlabel", i + 5);
        if (i == 0 && core::untergurtkastenOderKeiner(code))
            kopf += "    ( = > 15 mm:  " + feld("ComboUGR") + " )";
        if (i == 1 && winkelkatze && core::unterWinkelkatzträgern(code))
            kopf += "    ( = > 15 mm:  " + feld("ComboOGR") + " )";
        a().Print(kopf);
        einträgenebeneinander(gewählt, 5);
    }
    a().setCurrentY(a().CurrentY() + 2);

    const auto nahtart = [this](const char* durch, const char* doppel) {
        std::string art = control<QCheckBox>(durch)->isChecked() ? pt(14) : pt(13);
        if (control<QCheckBox>(doppel)->isChecked()) art += "; " + pt(22);
        return art;
    };
    const std::string unten = nahtart("ugurtsnahtregel", "ugurtnahtregel");
    const std::string oben = nahtart("Ogurtsnahtregel", "Ogurtnahtregel");
    const auto naht = [&](const char* label, const std::string& gleich, int index,
                          const std::string& ende) {
        a().Print(feld(label) + gleich + feld("AMassG", index) + ende);
    };
    const std::string schweißgut =
        pt(26) + "  " + Festwert(16)->text().toStdString() + " [N/mm**2]";
    if (core::untergurtkastenOderKeiner(code)) {
        naht("NahtLabel1", " =  ", 0, " [mm]; " + unten);
        naht("NahtLabel2", " =  ", 1, " [mm] ");
        a().Print(schweißgut);
    } else if (core::zweistegig(code)) {
        naht("NahtLabel1", " =  ", 0, " [mm] ");
        naht("NahtLabel2", " =  ", 1, " [mm] ");
        naht("Nahtlabel3", "    =   ", 2, " [mm]; " + oben);
        a().Print(schweißgut);
    } else if (core::überEinfachenKästen(code) && core::unterWinkelkatzträgern(code) &&
               !core::hProfilband(code)) {
        naht("NahtLabel1", " =  ", 0, " [mm] ");
        naht("NahtLabel2", " =  ", 1, " [mm]; " + oben);
        a().Print(schweißgut);
    } else if (core::abWinkelkatzträgern(code)) {
        naht("NahtLabel2", " =  ", 1, " [mm] ");
        naht("Nahtlabel3", "    =   ", 2, " [mm]; " + oben);
        a().Print(schweißgut);
    } else if (core::gleichstegband(code) || core::hProfilband(code)) {
        // 30, 110 and 120: the rest of the two bands took the branches above.
        naht("NahtLabel1", " =  ", 0, " [mm] ");
    }
    a().setCurrentY(a().CurrentY() + 2);

    for (int i = 1; i <= 5; ++i) {
        if (StList(i)->isHidden()) continue;
        const double y0 = a().CurrentY();
        const std::string höhe = i == 5 ? "50% HS" : STwert(i)->text().toStdString() + "% HS";
        a().Print("ST" + std::to_string(i) + ":  HB =  " + höhe);
        a().setCurrentY(y0);
        einträgenebeneinander(angekreuzt(StList(i)), 50);
    }

    const std::vector<std::string> anweisungen =
        zerlegeabhängigkeitsregel(Abhängigkeitsregel()->text().toStdString());
    if (!anweisungen.empty()) {
        a().Print();
        a().Print(pt(2));
        for (std::string anweisung : anweisungen) {
            for (std::size_t stelle = anweisung.find("THEN"); stelle != std::string::npos;
                 stelle = anweisung.find("THEN", stelle + 6))
                anweisung.replace(stelle, 4, " THEN ");
            a().Print(anweisung);
        }
    }
    a().Print();
    a().Print(namebearbeiter->text().toStdString() + "  " + heute());
    common::ausgabeende(testansicht);
}

void Regeln::druckertaste() {
    const bool vorher = testansicht;
    testansicht = false;
    if (qtyp.wert() != 10 && qtyp.wert() != 200) {
        einleszustand = true;
        regelsatzlesen();
        einleszustand = false;
        regelsatzausgabe(qtyp, familiegewählt(Familie::Wkatz));
        regelfelderleeren();
    }
    change = false;
    testansicht = vorher;
}

}  // namespace torvel::rules
