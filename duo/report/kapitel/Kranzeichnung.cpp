#include "duo/report/kapitel/Kranzeichnung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Zeichenelemente.h"
#include "common/Systemformat.h"
#include "core/Checked.h"
#include "core/Feldfolge.h"
#include "core/Feldwert.h"
#include "core/Girdersatz.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "database/katzen/Katzdaten.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Komponentenleser.h"
#include "duo/files/Krandaten.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Stabdateien.h"
#include "duo/report/kapitel/Kapitel.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "platform/Drawing.h"
#include "project/files/Girderpfad.h"
#include "project/files/Krandatenfolge.h"

namespace torvel::duo::bericht {

using core::Krantyp;

namespace fs = std::filesystem;
using common::ausgabe;

namespace {

constexpr float pi = 3.141592f, zweipi = 6.283184f;

bool kopfträgerlesen(Kranmodell& m, const fs::path& datei, const Berichtsdateien& gelesen) {
    const auto satz = kopftrfelder(gelesen, datei);
    if (!satz) return false;
    database::Kopftrfolge f(satz);
    f.überspringen(3);
    std::array<float, 18> w{};
    for (int i = 0; i <= 12; ++i) w[static_cast<std::size_t>(i)] = f.zahl();
    const bool a = f.flag(), b = f.flag();
    for (int i = 13; i <= 17; ++i) w[static_cast<std::size_t>(i)] = f.zahl();
    m.U = w[1];
    m.Hk = w[3];
    m.Bk = w[4];
    m.Lh = w[10];
    m.D = w[17];
    m.r = m.D / 2;
    m.anschluss = a ? 0 : b ? 1 : 2;
    return f.gut();
}

bool krandatenlesen(Kranmodell& m, const Kransatz& s) {
    if (!s) return false;
    project::Krandatenwerte f;
    m.R = f.zahl(s->kopf, core::Krandatensatz::wertbeginn);
    m.R1 = f.zahl(s->kopf, core::Krandatensatz::wertbeginn + 1);
    m.K2 = f.zahl(s->kopf, core::Krandatensatz::wertbeginn + 2);
    f.zahl(s->kopf, core::Krandatensatz::wertbeginn + 3);
    m.n = 0;
    for (std::size_t i = 0; i < m.katzen.size(); ++i) {
        auto& k = m.katzen[i];
        k.name = f.text(s->katzen, 3 * i);
        k.plusY = f.flag(s->katzen, 3 * i + 1);
        f.flag(s->katzen, 3 * i + 2);
        if (k.name != "0" && !k.name.empty()) ++m.n;
    }
    // The mass tables, the end carriage and the guide flags are passed over.
    const auto über = [](const core::Massenzeile&) {};
    f.zeilen(s->einzelmassen, s->angefangen, über);
    f.zeilen(s->streckenmassen, s->angefangen, über);
    const auto p =
        pufferteilen(f.text(s->schluss, static_cast<std::size_t>(krandatenblöcke.führungsflags)));
    m.P1 = core::textzuzahl(p[0]);
    m.P2 = core::textzuzahl(p[1]);
    return f.gut();
}

bool katzelesen(Kranmodell::Katze& k, float& S, const fs::path& ordner,
                const Berichtsdateien& gelesen) {
    const auto p = satzpfad(ordner, k.name);
    const auto satz =
        p ? project::katzfelder(&gelesen.katzdateien, *p, database::Katzenart::zweischienen)
          : std::nullopt;
    if (!satz) return false;
    core::Feldnahme f;
    k.T = f.ganzzahl<int>(satz->anordnung());
    std::array<float, 13> L{};  // L1 to L10
    for (int i = 1; i <= 10; ++i) L[static_cast<std::size_t>(i)] = f.zahl(satz->maß(i - 1));
    k.La = k.plusY ? L[1] : L[3];
    k.Lb = k.plusY ? L[3] : L[1];
    k.L2 = L[2];
    k.L5 = L[5];
    k.L6 = L[6];
    k.L7 = L[7];
    k.L9 = L[9];
    k.L10 = L[10];
    S = f.zahl(satz->maß(database::spalteSk));
    k.Dt = f.zahl(satz->maß(database::spalteD));
    return f.gut();
}

// The girder file's records as the drawing takes them: every record as it stands but the
// code, taken with its fraction dropped, the box's rail flag, 1 or not, and the other whole
// numbers, counts of table rows. kasten is the box record being read, nullptr for a rolled
// girder's.
class Zeichnungsgang : public core::Girderfeldgang {
  public:
    Zeichnungsgang(core::SeqReader r, const core::Girdersatz* kasten)
        : Girderfeldgang(std::move(r)), kasten_(kasten) {}
    bool ganz(int& wert) {
        std::string feld;
        if (!text(feld)) return false;
        wert = 0;
        if (sätze == 1) {
            const auto z = core::fieldFloat(feld);
            const auto v = z ? core::truncateTo<int>(*z) : std::nullopt;
            if (v) wert = *v;
            return v.has_value();
        }
        if (!kasten_) return true;
        if (&wert == &kasten_->mittragend) {
            const auto z = core::fieldFloat(feld);
            if (z && *z == 1) wert = 1;
            return z.has_value();
        }
        const auto n = core::fieldInt16(feld);
        if (n) wert = *n;
        return n && *n >= 0;
    }

