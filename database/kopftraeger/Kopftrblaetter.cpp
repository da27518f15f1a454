#include "database/kopftraeger/Kopftrblaetter.h"

#include <QLabel>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/Eingabe.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/Module3.h"
#include "common/Systemformat.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "database/Datenbank.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "project/Kopftraegerskizze.h"
#include "project/Kopftrblatt.h"

namespace torvel::database {

namespace {

namespace fs = std::filesystem;

using Punkt = std::array<float, 7>;

// Any fault of a sheet ends it with the printer-error box.
struct Blattfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a record field after field; a missing field or a text where a number belongs
// is a fault of the sheet.
class Blattleser {
  public:
    explicit Blattleser(const fs::path& datei) : leser_(datei) {
        if (!leser_.isOpen()) throw Blattfehler("record missing");
    }
    std::string text() {
        std::string feld;
        if (!leser_.readField(feld)) throw Blattfehler("record short");
        return feld;
    }
    float zahl() {
        float wert = 0;
        if (!leser_.readFloat(wert)) throw Blattfehler("no number");
        return wert;
    }
    int16_t ganz() {
        int16_t wert = 0;
        if (!leser_.readInt16(wert)) throw Blattfehler("no number");
        return wert;
    }
    std::vector<Punkt> punkte(int anzahl) {
        std::vector<Punkt> p(static_cast<std::size_t>(anzahl));
        for (Punkt& punkt : p)
            for (float& wert : punkt) wert = zahl();
        return p;
    }

  private:
    core::SeqReader leser_;
};

std::string maske(float wert, const char* m) { return project::blattzahl(wert, m); }

float maßstab(float höhe) {
    if (höhe == 0) throw Blattfehler("height 0");
    return 40 / höhe;
}

const std::string& dt(int nummer) { return common::drucktext(nummer); }

using Eintrag = project::Blatteintrag;
const auto zeile = &project::blattzeile;
void titel(platform::DrawingOutput& o, const std::string& name) {
    common::titelschrift(o);
    o.setCurrentY(0);
    o.setScaleLeft(-15);
    o.Print();
    o.Print(dt(30) + "   " + name);
}

// The section values as the engine gives them; ZS made positive. The engine always
// writes the shear centre after PSI, whatever the sign of ZS, so the points that follow
// begin at the same field in every record.
struct Schnittwerte : Hängeschnittwerte {
    float ZS = 0, PSI = 0;
};
Schnittwerte schnittwerte(Blattleser& l, int weitere) {
    Schnittwerte w{};
    for (float* wert : {&w.A, &w.AY, &w.AZ, &w.IT, &w.IY, &w.IZ, &w.YS, &w.ZS, &w.PSI})
        *wert = l.zahl();
    w.ZS = std::abs(w.ZS);
    for (int i = 0; i < 2 + weitere; ++i) l.zahl();
    return w;
}

// Weld line: label, size and the note of its through-welded flag; no line for a flag
// other than 0 and 1 (unless the size is 0 and the size alone is shown).
void nahtzeile(platform::DrawingOutput& o, const std::string& label, float a, float flag,
               bool ohneHinweisBeiNull) {
    const std::string kopf = label + maske(a, "##0.0#") + " [mm]  ";
    if (a == 0 && ohneHinweisBeiNull)
        o.Print(kopf);
    else if (flag == 1)
        o.Print(kopf + dt(43));
    else if (flag == 0)
        o.Print(kopf + dt(44));
}

template <class Blatt>
void mitFehlerfalle(Blatt blatt) {
    try {
        blatt();
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbOKOnly);
    }
}

}  // namespace

