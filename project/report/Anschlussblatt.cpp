#include "project/report/Anschlussblatt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "common/Umbruch.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "platform/Drawing.h"
#include "project/compute/Anschlussschrauben.h"
#include "project/files/Anschlussdatei.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

constexpr const char* maske1 = "###,###,###0.#0";
constexpr const char* maske2 = "###,###,###0.00";
constexpr const char* maske4 = "###,###,###0.###0";
constexpr const char* maskeS = "#0.0##";
// The right end of a line, the footer's width.
constexpr double zeilenende = 175;

platform::DrawingOutput& a() { return common::ausgabe(); }
const std::string& t(int k) { return common::drucktext(k); }

std::string zahl(float wert, const char* maske) {
    return core::formatMaskSingle(wert, maske, common::systemZahlenformat());
}

// The label at the start of the line, the value right-aligned at x behind it.
float wertzeile(const std::string& label, float wert, const char* maske, float x,
                const std::string& einheit = {}) {
    const float y = static_cast<float>(a().CurrentY());
    a().Print(label);
    const std::string text = zahl(wert, maske);
    const float links = x - static_cast<float>(a().TextWidth(text));
    common::druckexy(links, y, text + einheit);
    return links;
}

void rechtsbei(float x, float y, float wert, const char* maske) {
    const std::string text = zahl(wert, maske);
    common::druckexy(x - static_cast<float>(a().TextWidth(text)), y, text);
}

void symbol(float x, float y, const std::string& text) {
    a().setFontName("Symbol");
    common::druckexy(x, y, text);
    a().setFontName("Times New Roman");
}

float y() { return static_cast<float>(a().CurrentY()); }

// The welds of a sheet begin on a new page below this line.
constexpr float nahtgrenze = 250;

void seitenwechsel(float grenze) {
    if (y() <= grenze) return;
    float rest = 0;
    common::seitenumbruch(0, rest);
}

void überschrift(const Anschlussblattform& f) {
    common::titelschrift(a());
    a().setScaleLeft(-18);
    a().setCurrentY(0);
    a().Print();
    a().Print(t(174) + f.überschriftzusatz);
}

struct Satz {
    KtAnschluss datei;
    int16_t variante = 0, richtung = 0, gewinde = 0;
    int n = 0, m = 0, k = 0;
    float aF = 0, aW = 0, wc = 0, fy = 235;
    float g(int j) const {
        const std::size_t i = static_cast<std::size_t>(j - 1);
        return j >= 1 && i < datei.satz.maße.size() ? core::textzuzahl(datei.satz.maße[i]) : 0;
    }
};