  private:
    const core::Girdersatz* kasten_;
};

// False for a section type below 10 or a file that cannot be read.
bool trägerlesen(Kranmodell& m, int b, const fs::path& datei, const Berichtsdateien& gelesen) {
    auto girder = girderdatei(gelesen, datei);
    if (!girder) return false;
    const core::SeqReader r = core::SeqReader::fromBytes(std::move(girder->bytes));
    Kranmodell::Träger& t = m.träger[static_cast<std::size_t>(b - 1)];
    int code = 0;
    if (!Zeichnungsgang(r, nullptr).ganz(code)) return false;
    t.positiv = code >= 0;
    t.t = std::abs(code);
    if (t.t < 10) return false;
    core::Feldnahme f;
    if (core::walzträgercode(t.t, true)) {
        core::Walzträgerlesung l;
        l.satz.zweiträger = true;
        Zeichnungsgang g(r, nullptr);
        l.stand = core::walzträgersatzgang(g, l.satz);
        l.sätze = g.sätze;
        const core::Gelesene feld(core::walzträgerfelder(l));
        const core::Walzträgersatz& s = l.satz;
        t.HS = f.zahl(feld(s.profil[0]));
        t.BO = t.BU = f.zahl(feld(s.profil[1]));
        // The two records after the profile's values: its rail, or the lower profile's start.
        const bool unten = s.unterprofil();
        t.hr = f.zahl(feld(unten ? s.unten[0] : s.schiene[0]));
        t.br = std::fabs(f.zahl(feld(unten ? s.unten[1] : s.schiene[1])));
        if (t.t == 110) t.hr = t.br = 0;  // no rail lines in this family
        return f.gut();
    }
    core::Girderlesung l;
    Zeichnungsgang g(r, &l.satz);
    l.stand = core::girdersatzgang(g, l.satz);
    l.sätze = g.sätze;
    const core::Gelesene feld(core::girderfelder(l));
    const core::Girdersatz& s = l.satz;
    t.w = f.zahl(feld(s.winkel));
    t.BO = f.zahl(feld(s.BO));
    t.TO = f.zahl(feld(s.TO));
    t.BU = f.zahl(feld(s.BU));
    f.zahl(feld(s.TU));
    t.HS = f.zahl(feld(s.HS));
    t.TS1 = f.zahl(feld(s.TS1));
    t.SB = f.zahl(feld(s.AS));
    t.TS2 = f.zahl(feld(s.TS2));
    if (s.mittragend == 1) {
        f.zahl(feld(s.schiene[0]));
        t.v = f.zahl(feld(s.schiene[1]));
        f.zahl(feld(s.schiene[2]));
    }
    if (t.t > 110 && t.t < 120) {
        f.zahl(feld(s.hwert[0]));
        t.BO += f.zahl(feld(s.hwert[1]));
    }
    if (t.t > 300) {
        t.Bo3 = f.zahl(feld(s.zelle[0]));
        t.To3 = f.zahl(feld(s.zelle[1]));
        t.Hs3 = f.zahl(feld(s.zelle[2]));
        t.Ts3 = f.zahl(feld(s.zelle[3]));
        t.As3 = f.zahl(feld(s.zelle[4]));
    }
    t.hr = f.zahl(feld(s.boxen[2]));
    t.br = std::fabs(f.zahl(feld(s.boxen[3])));
    return f.gut();
}

float trolleyhöhe(const Kranmodell& m) {
    const auto& k = m.katzen[0];
    return m.s * (k.L9 < 0 ? k.L7 : k.L9);
}

}  // namespace

std::optional<Kranmodell> kranmodelllesen(const Berichtszustand& z) {
    const fs::path& akt = z.projekt.pathakt;
    Kranmodell m;
    m.krantyp = z.kranform();
    std::string ktname;
    int16_t dateiflag = 1, führung = 0;
    const auto dateien = laufdateien(z);
    const Berichtsdateien& gelesen = *dateien;
    const Kransatz& krandaten = gelesen.kransatz;
    krandatenwertelesen(krandaten, ktname, dateiflag, führung, m.R, m.R1);
    if (dateiflag == 0) return std::nullopt;
    const Datenbankordner db = datenbank(z);
    const auto kt =
        satzpfad(m.krantyp == Krantyp::zweiträgerAchtrad ? db.pathdbZkt4 : db.pathdbZkt2, ktname);
    if (!kt || !kopfträgerlesen(m, *kt, gelesen)) return std::nullopt;
    if (!krandatenlesen(m, krandaten)) return std::nullopt;
    for (int i = 0; i < m.n; ++i)
        if (!katzelesen(m.katzen[static_cast<std::size_t>(i)], m.S, db.pathdbZk, gelesen))
            return std::nullopt;
    for (int b = 1; b <= 2; ++b)
        if (!trägerlesen(m, b, project::trägerpfad(akt, static_cast<int16_t>(b)), gelesen))
            return std::nullopt;
    if (m.krantyp == Krantyp::zweiträgerAchtrad) {
        const auto k = satzpfad(akt, "koppel");
        const auto l = k ? stabdateifelder(*k, bytequelle(gelesen)) : std::nullopt;
        if (!l) return std::nullopt;
        core::Feldnahme f;
        m.kt = f.ganzzahl<int>(l->posten(3));
        m.LS = f.zahl(l->posten(4));
        if (!f.gut()) return std::nullopt;
    }
    kranmaßstab(m);
    return m;
}

void kranmaßstab(Kranmodell& m) {
    const Kranmodell::Träger& t1 = m.träger[0];
    m.Kh = m.K2;
    if (t1.t > 300) m.Kh = m.K2 - t1.HS - t1.TO + t1.Hs3 + t1.To3 + t1.v;
    m.c = m.krantyp == Krantyp::zweiträger && m.R1 != 0 ? m.R1 : m.R / 2;
    m.s = 165 / (2 * m.U + m.R);
    m.Hz = trolleyhöhe(m);
    const float h = t1.HS > m.K2 ? t1.HS : m.K2;
    if (h * m.s + m.Hz > 85) m.s = 85 * m.s / (m.s * h + m.Hz);
    const auto& k = m.katzen[0];
    for (float P : {m.P1, m.P2}) {
        const float länge = m.Bk + P + k.La + k.L2 + k.Lb;
        if (länge * m.s > 82) m.s = 82 / länge;
    }
    m.Hz = trolleyhöhe(m);
    m.off = t1.t > 300 ? -(m.Kh - m.K2) * m.s : 0;
}

namespace {

void breite(int w) { ausgabe().setDrawWidth(w); }
void linie(float x, float y, float dx, float dy) { ausgabe().Line(x, y, x + dx, y + dy); }
void kasten(float x, float y, float bx, float by) { ausgabe().Box(x, y, x + bx, y + by); }
void waagrecht(float x, float y, float l) { common::zeichneschrittlinie(x, y, l, 4, 0, 1, 0); }
void senkrecht(float x, float y, float l) { common::zeichneschrittlinie(x, y, l, 0, 4, 0, 1); }

void haken(float x, float yh) {
    ausgabe().Circle(x, yh, 0.5);
    ausgabe().Arc(x, yh + 3, 2, 1.570796, zweipi);
}

// A crane wheel in elevation, cut by the end carriage's underside at Lh above the rail: the
// visible part heavy, the whole wheel thin. At Lh = r the lower half shows, from Lh = D on
// the whole wheel.
void kranrad(const Kranmodell& m, float xw, float schiene) {
    auto& a = ausgabe();
    const float s = m.s, r = m.r, Lh = m.Lh;
    const float yc = schiene - r * s;
    breite(2);
    if (Lh >= m.D) {
        a.Circle(xw, yc, r * s);
    } else {
        const float d = Lh <= r ? r - Lh : Lh - r;
        const float wurzel = r * r - d * d;
        const float w = wurzel > 0 ? std::atan(d / std::sqrt(wurzel)) : pi / 2;
        if (Lh <= r)
            a.Arc(xw, yc, r * s, w + pi, zweipi - w);
        else
            a.Arc(xw, yc, r * s, pi - w, w);
        breite(1);
        a.Circle(xw, yc, r * s);
    }
    breite(1);
    senkrecht(xw, schiene - m.D * s - 2, m.D * s + 6);
    waagrecht(xw - r * s - 2, yc, m.D * s + 2);
}

// From the trolley down to the hook; a trolley without a height above the rail gets a short
// line and a dashed one.
void hakenlinie(float xh, float von, float bis, float L9, float kurzoben, float strich,
                float strichlänge) {
    if (L9 >= 0) {
        ausgabe().Line(xh, von, xh, bis);
    } else {
        linie(xh, kurzoben, 0, 15);
        common::zeichneschrittlinie(xh, strich, strichlänge, 0, 3, 0, 1);
    }
}

void stirnansicht(const Kranmodell& m) {
    const float s = m.s, U = m.U, R = m.R;
    const auto& t1 = m.träger[0];
    float y1 = 90;
    if (90 - m.Hz - (m.Lh + m.K2 + m.Hk) * s < 25) y1 = (m.Lh + m.K2 + m.Hk) * s + m.Hz + 25;
    if (t1.HS > m.K2) y1 = 100 - (t1.HS - m.K2) * s;
    const float xr1 = 5 + (U + m.c - m.S / 2) * s, xr2 = 5 + (U + m.c + m.S / 2) * s;
    const float yt = y1 - m.Kh * s;
    const float Dt0 = m.katzen[0].Dt;

    breite(2);
    if (m.krantyp == Krantyp::zweiträger)
        kasten(5, y1 - (m.Hk + m.Lh) * s, (2 * U + R) * s, m.Hk * s);
    kranrad(m, 5 + U * s, y1);
    kranrad(m, 5 + (U + R) * s, y1);
    // The wheel's name above the end carriage's outline, where the wheel sits inside it.
    float yname = y1 - m.D * s - 6;
    if (!core::hängekran(m.krantyp))
        yname = std::min(
            yname, y1 - (m.Hk + m.Lh) * s - static_cast<float>(ausgabe().TextHeight("1.1")) - 0.5f);
    common::druckexy(U * s + 2, yname, "1.1");
    breite(1);
    linie(0, y1, U * s + 10, 0);
    if (m.krantyp == Krantyp::zweiträgerAchtrad) {
        breite(2);
        const float yo = y1 - (m.Hk + m.Lh) * s;
        kasten(5, yo, (R / 2 + U - m.LS / 2) * s, m.Hk * s);
        kasten((2 * U + R) * s + 5, yo, -(U + R / 2 - m.LS / 2) * s, m.Hk * s);
        kranrad(m, 5 + (U + m.R1) * s, y1);
        kranrad(m, 5 + (U + R - m.R1) * s, y1);
        breite(2);
        if (m.kt == 0)
            kasten((R / 2 + U - m.LS / 2) * s + 5, y1 - (m.Hk / 2 + m.Lh) * s, m.LS * s, 2);
        else
            kasten((R / 2 + U - m.LS / 2) * s + 4, yo, m.LS * s + 2, -2);
    }

    breite(1);
    senkrecht(5 + (U + m.c) * s, yt - 15, 30);
    breite(2);
    const float br1 = m.träger[0].br, br2 = m.träger[1].br;
    kasten(xr1 - br1 * s, yt, 2 * br1 * s, -Dt0 * s);
    kasten(xr2 + br2 * s, yt, -2 * br2 * s, -Dt0 * s);
    ausgabe().Box(xr1 + 1.5f * br1 * s, yt - Dt0 / 3 * s, xr2 - 1.5f * br2 * s,
                  yt - Dt0 / 3 * s - (m.Hz + 5));
    linie(xr1 - 1.5f * br1 * s, yt - Dt0 / 3 * s, 0, -Dt0 * s);
    linie(xr1 - 1.5f * br1 * s, yt - 4.0f / 3 * Dt0 * s, 3 * br1 * s, 0);
    linie(xr2 + 1.5f * br2 * s, yt - Dt0 / 3 * s, 0, -Dt0 * s);
    linie(xr2 + 1.5f * br2 * s, yt - 4.0f / 3 * Dt0 * s, -3 * br2 * s, 0);

    breite(3);
    const float yh = y1 + 10;
    for (int i = 0; i < m.n; ++i) {
        const auto& k = m.katzen[static_cast<std::size_t>(i)];
        bool wiederholt = false;
        for (int j = 0; j < i; ++j) {
            const auto& v = m.katzen[static_cast<std::size_t>(j)];
            wiederholt = wiederholt || (v.name == k.name && v.plusY == k.plusY);
        }
        if (wiederholt) continue;
        std::vector<float> lagen;
        if (k.T == 0) {
            lagen.push_back(k.L5);
            if (k.L6 != k.L5) lagen.push_back(k.L6);
        } else if (k.T == 1) {
            lagen.push_back(k.L10);
        }
        for (float L : lagen) {
            const float xh = k.plusY ? xr1 + L * s : xr2 - L * s;
            const float oben = std::fabs(m.Kh + k.L9) * s;
            hakenlinie(xh, y1 - oben, yh, k.L9, y1 - 5, y1 - 22, 18);
            haken(xh, yh);
        }
    }
    breite(1);
    waagrecht(xr1 - 5, yt - Dt0 / 2 * s, 7);
    waagrecht(xr2 - 5, yt - Dt0 / 2 * s, 7);

    for (int b = 0; b < 2; ++b) {
        const auto& t = m.träger[static_cast<std::size_t>(b)];
        const float xrb = b == 0 ? xr1 : xr2;
        const float ybot = yt + (t.hr + t.HS) * s;
        const float w = t.w * 0.0174533f;
        breite(3);
        float xc = xrb;
        const bool kastenträger = (t.t >= 11 && t.t <= 19) || (t.t >= 111 && t.t <= 119);
        if (kastenträger) {
            const float e = (t.SB / 2 + t.HS * std::sin(w)) * s;
            xc = (b == 0) == t.positiv ? xrb - e : xrb + e;
        }
        const bool gewalzt = t.t == 102 || t.t == 103;
        if (!kastenträger && !(t.t >= 31 && t.t <= 39) && !gewalzt && t.t <= 300) continue;
        kasten(xrb - t.br / 2 * s, yt, t.br * s, t.hr * s);
        if (t.t > 300) {
            linie(xrb, yt + (t.hr + t.To3) * s, 0, t.Hs3 * s);
            const float e = (t.BU - t.SB - t.TS1 - t.TS2 - t.As3 - t.Ts3) / 2 * s;
            const float yk = y1 + (t.hr - m.Kh + t.To3 + t.Hs3) * s;
            const float r = b == 0 ? 1.0f : -1.0f;
            linie(xrb + r * e, yk, -r * t.BU * s, 0);
            const float xA = xrb - r * t.BU * s + r * 2 * e;
            linie(xA, yk, 0, -t.HS * s);
            linie(xA + r * t.SB * s, yk, 0, -t.HS * s);
            linie(xA + r * (t.SB / 2 * s - t.BO / 2 * s), yk - t.HS * s, r * t.BO * s, 0);
            linie(xA + r * t.SB * s, yk - t.Hs3 * s, r * t.Bo3 * s, 0);
            continue;
        }
        linie(xc - t.BO / 2 * s, yt + t.hr * s, t.BO * s, 0);
        const float BU = gewalzt ? t.BO : t.BU;
        linie(xc - BU / 2 * s, ybot, BU * s, 0);
        if (gewalzt) {
            linie(xc, ybot, 0, -t.HS * s);
        } else {
            linie(xc - t.SB / 2 * s, ybot, -t.HS * std::sin(w) * s, -t.HS * s);
            linie(xc + t.SB / 2 * s, ybot, t.HS * std::sin(w) * s, -t.HS * s);
        }
    }
}

// One end of the elevation: x as drawn for end carriage 1, mirrored about 86 for 2.
struct Seite {
    bool rechts;
    float x(float v) const { return rechts ? 172 - v : v; }
    float dx(float v) const { return rechts ? -v : v; }
};

void kopfträgerseite(const Kranmodell& m, const Seite& sd, float y2, float yk, float SK) {
    const float s = m.s, Bk = m.Bk;
    const float ykt = yk - (m.Hk + m.Lh) * s;
    breite(2);
    const float xs = (Bk / 2 - SK / 2) * s;
    kasten(sd.rechts ? 172 - xs - SK * s : xs, yk, SK * s, SK * s);
    linie(sd.x(0), ykt, sd.dx(Bk * s), 0);
    linie(sd.x(0), ykt, 0, m.Hk * s);
    breite(3);
    if (m.anschluss == 0) {
        linie(sd.x(Bk * s), y2, 0, (m.K2 - m.Lh) * s);
    } else {
        linie(sd.x(0), y2, 0, (m.K2 - m.Lh - m.Hk) * s);
        breite(2);
        linie(sd.x(Bk * s), ykt, 0, m.Hk * s);
    }
    breite(1);
    const float xr = (Bk - SK) / 4 * s, br = (SK + (Bk - SK) / 2) * s;
    kasten(sd.rechts ? 172 - xr - br : xr, yk - 2 * m.r * s, br, 2 * m.r * s);
    const float x0 = sd.rechts ? 170 - Bk * s : -2;
    waagrecht(x0, yk - m.r * s, Bk * s + 2);
    linie(x0, yk + SK * s, Bk * s + 4, 0);
}

float hakenabstand(const Kranmodell::Katze& k, bool links) {
    const float länge = k.La + k.L2 + k.Lb;
    if (k.T == 0) return k.plusY ? k.L10 : länge - k.L10;
    const float klein = std::min(k.L5, k.L6), groß = std::max(k.L5, k.L6);
    if (links) return k.plusY ? klein : länge - groß;
    return k.plusY ? groß : länge - klein;
}

void katze(const Kranmodell& m, const Kranmodell::Katze& k, bool links, float x0, float y2,
           float yk, const std::string& name, float L9oben) {
    const float s = m.s, länge = (k.La + k.L2 + k.Lb) * s, Dt = k.Dt;
    const float r = links ? 1.0f : -1.0f;
    breite(links ? 3 : 2);
    kasten(x0 + r * 1.5f, y2 - Dt / 3 * s, r * (länge - 3), -(m.Hz + 5));
    kasten(x0, y2 - Dt / 2 * s - 1, r * 1, 2);
    kasten(links ? x0 + länge - 1.5f : x0 - länge, y2 - Dt / 2 * s - 1, 1, 2);
    const float xlabel = links ? x0 + k.L2 / 3 * s : x0 - (k.La + 2.0f / 3 * k.L2 + k.Lb) * s;
    common::druckexy(xlabel, y2 - Dt * s - 5, name);
    breite(1);
    const float w1 = links ? x0 + k.La * s : x0 - k.Lb * s;
    const float w2 = links ? x0 + (k.La + k.L2) * s : x0 - (k.Lb + k.L2) * s;
    for (float xw : {w1, w2}) {
        ausgabe().Circle(xw, y2 - Dt / 2 * s, Dt / 2 * s);
        waagrecht(xw - Dt / 2 * s - 2, y2 - Dt / 2 * s, Dt * s + 4);
        senkrecht(xw, y2 - Dt * s - 2, Dt * s + 4);
    }
    breite(3);
    const float a = hakenabstand(k, links);
    const float xh = links ? x0 + a * s : x0 - länge + a * s;
    hakenlinie(xh, y2 - L9oben * s, yk + 10, k.L9, yk - 5, yk - 25, 20);
    haken(xh, yk + 10);
}

void brückenansicht(const Kranmodell& m, float SK) {
    const float s = m.s, Bk = m.Bk;
    const auto& t1 = m.träger[0];
    float y2 = t1.HS >= m.K2 ? ((t1.HS + t1.hr) * s + m.Hz - m.off) / 2 + m.Hz + 130
                             : (140 - (m.Hz - m.off + m.K2 * s)) / 2 + 140;
    const float yk = y2 + m.K2 * s;
    const float ykb = yk - m.Lh * s, ykt = yk - (m.Hk + m.Lh) * s;
    const float yb = y2 + (t1.hr + t1.HS) * s;
    breite(1);
    senkrecht(85, y2 - m.Hz - 10, t1.HS * s + 25);
    senkrecht(87, y2 - m.Hz - 10, t1.HS * s + 25);

    const bool zwischen = m.anschluss == 0;
    const float xa = zwischen ? Bk * s : 0, la = zwischen ? 172 - 2 * Bk * s : 172;
    if (t1.t > 300) {
        breite(1);
        linie(xa, y2, la, 0);
        breite(2);
        kasten(xa, y2 + m.off, la, t1.hr * s);
    } else {
        breite(2);
        kasten(xa, y2, la, t1.hr * s);
    }
    for (bool rechts : {false, true}) kopfträgerseite(m, Seite{rechts}, y2, yk, SK);

    breite(2);
    const float e = m.K2 - t1.HS - t1.hr - m.Hk - m.Lh;
    const auto schräg = [&](float d, float yecke) {
        linie(Bk * s + d, yb, 172 - 2 * (Bk * s + d), 0);
        ausgabe().Line(Bk * s + d, yb, Bk * s, yecke);
        ausgabe().Line(172 - Bk * s - d, yb, 172 - Bk * s, yecke);
    };
    if (m.anschluss != 1) {
        schräg(std::fabs(yb - ykb), ykb);
    } else if (e > 0) {
        schräg(e * s, ykt);
    } else if (t1.hr + t1.HS >= m.K2) {
        schräg(std::fabs(yb - ykb), ykb);
    } else {
        linie(Bk * s, yb, 172 - 2 * Bk * s, 0);
    }

    y2 += m.off;
    breite(3);
    const float h = 0.7f * m.katzen[0].Dt * s;
    const float xp = (Bk + m.P1) * s, xq = 172 - (Bk + m.P2) * s;
    linie(xp, y2 - h, 0, h);
    linie(xp, y2 - h, -2, h);
    linie(xp - 2, y2 - 0.1f, 2, 0);
    linie(xp - 2, y2 - 0.1f, 2 - m.P1 * s, 0);
    linie(xq, y2 - h, 0, h);
    linie(xq, y2 - h, 2, h);
    linie(xq + 2, y2 - 0.1f, -2, 0);
    linie(xq + 2, y2 - 0.1f, m.P2 * s - 2, 0);

    if (m.n < 1) return;
    const auto& k0 = m.katzen[0];
    katze(m, k0, true, xp, y2, yk, "T1", k0.L9);
    const auto& kn = m.katzen[static_cast<std::size_t>(m.n - 1)];
    katze(m, kn, false, xq, y2, yk, "T" + std::to_string(m.n), std::fabs(k0.L9));
}

}  // namespace

void zeichnekranausgabe(Berichtszustand& z) {
    const auto m = kranmodelllesen(z);
    if (!m) return;
    auto& a = ausgabe();
    float y = 0;
    common::seitenumbruch(0, y);
    kapitelüberschrift(468);
    a.setScaleLeft(-15);
    a.Print();
    a.setScaleLeft(-20);
    a.setFontSize(14);
    a.Print();
    // The views from the text margin; where they would reach past the footer frame (the end
    // stops beyond the eight-wheel crane's long end carriage) they are drawn smaller, and the
    // scale says so.
    const auto basis = basisdatenlesen(*laufdateien(z));
    const double f = common::skizzeamrand([&] {
        stirnansicht(*m);
        if (basis) brückenansicht(*m, core::textzuzahl(basis->textf[8]));
    });
    a.setFontSize(14);
    common::druckexy(
        10, 20,
        "M = 1:" + core::formatMaskSingle(1 / (m->s * static_cast<float>(f)), "###,###,##0.0",
                                          common::systemZahlenformat()));
}

}  // namespace torvel::duo::bericht
