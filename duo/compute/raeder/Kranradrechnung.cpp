/*
 * Computes sc for crane wheels, rail and guide rollers by walking every working cycle step by step
 * and summing the loads to the power 10/3. First the dead-weight and acceleration loads of the
 * wheels are built up, then the trolleys in their end positions give the largest loads Fmax and
 * Gmax, and lastanteile splits the trolley loads into shares per wheel. Each step of a walk
 * combines these shares for its trolley position and trip, and the sums are divided by the
 * reference of Fmax or Gmax. The steps pass their results on in w and partly add to it, so their
 * order is binding.
 */
#include "duo/compute/raeder/Kranradrechnung.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Querschnittscode.h"
#include "project/compute/Kranradgang.h"

namespace torvel::duo {

using core::Krantyp;

namespace {

constexpr float g981 = 9.81f;
constexpr double exponent = 10.0 / 3.0;

// A step that gives no finite number leaves its target as it was.
inline void setze(float& ziel, double wert) {
    const float f = static_cast<float>(wert);
    if (std::isfinite(f)) ziel = f;
}
inline void addiere(float& ziel, double wert) { setze(ziel, static_cast<double>(ziel) + wert); }

using project::setzeschritte;

// The magnitude is taken because a negative base with a fractional exponent gives no number. A
// load of 8 counts 8^(10/3) = 1024, so doubling a load multiplies its effect by about ten.
inline double hoch(float wert) { return std::pow(static_cast<double>(std::fabs(wert)), exponent); }

bool achtrad(const Kranradeingaben& e) { return e.krantyp == Krantyp::zweiträgerAchtrad; }

}  // namespace

// ------------------------------------------------------------------ equivalent trolley loads

void äquivalentkatzlasten(const Kranradeingaben& e, Kranradwerte& w) {
    // Slots 0 to 2 are the single trolleys, 3 is the first with the second, 4 the second with the
    // third and 5 all three; the load shares and the walk use the same numbering.
    w.katzeigenlast.fill(0);
    w.lastäquivalent.fill(0);
    w.katzlastwert.fill(0);
    const int n = std::clamp<int>(e.anzahlkatzen, 0, 3);
    const auto& k = e.katzen;
    // Half of each trolley's weight in kN.
    for (int t = 0; t < n; ++t)
        w.katzeigenlast[t] = (k[t].katzmasse + k[t].katzlam) * g981 / 1000 / 2;
    if (n > 1) w.katzeigenlast[3] = w.katzeigenlast[0] + w.katzeigenlast[1];
    if (n == 3) {
        w.katzeigenlast[4] = w.katzeigenlast[2] + w.katzeigenlast[1];
        w.katzeigenlast[5] = w.katzeigenlast[0] + w.katzeigenlast[1] + w.katzeigenlast[2];
    }
    // With one trolley the load spectrum factor gives the equivalent load directly: kQ = 0.125 has
    // the cube root 0.5, so a lastwert of 10000 gives 50.
    if (n == 1) {
        setze(w.lastäquivalent[0], std::cbrt(static_cast<double>(e.kQ)) * k[0].lastwert / 100);
        w.katzlastwert[0] = w.lastäquivalent[0] + w.katzeigenlast[0];
        const float nutz = k[0].lastwert / 100;
        // The result stands if the trolley's load is within 1 % of the crane's capacity, or if
        // there is no collective to refine it; otherwise the collective replaces it below.
        if (0.01f * e.tragfähigkeit >= std::fabs(nutz - e.tragfähigkeit) || e.kollektiv.empty())
            return;
    }
    // Cube-root mean of the levels unten <= L <= oben, weighted by their shares.
    auto mittel = [&](float unten, float oben, bool mitunten) {
        double S = 0;
        for (const auto& [L, s] : e.kollektiv)
            if ((!mitunten || L >= unten) && L <= oben) S += s;
        if (S == 0) return 0.0f;
        // Rescales the shares of the levels taken to 100 %, so that a band holding only part of
        // the collective still gives a true mean. Levels 100 and 50 with equal shares give about
        // 82.5.
        const float N = static_cast<float>(100 / S);
        double A = 0;
        for (const auto& [L, s] : e.kollektiv)
            if ((!mitunten || L >= unten) && L <= oben)
                A += std::pow(static_cast<double>(L), 3.0) * s / 100 * N;
        return static_cast<float>(std::cbrt(A));
    };
    // A single trolley can have carried every level up to its own load, so its band has no lower
    // limit.
    for (int t = 0; t < n; ++t) {
        w.lastäquivalent[t] = mittel(0, k[t].lastwert / 100, false);
        w.katzlastwert[t] = w.lastäquivalent[t] + w.katzeigenlast[t];
    }
    auto kombination = [&](int c, float P, float M) {
        // A combination takes the levels from the largest load that fewer trolleys can carry up to
        // its own total. Both limits are inclusive, so a level exactly on the lower one also
        // counts for the smaller group.
        w.lastäquivalent[c] = mittel(M / 100, P / 100, true);
        w.katzlastwert[c] = w.lastäquivalent[c] + w.katzeigenlast[c];
    };
    if (n > 1)
        kombination(3, k[0].lastwert + k[1].lastwert, std::max(k[0].lastwert, k[1].lastwert));
    if (n == 3) {
        kombination(4, k[1].lastwert + k[2].lastwert, std::max(k[1].lastwert, k[2].lastwert));
        // For all three the lower limit is the heavier of the two neighbouring pairs, since only
        // neighbours work together as a pair.
        kombination(5, k[0].lastwert + k[1].lastwert + k[2].lastwert,
                    std::max(k[0].lastwert + k[1].lastwert, k[1].lastwert + k[2].lastwert));
    }
}

// ------------------------------------------------------------------------------ lever arms

void hebelarme(const Kranradeingaben& e, Kranradwerte& w) {
    // Half the flange thickness plus zs, the part every girder lever below shares.
    w.hebelbasis = e.ugurtdicke / 2 + e.zs;
    const float mitte = (e.radstand - e.katzspur) / 2;
    // Crane types not listed keep the levers at 0 from the reset in rechnekranradwerte; only the
    // wheel count is set for all.
    switch (e.krantyp) {
        case Krantyp::zweiträger:
        case Krantyp::zweiträgerAchtrad:
            w.hebelkatze = e.H;
            w.hebelschiene = e.H - e.schho;
            w.hebelträger = (e.H - e.Trägerhöhe) + w.hebelbasis;
            if (!core::einfacherKasten(e.qtyp)) {
                w.trägerlage = mitte;
            } else {
                // Horizontal run of the inclined web over the girder height, with the angle in
                // degrees: 1000 high at 10° gives about 176.
                const float steg =
                    e.Trägerhöhe * static_cast<float>(std::tan(e.stegwinkel * 0.0174533f));
                setze(w.trägerlage,
                      e.ys + ((e.radstand - e.katzspur) - (steg + e.schottbreite)) / 2);
            }
            break;
        case Krantyp::zweiträgerHängekran:
            w.trägerlage = mitte;
            w.hebelträger = (e.zhebel1 - e.Trägerhöhe) + w.hebelbasis;
            w.hebelschiene = e.zhebel1;
            w.hebelkatze = (e.zhebel1 - e.Trägerhöhe) + e.ugurtdicke;
            break;
        case Krantyp::zweiträgerKopfträgerUnten:
            w.trägerlage = mitte;
            // ktanschluss 1 measures from the middle of the end carriage, so rail and trolley
            // levers become 0 and only the trolley's own heights act in the later steps.
            if (e.ktanschluss != 1) {
                w.hebelträger = w.hebelbasis - e.lichtehöhe;
                w.hebelschiene = e.lichtehöhe + e.Trägerhöhe;
                w.hebelkatze = e.lichtehöhe + e.ugurtdicke;
            } else {
                w.hebelträger = e.kthöhe / 2 + w.hebelbasis;
                w.hebelschiene = 0;
                w.hebelkatze = 0;
            }
            break;
        default:
            break;
    }
    w.radanzahl = achtrad(e) ? 8 : 4;
}

// -------------------------------------------------------------- dead-weight and acceleration

namespace {

// The dead weight of an additional mass on its girder: Fa at position 0, Fb at the span.
void zusatzeigenlast(const Kranradeingaben& e, Radfeld& E, float träger, float Fa, float Fb,
                     float y, float d) {
    // A mass assigned to neither girder adds no dead weight.
    if (träger != 1 && träger != 2) return;
    // The two wheels i, j under the girder share F by the mass's offset from the girder.
    const float v = träger == 1 ? 1.0f : -1.0f;
    const float t = e.krantyp == Krantyp::zweiträgerAchtrad ? e.R1 : e.radstand;
    // Shares F between two wheels so that the sum stays F. With t = 4000, d = 500 and y = 100
    // girder 1 puts 0.85 on the first wheel and 0.15 on the second; girder 2 mirrors y and gets
    // 0.9 and 0.1.
    auto paar = [&](int i, int j, float F) {
        addiere(E[i], F * (t - d - v * y) / t);
        addiere(E[j], F * (d + v * y) / t);
    };
    if (e.krantyp == Krantyp::zweiträgerAchtrad) {
        if (träger == 1)
            paar(1, 2, Fa), paar(5, 6, Fb);
        else
            paar(4, 3, Fa), paar(8, 7, Fb);
    } else if (träger == 1) {
        paar(1, 2, Fa), paar(3, 4, Fb);
    } else {
        // Girder 2 names its wheels in reverse so that i remains the wheel on its own side.
        paar(4, 3, Fb), paar(2, 1, Fa);
    }
}

// The acceleration part of an additional mass: ha at position 0, hb at the span.
void zusatzbeschleunigung(const Kranradeingaben& e, Radfeld& B, float träger, float ha, float hb) {
    const float teiler = e.krantyp == Krantyp::zweiträgerAchtrad ? e.R1 : e.radstand;
    const float a1 = ha / teiler, b1 = hb / teiler;
    // Both ends are tested before anything is added, so a wheel base of 0 leaves the field
    // unchanged instead of half changed.
    if (!std::isfinite(a1) || !std::isfinite(b1)) return;
    if (e.krantyp != Krantyp::zweiträgerAchtrad) {
        B[1] += a1, B[2] -= a1, B[3] += b1, B[4] -= b1;
    } else if (träger == 1) {
        B[1] += a1, B[2] -= a1, B[5] += b1, B[6] -= b1;
    } else if (träger == 2) {
        B[3] += a1, B[4] -= a1, B[7] += b1, B[8] -= b1;
    }
}

}  // namespace

void rechnebrückenradlast(const Kranradeingaben& e, Kranradwerte& w) {
    if (!core::mitObenlaufkatze(e.krantyp) && !core::hängekran(e.krantyp)) return;
    Radfeld& E = w.eigenradlast;
    Radfeld& B = w.beschlradlast;
    const float d = w.trägerlage - e.ys;
    // Load of one girder end in kN: the connection mass plus half the girder, hence 2000 and not
    // 1000.
    const float G = e.anschlussmasse * g981 / 1000 + e.metergewicht * e.span / 2000;
    if (e.krantyp == Krantyp::zweiträgerAchtrad) {
        // Lever rule on the wheel pair: R1 = 1000 and trägerlage = 200 put 0.8 G on the outer
        // wheel and 0.2 G on the inner. These assignments overwrite, so all other loads must be
        // added later.
        setze(E[1], G * (e.R1 - w.trägerlage) / e.R1);
        E[2] = G - E[1];
        // Wheels 1, 4, 5 and 8 are the outer ones and share one value, the inner four the other.
        E[4] = E[5] = E[8] = E[1];
        E[3] = E[6] = E[7] = E[2];
    } else {
        for (int i = 1; i <= 4; ++i) E[i] = G;
    }
    // The accelerated mass acts at the girder's height and is held by a couple on the wheel pair:
    // odd wheels gain what even wheels lose.
    const float q = G / g981 * e.acc;
    if (e.krantyp == Krantyp::zweiträgerAchtrad) {
        float s = 0;
        setze(s, q * w.hebelträger / e.R1);
        for (int i = 1; i <= 8; ++i) B[i] = i % 2 ? s : -s;
    } else {
        float s = 0;
        setze(s, q * w.hebelträger / e.radstand);
        for (int i = 1; i <= 4; ++i) B[i] = i % 2 ? s : -s;
    }
    for (const auto& m : e.einzelmassen) {
        const float F = m[1] * g981 / 1000;
        float Fa = 0;
        setze(Fa, F * (e.span - m[3]) / e.span);
        // Taken as the remainder so that both ends add up to F: 10 kN at 5000 of 20000 gives 7.5
        // at the near end and 2.5 at the far one.
        const float Fb = F - Fa;
        zusatzeigenlast(e, E, m[0], Fa, Fb, m[2], d);
        // Height difference between the rail and the mass; a mass at rail height causes no
        // wheel-load change.
        const float hebel = w.hebelschiene - m[4];
        const float ha = Fa / g981 * e.acc * hebel;
        float hb = 0;
        setze(hb, (F * m[3] / e.span) / g981 * e.acc * hebel);
        zusatzbeschleunigung(e, B, m[0], ha, hb);
    }
    for (const auto& m : e.streckenmassen) {
        // Mass per metre times its length in mm, gathered at the middle: 200 kg/m from 0 to 5000
        // is 9.81 kN at 2500. From here it is treated like a single mass.
        const float F = (m[4] - m[3]) * (m[1] * g981 / 1000) / 1000;
        const float xm = (m[3] + m[4]) / 2;
        float Fa = 0;
        setze(Fa, F * (e.span - xm) / e.span);
        const float Fb = F - Fa;
        zusatzeigenlast(e, E, m[0], Fa, Fb, m[2], d);
        const float hebel = w.hebelschiene - m[5];
        const float ha = Fa / g981 * e.acc * hebel;
        float hb = 0;
        setze(hb, (F * xm / e.span) / g981 * e.acc * hebel);
        zusatzbeschleunigung(e, B, m[0], ha, hb);
    }
    // Shifts girder loads for a pair standing off the middle of the end carriage. It must follow
    // all girder and additional masses and precede the end carriage's own weight, which does not
    // shift.
    if (e.krantyp == Krantyp::zweiträger && e.R1 > 0) {
        const float ex = e.radstand / 2 - e.R1;
        for (int i : {1, 3}) {
            float t = 0;
            // With radstand 3000 and R1 = 1400, ex is 100; two wheels of 30 move 60 · 100 / 3000 =
            // 2 and become 32 and 28.
            setze(t, (E[i] + E[i + 1]) * ex / e.radstand);
            E[i] += t;
            E[i + 1] -= t;
        }
    }
    if (core::hängekran(e.krantyp)) {
        float x = 0;
        // Share of runway 2 when the girder rests at R1 from one end and H from the other. The
        // fraction of E finds the centre of gravity: span 20, R1 = 2, H = 3 and equal ends give
        // (10 - 2) / 15 = 0.53.
        setze(x, (e.span * (E[3] + E[4]) / (E[1] + E[2] + E[3] + E[4]) - e.R1) /
                     (e.span - e.R1 - e.H));
        // The sums are saved first because the lines below overwrite the values they are made of.
        const float s = E[1] + E[3], t = E[2] + E[4], b = B[1] + B[3];
        E[3] = x * s;
        E[1] = (1 - x) * s;
        E[4] = x * t;
        E[2] = (1 - x) * t;
        B[3] = x * b;
        B[1] = (1 - x) * b;
        // The acceleration loads of the even wheels are not redistributed but set as the opposite
        // of the odd ones, so each pair still adds up to 0.
        B[4] = -x * b;
        B[2] = -(1 - x) * b;
    }
}

void rechnekopfträgerradlast(const Kranradeingaben& e, Kranradwerte& w) {
    Radfeld& E = w.eigenradlast;
    Radfeld& B = w.beschlradlast;
    const float kg = g981 / 1000;
    // Every drive carries its full mass on its own wheel: two or four drives on a four-wheel
    // crane, four or eight on an eight-wheel one, as the drive count of the crane has them.
    const float a = e.antriebsmasse;
    // Height from the rail side to the middle of the end carriage, the lever of its own mass under
    // acceleration.
    const float hebel = e.kthöhe / 2 + e.lichtehöhe;
    if (e.krantyp == Krantyp::zweiträger) {
        // Length and area in mm and mm² with steel's 7.85 give kg: 4000 long and 10000 in section
        // is 314 kg.
        const float M = e.länge * 7.85f * e.ktfläche / 1e6f + e.kranradmasse +
                        2 * (e.puffergewicht + e.kopfplatte);
        for (int i = 1; i <= 4; ++i) {
            E[i] += M / 2 * kg;
            const bool erste = i == 1 || i == 3;
            const int16_t ai = e.antriebsindex;
            // Index 0 puts a drive on all four wheels, 1 on wheels 1 and 3, and 2 on wheels 2 and
            // 4.
            if ((erste && (ai == 0 || ai == 1)) || (!erste && (ai == 0 || ai == 2))) E[i] += a * kg;
        }
        float h = 0;
        setze(h, (M + e.antriebsmasse) / 1000 * e.acc * hebel / e.radstand);
        for (int i = 1; i <= 4; ++i) B[i] += i % 2 ? h : -h;
    } else if (e.krantyp == Krantyp::zweiträgerAchtrad) {
        const float M = e.länge * 7.85f * e.ktfläche / 1e6f + 2 * (e.kranradmasse + e.kopfplatte);
        for (int i = 1; i <= 8; ++i) {
            E[i] += M / 4 * kg;
            // Outer wheels carry a drive and a buffer in every case; the inner ones get a drive
            // only with index 3.
            const bool aussen = i == 1 || i == 4 || i == 5 || i == 8;
            if (aussen)
                E[i] += (a + e.puffergewicht) * kg;
            else if (e.antriebsindex == 3)
                E[i] += a * kg;
        }
        float h = 0;
        setze(h, (M + e.antriebsmasse) / 1000 * e.acc * hebel / e.R1);
        for (int i = 1; i <= 8; ++i) B[i] += i % 2 ? h : -h;
    }
    // The guide rollers weigh on the outermost wheels of the end carriage they are mounted on.
    const float fr = e.frmasse * kg;
    if (e.führung == 1 && e.krantyp == Krantyp::zweiträger) E[1] += fr, E[2] += fr;
    if (e.führung == 1 && e.krantyp == Krantyp::zweiträgerAchtrad) E[1] += fr, E[4] += fr;
    if (e.führung == 2 && e.krantyp == Krantyp::zweiträger) E[3] += fr, E[4] += fr;
    if (e.führung == 2 && e.krantyp == Krantyp::zweiträgerAchtrad) E[5] += fr, E[8] += fr;
}

void eigenlastsummen(const Kranradeingaben& e, Kranradwerte& w) {
    const int n = w.radanzahl;
    w.eigenlastsumme = 0;
    w.eigenlastseite1 = 0;
    for (int i = 1; i <= n; ++i) {
        w.eigenlastsumme += w.eigenradlast[i];
        // Starting value of the largest wheel load: the acceleration part counts with its
        // magnitude because the crane accelerates both ways. katzradlasten adds the trolleys on
        // top.
        w.maxradlast[i] = std::fabs(w.beschlradlast[i]) + w.eigenradlast[i];
    }
    for (int i = 1; i <= n / 2; ++i) w.eigenlastseite1 += w.eigenradlast[i];
    w.eigenlastseite2 = w.eigenlastsumme - w.eigenlastseite1;
    w.führungskraft1 = w.führungskraft2 = 0;
    if (e.führung != 0) {
        float f = 0;
        // The weight difference of the two sides acts at half the span and is held over the guide
        // spacing. 120 against 100 kN with span 20, spacing 4 and acc 0.3 gives about 1.53 kN.
        setze(f, (w.eigenlastseite1 - w.eigenlastseite2) * e.span / 2 / e.führungsweite / g981 *
                     e.acc);
        // Both sides start equal; the trolleys then drive them apart in katzradlasten.
        w.führungskraft1 = w.führungskraft2 = f;
    }
}

// ------------------------------------------------------------ trolley loads on the wheels

void katzradlasten(const Kranradeingaben& e, Kranradwerte& w) {
    const int nT = std::clamp<int>(e.anzahlkatzen, 0, 3);
    const bool acht = achtrad(e);
    const Krantyp typ = e.krantyp;
    const float span = e.span, s = e.katzspur, a = e.radstand, b = e.R1, h = w.hebelkatze;
    const float k2 = e.ktrbreite / 2;
    auto& R = w.maxradlast;
    for (int i = 0; i < nT; ++i) {
        const auto& t = e.katzen[i];
        float vor = 0, nach = 0;
        // The other trolleys take up room between this one and the buffer stop: with three
        // trolleys of 2000 the middle one has 2000 before and after it.
        for (int j = 0; j < i; ++j) vor += e.katzen[j].katzlänge;
        for (int j = i + 1; j < nT; ++j) nach += e.katzen[j].katzlänge;
        const float L5 = std::min(t.katzL5, t.katzL6), L6 = std::max(t.katzL5, t.katzL6);
        // Cases 1 and 2 place trolley weight and payload at the end of runway 1, cases 3 and 4 at
        // runway 2. x is the distance of the load from runway 1.
        for (int fall = 1; fall <= 4; ++fall) {
            const bool nutzlast = fall == 2 || fall == 4;
            const bool seite1 = fall <= 2;
            const float M = nutzlast ? t.lastwert : t.katzmasse;
            float x = 0;
            switch (fall) {
                case 1:
                    x = (!core::hängekran(typ) ? k2 : 0) + e.pufferlage1 + vor + t.katzl8;
                    break;
                case 2:
                    x = (core::mitObenlaufkatze(typ) ? k2 : 0) + e.pufferlage1 + vor +
                        (t.katztyp == 0 ? t.katzL10 : L5);
                    break;
                case 3:
                    x = span -
                        (t.katzlänge - t.katzl8 +
                         (typ == Krantyp::zweiträgerAchtrad || core::hängekran(typ) ? k2 : 0) +
                         e.pufferlage2) -
                        nach;
                    break;
                default:
                    x = span -
                        (t.katzlänge - (t.katztyp == 0 ? t.katzL10 : L6) +
                         (!core::hängekran(typ) ? k2 : 0) + e.pufferlage2) -
                        nach;
                    break;
            }
            const float gewicht = M * g981 / 1000;
            float F1 = 0, F2 = 0;
            setze(F1, gewicht * (span - x) / span);
            setze(F2, gewicht * x / span);
            // Each case loads only the wheels of the runway it stands near, so both runways reach
            // their maximum although the trolley cannot be at both ends at once.
            const float F = seite1 ? F1 : F2;
            float ya = t.katzl4, yb = t.katzl4;
            if (nutzlast) {
                // Type 0 takes the hook nearest to each wheel: the smaller dimension for ya and
                // the larger for yb. The two wheel shares may therefore add up to more than F, as
                // each is a maximum of its own.
                ya = t.katztyp == 0 ? L5 : t.katzL10;
                yb = t.katztyp == 0 ? L6 : t.katzL10;
            }
            // Wheel number before the first wheel of the runway: 0 for runway 1, and 2 or 4 for
            // runway 2.
            const int basis = acht ? (seite1 ? 0 : 4) : (seite1 ? 0 : 2);
            if (!acht) {
                // Lever rule over the wheel base: gauge 2000, base 3000 and ya = yb = 800 without
                // offset give 0.567 and 0.433 of F.
                addiere(R[basis + 1], (s / 2 - ya + a / 2 + e.versatz) * F / a);
                addiere(R[basis + 2], (a - (s / 2 - yb + a / 2) - e.versatz) * F / a);
            } else {
                // Distance from the outer wheel to the trolley rail. The load is shared first
                // between the two girders by ya or yb, then between the outer and inner wheel of
                // each girder by d.
                const float d = (a - s) / 2;
                addiere(R[basis + 1], (s - ya) * F / s * (b - d) / b);
                addiere(R[basis + 2], (s - ya) * F / s * d / b);
                addiere(R[basis + 4], F * yb / s * (b - d) / b);
                addiere(R[basis + 3], F * yb / s * d / b);
            }
            // The sign is kept here and is negative for a load near runway 2; lastanteile takes
            // the magnitude once all trolleys are in.
            addiere(seite1 ? w.führungskraft1 : w.führungskraft2,
                    (F1 - F2) * span / 2 / e.führungsweite / g981 * e.acc);
            float r = 0;
            setze(r, seite1 ? (span - x) / span : x / span);
            const float z = h + (nutzlast && !acht ? t.KatzL9 : t.katzL7);
            if (!acht) {
                float T = 0;
                setze(T, M / 1000 * z * e.acc / a * r);
                // Added to both wheels of the pair, although it relieves one of them at any
                // moment, because either direction of acceleration can occur.
                R[basis + 1] += T;
                R[basis + 2] += T;
            } else {
                float Ta = 0, Tb = 0;
                setze(Ta, M / 1000 * z * e.acc * (s - ya) / s / b * r);
                setze(Tb, M / 1000 * z * e.acc * yb / s / b * r);
                R[basis + 1] += Ta;
                R[basis + 2] += Ta;
                R[basis + 3] += Tb;
                R[basis + 4] += Tb;
            }
        }
    }
}

// ------------------------------------------------------------------------------ load parts

void lastanteile(const Kranradeingaben& e, Kranradwerte& w) {
    // Fmax and Gmax are the loads to which the fatigue sums are later related, so this must follow
    // katzradlasten.
    w.Fmax = 0;
    for (int i = 1; i <= w.radanzahl; ++i)
        if (std::fabs(w.maxradlast[i]) > w.Fmax) w.Fmax = std::fabs(w.maxradlast[i]);
    w.führungskraft1 = std::fabs(w.führungskraft1);
    w.führungskraft2 = std::fabs(w.führungskraft2);
    w.Gmax = std::max(w.führungskraft1, w.führungskraft2);

    auto& T = w.anteile;
    T = Lastanteile{};
    const float s = e.katzspur, a = e.radstand, b = e.R1, h = w.hebelkatze;
    const int nT = std::clamp<int>(e.anzahlkatzen, 0, 3);
    for (int i = 0; i < nT; ++i) {
        const auto& t = e.katzen[i];
        // The walk uses the equivalent payload, while Fmax above comes from the full one.
        const float Qi = w.katzlastwert[i];
        if (!achtrad(e)) {
            const float F = t.katzmasse * g981 / 1000;
            setze(T.P[1][i], (s / 2 - t.katzl4 + a / 2 + e.versatz) * F / a);
            setze(T.P[2][i], (a - (s / 2 - t.katzl4 + a / 2) - e.versatz) * F / a);
            float Ai = 0, Bi = 0;
            setze(Ai, t.katzmasse / 1000 * (h + t.katzL7) * e.acc / a);
            setze(Bi, Qi / g981 * (h + t.KatzL9) * e.acc / a);
            T.A[1][i] = Ai, T.A[2][i] = -Ai;
            // Payload is split evenly between the two wheels, whereas the trolley's weight follows
            // its position across the gauge.
            T.Q[1][i] = T.Q[2][i] = Qi / 2;
            T.B[1][i] = Bi, T.B[2][i] = -Bi;
        } else {
            const float gk = g981 / 1000;
            float F1 = 0, F2 = 0, l1 = 0, l2 = 0, Ai = 0, Bi = 0;
            setze(F1, t.katzmasse * gk * (s - t.katzl4) / s);
            setze(F2, t.katzmasse * gk * t.katzl4 / s);
            // Shares of the outer and inner wheel under a trolley rail; they add up to 1. lam
            // below lists them in the order outer, inner, inner, outer.
            setze(l1, (b - (a - s) / 2) / b);
            setze(l2, (a - s) / 2 / b);
            setze(Ai, t.katzmasse / 1000 * (h + t.katzL7) * e.acc / s);
            setze(Bi, t.katzmasse / 1000 * (h + t.KatzL9) * e.acc / s);
            const std::array<float, 5> lam{0, l1, l2, l2, l1};
            for (int k = 1; k <= 4; ++k) {
                const float vz = k <= 2 ? 1.0f : -1.0f;
                T.P[k][i] = lam[k] * (k <= 2 ? F1 : F2);
                T.A[k][i] = vz * (lam[k] * Ai);
                T.Q[k][i] = lam[k] * (Qi / 2);
                T.B[k][i] = vz * (lam[k] * Bi);
            }
        }
    }
    for (Anteiltabelle* X : {&T.P, &T.A, &T.Q, &T.B})
        for (int k = 1; k <= 4; ++k) {
            auto& z = (*X)[k];
            // Combined slots are sums of the single ones: 3 is the first two trolleys, 4 the last
            // two, 5 all three. They can be built only after every single slot is set.
            if (nT > 1) z[3] = z[1] + z[0];
            if (nT == 3) {
                z[4] = z[1] + z[2];
                z[5] = z[1] + z[0] + z[2];
            }
        }
}

// ------------------------------------------------------------------------ wheel-load model

namespace {

// The loads of all crane wheels at one step; e1, e2 the shares of the working trolleys on
// rail 1 and rail 2 as numerator over divisor.
void radlasten(const Kranradeingaben& e, const Kranradwerte& w, const Schritt& s, float z1,
               float z2, float teiler, Radfeld& R) {
    const int nw = achtrad(e) ? 4 : 2;
    const auto& T = w.anteile;
    // Starts from the dead weight, so R needs no clearing by the caller.
    R = w.eigenradlast;
    const int m = e.anzahlkatzen;
    const int c = s.kombination;
    auto schiene = [&](int seite, int kombi) {
        for (int j = 1; j <= nw; ++j) R[(seite - 1) * nw + j] += T.P[j][kombi];
    };
    // Trolleys not in the combination are parked at the side where the working one leaves room and
    // load that runway with their full weight: with the middle one working, the first stands at
    // runway 1 and the third at runway 2.
    if (m > 1) {
        switch (c) {
            case 0:
                schiene(2, 1);
                if (m == 3) schiene(2, 2);
                break;
            case 1:
                schiene(1, 0);
                if (m == 3) schiene(2, 2);
                break;
            case 2:
                schiene(1, 0);
                schiene(1, 1);
                break;
            case 3:
                if (m == 3) schiene(2, 2);
                break;
            case 4:
                if (m == 3) schiene(1, 0);
                break;
            default:
                break;
        }
    }
    // Trip 2 runs without payload, which drops both Q and its acceleration part B.
    const float phi = s.fahrt == 2 ? 0.0f : 1.0f;
    const float sigma = s.zeichen;
    for (int j = 1; j <= nw; ++j) {
        const float last = T.P[j][c] + phi * T.Q[j][c];
        const float beschl = sigma * (T.A[j][c] + phi * T.B[j][c]);
        // z1 / teiler and z2 / teiler add up to 1: on a span of 20 a trolley at x = 5 puts 0.75 on
        // runway 1 and 0.25 on runway 2.
        addiere(R[j], z1 * last / teiler);
        addiere(R[j], z1 * beschl / teiler);
        addiere(R[nw + j], z2 * last / teiler);
        addiere(R[nw + j], z2 * beschl / teiler);
    }
}

}  // namespace

void rechnekranradkollektiv(const Kranradeingaben& e, const Kranradwerte& w, const Schritt& s,
                            Radfeld& S) {
    Radfeld R;
    radlasten(e, w, s, e.span - s.x, s.x, e.span, R);
    const int n = achtrad(e) ? 8 : 4;
    // Each step adds its load to the power 10/3 times its share of the cycles; S must come in
    // cleared and is related to Fmax only after the walk.
    for (int k = 1; k <= n; ++k) addiere(S[k], hoch(R[k]) * s.gewicht);
}

void rechneschienenkollektiv(const Kranradeingaben& e, const Kranradwerte& w, const Schritt& s,
                             std::array<float, 101>& S1, std::array<float, 101>& S2, int32_t b,
                             int32_t kR, int32_t d, float f, float g) {
    Radfeld R;
    // Positions relative to the supports: with span 20, R1 = 2 and H = 3 the divisor is 15, and x
    // = 5 gives 12 / 15 and 3 / 15. For other cranes g is 0 and f the span.
    radlasten(e, w, s, f + g - s.x, s.x - g, f, R);
    auto add = [&](std::array<float, 101>& S, int32_t punkt, float last) {
        // A lifted wheel does not load the rail, and the range test keeps the point inside the 101
        // places.
        if (!(last > 0) || punkt < 0 || punkt > 100) return;
        addiere(S[punkt], hoch(last) * s.gewicht);
    };
    if (!achtrad(e)) {
        add(S1, b, R[1]), add(S1, b + kR, R[2]);
        add(S2, b, R[3]), add(S2, b + kR, R[4]);
    } else {
        // Rail points under the four wheels: with kR = 6 and d = 2 they are b, b + 2, b + 4 and b
        // + 6.
        const std::array<int32_t, 4> punkt{b, b + d, b + kR - d, b + kR};
        for (int j = 0; j < 4; ++j) {
            add(S1, punkt[j], R[1 + j]);
            add(S2, punkt[j], R[5 + j]);
        }
    }
}

void rechneführungsrollenkollektiv(const Kranradeingaben& e, const Kranradwerte& w,
                                   const Schritt& s, Radfeld& S, float f, float g) {
    Radfeld R;
    radlasten(e, w, s, f + g - s.x, s.x - g, f, R);
    float summe = 0, seite2 = 0;
    for (int k = 1; k <= 8; ++k) summe += R[k];
    if (achtrad(e)) {
        seite2 = R[5] + R[6] + R[7] + R[8];
    } else {
        seite2 = R[3] + R[4];
        summe = R[1] + R[2] + R[3] + R[4];
    }
    // Distance of the centre of gravity from mid-span as a share of the span, positive towards
    // runway 1: 30 of 100 kN on runway 2 gives 0.2.
    const float xi = 0.5f - seite2 / summe;
    const float L = e.span, eF = e.führungsweite;
    float H = 0;
    const bool beladen = s.fahrt == 1;
    // On the loaded trip sign 1 goes with the acceleration force and -1 with the braking force; on
    // the empty trip it is the other way round.
    if (s.zeichen == 1)
        H = L * (beladen ? w.massenkraftacc : w.massenkraftverz) * xi / eF;
    else if (s.zeichen == -1)
        H = L * (beladen ? w.massenkraftverz : w.massenkraftacc) * xi / eF;
    else if (s.zeichen == 0) {
        float sigmaR = 0;
        for (int k = 1; k <= 8; ++k) sigmaR += R[k];
        // At constant speed 0.5 % of the total wheel load takes the place of the inertia force:
        // 400 kN gives r = 2 kN.
        const float r = sigmaR * 0.005f;
        H = r * xi * L / eF;
    }
    // A step whose total wheel load or roller spacing is 0 adds nothing.
    if (!std::isfinite(H) || H == 0) return;
    std::array<float, 5> F{};
    // The force goes to one diagonal pair. Loaded with H > 0 or empty with H < 0 it is rollers 2
    // and 3, otherwise 1 and 4.
    const bool paar23 = beladen == (H > 0);
    const float betrag = std::fabs(H);
    if (paar23)
        F[2] = F[3] = betrag;
    else
        F[1] = F[4] = betrag;
    for (int j = 1; j <= 4; ++j) addiere(S[j], hoch(F[j]) * s.gewicht);
}

// ------------------------------------------------------------------------------- the walks

void kranfahrgesetz(const Kranradeingaben& e, Kranradwerte& w) {
    // The three sc steps read gesetz, weg and omega from w, so this must run before them.
    const project::Kranfahrprofil p =
        project::kranfahrgesetz(e.kranweg, e.vmax, e.acc, e.vmaxka, e.accka);
    w.gesetz = p.gesetz;
    w.weg = p.weg;
    // Cycle weights: cycles a day become shares of all cycles walked.
    w.omega = e.prozent ? 1 : project::spielgewicht(e.fahrten, e.anzahlkatzen, false);
}

namespace {

// Every step of both trips of every working cycle walked: schritt(s, k, n).
template <class Tun>
void gehe(const Kranradeingaben& e, const Kranradwerte& w, float delta, int32_t n, Tun&& tun) {
    // delta is the travel per step and n the number of steps; the wheel, rail and roller walks
    // differ only in these two and in what they do at each step.
    project::kranradgang(e.fahrten, e.anzahlkatzen, false, e.prozent, w.omega, w.gesetz, delta, n,
                         [&](const project::Gangschritt& g, int32_t k) {
                             Schritt s;
                             s.fahrt = g.fahrt;
                             s.kombination = g.kombination;
                             s.zeichen = g.zeichen;
                             s.x = g.x;
                             s.gewicht = g.gewicht;
                             tun(s, k);
                         });
}

}  // namespace

std::optional<float> kranradsc(const Kranradeingaben& e, Kranradwerte& w) {
    // One step per wheel revolution, as a point on the tread meets the rail once in each.
    const float U = e.Drad * 3.141592f;
    setzeschritte(w.n, w.weg, U);
    float nu = 0;
    // A kranradzahl of 0 gives no finite value, so nu stays 0 and sc comes out as 0.
    setze(nu, 1 / 6.4e6 / e.kranradzahl);
    Radfeld S{};
    gehe(e, w, U, w.n, [&](const Schritt& s, int32_t) { rechnekranradkollektiv(e, w, s, S); });
    const double bezug = hoch(w.Fmax);
    float sc = 0;
    for (int i = 1; i <= w.radanzahl; ++i) {
        // Relates the sum to the largest load: a wheel at half of Fmax throughout keeps only
        // 0.5^(10/3), about 0.1, of its weight.
        setze(S[i], S[i] / bezug);
        // Starting from the current sc, a value that is not finite changes nothing and cannot
        // become the maximum.
        float wert = sc;
        setze(wert, static_cast<double>(e.arbeitsspiele) * S[i] * 1000 * nu);
        if (wert > sc) sc = wert;
    }
    return sc;
}

std::optional<float> schienensc(const Kranradeingaben& e, Kranradwerte& w) {
    float f = e.span, g = 0;
    // A suspension crane rests inside its girder ends, so the effective span lacks both
    // cantilevers and positions count from the first support.
    if (core::hängekran(e.krantyp)) f = e.span - e.R1 - e.H, g = e.R1;
    const float a = e.radstand;
    const project::Schienenteilung teilung = project::schienenteilung(w.weg, a);
    const int16_t kR = teilung.kR;
    const float weg = teilung.weg;
    w.kR = kR;
    w.wegschiene = weg;
    // The wheel base is divided into kR parts, so that the rear wheel falls on a rail point
    // exactly kR after the front one.
    setze(w.UR, a / kR);
    // Starting value in case the count below fails, which is why kranradsc has to run first.
    w.nR = w.n;
    setzeschritte(w.nR, weg, w.UR);
    // The rail holds 101 points; a failed count keeps one that fits.
    w.nR = std::clamp<int32_t>(w.nR, 0, 100 - kR);
    float nu = 0;
    setze(nu, 1 / 6.4e6 * e.bahnanteil / 100);
    // The inner wheels of an eight-wheel crane are placed a third of the wheel base in from the
    // outer ones: kR = 8 gives 3.
    w.dR = static_cast<int16_t>(std::nearbyint(kR / 3.0f));
    std::array<float, 101> S1{}, S2{};
    const int32_t nR = w.nR;
    gehe(e, w, w.UR, nR, [&](const Schritt& s, int32_t k) {
        // The return trip runs the points backwards so that both trips add up at the same place:
        // with nR = 20 its step 3 falls on point 17.
        rechneschienenkollektiv(e, w, s, S1, S2, s.fahrt == 1 ? k : nR - k, kR, w.dR, f, g);
    });
    const double bezug = hoch(w.Fmax);
    float M = 0;
    // Only points that a wheel can reach are related to Fmax and searched; the worst point of
    // either rail governs.
    for (int i = 0; i <= nR + kR && i <= 100; ++i) {
        setze(S1[i], S1[i] / bezug);
        setze(S2[i], S2[i] / bezug);
        if (S1[i] > M) M = S1[i];
        if (S2[i] > M) M = S2[i];
    }
    float sc = 0;
    setze(sc, static_cast<double>(M) * e.arbeitsspiele * 1000);
    if (e.ktl10 != 0) setze(sc, sc * 2.0);
    setze(sc, static_cast<double>(sc) * nu);
    return sc;
}

std::optional<float> führungsrollensc(const Kranradeingaben& e, Kranradwerte& w) {
    // No value instead of 0, so that the page row of the guide rollers stays as it was.
    if (e.führung == 0 || !e.führungsrollen) return std::nullopt;
    float f = e.span, g = 0;
    if (core::hängekran(e.krantyp)) f = e.span - e.R1 - e.H, g = e.R1;
    // The guide rollers travel the full crane path; only the rail walk is cut.
    const float U = e.führungsrollen->D * 3.141592f;
    // Takes the rail's step count as a fallback, so schienensc has to run before.
    w.nG = w.nR;
    setzeschritte(w.nG, w.weg, U);
    const double nu = 1 / 6.4e6;
    Radfeld S{};
    gehe(e, w, U, w.nG,
         [&](const Schritt& s, int32_t) { rechneführungsrollenkollektiv(e, w, s, S, f, g); });
    float M = 0;
    for (int r = 1; r <= 4; ++r)
        if (S[r] > M) M = S[r];
    // Related to Gmax, the guide force with the trolleys in their end positions, and not to Fmax.
    setze(M, M / hoch(w.Gmax));
    float sc = 0;
    setze(sc, static_cast<double>(M) * e.arbeitsspiele * 1000 * nu);
    // Only a count of exactly 2 reduces sc; other counts leave it.
    if (e.führungsrollen->anzahl == 2) sc = sc / 8;
    return sc;
}

Kranradergebnis rechnekranradwerte(const Kranradeingaben& e, Kranradwerte& w) {
    // Many steps only add to w or skip a value that is not finite, so results of an earlier run
    // would otherwise survive.
    w = Kranradwerte{};
    // Inertia force of crane and payload in kN: 50000 kg at 0.2 m/s² is 10 kN. The guide-roller
    // walk scales it by the eccentricity.
    setze(w.massenkraftacc, static_cast<double>(e.gesamtmasse + e.gesamtlastmasse) * e.acc / 1000);
    setze(w.massenkraftverz,
          static_cast<double>(e.gesamtmasse + e.gesamtlastmasse) * e.verz / 1000);
    // Levers precede all wheel loads; the girder loads assign and the end carriage adds to them;
    // the sums set the maxima to which the trolleys add, and the load parts read those maxima.
    äquivalentkatzlasten(e, w);
    hebelarme(e, w);
    rechnebrückenradlast(e, w);
    rechnekopfträgerradlast(e, w);
    eigenlastsummen(e, w);
    katzradlasten(e, w);
    lastanteile(e, w);
    kranfahrgesetz(e, w);
    Kranradergebnis r;
    // This order matters too, because the step count of each walk is the fallback for the next.
    r.kranrad = kranradsc(e, w);
    r.schiene = schienensc(e, w);
    r.führungsrollen = führungsrollensc(e, w);
    return r;
}

}  // namespace torvel::duo
