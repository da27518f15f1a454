/*
 * Prints the data sheets of the three end-carriage kinds onto the shared drawing output: title,
 * dimensions, masses, material, welds, section values, unit stresses and sketches. Each public
 * entry runs its page function under one error trap, and the page reads the record once, turns its
 * texts into numbers and prints from top to bottom. Cursor, font, left edge and vertical origin
 * belong to the shared output, so steps that draw or print out of sequence save the cursor height
 * and set it back. The form passed in selects the variations between editions, and one such form
 * is built at the end.
 */
#include "database/kopftraeger/Kopftrseiten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/Eingabe.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "database/kopftraeger/Kopftrzeichnungen.h"
#include "drawings/Kopftraegerskizze.h"
#include "drawings/Kopftrblatt.h"
#include "platform/Dialogs.h"
#include "platform/Drawing.h"

namespace torvel::database {

namespace {

namespace fs = std::filesystem;
using common::ausgabe;
using Punkt = database::Spannungspunkt;
using project::Blatteintrag;
using project::blattquerschnittswerte;
using project::blattspannungen;
using project::blattwertzeile;
using project::blattzahl;
using project::blattzeile;
using project::zeichneHProfKT;
using project::zeichnehprofschnitt;
using project::zeichnekastenschnitt;
using project::zeichnekopfträger;

// Any fault of a page ends it with the printer-error box.
struct Seitenfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const std::string& dt(int nummer) { return common::drucktext(nummer); }

std::string maske(float wert, const char* m) { return blattzahl(wert, m); }

// A record value as a number; an empty one reads as 0, text where a number belongs is a fault.
float zahl(const std::string& text) {
    // The check has to come first, because the conversion alone does not report text that is no
    // number. The finite test then keeps infinities and NaN out of scales and coordinates.
    if (!common::prüfezahl(text)) throw Seitenfehler("no number");
    const float wert = core::textzuzahl(text);
    if (!std::isfinite(wert)) throw Seitenfehler("not finite");
    return wert;
}

// Scale that brings a section to 40 drawing units in height: a height of 500 gives 0.08, so a
// width of 300 is drawn 24 wide. Height 0 ends the page instead of passing an infinite scale to
// the sketch.
float maßstab(float höhe) {
    if (höhe == 0) throw Seitenfehler("height 0");
    return 40 / höhe;
}

using Eintrag = Blatteintrag;
// Short names held as function pointers. Default arguments do not apply through them, and an
// overload of either function would make the auto deduction ambiguous.
const auto zeile = &blattzeile;
const auto wertzeile = &blattwertzeile;

Eintrag maß(double x0, double rechts, const std::string& label, float wert, const char* m) {
    return {x0, label + "    =", rechts, maske(wert, m)};
}

constexpr const char* maßmaske = "###,###0.0";

// Section value lines down to YS; ZS and the angle follow by page.
void schnittwertzeilen(platform::DrawingOutput& o, const database::Satzquerschnittswerte& w,
                       float ys, const char* ysmaske) {
    // The call takes Iy, Iz and It before Ay and Az, while the struct stores them the other way
    // round. All are floats, so a swapped pair would compile unnoticed.
    blattquerschnittswerte(o, w.A, w.Iy, w.Iz, w.It, w.Ay, w.Az);
    wertzeile(o, "YS    = ", ys, ysmaske, " [mm]");
}

// The width is measured after the title font is set, since TextWidth depends on the font. The left
// edge stays at -15 and the title font stays on, so callers set both anew before they print.
void titel(platform::DrawingOutput& o, const std::string& kname, const Kopftrblattform& form) {
    common::titelschrift(o);
    o.setCurrentY(0);
    o.setScaleLeft(-15);
    o.Print();
    const std::string t = dt(30) + "   " + kname;
    if (form.titelverkleinern && o.TextWidth(t) > 180) o.setFontSize(18);
    o.Print(t);
}

// The weld heading with the weld metal's yield strength as the form prints it.
std::string nahtkopf(const Kopftrblattform& form, int16_t text, float fy) {
    // Without a strength in the heading, the switch falls out to the plain text and fy is not
    // used.
    switch (form.nahtkopf) {
        case Nahtkopf::V2025:
            return dt(text) + "   ;   " + dt(form.fytext) + "  " + maske(fy, "###0.0#") +
                   " [N/mm**2] ";
        case Nahtkopf::Datenbank:
            return dt(text) + "  ; " + dt(form.fytext) + maske(fy, "####0.0#") + " [N/mm**2]";
        case Nahtkopf::ohneFestigkeit:
            break;
    }
    return dt(text);
}

// Weld line: label, size and the note of its flag; no line for a flag other than 0 and 1
// unless the size alone is printed (the 2025 edition, or size 0 where nullohneart).
void nahtzeile(platform::DrawingOutput& o, const Kopftrblattform& form, const std::string& label,
               float a, float flag, bool nullohneart) {
    // The flag is compared exactly as a number, so callers pass the stored durchwert and not the
    // bools: a stored 2 prints no line at all, while 1 adds text 43 and 0 adds text 44.
    const std::string kopf = label + maske(a, "##0.0#") + " [mm]  ";
    if (form.nahtkopf == Nahtkopf::V2025 || (nullohneart && a == 0))
        o.Print(kopf);
    else if (flag == 1)
        o.Print(kopf + dt(43));
    else if (flag == 0)
        o.Print(kopf + dt(44));
}

// The yield strength of the weld metal from the record's text as stored and as shown.
float nahtfestigkeit(const Kopftrblattform& form, const std::string& gespeichert,
                     const std::string& gezeigt) {
    // The two texts differ for a stored 0: the stored one yields 0, the shown one 235. An empty
    // stored text also yields 0.
    return form.fygespeichert ? zahl(gespeichert) : zahl(gezeigt);
}

// The drawing origin moved for a sketch and restored also when the sketch fails.
class Ursprungsverschiebung {
  public:
    // The former top is remembered as an absolute value, so whatever a sketch does to the origin
    // is undone too. Copying is barred because a second destructor would set the origin again at
    // another time.
    Ursprungsverschiebung(platform::DrawingOutput& o, double dy) : o_(o), top_(o.ScaleTop()) {
        o_.setScaleTop(top_ - dy);
    }
    ~Ursprungsverschiebung() { o_.setScaleTop(top_); }
    Ursprungsverschiebung(const Ursprungsverschiebung&) = delete;
    Ursprungsverschiebung& operator=(const Ursprungsverschiebung&) = delete;