void ktergebnisblatt(Datenbank& fenster, const std::string& name, int16_t art) {
    mitFehlerfalle([&] {
        platform::DrawingOutput& o = common::ausgabe();
        titel(o, name);
        const fs::path ordner = art == 1   ? fenster.pathdbkt
                                : art == 2 ? fenster.pathdbzkt2
                                : art == 3 ? fenster.pathdbzkt4
                                           : fs::path();
        if (ordner.empty()) throw Blattfehler("kind");
        Blattleser l(ordner / name);
        l.text();
        l.text();
        l.text();
        enum { L1, L2, d, H, B, TO, TU, TI, TA, P, OS, Rmin, Rmax };
        std::array<float, 13> m{};
        for (float& wert : m) wert = l.zahl();

        o.setFontSize(14);
        o.setCurrentY(70);
        o.setCurrentX(0);
        const bool a = l.text() == "#TRUE#";
        const bool b = l.text() == "#TRUE#";
        const int16_t variante = b ? 2 : a ? 1 : 3;
        o.setCurrentY(o.CurrentY() + 2);
        o.Print(dt(2));
        const auto links = [&](const char* label, float wert) {
            return Eintrag{0, std::string(label) + "    =", 38, maske(wert, "###,###0.0")};
        };
        const auto rechts = [&](const char* label, float wert) {
            return Eintrag{70, std::string(label) + "    =", 108, maske(wert, "###,###0.0")};
        };
        zeile(o, {links("L1", m[L1]), rechts("L2", m[L2])});
        if (m[d] != 0)
            zeile(o, {links("d ", m[d]), rechts("H ", m[H])});
        else
            zeile(o, {rechts("H ", m[H])});
        zeile(o, {links("B ", m[B]), rechts("TO", m[TO])});
        zeile(o, {links("TU", m[TU]), rechts("TI", m[TI])});
        zeile(o, {links("TA", m[TA]), rechts("P", m[P])});
        const double zeile6 = o.CurrentY();
        zeile(o, {links("OS", m[OS])});
        zeile(o, {{0, "R,min =", 38, maske(m[Rmin], "###,###,###0.0")},
                  {70, "R,max =", 108, maske(m[Rmax], "###,###,###0.0")}});
        const float s = maßstab(m[H]);
        const float breite = s * m[B], loch = s * m[d];
        o.setCurrentY(o.CurrentY() + 2);
        o.Print(dt(3));
        const float mr = l.zahl(), mk = l.zahl(), mf = l.zahl();
        zeile(o, {links("Mr", mr), rechts("Mk", mk)});
        zeile(o, {links("Mf", mf)});

        const std::string marke = l.text();
        std::string werkstoff = marke;
        float fy = 0;
        if (common::prüfezahl(marke)) {
            const float raddurchmesser = l.zahl();
            const double y = o.CurrentY();
            o.setCurrentY(zeile6);
            zeile(o, {rechts("D ", raddurchmesser)});
            o.setCurrentY(y);
            fy = l.zahl();
            werkstoff = l.text();
        }
        const float a1 = common::textzuzahl(l.text()), a2 = common::textzuzahl(l.text());
        const float f1 = common::textzuzahl(l.text()), f2 = common::textzuzahl(l.text());
        o.setCurrentX(0);
        massezeile(l.zahl());
        l.zahl();
        o.setCurrentY(o.CurrentY() + 2);
        o.Print(dt(39) + "  " + werkstoff);
        o.setCurrentY(o.CurrentY() + 2);
        o.Print(dt(42) + "  ; " + dt(49) + maske(fy, "####0.0#") + " [N/mm**2]");
        nahtzeile(o, "    TI-TO, TI-TU: ", a1, f1, true);
        nahtzeile(o, "    TA-TO, TA-TU: ", a2, f2, true);

        o.setCurrentY(o.CurrentY() + 2);
        o.Print(dt(33));
        o.setFontSize(12);
        o.setCurrentX(0);
        const Schnittwerte w = schnittwerte(l, 0);
        const std::vector<Punkt> punkte = l.punkte(4);
        const double y0 = o.CurrentY();

        project::zeichnekastenschnitt(y0, breite, loch, s * w.YS, s * w.ZS);

        o.setCurrentY(y0);
        o.setCurrentX(0);
        schnittwertzeilen(w, true, m[TU] / 2 + w.ZS);
        wertzeile("PSI    = ", w.PSI * 57.2958f, "###,###0.##0", " " + dt(64));
        o.setCurrentY(o.CurrentY() + 3);
        o.Print(dt(35));
        spannungen(o.CurrentY() + 2, punkte);

        fenster.projektname = common::kommazurück(fenster.namebearbeiter->text().toStdString()) +
                              "   " + fenster.Datum->text().toStdString();
        o.setScaleTop(o.ScaleTop() - 25);
        zeichnekt(art, loch != 0 ? 1 : 0, variante);
        o.setScaleLeft(-20);
        o.setScaleTop(o.ScaleTop() + 25);
    });
}

