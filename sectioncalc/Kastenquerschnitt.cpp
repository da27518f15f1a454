// Scaled box-girder drawing of the double-girder program: the report's and optimisation page's
// form and the cross-section page's form differ only in the details of the variant below.
#include "sectioncalc/Kastenquerschnitt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/Zeichenelemente.h"
#include "core/Checked.h"
#include "sectioncalc/Zeichnungsrahmen.h"

namespace torvel::sectioncalc {

using namespace rahmen;

namespace {

// Both flags unset give the report's form; einträger is set only together with seite, so a test of
// seite alone covers both page forms.
struct Kastenvariante {
    bool seite = false;  // the cross-section page's form
    // The single-girder sheet: no rail over the axis, the half profile's series as typed and
    // its labels in the small font, both webs dimensioned in every family.
    bool einträger = false;
};

std::string punktname(int n) { return "P" + std::to_string(n); }

// The drawing state shared by the outline and the annotation pass.
struct Kasten {
    // A copy of the caller's values, because mirroring and the default for dst2 change them while
    // drawing.
    Kastenquerschnitt q;
    bool seite = false;
    bool einträger = false;
    // The family number: the rounded section code, less 100 for the codes with a half profile.
    int qb = 0;
    bool halb = false;
    // With a half profile brog0 is the plate's own width, eP the reach of the top chord from the
    // centre line on the profile's side and eB on the other. B 300, abst 600, dst1 10 and brog0
    // 500 give eP 455 and eB 345, together the full 800.
    float brog0 = 0, eP = 0, eB = 0;
    // hv is the web's vertical height, ta the tangent of its lean, au the inner web distance at
    // the top, m the scale and s the side of the rail's web, 1 for right and -1 for left.
    float hv = 0, ta = 0, au = 0, bw = 0, m = 0, xc = 135, y0 = 0, yb = 0, s = 1;

    // sth is a percentage of the web's height from its foot: 100 lies under the top plate, 0 on
    // the bottom plate, and 75 with hv 1000 lies 250 below the top plate.
    float yi(int i) const { return y0 + (q.dog + hv * (1 - q.sth[i] / 100)) * m; }
    float dxi(int i) const { return m * ta * hv * q.sth[i] / 100; }
    bool gespiegelt() const { return qb > 30 || (seite && qb <= 10); }
    bool schieneÜberSteg() const { return qb >= 11 && qb <= 29; }
    bool schieneMitte() const {
        if (einträger) return false;
        return seite ? qb > 30 : (qb < 11 || qb > 29);
    }
    // Half the rail height above the top flange, as the rail label and the top width use it.
    float schienenhälfte() const { return seite && qb <= 10 ? 0 : q.hosch * m / 2; }