  private:
    platform::DrawingOutput& o_;
    double top_;
};

// Catches everything derived from std::exception, which covers the page faults as well as runtime
// and domain errors. The text of the exception is dropped, and nothing here takes back what the
// page had already printed.
template <class Seite>
void mitFehlerfalle(Seite seite) {
    try {
        seite();
    } catch (const std::exception&) {
        platform::dialogs().msgBox("Printererror", platform::vbOKOnly);
    }
}

// --- Box end carriage ---

enum Kastenmaß { L1, L2, d, H, B, TO, TU, TI, TA, P, OS, D };

// A box record ready for printing: the texts, the section values and the dimensions as numbers. m
// is indexed by Kastenmaß, whose order must match that of abmessung.
struct Kastenseite {
    database::Kastenkopftr k;
    database::Kastenquerschnitt q;
    std::array<float, 12> m{};
    float rmin = 0, rmax = 0;
};

// The record at datei as the form takes it.
std::optional<Kopftrfelder> satzlesen(const fs::path& datei, const Kopftrblattform& form) {
    return form.satzlesen ? form.satzlesen(datei) : database::kopftrfelderlesen(datei);
}

// Both parsers work on the same fields from a single read, so the texts and the section values
// cannot come from two states of the file.
Kastenseite kastenlesen(const fs::path& datei, const Kopftrblattform& form) {
    const auto satz = satzlesen(datei, form);
    const auto k = database::kastenkopftraus(satz);
    const auto q = database::kastenquerschnittaus(satz);
    if (!k || !q) throw Seitenfehler("record short");
    Kastenseite s{*k, *q};
    // D is not converted for a record in the old layout, which has none; m[D] then stays 0 and the
    // page leaves the entry out.
    for (std::size_t i = 0; i < s.m.size(); ++i)
        if (i != D || !k->alteform) s.m[i] = zahl(k->abmessung[i]);
    s.rmin = zahl(k->rmin);
    s.rmax = zahl(k->rmax);
    return s;
}

// The unit stresses at the opening below the box's, which end at y; a full page goes on to the
// next under the page's title.
void öffnungstafel(platform::DrawingOutput& o, const std::string& kname,
                   const Kopftrblattform& form, double y,
                   const std::array<Punkt, 4>& öffnung) {
    constexpr int zeilen = 8;  // the gap, the heading, the columns' heads and four points
    o.setFontSize(12);
    o.setCurrentY(y);
    common::schlussumbruch(zeilen);
    // A smaller height than before means that the break went on to a new page. The title changes
    // left edge and font, so both are set again for the table.
    if (o.CurrentY() < y) {
        titel(o, kname, form);
        o.setScaleLeft(form.rand);
        o.setFontSize(12);
    }
    o.setCurrentX(0);
    o.setCurrentY(o.CurrentY() + 3);
    o.Print(dt(32));
    blattspannungen(o, o.CurrentY() + 2, {öffnung.begin(), öffnung.end()}, form.spannungsmaske);
}

void kastenseite(const std::optional<fs::path>& datei, const std::string& kname, int16_t fall3,
                 float radstand, const Kopftrblattform& form) {
    platform::DrawingOutput& o = common::ausgabe();
    // The title comes before the check for the record, so a sheet that ends in the error box
    // already carries its name.
    titel(o, kname, form);
    if (!datei) throw Seitenfehler("record missing");
    Kastenseite s = kastenlesen(*datei, form);
    const auto& m = s.m;
    const database::Kastenkopftr& k = s.k;
    o.setScaleLeft(form.rand);
    o.setFontSize(14);
    o.setCurrentY(70);
    o.setCurrentX(0);
    // Connection 0, 1 and 2 become figure type 1, 2 and 3; a value outside that range also gives
    // 3.
    const int16_t typ = k.anschluss == 1 ? 2 : k.anschluss == 0 ? 1 : 3;

    o.setCurrentY(o.CurrentY() + 2);
    o.Print(dt(2));
    const auto links = [&](const char* label, float wert) {
        return maß(0, 38, label, wert, maßmaske);
    };
    const auto rechts = [&](const char* label, float wert) {
        return maß(70, 108, label, wert, maßmaske);
    };
    static const char* labels[] = {"L1", "L2", "d ", "H ", "B ", "TO", "TU", "TI", "TA", "P", "OS"};
    double osZeile = 0;
    // Prints the dimensions in pairs, left and right. OS at index 10 has no partner in the list,
    // as D is added beside it later. L1 or d can be left out alone, with L2 or H still standing at
    // the right of that line.
    for (int i = 0; i <= OS; i += 2) {
        std::vector<Eintrag> e;
        const bool weglassen = (i == L1 && fall3 == 0) || (i == d && m[d] == 0);
        if (!weglassen) e.push_back(links(labels[i], m[i]));
        if (i + 1 <= OS) e.push_back(rechts(labels[i + 1], m[i + 1]));
        if (i == OS) osZeile = o.CurrentY();
        zeile(o, e);
    }
    // Without a wheel base from the caller, the range stored in the record is printed instead.
    if (radstand == 0)
        zeile(o, {{0, "R,min =", 38, maske(s.rmin, "###,###,###0.0")},
                  {70, "R,max =", 108, maske(s.rmax, "###,###,###0.0")}});
    else
        zeile(o, {{0, "R =", 38, maske(radstand, "###,###,###0.0")}});
    const float sk = maßstab(m[H]);
    const float breite = sk * m[B], loch = sk * m[d];

    o.setCurrentY(o.CurrentY() + 2);
    o.Print(dt(3));
    const float mr = zahl(k.massen[0]), mk = zahl(k.massen[1]), mf = zahl(k.massen[2]);
    zeile(o, {links("Mr", mr), rechts("Mk", mk)});
    if (fall3 != 0) zeile(o, {links("Mf", mf)});

    // Start value for a record in the old layout, which holds no strength: 0 where the form prints
    // stored values, otherwise 235.
    float fy = form.fygespeichert ? 0 : 235;
    if (!k.alteform) {
        const double y = o.CurrentY();
        // Goes back up to the OS line to put D at its right, then returns to the height below the
        // masses. Without the return, the following lines would print over the dimensions.
        o.setCurrentY(osZeile);
        zeile(o, {rechts("D ", m[D])});
        o.setCurrentY(y);
        fy = nahtfestigkeit(form, k.fysatz, k.fy);
        if (fy == 0 && !form.fygespeichert) fy = 235;
    }
    const float a1 = zahl(k.naht1), a2 = zahl(k.naht2);

    // Uses the area of the main section, not that of w below, which may belong to the section
    // through d.
    massezeile(s.q.hauptA);

    o.setCurrentY(o.CurrentY() + 2);
    o.Print(dt(39) + "  " + k.werkstoff);
    o.setCurrentY(o.CurrentY() + 2);
    o.Print(nahtkopf(form, 42, fy));
    nahtzeile(o, form, "    TI-TO, TI-TU: ", a1, k.durchwert[0], true);
    nahtzeile(o, form, "    TA-TO, TA-TU: ", a2, k.durchwert[1], true);

    o.setCurrentY(o.CurrentY() + 2);
    o.Print(dt(33));
    o.setFontSize(12);
    o.setCurrentX(0);
    const auto& tafeln = form.nachweistafeln;
    // A copy, since the sign rule below may change ys. Without the extra tables these are the
    // values of the section through d, or of the main section when that run was not made; with
    // them the main block is preferred if the record holds it.
    database::Satzquerschnittswerte w = tafeln && s.q.haupt ? *s.q.haupt : s.q.lauf;
    // The sign of zs only marks the shear centre, so the distance is its absolute value.
    const float zs = std::abs(w.zs);
    std::vector<Punkt> punkte(s.q.punkte.begin(), s.q.punkte.end());
    if (tafeln) {
        punkte.assign(tafeln->kasten.begin(), tafeln->kasten.end());
    } else if (form.vorzeichenregel && punkte[0][5] > 0) {
        // Turns the sign of ys and of three columns in all four points together, so that they stay
        // consistent. With 0.004 in column 5 of the first point and ys = 12, the sheet shows
        // -0.004 and -12. The first point alone decides.
        w.ys = -w.ys;
        for (Punkt& p : punkte)
            for (std::size_t i : {2u, 3u, 5u}) p[i] = -p[i];
    }

    // The section sketch stands at the same height as the values, so the cursor is put back to y0
    // before the text goes on.
    const double y0 = o.CurrentY();
    zeichnekastenschnitt(y0, breite, loch, sk * w.ys, sk * zs);

    o.setCurrentY(y0);
    o.setCurrentX(0);
    schnittwertzeilen(o, w, w.ys, form.ysmaske);
    // Half of TU is added to the stored distance: TU = 10 and zs = 240 print 245.
    wertzeile(o, "ZS    = ", m[TU] / 2 + zs, form.zsmaske, " [mm]");
    // 57.2958 is 180/pi and turns radians into degrees: 0.1 prints as 5.730.
    wertzeile(o, "PSI    = ", w.psi * 57.2958f, "###,###0.##0", form.psieinheit);

    o.setCurrentY(o.CurrentY() + 3);
    o.Print(dt(tafeln ? 31 : 35));
    blattspannungen(o, o.CurrentY() + 2, punkte, form.spannungsmaske);
    if (form.textende) form.textende();

    // Kept before the sketch, which may move the cursor; the table for the opening continues from
    // this height.
    const double tafelende = o.CurrentY();
    {
        Ursprungsverschiebung zeichnung(o, 25);
        // The editor figure shows an opening for every d other than 0, the other one only for a
        // positive d.
        const bool öffnung = form.editorfigur ? m[d] != 0 : m[d] > 0;
        const auto zeichne = [&] {
            zeichnekopfträger(form.ktform, öffnung ? 1 : 0, fall3, typ, form.editorfigur);
        };
        if (form.amrand)
            common::skizzeamrand(zeichne);
        else
            zeichne();
    }
    o.setScaleLeft(-20);
    if (tafeln) öffnungstafel(o, kname, form, tafelende, tafeln->öffnung);
}

// --- H-profile end carriage ---

enum Hprofmaß { hL1, hL2, hH, hB, hT, hS, hr, hP, hOS, hD };

void hprofseite(const std::optional<fs::path>& datei, const std::string& kname, int16_t fall3,
                float radstand, const Kopftrblattform& form) {
    platform::DrawingOutput& o = common::ausgabe();
    titel(o, kname, form);
    if (!datei) throw Seitenfehler("record missing");
    const auto satz = satzlesen(*datei, form);
    const auto k = database::hprofkopftraus(satz);
    const auto q = database::satzquerschnittaus(satz, 22, 6);
    if (!k || !q) throw Seitenfehler("record short");
    std::array<float, 10> m{};
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = zahl(k->abmessung[i]);
    const float mr = zahl(k->massen[0]), mk = zahl(k->massen[1]), mf = zahl(k->massen[2]);
    const database::Satzquerschnittswerte& w = q->werte;
    const float zs = std::abs(w.zs);
    // The shear centre the members take only where the record marks it.
    if (w.zs < 0) {
        // With zs not negative, the caller's variables keep their former values, unlike on the
        // suspension-crane sheet, which writes 0. They are set before anything is drawn, so they
        // hold even if a later step fails.
        if (form.ysmp) *form.ysmp = w.ysmp;
        if (form.zsmp) *form.zsmp = w.zsmp;
    }

    o.setFontSize(12);
    // D smaller than OS selects variant 2: D = 100 with OS = 120 does so, equal values do not. The
    // variant also decides where the sketch and the text below it start.
    const int16_t variante = m[hD] < m[hOS] ? 2 : 1;
    o.setScaleLeft(variante == 1 ? -30 : 50);
    {
        Ursprungsverschiebung skizze(o, 20);
        zeichneHProfKT(fall3, variante);
    }
    o.setCurrentY(variante == 1 ? 60 : 65);

    o.setScaleLeft(-20);
    o.setFontSize(14);
    o.Print();
    o.Print();
    o.Print(dt(2));
    static const char* bericht[] = {"L1", "L2", "H ", "B", "T", "S", "r ", "P ", "0S", "D "};
    static const char* editor[] = {"L1", "L2", "H ", "B", "T", "S", "r ", "P", "OS", "D "};
    const char** labels = form.editorbeschriftung ? editor : bericht;
    for (std::size_t i = 0; i < m.size(); i += 2)
        zeile(o, {maß(0, 38, labels[i], m[i], maßmaske),
                  maß(70, 108, labels[i + 1], m[i + 1], maßmaske)});
    const double yr = o.CurrentY();
    if (form.editorbeschriftung)
        zeile(o, {maß(0, 38, "R,min", zahl(k->rmin), maßmaske),
                  maß(70, 108, "R,max", zahl(k->rmax), maßmaske)});
    else
        zeile(o, {{0, "R    =", 38, maske(radstand, maßmaske)}});
    if (!k->serie.empty()) {
        // The profile name goes at the right of the radius line printed just before, hence yr;
        // afterwards the cursor returns below that line.
        const double danach = o.CurrentY();
        common::druckexy(135, float(yr), k->serie + k->größe);
        o.setCurrentY(danach);
    }

    o.setCurrentY(o.CurrentY() + 5);
    o.Print(dt(3));
    const double y = o.CurrentY();
    std::vector<Eintrag> massen{maß(0, 28, "Mr", mr, maßmaske), maß(60, 88, "Mk", mk, maßmaske)};
    // Mf appears only for exactly 1, whereas the other two sheets print it for any value other
    // than 0.
    if (fall3 == 1) massen.push_back(maß(120, 148, "Mf", mf, maßmaske));
    zeile(o, massen);

    o.setCurrentY(y + 12);
    if (form.hprofmasseeinstellig) {
        massezeile(w.A);
    } else {
        // Mass per metre of steel from an area in mm²: 10000 × 7.85 / 1000 = 78.5 kg/m. The text
        // width is taken off 50 so that the number ends there and the unit follows.
        const std::string mtext = maske(w.A * 7.85f / 1000, "###,###0.0#");
        o.setCurrentX(0);
        o.Print(dt(38) + "    =");
        o.setCurrentY(y + 12);
        o.setCurrentX(50 - o.TextWidth(mtext));
        o.Print(mtext + "  [kg/m]");
    }
    o.Print();

    o.setCurrentY(o.CurrentY() + 2);
    const double y2 = o.CurrentY();
    o.Print(dt(39) + "  " + k->werkstoff);

    const float u = maßstab(m[hH]);
    zeichnehprofschnitt(y2, u * m[hB], u * w.ys, u * zs);

    o.setCurrentY(y2 + 10);
    o.setCurrentX(0);
    schnittwertzeilen(o, w, w.ys, "###,###0.##0");
    wertzeile(o, "ZS    = ", zs + m[hT] / 2, "###,###0.##0", " [mm]");

    o.setCurrentY(o.CurrentY() + 8);
    o.Print(dt(35));
    blattspannungen(o, o.CurrentY() + 2, q->punkte, "0.#####0e+#0");
}

// --- Suspension-crane end carriage ---

float endlich(float wert) {
    // Used on values converted without the check in zahl; an infinite or NaN value ends the page
    // through the common error trap.
    if (!std::isfinite(wert)) throw std::domain_error("value not finite");
    return wert;
}

// The vertical origin lowered for the sketch and back, also when the sketch fails.
class Hängeursprung {
  public:
    // Goes back by adding the same distance to whatever top is then set, so a lasting change of
    // the origin inside the sketch would survive, unlike with Ursprungsverschiebung.
    explicit Hängeursprung(double tiefer) : tiefer_(tiefer) {
        ausgabe().setScaleTop(ausgabe().ScaleTop() - tiefer_);
    }
    ~Hängeursprung() { ausgabe().setScaleTop(ausgabe().ScaleTop() + tiefer_); }
    Hängeursprung(const Hängeursprung&) = delete;
    Hängeursprung& operator=(const Hängeursprung&) = delete;

