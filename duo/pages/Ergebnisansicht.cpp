/*
 * Turns a stored girder record into numbers, derives the rail and the mass per metre from it, and
 * prints the result as one page. ergebnisdateilesen fills an Ergebnisgirder; ergebnisansicht hands
 * it to seite, which works out the rail first, because both metermasse and the sketch need it. The
 * section code decides which fields are read and which lines are printed. The page is built
 * through the cursor and font of one shared output object, so the order of the print calls is the
 * layout. An exception on the way ends in ergebnisansicht.
 */
#include "duo/pages/Ergebnisansicht.h"

#include <cmath>
#include <exception>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Checked.h"
#include "core/Combodatei.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"
#include "project/pages/Hauptfenster.h"
#include "project/report/Berichtsinhalt.h"
#include "sectioncalc/Kastenquerschnitt.h"
#include "statics/Schienenliste.h"

namespace torvel::duo {

namespace fs = std::filesystem;

// The stages of a partly read file are compared by their order, so a record that got as far as the
// section values is accepted even if it stops there.
std::optional<Ergebnisgirder> ergebnisdateilesen(const fs::path& datei) {
    const auto lesung = core::girdersatzlesen(datei);
    if (!lesung || lesung->stand < core::Girderstand::werte) return std::nullopt;
    const core::Girdersatz& s = lesung->satz;
    const auto zahl = [](const std::string& w) { return core::girderzahl(w); };
    Ergebnisgirder g;
    g.code = static_cast<int16_t>(s.code);
    const core::Querschnittscode c = g.code;
    g.alfa = zahl(s.winkel);
    for (const auto& [ziel, w] : {std::pair{&g.BO, &s.BO},
                                  {&g.TO, &s.TO},
                                  {&g.BU, &s.BU},
                                  {&g.TU, &s.TU},
                                  {&g.HS, &s.HS},
                                  {&g.TS1, &s.TS1},
                                  {&g.AS, &s.AS}})
        *ziel = zahl(*w);
    // For the other codes TS2 and schieneflag keep their zeros.
    if (core::überUntergurtkästen(c)) {
        g.TS2 = zahl(s.TS2);
        g.schieneflag = static_cast<int16_t>(s.mittragend);
    }
    if (core::hProfilObergurt(c)) g.hwert = s.hwert;
    // Counts from 1 because the slot arrays hold six entries and leave index 0 unused.
    for (std::size_t k = 1; k <= s.steifen.size(); ++k) {
        const core::Girdersatz::Steife& st = s.steifen[k - 1];
        // Below code 10 a record names its stiffener, one of a symmetric pair standing for both.
        const int slot = core::untergurtkastenOderKeiner(c) ? st.k : static_cast<int>(k);
        // A record naming a slot outside 1 to 5 is dropped; it would otherwise write past the
        // arrays or into the unused entry.
        if (slot < 1 || slot > 5) continue;
        const auto setze = [&](int i, float art) {
            const auto u = static_cast<std::size_t>(i);
            g.stindex[u] = art;
            g.sth[u] = zahl(st.werte[0]);
            g.stl1[u] = zahl(st.werte[1]);
            g.stl2[u] = zahl(st.werte[2]);
            g.stdi[u] = zahl(st.werte[3]);
        };
        // stindex holds the slot number itself for the lower codes, else the kind from the file. A
        // second record with k = 4 goes to slot 2 with stindex 4 for the higher codes, but to slot
        // 4 for the lower ones.
        setze(slot, core::untergurtkastenOderKeiner(c) ? static_cast<float>(slot)
                                                       : static_cast<float>(st.k));
        // Slot 1 also fills 2 and slot 3 also fills 4, with the same measures; a record for slot 5
        // stands alone.
        if (core::untergurtkastenOderKeiner(c) && (slot == 1 || slot == 3))
            setze(slot + 1, static_cast<float>(slot + 1));
    }
    g.td = zahl(s.boxen[0]);
    g.sd = zahl(s.boxen[1]);
    // The order of the material texts depends on the code as well, so whoever prints them must ask
    // for the same code group.
    if (core::überUntergurtkästen(c)) {
        g.hr = zahl(s.boxen[2]);
        g.br = zahl(s.boxen[3]);
        g.a2 = zahl(s.boxen[8]);
        g.material = s.werkstoff;
        g.e = zahl(s.naht);
    } else if (core::untergurtkastenOderKeiner(c)) {
        g.material[0] = s.werkstoff[0];
        g.material[1] = s.werkstoff[1];
    }
    g.a1 = zahl(s.boxen[4]);
    g.au = zahl(s.boxen[5]);
    g.z = zahl(s.boxen[7]);
    // An empty text, or one that gives no int16_t, leaves the default 235. Halves round away from
    // zero: 235.5 becomes 236.
    if (!s.fy.empty()) g.fy = core::roundAwayTo<int16_t>(zahl(s.fy)).value_or(g.fy);
    g.w1 = static_cast<int16_t>(s.durchgeschweißt);
    g.w2 = static_cast<int16_t>(s.doppelkehlnaht);
    if (core::untergurtkastenOderKeiner(c)) {
        g.güte = s.güte;
        g.gammasm = s.gammasm;
    }
    if (core::hProfilObergurt(c)) g.htexte = s.htext;
    g.titel = s.name;
    // The pointers stand in the order of the values in the file. The nine are read without a size
    // test, relying on the stage check at the top.
    float* const werte[] = {&g.A, &g.AY, &g.AZ, &g.IT, &g.IY, &g.IZ, &g.YS, &g.ZS, &g.psi};
    for (std::size_t i = 0; i < 9; ++i) *werte[i] = zahl(s.werte[i]);
    // Eleven values bring their own YM and ZM, and ZS changes its sign. With nine, YM and ZM copy
    // YS and ZS, which later keeps the page from printing a second pair.
    if (s.werte.size() == 11) {
        g.YM = zahl(s.werte[9]);
        g.ZM = zahl(s.werte[10]);
        g.ZS = -g.ZS;
    } else {
        g.YM = g.YS;
        g.ZM = g.ZS;
    }
    // The seven numbers of a point stand in the order of the column headings that seite prints.
    for (const auto& p : s.punkte) {
        std::array<float, 7> punkt{};
        for (std::size_t i = 0; i < 7; ++i) punkt[i] = zahl(p[i]);
        g.punkte.push_back(punkt);
    }
    return g;
}

// For the lower codes the result stays empty, with zero measures. Otherwise the rail is a
// rectangle with area hr * br, for example 30 * 50 = 1500 mm².
Ergebnisschiene ergebnisschiene(const Ergebnisgirder& g, const fs::path& pathtext) {
    Ergebnisschiene s;
    if (core::untergurtkastenOderKeiner(g.code)) return s;
    s.name = "A-Sch";
    s.breite = g.br;
    s.höhe = g.hr;
    s.fläche = g.hr * g.br;
    // A negative br marks an A rail by its size: -75 looks up "A75" with width 75, and height,
    // foot width and area then come from the list.
    if (g.br < 0) {
        s.name = "A" + core::numberTextSingle(-g.br);
        s.breite = -g.br;
        if (const auto w = project::leseASchiene(pathtext, s.name)) {
            s.höhe = project::schienenwert(*w, 3);
            s.fussbreite = std::round(project::schienenwert(*w, 5));
            s.fläche = project::schienenwert(*w, 6);
        }
    }
    return s;
}

// An area in mm² times 7.85 / 1000 gives kg/m, so A = 20000 makes 157 kg/m.
float metermasse(const Ergebnisgirder& g, const Ergebnisschiene& s) {
    float m = g.A * 7.85f / 1000;
    if (core::überUntergurtkästen(g.code) && g.schieneflag == 0) m += s.fläche * 7.85f / 1000;
    // One diaphragm is HS high and HS * tan(alfa) + AS wide, with alfa turned from degrees to
    // radians; 1000 / sd of them fall on a metre. HS 1000, AS 500, alfa 0, td 6 and sd 2000 add
    // 11.775 kg/m. A spacing of 0 means none and would divide by zero.
    if (g.sd != 0)
        m += g.HS * (g.HS * std::tan(g.alfa * 0.0174533f) + g.AS) * g.td * (1000 / g.sd) * 7.85f /
             1000000;
    return m;
}

namespace {

using common::druckewert;
using common::drucktext;

platform::DrawingOutput& a() { return common::ausgabe(); }

void zeile(const std::string& t = {}) { a().Print(t); }

void schrift(double punkte) { a().setFontSize(punkte); }

// Throws when no name can be read for the code, which ergebnisansicht turns into its error
// message.
std::string formname(const fs::path& combo, int code) {
    const auto name = core::formnamelesen(combo, code);
    if (!name) throw std::runtime_error("Combo");
    return *name;
}

void seite(const Ergebnisgirder& g, const Ansichtsumgebung& u) {
    const core::Querschnittscode c = g.code;
    const Ergebnisschiene schiene = ergebnisschiene(g, u.pathtext);
    const float m = metermasse(g, schiene);
    // The left edge becomes x = -20, so text printed at x = 0 keeps a margin of 20 units.
    a().setScaleLeft(-20);
    if (a().CurrentY() > 0) a().setCurrentY(0);
    a().setFontName("Times New Roman");
    schrift(20);
    a().setFontBold(false);
    a().setFontItalic(false);
    const std::string name = formname(u.pathtext / ("Combo." + u.printersprache), c.wert());
    // A girder without a name takes the project girder's, else its section form's.
    const std::string titel = !g.titel.empty()        ? g.titel
                              : !u.trägername.empty() ? u.trägername
                                                      : name;
    zeile();
    zeile(titel + " (1)");
    schrift(14);
    zeile();
    // Kept as the common reference: the sketch starts from y0 + 9 and the text goes on at y0 + 10.
    const float y0 = static_cast<float>(a().CurrentY());
    if (!name.empty()) zeile(drucktext(240) + " " + name);

    sectioncalc::Kastenquerschnitt q;
    q.qtyp = static_cast<float>(c.wert());
    q.brog = g.BO;
    q.brug = g.BU;
    q.dog = g.TO;
    q.dug = g.TU;
    q.dst1 = g.TS1;
    q.dst2 = g.TS2;
    q.hst0 = g.HS;
    q.abst = g.AS;
    // Width and height come from the resolved rail, not from g.br, which is negative for an A
    // rail.
    q.bsch = schiene.breite;
    q.hosch = schiene.höhe;
    q.bschfuss = schiene.fussbreite;
    q.alfasteg0 = g.alfa;
    q.ys = g.YS;
    q.zs = g.ZS;
    q.apsi = g.psi;
    q.stindex = g.stindex;
    q.sth = g.sth;
    q.stl1 = g.stl1;
    q.stl2 = g.stl2;
    q.stdi = g.stdi;
    q.ASchieneT = schiene.name.empty() ? "A-Sch" : schiene.name;
    q.Htext1 = g.htexte[0];
    q.Htext2 = g.htexte[1];
    float cy0 = y0 + 9, cy1 = 0;
    if (u.haupt)
        u.haupt->zeichnequerschnitt0(q, cy0, cy1);
    else
        sectioncalc::zeichnequerschnitt0(q, cy0, cy1);

    // The sketch draws on the same output object, so font size and cursor are set again before the
    // text goes on.
    schrift(12);
    a().setCurrentX(0);
    a().setCurrentY(y0 + 10);
    zeile();
    if (g.alfa != 0) {
        if (c.wert() != 11) zeile(drucktext(71));
        zeile();
    }
    zeile(drucktext(2) + " [mm]");
    zeile();
    druckewert(45, 0, g.alfa, drucktext(99) + " = ", project::gradeinheit());
    druckewert(45, 0, g.A, drucktext(4) + " = ", " [mm**2]");
    druckewert(45, 0, g.IY, "IY   = ", " [mm**4]");
    druckewert(45, 0, g.IZ, "IZ   = ", " [mm**4]");
    druckewert(45, 0, g.IT, "IT   = ", " [mm**4]");
    zeile(drucktext(6));
    druckewert(45, 0, g.AY, "AY   = ", " [mm**2]");
    druckewert(45, 0, g.AZ, "AZ   = ", " [mm**2]");
    zeile();
    schrift(10);
    zeile(drucktext(7));
    druckewert(45, 1, g.YS, "YS   = ", " [mm]");
    // Half the lower flange thickness is added: TU 20 and ZS 400 print 410. ZM below is shifted
    // alike, so the two stay comparable.
    druckewert(45, 1, g.TU / 2 + g.ZS, "ZS   = ", " [mm]");
    // The exact comparison of floats works because a nine-value record copies these numbers
    // unchanged.
    if (g.ZS != g.ZM || g.YS != g.YM) {
        zeile(drucktext(278));
        druckewert(45, 1, g.YM, "YM   = ", " [mm]");
        druckewert(45, 1, g.TU / 2 + g.ZM, "Zm   = ", " [mm]");
    }
    // psi is held in radians and printed in degrees; an angle up to 0.0001, about 0.006 degrees,
    // is left out.
    if (std::abs(g.psi) > 0.0001f)
        druckewert(45, 2, g.psi * 57.2958f, drucktext(8) + "=", project::gradeinheit());

    schrift(12);
    zeile();
    druckewert(45, 0, m, drucktext(265), " [kg/m] ");
    // The two-letter names get one more blank than TS1 or TS2, to make up for the missing
    // character.
    const auto mat = [](const std::string& platte, const std::string& w) {
        const bool gurt = platte == "TO" || platte == "TU";
        return drucktext(10) + "  " + platte + (gurt ? ":   " : ":  ") + w;
    };
    // Prints in the right-hand column and puts the line back, so that the next zeile, started at x
    // = 0, lands beside it and moves on.
    const auto beix = [](float x, const std::string& t) {
        const double y = a().CurrentY();
        a().setCurrentX(x);
        a().Print(t);
        a().setCurrentY(y);
    };
    if (core::überUntergurtkästen(c)) {
        // The same condition under which metermasse adds the rail's mass.
        if (g.schieneflag == 0) zeile(drucktext(9));
        schrift(10);
        if (core::einfacherKasten(c) || core::hProfilObergurt(c)) {
            zeile();
            beix(80, mat("TU", g.material[1]));
            a().setCurrentX(0);
            zeile(mat("TO", g.material[0]));
            beix(80, mat("TS2", g.material[3]));
            a().setCurrentX(0);
            zeile(mat("TS1", g.material[2]));
            if (core::hProfilObergurt(c)) {
                a().setCurrentX(80);
                zeile(mat("H-Pr", g.htexte[2]));
            }
        } else {
            beix(80, mat("TU", g.material[1]));
            a().setCurrentX(0);
            zeile(mat("TO", g.material[0]));
            zeile(mat("TS ", g.material[2]));
        }
    }
    // Here index 1 is the web and index 0 the lower flange, unlike the order used above.
    if (core::untergurtkastenOderKeiner(c)) {
        zeile(drucktext(10) + "  :       " + g.material[1]);
        zeile(drucktext(10) + "  TU:  " + g.material[0]);
        if (g.TU >= 15) {
            const double y = a().CurrentY();
            a().setCurrentX(0);
            a().PrintOnLine(drucktext(235));
            a().setCurrentX(50);
            a().PrintOnLine(g.güte);
            float x = 100;
            common::druckesymbol("g", "sm", x, static_cast<float>(y));
            a().setCurrentX(x);
            a().setCurrentY(y);
            zeile(" =  " + g.gammasm);
        }
    }
    schrift(12);
    if (!core::hProfilband(c)) zeile();
    if (!u.V2025)
        zeile(drucktext(50));
    else
        zeile(drucktext(50) + ":      " + drucktext(229) + "  " + std::to_string(g.fy) +
              " [N/mm**2]");
    // W joins the weld texts and has to be complete before the seam lines. With w1 and w2 both 1
    // it reads text 63, then 53, or for hProfilband text 246, then 63.
    std::string W = g.w1 == 1 ? drucktext(63) : drucktext(64);
    if (g.w2 == 1) {
        if (!core::hProfilband(c))
            W = W + "; " + drucktext(53);
        else
            W = drucktext(246) + "; " + W;
    }
    if (core::überZweistegkästen(c) && !core::obergurtprofilband(c)) zeile();
    // For überUntergurtkästen codes W closes the last line of this choice; the others carry it on
    // the au line after it.
    if (core::untergurtkastenOderKeiner(c)) {
        druckewert(50, 0, g.a1, drucktext(51) + " TS =", " [mm]");
    } else if (core::einfacherKasten(c)) {
        druckewert(50, 0, g.a1, drucktext(51) + " TS2 =", " [mm]");
        druckewert(50, 0, g.a2, drucktext(51) + " TS1 =", " [mm], " + W);
    } else if (core::hProfilObergurt(c)) {
        druckewert(50, 0, g.a1, drucktext(51) + " TS2 =", " [mm]");
        druckewert(50, 0, g.a2, "H-Pr. - TS1 =", " [mm], " + W);
    } else {
        druckewert(50, 0, g.au, drucktext(51), " [mm], " + W);
    }
    if (core::überUntergurtkästen(c))
        druckewert(50, 0, g.au, drucktext(52), " [mm] ");
    else
        druckewert(50, 0, g.au, drucktext(52), " [mm], " + W);
    if (g.e != 0 && (core::grundkasten(c) || core::überGewalztemHProfil(c)))
        druckewert(95, 0, g.e, drucktext(89) + " ", " [%]");

    zeile();
    zeile(drucktext(230));
    // td, sd and z share one line: the height is restored after each value, and the cursor is
    // finally set below the row by hand.
    const double y = a().CurrentY();
    druckewert(30, 0, g.td, drucktext(231), " [mm] ");
    a().setCurrentY(y);
    a().setCurrentX(55);
    druckewert(90, 0, g.sd, drucktext(232), " [mm] ");
    a().setCurrentY(y);
    a().setCurrentX(115);
    // z is a percentage for grundkasten codes but a length in mm for the lower ones.
    if (g.z != 0 && core::grundkasten(c)) druckewert(168, 0, g.z, drucktext(233), " % ");
    if (core::untergurtkastenOderKeiner(c)) druckewert(144, 0, g.z, drucktext(243), " [mm] ");
    a().setCurrentY(y + a().TextHeight() + 5);

    // The seventh column, Sig-Y-sec, appears only with a z other than 0 and a code that
    // überEinfachenKästen does not cover; the heading text changes with it.
    const bool sieben = g.z != 0 && !core::überEinfachenKästen(c);
    a().setCurrentX(0);
    zeile(sieben ? drucktext(19) : drucktext(5));
    schrift(12);
    a().setCurrentY(a().CurrentY() + 1);
    const double kopf = a().CurrentY();
    a().setCurrentX(0);
    a().PrintOnLine("Pt.");
    const char* spalten[] = {"Sigma-X", "Tau-Y",   "Tau-Z",    "Tau-X",
                             "Sigma-y", "Sigma-Z", "Sig-Y-sec"};
    const int nspalten = sieben ? 7 : 6;
    for (int j = 1; j <= nspalten; ++j) {
        // Headings start at 10.5, 35 and so on, while the numbers below end at 26.5, 51 and so on,
        // right-aligned by their text width.
        a().setCurrentX(-14 + 24.5 * j);
        a().setCurrentY(kopf);
        a().PrintOnLine(spalten[j - 1]);
    }
    a().setCurrentY(kopf);
    zeile();
    schrift(10);
    // Every point the file holds, up to the 17 the optimiser writes.
    for (std::size_t i = 0; i < g.punkte.size(); ++i) {
        const double yz = a().CurrentY();
        a().setCurrentX(1);
        a().PrintOnLine("P" + std::to_string(i + 1));
        for (int j = 1; j <= nspalten; ++j) {
            // The stored value is multiplied by 1000 before formatting, so 0.0125 is shown as 12.5
            // in exponent form.
            const std::string t =
                core::formatMaskSingle(g.punkte[i][static_cast<std::size_t>(j - 1)] * 1000,
                                       "0.####0e+#0", common::systemZahlenformat());
            a().setCurrentX(24.5 * j + 2 - a().TextWidth(t));
            a().setCurrentY(yz);
            a().PrintOnLine(t);
        }
        // Back to the row's height, then one empty line, so each point moves down by exactly one
        // line.
        a().setCurrentY(yz);
        zeile();
    }
}

}  // namespace

// Nothing is taken back on failure: what was printed before the exception stays on the output
// object.
bool ergebnisansicht(const Ergebnisgirder& g, const Ansichtsumgebung& u) {
    try {
        seite(g, u);
        return true;
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbCritical);
        return false;
    }
}

}  // namespace torvel::duo