    // The boxes of the texts printed so far, which the stiffener sizes keep clear of.
    mutable std::vector<Feld> belegt;
    // The stiffeners' legs and the dimensions' lines and arrows drawn so far (x0, y0, x1, y1),
    // which no stiffener size or axis letter may run through.
    mutable std::vector<std::array<float, 4>> striche;
    void beschrifte(float x, float y, const std::string& t) const {
        platziere({{x, y}}, t, belegt);
    }
    void maß(float x, float y, float länge, int16_t code) const {
        common::zeichnemaßwert(x, y, länge, m, code);
        belegt.push_back(common::maßwertfeld(x, y, länge, m, code));
        // The lines as zeichnemaßwert draws them, each end's arrow as its two strokes.
        const float d = länge * m;
        const float dx = code == 1 ? 1 : 0, dy = code == 1 ? 0 : 1;
        const float x1 = x + d * dx, y1 = y + d * dy;
        // The number interrupts the line by 5 on each side when horizontal and by 3 when vertical.
        // A horizontal dimension of 30 gives strokes from 0 to 10 and from 30 back to 20; one of
        // 10 or less has only its arrows.
        if (code != 1 || d / 2 > 5) {
            const float lücke = code == 1 ? 5 : 3;
            striche.push_back({x, y, x + (d / 2 - lücke) * dx, y + (d / 2 - lücke) * dy});
            striche.push_back({x1, y1, x + (d / 2 + lücke) * dx, y + (d / 2 + lücke) * dy});
        }
        // r turns the arrow at the far end round so that both open towards the number; q is the
        // sideways offset here and hides the member q.
        for (const auto& [px, py, r] : {std::tuple{x, y, 1.0f}, std::tuple{x1, y1, -1.0f}})
            for (const float q : {0.5f, -0.5f})
                striche.push_back(
                    {px, py, px + r * 1.5f * dx + q * dy, py + r * 1.5f * dy + q * dx});
    }
    // Records what it draws; the texts are not kept clear of a line drawn with linie alone.
    void linienstrich(float x, float y, float dx, float dy) const {
        linie(x, y, dx, dy);
        striche.push_back({x, y, x + dx, y + dy});
    }
    // Whether a stroke runs through the letters of the text box, or closer than 0.2 to its
    // ends: the printed letters stand a little wider than the font's measure.
    bool durchstrichen(const Feld& f) const {
        const float l = f.x0 - 0.2f, r = f.x1 + 0.2f, h = f.y1 - f.y0;
        // The box loses a fifth of its height above and below, so a stroke along the text's edge
        // does not count as a hit.
        const float o = f.y0 + 0.2f * h, u = f.y1 - 0.2f * h;
        return std::any_of(striche.begin(), striche.end(), [&](const std::array<float, 4>& st) {
            // t0 to t1 is the part of the stroke, as fractions of its length, that lies inside the
            // bands tested so far; it is a hit if some part is left after both. A stroke from x 0
            // to 40 against a band from 10 to 20 keeps 0.25 to 0.5.
            float t0 = 0, t1 = 1;
            const auto band = [&](float p, float d, float a, float b) {
                // A stroke parallel to the band would divide by nearly zero; it is inside over its
                // whole length or not at all.
                if (std::abs(d) < 1e-6f) return p > a && p < b;
                float ta = (a - p) / d, tb = (b - p) / d;
                if (ta > tb) std::swap(ta, tb);
                t0 = std::max(t0, ta);
                t1 = std::min(t1, tb);
                return t0 < t1;
            };
            return band(st[0], st[2] - st[0], l, r) && band(st[1], st[3] - st[1], o, u);
        });
    }
    bool ganzfrei(const Feld& f) const { return frei(f, belegt) && !durchstrichen(f); }
};

void umriss(Kasten& k) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc, y0 = k.y0, s = k.s;
    strich(2);
    if (!k.halb) {
        box(xc - q.brog * m / 2, y0, q.brog * m, q.dog * m);
    } else {
        // xf is the inner edge of the profile's flange, where the top plate joins: the profile
        // runs outwards from it and the plate towards the other web. The factor s mirrors both for
        // brindex 2.
        const float xf = xc + s * (q.abst + q.dst1 - q.B) * m / 2;
        box(xf, y0, s * q.B * m, q.T * m);
        box(xf, y0, -s * k.brog0 * m, q.dog * m);
    }
    // A zero dst2 means both webs are dst1 thick. q refers to k.q, so the lines below already see
    // the value.
    if (k.q.dst2 == 0) k.q.dst2 = q.dst1;
    const float y = y0 + q.dog * m;
    const float dRechts = q.brindex == 1 ? q.dst1 : q.dst2;
    const float dLinks = q.brindex == 1 ? q.dst2 : q.dst1;
    // The profile's web stub over the plate web below it, on the rail web's side.
    auto halbsteg = [&](float seite) {
        const float xw = xc + seite * (q.abst + q.dst1) * m / 2;
        box(xw - q.S * m / 2, y0 + q.T * m, q.S * m, (q.H / 2 - q.T) * m);
        // The profile's web reaches down to H / 2 and the plate web takes the rest, so both
        // together end on the bottom plate at dog + hv.
        box(xw - q.dst1 * m / 2, y0 + q.H * m / 2, q.dst1 * m, (k.hv + q.dog - q.H / 2) * m);
    };
    if (k.ta != 0) {
        for (float d : {0.0f, dRechts})
            linie(xc + k.au * m / 2 + d * m, y, -k.ta * k.hv * m, k.hv * m);
        for (float d : {0.0f, dLinks})
            linie(xc - k.au * m / 2 - d * m, y, k.ta * k.hv * m, k.hv * m);
    } else {
        if (k.halb && q.brindex == 1)
            halbsteg(1);
        else
            box(xc + q.abst * m / 2, y, dRechts * m, k.hv * m);
        if (k.halb && q.brindex == 2 && k.seite)
            halbsteg(-1);
        else
            box(xc - q.abst * m / 2, y, -dLinks * m, k.hv * m);
    }
    box(xc - q.brug * m / 2, y0 + (k.hv + q.dog) * m, q.brug * m, q.dug * m);

    if (k.schieneÜberSteg()) {
        const float xr = xc + s * (k.au + q.dst1) * m / 2;
        if (q.ASchieneT != "A-Sch") {
            box(xr - q.bsch * m / 2, y0 - q.hosch * m / 2, q.bsch * m, -q.hosch * m / 2);
            // A named rail is drawn as head, web lines and foot; the foot is 0.6 thick on paper
            // whatever the scale.
            box(xr - q.bschfuss * m / 2, y0, q.bschfuss * m, -0.6f);
            linie(xr - q.bsch * m / 4, y0 - q.hosch * m / 2, 0, q.hosch * m / 2);
            linie(xr + q.bsch * m / 4, y0 - q.hosch * m / 2, 0, q.hosch * m / 2);
        } else {
            box(xr - q.bsch * m / 2, y0, q.bsch * m, -q.hosch * m);
        }
    } else if (k.schieneMitte()) {
        box(xc - q.bsch * m / 2, y0, q.bsch * m, -q.hosch * m);
    }

