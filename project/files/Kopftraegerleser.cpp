/*
 * Turns stored end-carriage records into geometry, section values, masses and, for two of the
 * three kinds, dead wheel loads. The overloads taking a path read the record and pass it to the
 * overload that does the work. The suspension and H-profile readers draw line after line through
 * Kopfzeilen and test it once before using the numbers, while the box reader takes named fields
 * and tests each one. All three change the caller's gesamtmasse as the last step before returning,
 * so a refused record leaves it untouched.
 */
#include "project/files/Kopftraegerleser.h"

#include <cmath>

#include "core/Checked.h"
#include "core/Feldwert.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "database/kopftraeger/Kopftrsaetze.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::project {

namespace {

constexpr double dichte = 7.85;  // t/m³
constexpr double g = 9.81;

// The record's lines up to its section values; an empty line reads as 0, a text where a
// number belongs marks the record damaged.
class Kopfzeilen {
  public:
    explicit Kopfzeilen(const std::optional<database::Kopftrfelder>& satz) : l_(satz) {}
    std::string text() { return ok() ? l_.text() : std::string(); }
    // Damage sticks: after the first bad line every later call gives 0 without taking another
    // line. The zeros look like real values, so callers must ask ok() before they use what they
    // read.
    float zahl() {
        const auto wert = core::parseFileNumber(core::entferneleerzeichen(text()));
        // The bound lies just under the largest float, so the cast below cannot overflow.
        if (!wert || !std::isfinite(*wert) || std::abs(*wert) > 3.4e38) ok_ = false;
        return ok_ ? static_cast<float>(*wert) : 0.0f;
    }
    // A 16-bit code, its fraction dropped; one beyond the range is damage.
    int16_t ganz() {
        const auto wert = core::truncateTo<int16_t>(zahl());
        if (!wert) ok_ = false;
        return wert.value_or(0);
    }
    bool ok() const { return ok_ && l_.gut(); }

  private:
    database::Kopftrfolge l_;
    bool ok_ = true;
};

bool endlich(double wert) { return std::isfinite(wert) && std::abs(wert) < 3.4e38; }

}  // namespace

// The shear centre always follows in the record; a stored zs that is not negative puts it
// in the centroid.
Kopftrquerschnitt kopftrquerschnitt(const database::Satzquerschnittswerte& w) {
    Kopftrquerschnitt q;
    q.Axkt = w.A;
    q.Aykt = w.Ay;
    q.Azkt = w.Az;
    q.Itkt = w.It;
    q.Iykt = w.Iy;
    q.Izkt = w.Iz;
    q.psikt = w.psi;
    q.ys = w.ys;
    // The sign is only a marker and is dropped from q.zs. A stored zs of -40 with zsmp 65 gives zs
    // 40 and zsmp 65; a stored 40 gives 40 for both and ignores the record's zsmp.
    q.schubmittelpunktgespeichert = w.zs < 0;
    q.zs = std::abs(w.zs);
    q.ysmp = q.schubmittelpunktgespeichert ? w.ysmp : w.ys;
    q.zsmp = q.schubmittelpunktgespeichert ? w.zsmp : q.zs;
    return q;
}

namespace {

Spannungspunkte punkte(const database::Satzquerschnitt& s) {
    return Spannungspunkte(s.punkte.begin(), s.punkte.end());
}

}  // namespace

std::optional<Hängekopftrwerte> hktlesen(const std::filesystem::path& filename, float radstand,
                                         float führung, float& gesamtmasse,
                                         const core::Bytequelle& bytes) {
    return hktlesen(database::kopftrfelderlesen(filename, bytes), radstand, führung, gesamtmasse);
}