void hprofktergebnisblatt(Datenbank& fenster, const std::string& name) {
    mitFehlerfalle([&] {
        platform::DrawingOutput& o = common::ausgabe();
        titel(o, name);
        Blattleser l(fenster.pathdbhprofkt / name);
        l.text();
        l.text();
        l.ganz();
        static const char* labels[] = {"L1", "L2", "H ", "B",  "T",     "S",
                                       "r ", "P",  "OS", "D ", "R,min", "R,max"};
        std::array<float, 12> m{};
        for (float& wert : m) wert = l.zahl();
        const float mr = l.zahl(), mk = l.zahl(), mf = l.zahl();
        const std::string werkstoff = l.text(), serie = l.text(), größe = l.text();
        const Schnittwerte w = schnittwerte(l, 5);
        const std::vector<Punkt> punkte = l.punkte(6);

        o.setFontSize(12);
        const bool unten = m[9] >= m[8];
        o.setScaleLeft(unten ? -30 : 50);
        o.setScaleTop(o.ScaleTop() - 20);
        zeichnehprofkt(unten ? 1 : 2);
        o.setScaleTop(o.ScaleTop() + 20);
        o.setCurrentY(unten ? 60 : 65);

        o.setScaleLeft(-20);
        o.setFontSize(14);
        o.Print();
        o.Print();
        o.Print(dt(2));
        double letzte = 0;
        for (int k = 0; k < 6; ++k) {
            letzte = o.CurrentY();
            o.setCurrentX(0);
            zeile(o, {{0, std::string(labels[2 * k]) + "    =", 38, maske(m[2 * k], "###,###0.0")},
                      {70, std::string(labels[2 * k + 1]) + "    =", 108,
                       maske(m[2 * k + 1], "###,###0.0")}});
        }
        if (!serie.empty()) common::druckexy(135, float(letzte), serie + größe);
        o.setCurrentY(o.CurrentY() + 5);
        o.Print(dt(3));
        o.setCurrentX(0);
        const double momente = o.CurrentY();
        zeile(o, {{0, "Mr    =", 28, maske(mr, "###,###0.0")},
                  {60, "Mk    =", 88, maske(mk, "###,###0.0")},
                  {120, "Mf    =", 148, maske(mf, "###,###0.0")}});
        o.setCurrentY(momente + 12);
        massezeile(w.A);
        o.Print();
        o.setCurrentY(o.CurrentY() + 2);
        const double y0 = o.CurrentY();
        o.Print(dt(39) + "  " + werkstoff);

        const float u = maßstab(m[2]);
        o.setFontSize(14);
        project::zeichnehprofschnitt(y0, u * m[3], u * w.YS, u * w.ZS);

        o.setCurrentY(y0 + 10);
        o.setCurrentX(0);
        schnittwertzeilen(w, true, w.ZS + m[4] / 2);
        o.setCurrentY(o.CurrentY() + 8);
        o.Print(dt(35));
        spannungen(o.CurrentY() + 2, punkte);
    });
}