    for (int i = 1; i <= 5; ++i) {
        // Numbers 1 and 3 stand on the rail's web, 2 and 4 on the other, with the first leg into
        // the box and the second downwards; 5 hangs from the top plate. Another number draws
        // nothing.
        const int c = static_cast<int>(q.stindex[i]);
        const float L1 = q.stl1[i] * m, L2 = q.stl2[i] * m;
        if (c == 1 || c == 3) {
            const float xw = xc + s * (q.abst * m / 2 + k.dxi(i));
            k.linienstrich(xw, k.yi(i), -s * L1, 0);
            k.linienstrich(xw - s * L1, k.yi(i), 0, L2);
        } else if (c == 2 || c == 4) {
            const float xw = xc - s * (q.abst * m / 2 + k.dxi(i));
            k.linienstrich(xw, k.yi(i), s * L1, 0);
            k.linienstrich(xw + s * L1, k.yi(i), 0, L2);
        } else if (c == 5) {
            linie(xc, y0 + q.dog * m, 0, L1);
            linie(xc, y0 + (q.dog + q.stl1[i]) * m, -s * L2, 0);
        }
    }
}

// The distance from the centre line to the top chord's edge on the left (codes 111 to 119).
float halbrandLinks(const Kasten& k) { return k.q.brindex == 1 ? k.eB : k.eP; }

void maße(const Kasten& k) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc, y0 = k.y0, yb = k.yb, s = k.s, hv = k.hv;
    float xd = xc - k.bw * m / 2 - 5;
    float xl = xc - q.brog * m / 2;
    if (k.halb) {
        const float e = halbrandLinks(k);
        // The half profile makes the top chord lopsided, so the height dimension stands 5 to the
        // left of whichever plate reaches further on that side.
        xd = q.brug / 2 > e ? xc - q.brug * m / 2 - 5 : xc - e * m - 5;
        xl = xc - e * m;
    }
    float xRand = xl;
    if (k.halb && k.seite && !k.einträger)
        xRand = q.brindex == 1 ? xc + m * (q.abst - k.eB) / 2 : xc - m * (q.abst - k.eP) / 2;
    linie(xd - 1, y0, xRand - xd + 1, 0);
    k.maß(xd, y0, q.dog + q.dug + hv, 2);
    linie(xd - 1, yb, xc - q.brug * m / 2 - xd + 1, 0);

    // An inclined web has the distance abst only at its foot, so that dimension goes below the
    // bottom plate and the plate's width one row further down; with vertical webs it stands inside
    // the box.
    if (k.ta != 0) {
        k.maß(xc - q.brug * m / 2, yb + 10, q.brug, 1);
        for (float x : {xc - q.brug * m / 2, xc + q.brug * m / 2}) linie(x, yb + 11, 0, -11);
        k.maß(xc - q.abst * m / 2, yb + 5, q.abst, 1);
        for (float x : {xc - q.abst * m / 2, xc + q.abst * m / 2}) linie(x, yb + 6, 0, -7);
    } else {
        k.maß(xc - q.brug * m / 2, yb + 6, q.brug, 1);
        for (float x : {xc - q.brug * m / 2, xc + q.brug * m / 2}) linie(x, yb + 7, 0, -7);
        k.maß(xc - q.abst * m / 2, y0 + 0.88f * hv * m, q.abst, 1);
    }

    if (k.halb || q.brog != q.brug) {
        const float yt = y0 - 6 - k.schienenhälfte();
        k.maß(xl, yt, q.brog, 1);
        for (float x : {xl, xl + q.brog * m}) linie(x, yt - 1, 0, k.schienenhälfte() + 7);
    }