std::optional<Hängekopftrwerte> hktlesen(const std::optional<database::Kopftrfelder>& satz,
                                         float radstand, float führung, float& gesamtmasse) {
    Kopfzeilen l(satz);
    l.text();
    l.text();
    Hängekopftrwerte h;
    const float lage = l.zahl();
    // An unreadable position comes back as 0 and passes here; the l.ok() test after the welds
    // refuses it.
    if (!(lage == 0 || lage == 1 || lage == 2 || lage == 3)) return std::nullopt;
    h.hkttyp = static_cast<int16_t>(lage);
    std::array<float, 16> x{};
    for (float& wert : x) wert = l.zahl();
    const float Mr = l.zahl(), Mk = l.zahl(), Mh = l.zahl(), Mf = l.zahl();
    const int16_t p = h.hkttyp;
    const bool unter = p <= 1;  // under the rail

    h.ktl10 = x[1];
    h.Drad = x[11];
    h.ogurtdickekt = x[4];
    h.ugurtdickekt = unter ? x[6] : x[4];
    h.stegdickekt = unter ? x[7] : x[5];
    h.stegaussenkt = p == 3 ? 0 : x[7];
    // The clear width above the rail loses both webs in position 2 but one in position 3: with
    // x[3] 300, x[5] 10 and x[7] 8 it is 282 or 290.
    h.KtrAS = unter ? x[8] : p == 2 ? x[3] - x[5] - x[7] : x[3] - x[5];

    const std::string profil1 = l.text();
    l.text();
    h.werkstoffkt = l.text();
    h.werkstoffkt1 = l.text();
    h.ktnaht[0] = l.zahl();
    h.ktnahttyp[0] = l.ganz();
    h.ktnaht[1] = l.zahl();
    h.ktnahttyp[1] = l.ganz();
    if (!l.ok()) return std::nullopt;
    if (p == 1) {
        // The weld strength stands in the first profile line.
        float fy = static_cast<float>(core::parseFileNumber(profil1).value_or(0));
        // A first profile line that is no number also ends up here, so it gives 235 and does not
        // refuse the record.
        if (fy == 0) fy = 235;
        h.fyktnaht = statics::widerstandsgrenze(fy);
    }
    if (p == 2) {
        // The default is written back, so the caller finds 235 in ktnaht[1] too. Positions 0 and 3
        // leave fyktnaht empty.
        if (h.ktnaht[1] == 0) h.ktnaht[1] = 235;
        h.fyktnaht = statics::widerstandsgrenze(h.ktnaht[1]);
    }

    const auto s = database::satzquerschnittaus(satz, 32, p == 0 ? 6 : 8);
    if (!s) return std::nullopt;
    h.q = kopftrquerschnitt(s->werte);
    h.ktfläche = h.q.Axkt;
    h.npukt = p == 0 ? 6 : 8;
    h.ehskt = punkte(*s);

    h.kthöhe = x[2];
    h.ktlänge = radstand + 2 * x[0];
    h.führungsweite = p == 2 ? radstand + 2 * x[8] : p == 3 ? radstand + 2 * x[7] : radstand;
    h.ktrbreite = unter ? (x[3] > x[5] ? x[3] : x[5]) : 2 * x[3] + 100;

    const bool rollen = führung != 0;
    // Both levers are negative under the rail: x[10] 20 and a height of 200 give -120 and -220.
    // Position 1 then replaces the first, positions 2 and 3 replace both, so these lines must come
    // first.
    h.zhebel = -(x[10] + h.kthöhe / 2);
    h.zhebel1 = -(x[10] + h.kthöhe);
    // The box's zs counts from the middle of its bottom flange, the lever from its top face.
    if (p == 1) h.zhebel = -(x[10] + h.kthöhe - (h.q.zs + h.ugurtdickekt / 2));
    if (!unter) {
        // With x[10] 20, x[13] 30 and a height of 200, zhebel is 70 with guide rollers and 80
        // without, zhebel1 -50 and -20.
        h.zhebel = rollen ? h.kthöhe / 2 - x[13] : h.kthöhe / 2 - x[10];
        h.zhebel1 = rollen ? -(x[13] + x[10]) : -x[10];
    }

    // Attached masses of one end carriage, then its body.
    double m = 4.0 * Mr;
    // Doubles the Mr part alone, so it has to stand before Mk and Mh are added. Mr 10, Mk 5 and Mh
    // 2 give 58, or 98 when x[1] is set.
    if (x[1] != 0) m *= 2;
    m += 2.0 * Mk + 4.0 * Mh;
    if (rollen) m += (unter ? 8.0 : 4.0) * Mf;
    // Length in mm times area in mm² times t/m³, over 1e6, is kg: 2300 mm and 5000 mm² give about
    // 90.3 kg.
    const double mk = h.ktlänge * dichte * h.ktfläche / 1e6;
    h.masse = 2 * m + 2 * mk;
    // The running total is tested as well as the new mass, since both must still fit a float when
    // the sum is stored below.
    if (!endlich(h.masse) || !endlich(gesamtmasse + h.masse)) return std::nullopt;
    for (std::size_t j = 1; j <= 4; ++j)
        h.radlast[0][j] = static_cast<float>(g * (m / 2 + mk / 2) / 1000);
    gesamtmasse = static_cast<float>(gesamtmasse + h.masse);
    return h;
}

std::optional<Hprofkopftrwerte> HProfktlesenET(const std::filesystem::path& filename,
                                               float radstand, float führung, float& gesamtmasse,
                                               const core::Bytequelle& bytes) {
    return HProfktlesenET(database::kopftrfelderlesen(filename, bytes), radstand, führung,
                          gesamtmasse);
}