  private:
    double tiefer_;
};

using Beschriftung = std::array<const char*, 15>;
// One row for each position 0 to 3, its labels matching the indices of d. The same index can mean
// another dimension: index 4 is TO in the first two rows and T in the others.
constexpr std::array<Beschriftung, 4> beschriftungen = {{
    {"L1", "L10", "H ", "BO", "TO", "BU", "TU", "TS", "r ", "P ", "US", "D ", "L3", "L4", "R "},
    {"L1", "L10", "H ", "BO", "TO", "BU", "TU", "TS", "AS", "P ", "US", "D ", "L3", "L4", "R "},
    {"L1", "L10", "H ", "B ", "T ", "TS", " r", "Ta", "L2", "P ", "US", "D ", "L3", "L4", "R "},
    {"L1", "L10", "H ", "B ", "T ", "TS", " r", "L2", "L3", "P ", "US", "D ", "L4", "L4", "R "},
}};

// Label and "    =" at x, the value ending at x + 38, on the current line.
void eintrag(double x, const std::string& label, float wert) {
    // PrintOnLine keeps the line open, so two entries can share it; the caller ends it with Print.
    auto& a = ausgabe();
    a.setCurrentX(x);
    a.PrintOnLine(label + "    =");
    const std::string text = maske(wert, "###,###0.0");
    a.setCurrentX(x + 38 - a.TextWidth(text));
    a.PrintOnLine(text);
}

bool leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void abmessungen(const database::Hängekopftr& k, const std::array<float, 16>& d, int16_t fall3,
                 bool editor) {
    auto& a = ausgabe();
    const Beschriftung& bericht = beschriftungen[static_cast<std::size_t>(k.lage)];
    const auto label = [&](std::size_t i) -> std::string {
        if (!editor) return bericht[i];
        // Index 15 must be caught here, because the label rows end at 14.
        return i == 9 ? "P" : i == 14 ? "R,min" : i == 15 ? "R,max" : bericht[i];
    };
    const float l10 = d[1];
    for (int q = 0; q <= 14; q += 2) {
        bool links = true, rechts = q < 14 || editor;
        if (q == 12) {
            // Skips the whole row including its line feed, so no blank line is left. Past this
            // point only positions 2 and 3 remain, the latter with fall3 other than 0.
            if (k.lage <= 1 || (k.lage == 3 && fall3 == 0)) continue;
            if (k.lage == 3) rechts = false;
            if (fall3 == 0) rechts = false;
        }
        if (q == 8 && k.lage == 2 && fall3 == 0) links = false;
        if (q == 0 && l10 == 0) rechts = false;
        if (q == 6 && k.lage == 3 && fall3 == 0) rechts = false;
        const auto i = static_cast<std::size_t>(q);
        if (links) eintrag(0, label(i), d[i]);
        if (rechts) eintrag(70, label(i + 1), d[i + 1]);
        // The series and size stand beside the row of H; position 1 is a welded box and has no
        // profile.
        if (q == 2 && k.lage != 1 && !leer(k.profilreihe)) {
            a.setCurrentX(135);
            a.PrintOnLine(k.profilreihe + k.größe);
        }
        a.Print();
    }
}

void hängemassen(const std::array<float, 4>& m, int16_t fall3) {
    auto& a = ausgabe();
    a.setCurrentY(a.CurrentY() + 2);
    a.Print(dt(3));
    eintrag(0, "Mr", m[0]);
    eintrag(70, "Mk", m[1]);
    a.Print();
    eintrag(0, "Mh", m[2]);
    if (fall3 != 0) eintrag(70, "Mf", m[3]);
    a.Print();
}

void nähte(const database::Hängekopftr& k, const Kopftrblattform& form) {
    if (k.lage != 1 && k.lage != 2) return;
    auto& a = ausgabe();
    a.setCurrentY(a.CurrentY() + 2);
    // A stored strength that is no number ends the page, since it goes through zahl; the shown one
    // is converted directly.
    const float fy = form.fygespeichert ? zahl(k.fysatz) : core::textzuzahl(k.fy);
    a.Print(nahtkopf(form, k.lage == 1 ? form.kastennahttext : 46, fy));
    const auto naht = [&](const std::string& vorsatz, const std::string& größe, float flag,
                          bool nullohneart) {
        nahtzeile(a, form, vorsatz, endlich(core::textzuzahl(größe)), flag, nullohneart);
    };
    if (k.lage == 1) {
        naht("    TO-TS: ", k.naht1, k.durchwert[0], true);
        naht("    TU-TS: ", k.naht2, k.durchwert[1], true);
    } else {
        // The one weld of position 2 needs a flag of 0 or 1 even for size 0, unless the form
        // prints sizes alone. The two welds of position 1 print a size 0 in any case.
        naht("    U-TA: ", k.naht1, k.durchwert[0], false);
    }
}

void hängeseite(const std::optional<fs::path>& datei, const std::string& kname, int16_t fall3,
                float radstand, const Kopftrblattform& form, const database::Hängeskizze& skizze) {
    auto& a = ausgabe();
    titel(a, kname, form);

    if (!datei) throw std::runtime_error("record missing");
    const auto satz = satzlesen(*datei, form);
    const auto k = database::hängekopftraus(satz);
    if (!k) throw std::runtime_error("record damaged");
    std::array<float, 16> d{};
    // A position fills at most 14 columns; the rest of d stays 0, and indices 14 and 15 are kept
    // for the radii set next.
    for (std::size_t i = 0; i < k->abmessung.size() && i < d.size(); ++i)
        d[i] = endlich(core::textzuzahl(k->abmessung[i]));
    if (form.editorbeschriftung) {
        d[14] = zahl(k->rmin);
        d[15] = zahl(k->rmax);
    } else {
        d[14] = radstand;
    }
    std::array<float, 4> m{};
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = endlich(core::textzuzahl(k->massen[i]));
    const float l10 = d[1];

    a.setFontSize(12);
    a.setScaleLeft(common::skizzenrand);
    {
        // The enclosing block ends the shift before any text is printed; otherwise the whole sheet
        // would sit lower.
        Hängeursprung u(k->lage < 2 ? 20 : 15);
        const int16_t ohnepaar = l10 > 0 ? 0 : 1;
        const auto zeichne = [&] {
            // L10 above 0 draws the sketch with ohnepaar 0, exactly 0 draws it with 1, and a
            // negative value draws none.
            if (l10 >= 0 && k->lage < 2)
                database::zeichnehktkasten(k->lage, ohnepaar, skizze);
            else if (l10 >= 0)
                database::zeichnehktprofil(ohnepaar, k->lage, skizze);
        };
        if (form.amrand)
            common::skizzeamrand(zeichne);
        else
            zeichne();
    }

    a.setScaleLeft(-20);
    a.setCurrentY(60);
    a.Print();
    a.setFontSize(12);
    a.Print(dt(2));
    abmessungen(*k, d, fall3, form.editorbeschriftung);
    hängemassen(m, fall3);
    // The mass needs the area, which is read further down, so its height is noted and the empty
    // Print keeps the line free for it.
    const double ym = a.CurrentY();
    a.Print();
    a.setCurrentY(a.CurrentY() + 2);
    a.PrintOnLine(dt(39) + "  " + k->werkstoff);
    if (k->lage == 2) {
        a.setCurrentX(80);
        a.PrintOnLine("(Ta):  " + k->werkstoffTA);
    }
    a.Print();
    nähte(*k, form);

    a.setCurrentY(a.CurrentY() + 2);
    a.Print(dt(33));
    a.setFontSize(12);
    // Position 0 has six stress points, the others eight. Missing section values end the page only
    // here, after dimensions, masses and welds are printed.
    const auto q = database::satzquerschnittaus(satz, 32, k->lage == 0 ? 6 : 8);
    if (!q) throw std::runtime_error("section values missing");
    const database::Satzquerschnittswerte& w = q->werte;
    for (float wert : {w.A, w.Ay, w.Az, w.It, w.Iy, w.Iz, w.ys, w.zs}) endlich(wert);
    for (const auto& punkt : q->punkte)
        for (float wert : punkt) endlich(wert);
    const float zs = std::abs(w.zs);
    // The shear centre where the record marks it, else 0.
    if (form.ysmp) *form.ysmp = w.zs < 0 ? w.ysmp : 0;
    if (form.zsmp) *form.zsmp = w.zs < 0 ? w.zsmp : 0;
    const double y0 = a.CurrentY();
    a.setCurrentY(ym);
    database::massezeile(w.A);
    database::zeichnehktschnitt(k->lage, y0, d, w.ys, zs);
    a.setCurrentY(y0);
    a.setCurrentX(0);
    // By the label rows this is TU for positions 0 and 1 and T for 2 and 3. Half of it is added to
    // the distance: zs = 120 with 10 gives 125.
    const float gurt = k->lage < 2 ? d[6] : d[4];
    database::schnittwertzeilen({w.A, w.Ay, w.Az, w.It, w.Iy, w.Iz, w.ys},
                                form.hängeYS && k->lage < 2, zs + gurt / 2);
    a.setCurrentY(a.CurrentY() + 3);
    a.Print(dt(35));
    database::spannungen(a.CurrentY() + 2, q->punkte);
}

}  // namespace

// Fields not set here keep the defaults of Kopftrblattform. The unit of the angle is taken from
// the text table, so the texts must be available when this is called. With fygespeichert set, a
// box record in the old layout shows a strength of 0, not 235.
Kopftrblattform datenbankblattform() {
    Kopftrblattform f;
    f.ysmaske = "###,###0.##0";
    f.zsmaske = "###,###0.##0";
    f.spannungsmaske = "0.#####0e+#0";
    f.nahtkopf = Nahtkopf::Datenbank;
    f.fytext = 49;
    f.kastennahttext = 42;
    f.fygespeichert = true;
    f.hprofmasseeinstellig = true;
    f.titelverkleinern = false;
    f.vorzeichenregel = false;
    f.amrand = false;
    f.psieinheit = " " + dt(64);
    f.editorfigur = true;
    f.editorbeschriftung = true;
    f.hängeYS = true;
    return f;
}

void kastenkopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                       int16_t fall3, float radstand, const Kopftrblattform& form) {
    // The lambda runs before this call returns, so capturing the arguments by reference is enough.
    mitFehlerfalle([&] { kastenseite(datei, kname, fall3, radstand, form); });
}

void hprofkopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                      int16_t fall3, float radstand, const Kopftrblattform& form) {
    mitFehlerfalle([&] { hprofseite(datei, kname, fall3, radstand, form); });
}

void hängekopftrblatt(const std::optional<std::filesystem::path>& datei, const std::string& kname,
                      int16_t fall3, float radstand, const Kopftrblattform& form,
                      const database::Hängeskizze& skizze) {
    mitFehlerfalle([&] { hängeseite(datei, kname, fall3, radstand, form, skizze); });
}

}  // namespace torvel::database