    // The web thicknesses at 0.8 of the web's height, or the nearest tenth whose text (4 mm
    // above its line) no web stiffener runs through.
    const float hText = texthöhe("0");
    const auto textfrei = [&](float y) {
        for (int i = 1; i <= 5; ++i) {
            const int c = static_cast<int>(q.stindex[i]);
            if (c >= 1 && c <= 4 && k.yi(i) > y - 4 - 0.3f && k.yi(i) < y - 4 + hText + 0.3f)
                return false;
        }
        return true;
    };
    // Each height with its rest to the web's foot, where an inclined web stands out by ta.
    float yDicke = y0 + 0.8f * hv * m, rest = 0.2f;
    // Tried in order of preference; if none of the four is free, 0.8 stays from the line above.
    // Share and rest add up to 1: at 0.7 with hv 1000 and ta 0.1 the inclined face stands 30
    // further out than at its foot.
    for (const auto& [anteil, r] :
         {std::pair{0.8f, 0.2f}, std::pair{0.7f, 0.3f}, std::pair{0.9f, 0.1f},
          std::pair{0.6f, 0.4f}})
        if (textfrei(y0 + anteil * hv * m)) {
            yDicke = y0 + anteil * hv * m;
            rest = r;
            break;
        }
    const float dw = rest * k.ta * hv * m;
    common::zeichnemaßaußen(xc + q.abst * m / 2 + dw, yDicke, q.brindex == 1 ? q.dst1 : q.dst2, m,
                            3);
    common::zeichnemaßaußen(xc - q.abst * m / 2 - dw, yDicke, q.brindex == 1 ? q.dst2 : q.dst1, m,
                            1);

    // Families 30 to 40 have this dimension outside the chord on a short helper line, except on
    // the single-girder sheet; otherwise it sits on the plate between the webs.
    if (k.qb >= 30 && k.qb <= 40 && !k.einträger) {
        common::zeichnemaßaußen(xc - q.brog * m / 2 - 5, y0, q.dog, m, 4);
        linie(xc - q.brog * m / 2, y0 + q.dog * m, -6, 0);
    } else if (k.seite) {
        const float x = q.brindex == 1 ? xc - 0.3f * m * k.au : xc + 0.25f * m * k.au;
        common::zeichnemaßaußen(x, y0 + q.dog * m, q.dog, m, 2);
    } else if (k.qb <= 9) {
        common::zeichnemaßaußen(xc - s * k.au * m / 4, y0, q.dog, m, 4);
    } else {
        common::zeichnemaßaußen(xc - s * k.au * m / 4, y0 + q.dog * m, q.dog, m, 2);
    }
    common::zeichnemaßaußen(xc - q.abst * m / 4, y0 + (hv + q.dog) * m, q.dug, m, 4);
}

void schienentext(const Kasten& k) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc, y0 = k.y0;
    const bool überSteg = k.qb > 10 && k.qb < 30;
    const bool zeichnen = k.einträger ? überSteg
                          : k.seite   ? überSteg || (k.qb > 30 && k.qb < 40)
                                      : k.qb > 10;
    if (!zeichnen) return;
    // The page's form gives the sizes even for a named rail in families above 30; elsewhere the
    // name replaces a text of width and height.
    const bool namentlich = q.ASchieneT != "A-Sch" && !(k.seite && k.qb > 30);
    const std::string text = namentlich ? q.ASchieneT : zahltext(q.bsch) + "x" + zahltext(q.hosch);
    const float yText = y0 - q.hosch * m / 2 - 5.5f;
    if (k.qb > 29) {
        linie(xc, y0 - q.hosch * m / 2, -q.bsch * m / 2 - 3, -2);
        textbis(xc - q.bsch * m / 2 - 0.5f, yText, text);
        return;
    }
    // The leader runs from the rail towards the box's middle, so the text ends at the rail's left
    // side for brindex 1 and begins at its right side otherwise.
    linie(xc + k.s * k.au * m / 2, y0 - q.hosch * m / 2, -k.s * (q.bsch * m / 2 + 3), -2);
    if (q.brindex == 1)
        textbis(xc + k.au * m / 2 - q.bsch * m / 2 - 0.5f, yText, text);
    else
        rahmen::text(xc - k.au * m / 2 + q.bsch * m / 2 + (k.einträger ? -0.5f : 0.5f), yText,
                     text);
}