std::optional<Hprofkopftrwerte> HProfktlesenET(const std::optional<database::Kopftrfelder>& satz,
                                               float radstand, float führung, float& gesamtmasse) {
    Kopfzeilen l(satz);
    l.text();
    l.text();
    l.text();
    std::array<float, 11> w{};  // record values 1 to 10
    for (std::size_t i = 1; i <= 10; ++i) w[i] = l.zahl();
    Hprofkopftrwerte h;
    h.führungsweite = radstand + 2 * w[1];
    h.länge2 = w[2];
    h.länge = 2 * h.länge2 + radstand;
    h.kthöhe = w[3];
    h.ktrbreite = w[4];
    h.ogurtdickekt = h.ugurtdickekt = w[5];
    h.stegdickekt = w[6];
    h.pufferhöhe = w[8];
    h.lichtehöhe = w[9];
    h.Drad = w[10];
    h.steghöhekt = h.kthöhe - h.ogurtdickekt - h.ugurtdickekt;
    // These two values are not used, but taking them as numbers still refuses a record that holds
    // other text there.
    l.zahl();
    l.zahl();
    const float m1 = l.zahl();
    h.kopfplatte = l.zahl();
    const float mf = l.zahl();
    h.werkstoffkt = l.text();
    l.text();
    l.text();
    if (!l.ok()) return std::nullopt;

    const auto s = database::satzquerschnittaus(satz, 22, 6);
    if (!s) return std::nullopt;
    h.q = kopftrquerschnitt(s->werte);
    h.ehskt = punkte(*s);

    // Unlike in hktlesen, m comes to include the carriage body, so half of it is the load of one
    // wheel: 400 kg gives 1.962 kN.
    double m = (double{m1} + h.kopfplatte) * 2;
    if (führung != 0) m += mf;
    m += h.länge * dichte * h.q.Axkt / 1e6;
    h.masse = 2 * m;
    if (!endlich(h.masse) || !endlich(gesamtmasse + h.masse)) return std::nullopt;
    for (std::size_t j = 1; j <= 4; ++j) h.kranradlast[0][j] = static_cast<float>(m / 2 * g / 1000);
    gesamtmasse = static_cast<float>(gesamtmasse + h.masse);
    return h;
}

namespace {

// Keeps no state between calls, unlike Kopfzeilen, so each result has to be tested by the caller.
std::optional<float> zahlvon(const std::string& text) {
    const auto wert = core::parseFileNumber(core::entferneleerzeichen(text));
    if (!wert || !endlich(*wert)) return std::nullopt;
    return static_cast<float>(*wert);
}

// The two connection flags (lines 17 and 18) as stored.
std::optional<std::array<bool, 2>> anschlussflags(const database::Kopftrfelder& satz) {
    const std::string* a = satz.feld(16);
    const std::string* b = satz.feld(17);
    const auto flagA = a ? core::fieldBool(*a) : std::nullopt;
    const auto flagB = b ? core::fieldBool(*b) : std::nullopt;
    if (!flagA || !flagB) return std::nullopt;
    return std::array<bool, 2>{*flagA, *flagB};
}

}  // namespace

std::optional<std::array<std::array<float, 7>, 4>> kastenöffnungspunkte(
    const std::array<std::array<float, 7>, 4>& box,
    const std::array<std::array<float, 7>, 4>& nettoschnitt, float hw, float d, float ti,
    float ta) {
    // Written as negated comparisons so that NaN is refused too; hw > d also keeps the divisions
    // below from dividing by zero. A d of 0 is allowed and gives a factor of 1.
    if (!(hw > d) || !(d >= 0) || !(ti > 0) || !(ta > 0)) return std::nullopt;
    const float netto = hw / (hw - d);
    // The outer web's share ta / (ti + ta) of Qz over its net area (hw - d) ta.
    const float stegschub = 1.0f / ((ti + ta) * (hw - d));
    std::array<std::array<float, 7>, 4> p = box;
    for (std::size_t i = 0; i < 4; ++i) {
        // The columns split by origin: 0, 4, 5 and 6 come from the net section, 1 to 3 are shear
        // and start from the box.
        for (const std::size_t j : {0u, 4u, 5u, 6u}) p[i][j] = nettoschnitt[i][j];
        if (i < 2) continue;  // the inner web keeps the box's shear
        p[i][1] *= netto;
        // Only the sign comes from the box, the size is new: ti and ta of 6, hw 500 and d 200 give
        // 1 / (12 * 300), while columns 1 and 3 are raised by 500 / 300.
        p[i][2] = std::copysign(stegschub, box[i][2]);
        p[i][3] *= netto;
    }
    return p;
}