// The bolt sketch, hole coordinates and the dimensions; returns the left end of the last
// dimension value.
float schraubenbild(const Satz& s, const Anschlussblattform& f) {
    const auto& satz = s.datei.satz;
    if (s.gewinde == 1) {
        a().setFontSize(16);
        a().Print(t(484));
        a().setScaleTop(a().ScaleTop() - 25);
    } else {
        a().setScaleTop(a().ScaleTop() - 10);
    }
    a().setScaleLeft(-100);
    a().Print();
    if (Anschlusszeichnungen* z = f.zeichnungen) {
        if (s.richtung == 0)
            z->zeichneanschluss(1, s.m == 0 ? 1 : 0, f.qtyp);
        else
            z->zeichneanschlussB(s.richtung, f.sprache);
    }
    a().setScaleTop(a().ScaleTop() + 10);
    a().setScaleLeft(-20);
    a().setFontSize(14);
    a().setCurrentX(0);
    a().setCurrentY(20);
    a().Print(t(2) + "  [mm]");
    const int k = s.k;
    wertzeile("BL =", s.g(1), maske2, 40);
    if (s.m != 0) wertzeile("BLm=", s.g(2), maske1, 40);
    if (s.richtung == 0) wertzeile("HS =", s.g(k + 2), maske2, 40);

    a().setCurrentY(a().CurrentY() + 2);
    a().Print(t(175));
    const float y0 = y();
    for (int i = s.m; i >= 1; --i) {
        const float zeile = y();
        common::druckexy(40, zeile, "mZ" + std::to_string(i) + "  =");
        rechtsbei(75, zeile, core::textzuzahl(satz.löcher2[static_cast<std::size_t>(i - 1)]),
                  maske1);
    }
    a().setCurrentY(y0);
    const bool nachrichtung = f.nachrichtung ? s.richtung != 0 : f.ktanschluss == 1;
    const std::string präfix = !nachrichtung ? "nZ" : s.richtung == 2 ? "X" : "Y";
    for (int i = s.n; i >= 1; --i) {
        wertzeile(präfix + std::to_string(i) + "  =",
                  core::textzuzahl(satz.löcher[static_cast<std::size_t>(i - 1)]), maske1, 35);
    }
    if (f.krantyp != core::Krantyp::zweiträgerHängekran && satz.nureineSpalte == 1)
        a().Print(t(197));

    const float y1 = y();
    if (f.zeichnungen) schnittimblatt(*f.zeichnungen, s.variante, s.gewinde, f.schnittversatz);
    a().setScaleLeft(-20);
    a().setCurrentX(0);
    a().setCurrentY(std::max(95.0f, y1 + 5));

    float xv = 0;
    const auto maß = [&](const char* label, int j) {
        xv = wertzeile(label, s.g(k + j), maske1, 40);
    };
    maß("M =", 3);
    maß("dh =", 4);
    maß("dw =", 5);
    maß("L2 =", 6);
    maß("Lk =", 7);
    const bool tc = !f.tcnurpositiv || s.g(k + 8) > 0;
    if (tc) maß("Tc =", 8);
    switch (s.variante) {
        case 2:
            maß("TI =", 9), maß("tw =", 10);
            break;
        case 1:
            maß("TI =", 9), maß("dS =", 10), maß("tS =", 11), maß("tw =", 12);
            break;
        default:
            maß("LS =", 9), maß("dS =", 10), maß("tw =", 11);
    }
    if (f.tcnurpositiv && f.tcabstand && tc) a().setCurrentY(a().CurrentY() + 5);
    a().setCurrentY(a().CurrentY() + 5);
    return xv;
}

void schraubenlisten(const Satz& s, float xv) {
    std::array<std::string, 5> liste;
    for (std::size_t i = 0; i < 5; ++i)
        liste[i] = common::combotextlesen(static_cast<int16_t>(i + 5), s.datei.listen[i]);

    float zeile = y();
    a().Print(t(178));
    common::druckexy(static_cast<float>(a().TextWidth(t(178))), zeile, ":   " + liste[2]);

    zeile = y();
    a().Print(t(179));
    symbol(static_cast<float>(a().TextWidth(t(179))) + 2, zeile - 1, "m :");
    common::druckexy(xv + 2, zeile, liste[0]);
    const float nächste = y();
    const std::string spiel = "ss : " + liste[1];
    if (xv + 1.4 + a().TextWidth(liste[0] + ";    g" + spiel) <= zeilenende) {
        symbol(xv + 2 + static_cast<float>(a().TextWidth(liste[0])), zeile - 1, ";    g");
        common::druckexy(xv + 1.4f + static_cast<float>(a().TextWidth(liste[0] + ";    g")), zeile,
                         spiel);
    } else {
        // Too long for the line: the hole clearance goes under the friction class.
        symbol(xv + 2 + static_cast<float>(a().TextWidth(liste[0])), zeile - 1, ";");
        symbol(xv + 2, nächste - 1, "g");
        common::druckexy(xv + 1.4f + static_cast<float>(a().TextWidth("g")), nächste, spiel);
    }

    const std::string vorlast = t(180) + "  s0 :";
    zeile = y();
    a().Print(vorlast);
    common::druckexy(static_cast<float>(a().TextWidth(vorlast)) + 2, zeile, liste[3] + ";");

    // The group scatter the limit forces were computed with.
    const float s0 = listenzahl(liste[3]).value_or(0);
    const float sg = s.n + s.m > 0 ? gruppenstreuung(s0, s.n + s.m) : s0;
    zeile = y();
    common::druckexy(30, zeile, t(236) + "  A, B, C1:     s = " + zahl(s0, maskeS) + " ;");
    common::druckexy(110, zeile, t(237) + "     s = " + zahl(sg, maskeS));

    zeile = y();
    a().Print(t(181));
    symbol(static_cast<float>(a().TextWidth(t(181))), zeile - 1, "   a");
    common::druckexy(static_cast<float>(a().TextWidth(t(181) + "   a")), zeile,
                     " L :  " + liste[4]);
}