void plattenpunkte(const Kasten& k) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc, y0 = k.y0, yb = k.yb, hv = k.hv;
    const bool b1 = q.brindex == 1;
    // Points 1 to 4 belong to the rail's side and 5 to 8 to the other. For brindex 2 the right end
    // of the bottom plate is therefore P5 and the left end P1.
    auto name = [&](int rechts) { return punktname(b1 ? rechts : rechts + 4); };
    auto nameLinks = [&](int rechts) { return punktname(b1 ? rechts + 4 : rechts); };
    schrift(k.einträger && k.halb ? 7 : 8);
    linie(xc + q.brug * m / 2 + 0.5f, yb, 3, 0);
    text(xc + q.brug * m / 2 + 4, yb - 2, name(1));
    float xL = xc - k.bw * m / 2 - 10.5f;
    if (k.halb) xL = xc - std::max(halbrandLinks(k) * m, q.brug * m / 2) - 10.5f;
    text(xL, yb - 2, nameLinks(1));

    const float yFuß = y0 + (hv + q.dog) * m;
    linie(xc + (q.dst1 + q.abst) * m / 2, yFuß - 0.5f, 3, -3);
    text(xc + (q.abst / 2 + q.dst1) * m + 4.5f, yFuß - 5.5f, name(2));
    linie(xc - (q.dst2 + q.abst) * m / 2, yFuß - 0.5f, -3, -3);
    // The left names end at their leaders, clear of the height dimension further left.
    text(xc - (q.abst / 2 + q.dst2) * m - 5.8f, yFuß - 5.5f, nameLinks(2));

    const float yKopf = y0 + q.dog * m;
    // When the webs stand further apart at the top than the bottom plate is wide, these names go
    // inside the box.
    const bool nachInnen = k.ta > 0 && k.au > q.brug;
    linie(xc + (k.au + q.dst1) * m / 2, yKopf + 0.5f, nachInnen ? -3 : 3, 3);
    if (nachInnen)
        text(xc + (k.au / 2 + q.dst1) * m - 2.5f - textbreite("P3"), yKopf + 1.8f, name(3));
    else
        text(xc + (k.au / 2 + q.dst1) * m + 4.5f, yKopf + 1.8f, name(3));
    if (nachInnen) {
        linie(xc - (k.au + q.dst1) * m / 2, yKopf + 0.5f, 3, 3);
        text(xc - (k.au / 2 + q.dst1) * m + 2.5f, yKopf + 1.8f, nameLinks(3));
    } else {
        linie(xc - (k.au + q.dst2) * m / 2, yKopf + 0.5f, -3, 3);
        text(xc - (k.au / 2 + q.dst2) * m - 5.8f, yKopf + 1.8f, nameLinks(3));
    }

    if (!k.halb) {
        const float breiter = std::max(q.brog, q.brug);
        // The leader crosses the overhang of a wider bottom plate so that the names of both plates
        // stand in one column.
        linie(xc + q.brog * m / 2 + 0.5f, y0, q.brog > q.brug ? 3 : (q.brug - q.brog) * m / 2 + 3,
              0);
        text(xc + breiter * m / 2 + 4, y0 - 2, name(4));
        text(xc - breiter * m / 2 - 10.5f, y0 - 2, nameLinks(4));
        return;
    }
    if (b1) {
        const float xp = xc + k.eP * m + 4;
        linie(xp - 4, y0, 4, -4);
        text(xp - 2, y0 - 8, "1/2 " + q.Htext1);
        text(xp, y0 - 5, q.Htext2);
        linie(xp - 4, y0, 4, 0);
        text(xp, y0 - 2, "P4");
        text(xc - std::max(k.eB * m, q.brug * m / 2) - 10.5f, y0 - 2, "P8");
        return;
    }
    float xq = xc - k.eP * m - 8;
    linie(xq + 8, y0, -4, -4);
    if (k.einträger)
        text(xq, y0 - 8, q.Htext1);
    else if (k.seite)
        text(xq - 3, y0 - 8, "1/2" + q.Htext1);
    else
        text(xq - 4, y0 - 8, "1/2 " + q.Htext1);
    text(xq, y0 - 5, q.Htext2);
    // A wider bottom plate pushes only P4 outwards; the profile's designation stays at the
    // profile.
    if (q.brug / 2 > k.eP) xq = xc - q.brug * m / 2 - 8;
    text(xq - 2.5f, y0 - 2, "P4");
    const float xr = xc + k.eB * m + 4;
    linie(xr - 4, y0, 4, 0);
    text(xr, y0 - 2, "P8");
}

void profilpunkte(const Kasten& k) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc, y0 = k.y0;
    // Family 11 gives P9 and P10, and 15 gives P13 and P14. Family 16 gives P11 and P12, following
    // the P10 that obersteife prints for it.
    const int n = k.qb < 16 ? k.qb - 11 : k.qb - 14;
    schrift(7);
    const float y = y0 + (q.H / 2 + (k.seite ? 0 : q.dog)) * m - 0.5f;
    if (q.brindex == 1) {
        linie(xc + (q.dst1 + q.abst) * m / 2, y, 3, 3);
        text(xc + (q.abst / 2 + q.dst1) * m + 1, y + 3, punktname(n + 9));
    } else {
        linie(xc - (q.dst1 + q.abst) * m / 2, y, -3, 3);
        text(xc - (q.abst / 2 + q.dst1) * m - 6, y + 3, punktname(n + 9));
    }
    const float xf = xc + k.s * (q.abst - q.B) * m / 2;
    linie(xf, y0 + q.dog * m, -2.5f, 2.5f);
    text(xf - 2.5f, y0 + q.dog * m + 2.5f, punktname(n + 10));
}