bool öffnungsschnitt(int schnitt) {
    return schnitt == 1 || schnitt == 2 || schnitt == 4 || schnitt == 5;
}

const Spannungspunkte& schnittpunkte(const Spannungspunkte& box, const Spannungspunkte& öffnung,
                                     int schnitt) {
    // Returns a reference to one of the two arguments, so both must outlive its use; never pass a
    // temporary.
    return öffnungsschnitt(schnitt) && !öffnung.empty() ? öffnung : box;
}

std::optional<Kastenkopftrsatz> kastenkopftrlesen(const std::filesystem::path& filename,
                                                  float radstand, float führung, bool vierrad,
                                                  float& gesamtmasse,
                                                  const core::Bytequelle& bytes) {
    return kastenkopftrlesen(database::kopftrfelderlesen(filename, bytes), radstand, führung,
                             vierrad, gesamtmasse);
}

std::optional<Kastenkopftrsatz> kastenkopftrlesen(const std::optional<database::Kopftrfelder>& satz,
                                                  float radstand, float führung, bool vierrad,
                                                  float& gesamtmasse) {
    const auto k = database::kastenkopftraus(satz);
    const auto q = database::kastenquerschnittaus(satz);
    // Must stay ahead of the flags, which dereference satz without testing it.
    if (!k || !q) return std::nullopt;
    const auto flags = anschlussflags(*satz);
    if (!flags) return std::nullopt;

    std::array<float, 12> v{};  // record values 1 to 12 at 0 to 11
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto wert = zahlvon(k->abmessung[i]);
        if (!wert) return std::nullopt;
        v[i] = *wert;
    }
    std::array<float, 3> massen{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto wert = zahlvon(k->massen[i]);
        if (!wert) return std::nullopt;
        massen[i] = *wert;
    }
    const auto naht1 = zahlvon(k->naht1), naht2 = zahlvon(k->naht2);
    if (!naht1 || !naht2) return std::nullopt;

    Kastenkopftrsatz s{.querschnitt = *q, .flagA = (*flags)[0], .flagB = (*flags)[1]};
    s.d = v[2];
    // Refers into s, so everything set through w is in the returned value.
    Kastenkopftrwerte& w = s.w;
    w.führungsweite = radstand + 2 * v[0];
    w.l2 = v[1];
    w.länge = 2 * w.l2 + radstand;
    w.kthöhe = v[3];
    w.ktrbreite = v[4];
    w.ogurtdickekt = v[5];
    w.ugurtdickekt = v[6];
    w.stegdickekt = v[7];
    w.stegaussenkt = v[8];
    w.pufferhöhe = v[9];
    w.lichtehöhe = v[10];
    w.schottbreitekt = w.ktrbreite - w.stegdickekt - w.stegaussenkt;
    w.steghöhekt = w.kthöhe - w.ogurtdickekt - w.ugurtdickekt;

    double m = massen[0];
    // kranradmasse is stored after the doubling, so it already holds the mass of all the wheels
    // counted. A mass of 50 with vierrad and a kopfplatte of 20 gives (100 + 20) * 2 = 240 before
    // the guide rollers.
    if (vierrad) m *= 2;
    w.kranradmasse = static_cast<float>(m);
    w.kopfplatte = massen[1];
    m = (m + w.kopfplatte) * 2;
    w.frmasse = massen[2];
    if (führung != 0) m += w.frmasse;

    // A record of the old form keeps the default Drad of 100 and an empty fyktnaht, though its
    // twelfth value had to be readable above. In the newer form a strength of 0 counts as 235.
    if (!k->alteform) {
        const auto fy = zahlvon(k->fy);
        if (!fy) return std::nullopt;
        w.Drad = v[11];
        w.fyktnaht = statics::widerstandsgrenze(*fy == 0 ? 235.0f : *fy);
    }
    w.werkstoffkt = k->werkstoff;
    w.ktnaht = {*naht1, *naht2};
    w.ktnahttyp = {static_cast<int16_t>(k->durch1 ? 1 : 0),
                   static_cast<int16_t>(k->durch2 ? 1 : 0)};

    // The area is taken from the record's section because w.q is not filled in this function.
    m += w.länge * dichte * q->hauptA / 1e6;
    w.masse = 2 * m;
    if (!endlich(w.masse) || !endlich(gesamtmasse + w.masse)) return std::nullopt;
    gesamtmasse = static_cast<float>(gesamtmasse + w.masse);
    return s;
}

}  // namespace torvel::project