// The forces of a bolt; with the welds after them (nähte), they go on the next page together
// where the welds would not follow on this one.
void schraubenwerte(const Satz& s, bool nähte) {
    const Schraubensteifigkeit& st = s.datei.werte.steifigkeit;
    const Grenzkräfte& g = s.datei.werte.grenzen;
    a().Print();
    a().Print(t(177));
    wertzeile("Aequ =", st.A, maske2, 40, "  [mm**2]");
    const float zeile = y();
    wertzeile("Kb =", st.cS, maske2, 40, "  [N/mm]");
    const float weiter = y();
    common::druckexy(79, zeile, "Kc =");
    const std::string kc = zahl(st.cP, maske2);
    common::druckexy(120 - static_cast<float>(a().TextWidth(kc)), zeile, kc + "  [N/mm]");
    a().setCurrentY(weiter);
    a().setFontName("symbol");
    const float phi = y();
    a().Print("F =");
    a().setFontName("Times New Roman");
    rechtsbei(40, phi, st.phin, maske4);

    a().Print();
    // The heading, four rows and the empty line before the welds.
    constexpr int kräftezeilen = 6;
    const double mitnähten = nahtgrenze - kräftezeilen * a().TextHeight();
    seitenwechsel(nähte ? static_cast<float>(std::min(240.0, mitnähten)) : 240);
    const float zeile2 = y();
    a().Print(t(182));
    common::druckexy(75, zeile2, t(236) + " A, B, C1");
    common::druckexy(125, zeile2, t(237));
    const auto reihe = [](int text, float links, std::optional<float> rechts) {
        const float z = y();
        a().Print(t(text) + "  =");
        rechtsbei(100, z, links, maske2);
        if (rechts) rechtsbei(140, z, *rechts, maske2);
    };
    reihe(183, s.datei.vorspannung, std::nullopt);
    reihe(184, g.FVmax, std::nullopt);
    reihe(185, g.Ft1[0], g.Ft1[1]);
    reihe(186, g.Ft2[0], g.Ft2[1]);
}