void steifenpunkt(const Kasten& k, int i, int c) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc, dx = k.dxi(i), y = k.yi(i) - 0.5f, yt = k.yi(i) + 2.5f;
    const bool b1 = q.brindex == 1;
    const std::string p = punktname(c + 8);
    // On the right the leader starts beside the web of the stiffener's own number; on the left
    // St1 is reckoned with dst2, as the stress table's positions are.
    const bool rechts = (c % 2 == 1) == b1;
    if (rechts) {
        const float d = c % 2 == 1 ? q.dst1 : q.dst2;
        linie(xc + (d + q.abst) * m / 2 + dx, y, 3, 3);
        k.beschrifte(xc + (q.abst / 2 + d) * m + (c == 4 ? 1.5f : 1) + dx, yt, p);
        return;
    }
    const float d = (c == 3) ? q.dst1 : q.dst2;
    linie(xc - (d + q.abst) * m / 2 - dx, y, -3, 3);
    const float x = xc - (q.abst / 2 + d) * m - dx;
    k.beschrifte(c == 4 ? x - 5 : x - (c == 2 ? 0 : 1.5f) - textbreite(p), yt, p);
}

// Dimensions 1 and 2 from the top plate, 3 and 4 from the one above on the same web. Slots 1 and 2
// must therefore hold the stiffeners of the same number: sth 75 in slot 1 and 50 for number 3 with
// hv 1000 give 250 each.
void steifenmaß(const Kasten& k, int i, int c) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc, y0 = k.y0, hv = k.hv;
    const bool schienensteg = c == 1 || c == 3;
    const float seite = schienensteg ? k.s : -k.s;
    const int oben = schienensteg ? 1 : 2;
    const float yOG = y0 + q.dog * m;
    if (!schienensteg) {
        const bool symmetrisch = k.qb >= 30 && k.qb <= 40;
        if (k.seite && symmetrisch && !k.einträger) return;
        // With inclined webs the second web is dimensioned only from family 10 on in the page's
        // form and from 11 to 29 in the report's.
        if (k.ta != 0 && !(k.seite ? k.qb >= 10 : k.qb > 10 && k.qb < 30)) return;
    }
    const float yVon = c <= 2 ? yOG : k.yi(oben);
    const float wert = c <= 2 ? hv * (1 - q.sth[i] / 100) : hv * (q.sth[oben] - q.sth[i]) / 100;
    if (k.ta != 0) {
        // Inclined webs are dimensioned outside the wider plate; helper lines run back to the top
        // plate and to the web's inner face at the stiffener's height.
        const float xe = xc + seite * (std::max(q.brog, q.brug) * m / 2 + 1);
        auto stegfläche = [&](int j) {
            return xc + seite * (k.au * m / 2 - m * k.ta * hv * (1 - q.sth[j] / 100));
        };
        if (c <= 2) linie(xe + seite, yOG, xc + seite * q.brog * m / 2 - xe - seite, 0);
        k.maß(xe, yVon, wert, 2);
        linie(xe + seite, k.yi(i), stegfläche(i) - xe - seite, 0);
        return;
    }
    k.maß(xc + seite * (k.au * m / 2 - 3), yVon, wert, 2);
}

// Packs one stiffener into the input form the shared text helpers take; the other slots keep their
// defaults.
Eingaben steifenmaße(const Kasten& k, int i) {
    Eingaben e;
    e.L1[i] = k.q.stl1[i];
    e.L2[i] = k.q.stl2[i];
    e.t[i] = k.q.stdi[i];
    return e;
}

// Prints one stiffener's size at the first place that touches neither a recorded text nor a
// recorded stroke, so names, dimensions and axis letters must be recorded beforehand.
void steifengrößen(const Kasten& k, int i, int c) {
    const auto& q = k.q;
    const float m = k.m, xc = k.xc;
    const bool schienensteg = c == 1 || c == 3;
    if (!schienensteg && k.seite && (k.qb < 10 || (k.qb >= 30 && k.qb <= 40 && !k.einträger)))
        return;
    const float abstand = q.abst * m / 2 + k.dxi(i) - q.stl1[i] * m - 0.5f;
    const float xa = schienensteg ? xc + k.s * abstand : xc - k.s * abstand;
    // True on the right-hand web: the leg points left there, so the text has to end at its tip
    // instead of starting there.
    const bool endet = schienensteg == (q.brindex == 1);
    schrift(6);
    // Where a narrow box puts every place on the leg across a dimension or the other
    // stiffener, the size stands beside its web outside the box, at the leg's height.
    const std::string größe = steifeneinzeilig(steifenmaße(k, i), i);
    const float h = texthöhe(größe), b = textbreite(größe);
    const float oben = k.yi(i) - 0.3f - h;
    const float links = endet ? xa - b : xa;
    const float seite = schienensteg ? k.s : -k.s;
    const float dSteg = (seite > 0) == (q.brindex == 1) ? q.dst1 : q.dst2;
    const float außen = q.abst * m / 2 + k.dxi(i) + dSteg * m + 0.5f;
    const float xAußen = seite > 0 ? xc + außen : xc - außen - b;
    // The order is the preference: on the leg, one and two text heights higher, 0.3 below the leg,
    // then outside the web at leg height and one text height above.
    for (const auto& [x, y] : {std::pair{links, oben}, std::pair{links, oben - h},
                               std::pair{links, oben - 2 * h}, std::pair{links, oben + h + 0.6f},
                               std::pair{xAußen, oben}, std::pair{xAußen, oben - h}}) {
        const Feld f = textfeld(x, y, größe);
        if (!k.ganzfrei(f)) continue;
        text(x, y, größe);
        k.belegt.push_back(f);
        return;
    }
    // With all six places taken the shared helper decides, still given the occupied boxes.
    steifengröße(steifenmaße(k, i), i, xa, k.yi(i) - 1, endet, &k.belegt);
}