void hktergebnisblatt(Datenbank& fenster, const std::string& name) {
    mitFehlerfalle([&] {
        platform::DrawingOutput& o = common::ausgabe();
        titel(o, name);
        Blattleser l(fenster.pathdbhkt / name);
        l.text();
        l.text();
        const int16_t lage = l.ganz();
        if (lage < 0 || lage > 3) throw Blattfehler("position");
        std::array<float, 16> slot{};
        for (float& wert : slot) wert = l.zahl();
        std::array<float, 4> momente{};
        for (float& wert : momente) wert = l.zahl();
        float fy = 0;
        std::string serie;
        if (lage == 1)
            fy = l.zahl();
        else
            serie = l.text();
        const std::string größe = l.text();
        const std::string werkstoff = l.text(), werkstoffTA = l.text();
        const float a1 = common::textzuzahl(l.text()), f1 = common::textzuzahl(l.text());
        float a2 = 0;
        if (lage == 2)
            fy = l.zahl();
        else
            a2 = common::textzuzahl(l.text());
        const float f2 = common::textzuzahl(l.text());

        o.setFontSize(12);
        o.setScaleLeft(-14);
        const float l10 = slot[1];
        if (l10 >= 0) {
            const int16_t weglassen = l10 > 0 ? 0 : 1;
            const double verschiebung = lage < 2 ? 20 : 15;
            o.setScaleTop(o.ScaleTop() - verschiebung);
            if (lage < 2)
                zeichnehktkasten(lage, weglassen);
            else
                zeichnehktprofil(weglassen, lage);
            o.setScaleTop(o.ScaleTop() + verschiebung);
        }

        static const std::array<std::array<const char*, 16>, 4> labels = {{
            {"L1", "L10", "H ", "BO", "TO", "BU", "TU", "TS", "r ", "P", "US", "D ", "L3", "L4",
             "R,min", "R,max"},
            {"L1", "L10", "H ", "BO", "TO", "BU", "TU", "TS", "AS", "P", "US", "D ", "L3", "L4",
             "R,min", "R,max"},
            {"L1", "L10", "H ", "B ", "T ", "TS", " r", "Ta", "L2", "P", "US", "D ", "L3", "L4",
             "R,min", "R,max"},
            {"L1", "L10", "H ", "B ", "T ", "TS", " r", "L2", "L3", "P", "US", "D ", "L4", "L4",
             "R,min", "R,max"},
        }};
        o.setScaleLeft(-20);
        o.setCurrentY(60);
        o.Print();
        o.setFontSize(12);
        o.Print(dt(2));
        const auto eintrag = [&](int k, bool rechts) {
            return Eintrag{rechts ? 70.0 : 0.0, std::string(labels[lage][k]) + "    =",
                           rechts ? 108.0 : 38.0, maske(slot[k], "###,###0.0")};
        };
        for (int k = 0; k < 16; k += 2) {
            if (k == 12 && lage < 2) continue;
            const double y = o.CurrentY();
            std::vector<Eintrag> einträge{eintrag(k, false)};
            const bool ohneZweite = (k == 0 && l10 == 0) || (k == 12 && lage == 3);
            if (!ohneZweite) einträge.push_back(eintrag(k + 1, true));
            o.setCurrentX(0);
            zeile(o, einträge);
            const std::string bezeichnung =
                serie.find_first_not_of(' ') == std::string::npos ? std::string() : serie + größe;
            if (k == 2 && lage != 1 && !bezeichnung.empty()) {
                const double weiter = o.CurrentY();
                common::druckexy(135, float(y), bezeichnung);
                o.setCurrentY(weiter);
            }
        }
        o.setCurrentY(o.CurrentY() + 2);
        o.Print(dt(3));
        zeile(o, {{0, "Mr    =", 38, maske(momente[0], "###,###0.0")},
                  {70, "Mk    =", 108, maske(momente[1], "###,###0.0")}});
        zeile(o, {{0, "Mh    =", 38, maske(momente[2], "###,###0.0")},
                  {70, "Mf    =", 108, maske(momente[3], "###,###0.0")}});

        const double masseY = o.CurrentY();
        o.Print();
        o.setCurrentY(o.CurrentY() + 2);
        const double werkstoffY = o.CurrentY();
        o.setCurrentX(0);
        o.Print(dt(39) + "  " + werkstoff);
        if (lage == 2) {
            const double weiter = o.CurrentY();
            common::druckexy(80, float(werkstoffY), "(Ta):  " + werkstoffTA);
            o.setCurrentY(weiter);
        }
        if (lage == 1 || lage == 2) {
            o.setCurrentY(o.CurrentY() + 2);
            o.Print(dt(lage == 1 ? 42 : 46) + "  ; " + dt(49) + maske(fy, "####0.0#") +
                    " [N/mm**2]");
            if (lage == 1) {
                nahtzeile(o, "    TO-TS: ", a1, f1, true);
                nahtzeile(o, "    TU-TS: ", a2, f2, true);
            } else {
                nahtzeile(o, "    U-TA: ", a1, f1, false);
            }
        }

        o.setCurrentY(o.CurrentY() + 2);
        o.Print(dt(33));
        o.setFontSize(12);
        o.setCurrentX(0);
        const Schnittwerte w = schnittwerte(l, 5);
        const double y = o.CurrentY();
        o.setCurrentY(masseY);
        massezeile(w.A);
        o.setCurrentY(y);
        const std::vector<Punkt> punkte = l.punkte(lage == 0 ? 6 : 8);

        zeichnehktschnitt(lage, y, slot, w.YS, w.ZS);

        o.setCurrentY(y);
        o.setCurrentX(0);
        schnittwertzeilen(w, lage < 2, w.ZS + (lage < 2 ? slot[6] : slot[4]) / 2);
        o.setCurrentY(o.CurrentY() + 3);
        o.Print(dt(35));
        o.setFontSize(12);
        spannungen(o.CurrentY() + 2, punkte);
    });
}

}  // namespace torvel::database