void nahtblock(Satz& s, const Anschlussblattform& f) {
    if (s.variante == 4 && f.ktanschluss == 1) {
        a().Print();
        a().setFontSize(18);
        a().Print(t(262));
        if (f.geschweisstverweis != 0) {
            a().setFontSize(14);
            a().Print();
            a().Print(t(f.geschweisstverweis));
        }
        return;
    }
    if (!f.v2025 && (f.dicken || f.girder)) {
        if (const auto d = f.dicken ? f.dicken : trägerdickenlesen(*f.girder)) {
            const bool doppel = core::walzträgercode(f.qtyp, f.zweiträger);
            const Nahtmaße n = nahtbegrenzung({s.aF, s.aW}, *d, s.wc, doppel);
            s.aF = n.aF, s.aW = n.aW;
        } else if (f.unvollständigwerfen) {
            throw std::runtime_error("girder file ends before its plates: " + f.girder->string());
        }
    }
    a().Print();
    seitenwechsel(nahtgrenze);
    if (f.v2025)
        a().Print(t(50) + ":      " + t(f.materialtext) + " " + common::zahlAlsText(s.fy) +
                  " [N/mm**2]");
    else if (f.nahthinweis)
        a().Print(t(50) + " (" + t(264) + ")");
    else
        a().Print(t(50));
    if (s.wc != 0) a().Print(t(263) + " = " + common::zahlAlsText(s.wc) + " [mm]");
    // A label longer than the value's column pushes the value behind it.
    const auto naht = [&f](int text, float wert, int16_t durch) {
        if (f.v2025) {
            common::druckewerthinterlabel(45, 0, wert, t(text), " [mm]");
            return;
        }
        if (durch != 0 && durch != 1) return;
        common::druckewerthinterlabel(45, 0, wert, t(text), " [mm], " + t(durch == 1 ? 63 : 64));
    };
    naht(187, s.aF, s.datei.gurtdurch);
    naht(188, s.aW, s.datei.stegdurch);
}

}  // namespace

void schnittimblatt(Anschlusszeichnungen& z, int16_t variante, int16_t gewinde, float versatz) {
    a().setScaleLeft(variante == 3 ? -70 : -100);
    a().setScaleTop(a().ScaleTop() - versatz);
    z.zeichneanschluss1(variante, gewinde);
    a().setScaleTop(a().ScaleTop() + versatz);
}

void anschlussblatt(const fs::path& datei, const Anschlussblattform& f) {
    Satz s;
    const Anschlusslesung l =
        anschlussdatenlesen(datei, f.krantyp != core::Krantyp::zweiträgerHängekran, f.bytequelle);
    s.datei = l.datei;
    const auto& code = s.datei.satz.code;
    s.variante = code.variante;
    const bool geschweißt = s.variante == 4 && l.stand >= Anschlussstand::nähte;
    const bool geschraubt = s.variante != 4 && l.stand >= Anschlussstand::werte;
    if (!geschweißt && !geschraubt) {
        if (f.unvollständigwerfen)
            throw std::runtime_error("connection file ends early: " + datei.string());
        a().Print(t(176));
        return;
    }
    s.richtung = code.richtung;
    s.gewinde = code.gewinde;
    s.n = static_cast<int>(s.datei.satz.löcher.size());
    s.m = static_cast<int>(s.datei.satz.löcher2.size());
    s.k = (s.m != 0 ? 1 : 0) - (s.richtung != 0 ? 1 : 0);
    s.aF = core::textzuzahl(s.datei.gurtnaht);
    s.aW = core::textzuzahl(s.datei.stegnaht);
    s.wc = core::textzuzahl(s.datei.steganschluss);
    if (s.datei.nahtmaterial) s.fy = core::textzuzahl(*s.datei.nahtmaterial);

    überschrift(f);
    if (geschweißt) {
        a().setFontSize(14);
        a().setScaleLeft(-22);
        nahtblock(s, f);
        return;
    }
    const float xv = schraubenbild(s, f);
    schraubenlisten(s, xv);
    const bool nähte = f.nachrichtung ? s.richtung == 0 : f.ktanschluss != 1;
    // The bolts' values (an empty line, the heading, three rows), their forces (an empty line,
    // the heading, four rows) and the welds (an empty line, the heading, the web connection and
    // the seams nahtblock prints) end the sheet together on one page.
    const auto naht = [&](int16_t durch) { return f.v2025 || durch == 0 || durch == 1 ? 1 : 0; };
    const int nahtzeilen =
        2 + (s.wc != 0 ? 1 : 0) + naht(s.datei.gurtdurch) + naht(s.datei.stegdurch);
    const common::Blockhalt halt((11 + (nähte ? nahtzeilen : 0)) * a().TextHeight());
    schraubenwerte(s, nähte);
    if (nähte) nahtblock(s, f);
}

}  // namespace torvel::project