// The top stiffener's point; its size comes with the others' (steifengrößen).
void obersteife(const Kasten& k) {
    const float xc = k.xc, y0 = k.y0;
    const int qb = k.qb;
    schrift(8);
    if (qb != 30) linie(xc, y0, 2, qb < 30 ? -2 : 2);
    int n = 0;
    bool unten = false;
    // Families 36, 37 and 39 have the name below the top edge, clear of a rail over the centre
    // line; the others have it above. Families 16 to 29 count on from P10, so 20 gives P14. A
    // family not covered here gets no name.
    switch (qb) {
        case 6:
            n = 9;
            break;
        case 3:
            n = 11;
            break;
        case 5:
            n = 13;
            break;
        case 36:
            n = 9;
            unten = true;
            break;
        case 37:
            n = 11;
            unten = true;
            break;
        case 39:
            n = 13;
            unten = true;
            break;
        default:
            n = qb >= 16 && qb <= 29 ? qb - 6 : 0;
    }
    if (n > 0) {
        if (unten)
            k.beschrifte(xc + 3, y0 + 1, punktname(n));
        else
            k.beschrifte(xc + 2, y0 - 4, punktname(n));
    }
}

void obersteifengröße(const Kasten& k, int i) {
    schrift(6);
    rahmen::obersteifengröße(steifeneinzeilig(steifenmaße(k, i), i), k.xc,
                             k.y0 + (k.q.dog + k.q.stl1[i]) * k.m, k.belegt);
}

// Goes over the stiffeners twice: names and dimensions first, at fixed places, then the sizes,
// which may move to a free one.
void beschriftung(const Kasten& k) {
    const auto& q = k.q;
    maße(k);
    schienentext(k);
    if (k.einträger && k.halb) profilpunkte(k);
    plattenpunkte(k);
    if (k.halb && !k.einträger) profilpunkte(k);
    for (int i = 1; i <= 5; ++i) {
        const int c = static_cast<int>(q.stindex[i]);
        if (c == 5) {
            obersteife(k);
        } else if (c >= 1 && c <= 4) {
            schrift(7);
            steifenpunkt(k, i, c);
            steifenmaß(k, i, c);
        }
    }
    // The axis cross's strokes and letters, drawn last, are in place for the sizes as well.
    // The Y stands under its arrow, or over it (a little further right, if need be) where a
    // dimension's line or arrow runs through it there.
    const float xs = k.xc + q.ys * k.m, ys = k.y0 + (k.hv + q.dog + q.dug / 2 - q.zs) * k.m;
    const float sa = std::sin(q.apsi), ca = std::cos(q.apsi);
    // y grows downwards on the sheet, hence the minus signs: for apsi 0 the arrows run 5 to the
    // right and 5 up.
    k.striche.push_back({xs, ys, xs + 5 * ca, ys - 5 * sa});
    k.striche.push_back({xs, ys, xs - 5 * sa, ys - 5 * ca});
    const auto [z, y] = common::achsenkreuzfelder(xs, ys, q.apsi);
    float dx = 0, dy = 0;
    if (k.durchstrichen(y)) {
        const float über = -(y.y1 - y.y0) - 2;
        // If neither place over the arrow is free, dx and dy stay 0 and the letter remains under
        // it.
        for (const float rechts : {0.0f, 0.5f})
            if (k.ganzfrei({y.x0 + rechts, y.y0 + über, y.x1 + rechts, y.y1 + über})) {
                dx = rechts;
                dy = über;
                break;
            }
    }
    k.belegt.push_back(z);
    k.belegt.push_back({y.x0 + dx, y.y0 + dy, y.x1 + dx, y.y1 + dy});
    // The sizes last, so that each finds every point name and dimension already in place.
    for (int i = 1; i <= 5; ++i) {
        const int c = static_cast<int>(q.stindex[i]);
        if (c == 5)
            obersteifengröße(k, i);
        else if (c >= 1 && c <= 4)
            steifengrößen(k, i, c);
    }
    // Families 31 to 35 mark the centre of the top edge whether or not a stiffener is given; 31,
    // 33 and 35 name it P9, P11 and P13, while 32 and 34 get only the leader.
    if (k.qb > 30 && k.qb < 36) {
        schrift(8);
        linie(k.xc, k.y0, 2, 2);
        if (k.qb % 2 == 1)
            text(k.xc + 3, k.y0 + 1, punktname(k.qb == 31 ? 9 : k.qb == 33 ? 11 : 13));
    }
    common::zeichneachsenkreuz(xs, ys, q.apsi, dx, dy);
}

// A stiffener given for one web of a symmetric family stands on both: St2 repeats St1 and St4
// repeats St3 in the next slot, so the other web's height dimension reads its own slot.
void spiegeln(Kastenquerschnitt& q) {
    for (int k : {1, 3}) {
        // Only a slot holding its own number is copied, and whatever stood in the next slot is
        // overwritten.
        if (static_cast<int>(q.stindex[k]) != k) continue;
        q.stindex[k + 1] = static_cast<float>(k + 1);
        q.sth[k + 1] = q.sth[k];
        q.stl1[k + 1] = q.stl1[k];
        q.stl2[k + 1] = q.stl2[k];
        q.stdi[k + 1] = q.stdi[k];
    }
}

// Fixes geometry and scale, then draws the outline and the annotation. The caller gets cy0 back as
// the top plate's upper edge, moved down where a rail needs room, and cy1 as the underside plus 5.
void zeichnekasten(Kastenquerschnitt& q, float& cy0, float& cy1, const Kastenvariante& v) {
    Kasten k;
    k.seite = v.seite;
    k.einträger = v.einträger;
    // A code that cannot be held as an int counts as family 0.
    k.qb = core::roundAwayTo<int>(q.qtyp).value_or(0);
    k.halb = q.qtyp > 110 && q.qtyp < 120;
    if (k.halb) {
        // Code 113 becomes family 13, so the family ranges used elsewhere apply unchanged.
        k.qb -= 100;
        k.brog0 = q.brog;
        // brog is widened in q itself, so a caller of zeichnequerschnitt0 finds plate and profile
        // together there afterwards.
        q.brog = k.brog0 + q.B;
        k.eP = (q.B + q.abst + q.dst1) / 2;
        k.eB = q.brog - k.eP;
    }
    const float alpha = q.alfasteg0 * GRAD;
    // hst0 runs along the web: 1000 at 5 degrees gives hv 996.2 and au = abst + 174.3.
    k.hv = q.hst0 * std::cos(alpha);
    k.ta = std::tan(alpha);
    k.au = 2 * k.ta * k.hv + q.abst;
    k.s = q.brindex == 2 ? -1.0f : 1.0f;
    gefangen([&] {
        k.bw = k.halb ? k.brog0 + q.abst : q.brog;
        if (q.brug > k.bw) k.bw = q.brug;
        k.m = maßstab(k.bw, k.hv);
        // The page's families up to 10 show no rail, so hosch must not push the section down.
        const bool schieneOben = !(v.seite && k.qb <= 10);
        k.y0 = cy0 + (schieneOben ? q.hosch * k.m : 0);
        cy0 = k.y0;
        k.yb = k.y0 + (q.dog + k.hv + q.dug) * k.m;
        cy1 = k.yb + 5;
        k.q = q;
        // Mirroring comes before both passes so that outline and texts show the same stiffeners;
        // it touches k.q only, and the caller's slots stay as given.
        if (k.gespiegelt()) spiegeln(k.q);
        umriss(k);
        // Hands the default for a zero dst2, set while drawing the outline, back to the caller's
        // struct.
        q.dst2 = k.q.dst2;
        strich(1);
        schrift(8);
        beschriftung(k);
    });
}

}  // namespace

void zeichnequerschnitt0(Kastenquerschnitt& q, float& cy0, float& cy1) {
    zeichnekasten(q, cy0, cy1, {});
}

void zeichnekastenpunkte(const Kastenquerschnitt& q, float& ystart, float& yende, int fall) {
    Kastenquerschnitt kopie = q;
    // A fall other than 2 counts as 1. The copy takes the changes to brindex, brog and dst2, so
    // the caller's section stays as it was.
    kopie.brindex = fall == 2 ? 2 : 1;
    zeichnekasten(kopie, ystart, yende, {.seite = true});
}

void zeichnekastenpunkteeinträger(const Kastenquerschnitt& q, float& ystart, float& yende,
                                  int variante) {
    Kastenquerschnitt kopie = q;
    kopie.brindex = variante == 2 ? 2 : 1;
    zeichnekasten(kopie, ystart, yende, {.seite = true, .einträger = true});
}

}  // namespace torvel::sectioncalc
