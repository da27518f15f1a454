#include <cmath>
#include <optional>
#include <system_error>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/Zahltext.h"
#include "duo/compute/raeder/Raeder.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Nachschlagen.h"
#include "duo/files/Raddateien.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "duo/report/kapitel/Kranradwerte.h"
#include "duo/report/kapitel/Radkontakt.h"
#include "duo/report/kranbahn/Kranbahnlasten.h"
#include "platform/Drawing.h"
#include "project/report/Radkontaktblatt.h"
#include "project/report/Radkontaktzeilen.h"
#include "project/report/Radskizzen.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::Maßangabe;

namespace {

float zahl(const std::string& text) { return core::textzuzahl(text); }

std::optional<float> endlich(float v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A value taken from a reader, as printed.
std::string wert(float v) { return core::numberTextSingle(v); }

Maßangabe maß(const std::string& label, const std::string& text) { return {label, text}; }

// What the crane-wheel part hands on to the guide rollers.
struct Kranradstand {
    float f1 = 1, f2 = 1;
    std::optional<Kranbahnwerte> lasten;  // none when the runway loads failed
};

// Lines of Kranrad numbered as for the suspension crane, whose running width is line 4; the
// other crane types have no line 4. A damaged file was read up to its first bad line.
struct Kranradlesung {
    Kranraddaten d;
    project::Dateilesung l;
    int versatz = 0;  // -1 without the line 4
    bool gelesen(int zeile) const { return l.ok() || zeile + versatz < l.zeile; }
};

void überschrift(int text, bool seitenkopf) {
    auto& a = ausgabe();
    if (seitenkopf) {
        kapitelüberschrift(text);
    } else {
        a.setFontSize(20);
        zwischenüberschrift(drucktext(text));
    }
    a.setFontSize(10);
    a.setScaleLeft(-20);
}

void radskizzen(core::Krantyp krantyp, int16_t kontakt, int16_t führungalt) {
    auto& a = ausgabe();
    const double oben = a.ScaleTop();
    a.setScaleTop(oben - 17);
    if (!core::hängekran(krantyp)) {
        if (kontakt == 0) common::skizzeamrand([&] { project::zeichnelinienprinzip(führungalt); });
        if (kontakt == 1) common::skizzeamrand([&] { project::zeichnepunktprinzip(); });
    } else {
        if (kontakt == 0) common::skizzeamrand([&] { project::zeichnelinienprinzipHK(führungalt); });
        if (kontakt == 1) common::skizzeamrand([&] { project::zeichnepunktprinzipHK(führungalt); });
    }
    a.setScaleTop(oben - 62);
    common::skizzeamrand([&] { project::zeichneschubtiefe(); });
    a.setScaleTop(oben);
}

project::Maßzeilen radmaßzeilen(core::Krantyp krantyp, const Kranraddaten& d, const std::string& Dw,
                                const std::string& bh) {
    const bool punkt = d.kontakt == 1;
    if (core::hängekran(krantyp))
        return punkt ? project::Maßzeilen{{maß("Dw = ", Dw), std::nullopt},
                                          {maß("rk  = ", d.rk), maß(" b  = ", d.b)}}
                     : project::Maßzeilen{{maß("Dw = ", Dw), maß("W  = ", d.wb)},
                                          {maß("r3w  = ", d.r3w), maß(" b  = ", d.b)}};
    if (punkt)
        return {{maß("Dw = ", Dw), maß("B  = ", d.wb)},
                {maß("rk  = ", d.rk), maß("r3w  = ", d.r3w)},
                {maß("r3  = ", d.r3), maß("bh  = ", bh)}};
    return {{maß("Dw = ", Dw), maß("W  = ", d.wb)}, {maß("r3  = ", d.r3), maß("bh  = ", bh)}};
}

Kranradstand kranradteil(Berichtszustand& z, const Kranraddaten& d, const Dsgwerte& g,
                         float radstand, float führungsweite) {
    auto& a = ausgabe();
    const core::Krantyp krantyp = z.kranform();
    float y = 0;
    common::seitenumbruch(10, y);
    überschrift(440, true);
    radskizzen(krantyp, d.kontakt, g.führungalt);

    a.setFontSize(14);
    // Dw comes from the end carriage, bh from the base data: a proof without them is left out.
    const bool mitDw = g.kopfträger;
    const bool mitbh = core::hängekran(krantyp) || g.basisdaten;
    const std::string Dw = mitDw ? wert(g.Dradalt) : "";
    const float bh = core::hängekran(krantyp) ? zahl(d.b) : g.kopfbreitealt;
    project::Radklassen klassen{!core::hängekran(krantyp) && d.kontakt == 0, d.toleranzklasse,
                                d.radtoleranz, d.lagerung, d.oberfläche};
    project::druckeradeingaben(drucktext(441 + d.kontakt),
                               radmaßzeilen(krantyp, d, Dw, mitbh ? wert(g.kopfbreitealt) : ""),
                               {d.radwerkstoff, d.schienenwerkstoff}, {d.hbwRad, d.hbwSchiene},
                               klassen);

    Kranradstand s;
    const statik::Kranradfaktoren f = statik::kranradfaktoren(krantyp, d);
    s.f1 = f.f1;
    s.f2 = f.f2;
    const float b = statik::kranradkontaktbreite(krantyp, d, g.kopfbreitealt);
    const float Dradalt = g.Dradalt;
    project::Kontaktergebnis e;
    e.f1 = s.f1;
    e.f2 = s.f2;
    if (mitDw && mitbh)
        e.FRd = endlich(project::punktkontaktwiderstand(d.radwerkstoffart, Dradalt, zahl(d.hbwRad),
                                                        zahl(d.hbwSchiene), b, s.f1, s.f2));
    bool ok = true;
    Kranbahnwerte lasten;
    Kranbahnlasten(z, ok, 2, lasten);
    if (ok) s.lasten = lasten;
    if (ok && mitDw && mitbh) {
        const float FSd = radkraft(krantyp, lasten.radlast, g.ktl10);
        const std::string zm =
            project::schubtiefe(d.kontakt, b, FSd, Dradalt, zahl(d.rk), d.radwerkstoffart);
        if (!zm.empty()) e.zm = zm, e.FSd = FSd;
    }
    if (mitDw && mitbh) {
        float schiene = 0, rad = 0;
        project::linienkontaktwiderstand(schiene, rad, d.radwerkstoffart, zahl(d.hbwRad),
                                         zahl(d.hbwSchiene), Dradalt, b);
        e.referenzschiene = endlich(schiene);
        e.referenzrad = endlich(rad);
    }
    if (mitbh)
        if (const auto ff3 = project::schräglaufwinkel(1, g.führungalt, g.spurspielalt, radstand,
                                                       bh, führungsweite, zahl(d.radtoleranz)))
            if (std::isfinite(*ff3)) e.ff3 = *ff3;
    project::druckeradnachweis(e, d.oberfläche);
    return s;
}

// Guide rollers: what the file holds of them, each value only when it was read.
void führungsrollenteil(Berichtszustand& z, const Kranradlesung& k, const Kranradstand& s,
                        const std::string& ktname, float führungsweite) {
    auto& a = ausgabe();
    const core::Krantyp krantyp = z.kranform();
    const Führungsrollendaten& r = k.d.führung;
    const auto gelesen = [&](int zeile) { return k.gelesen(zeile); };
    überschrift(465, false);

    const float y0 = float(a.CurrentY());
    const double oben = a.ScaleTop();
    a.setScaleTop(oben - y0);
    std::optional<int16_t> hkttyp = 0;
    if (core::hängekran(krantyp)) hkttyp = suchekttypHK(datenbank(z), ktname);
    const bool kontaktfelder = core::hängekran(krantyp) && hkttyp && *hkttyp > 1;
    const int16_t code = r.kontakt - 2;  // 2 line, 3 point
    if (!core::hängekran(krantyp))
        common::skizzeamrand([&] { project::zeichneFRLinie(); });
    else if (hkttyp && !kontaktfelder)
        common::skizzeamrand([&] { project::zeichneFRHK(1); });
    else if (kontaktfelder && gelesen(30))
        common::skizzeamrand([&] { project::zeichneFRHK(code); });
    a.setScaleTop(oben - y0 - 35);
    common::skizzeamrand([&] { project::zeichneschubtiefe(); });
    a.setScaleTop(oben);
    a.setCurrentY(y0);

    a.setFontSize(14);
    druckexy(65, y0, drucktext(2) + "  [mm]");
    const auto zeile = [&](std::optional<Maßangabe> links, std::optional<Maßangabe> rechts) {
        const float y = float(a.CurrentY());
        if (links) druckexy(70, y, links->label + links->wert);
        if (rechts) druckexy(110, y, rechts->label + rechts->wert);
        if (!links && !rechts) a.Print();
    };
    const auto falls = [&](int n, const std::string& label, const std::string& v) {
        return gelesen(n) ? std::optional<Maßangabe>(maß(label, v)) : std::nullopt;
    };
    zeile(falls(23, "Dw = ", r.dw), falls(24, "b  = ", r.b));
    if (!kontaktfelder)
        zeile(std::nullopt, falls(25, "W  = ", r.w));
    else
        zeile(falls(31, "r3  = ", r.r3), code == 3 ? falls(32, "rk = ", r.rk) : std::nullopt);
    a.Print();
    if (gelesen(26)) druckexy(70, float(a.CurrentY()), drucktext(466) + "  " + r.anzahl);
    a.Print();
    float y = float(a.CurrentY());
    druckexy(70, y, drucktext(10));
    druckexy(120, y, project::härtekopf());
    y = float(a.CurrentY());
    if (gelesen(29)) druckexy(70, y, r.werkstoff);
    if (gelesen(22)) druckexy(130, y, r.hbw);
    a.setCurrentY(y);
    a.Print();

    // f1 and f2 of the roller; nothing when a value they rest on was not read.
    std::optional<float> f1 = s.f1, f2 = s.f2;
    if (!core::hängekran(krantyp)) {
        f1 = gelesen(25) ? std::optional(project::abminderungsfaktor(0, zahl(k.d.r3), zahl(r.w)))
                         : std::nullopt;
    } else if (!hkttyp) {
        f1 = f2 = std::nullopt;
    } else if (!kontaktfelder) {
        f1 = gelesen(25) ? std::optional(project::abminderungsfaktor(0, 0, zahl(r.w)))
                         : std::nullopt;
    } else if (!gelesen(30)) {
        f1 = f2 = std::nullopt;
    } else if (code == 3) {
        f1 = f2 = 1.0f;
    } else if (code == 2) {
        f1 = 0.85f;
    }
    const int werkstoff = r.werkstoffart - 3;
    const bool rolle = gelesen(22) && gelesen(23) && gelesen(24) && gelesen(27);
    const float Dw = zahl(r.dw), b = zahl(r.b), hbw = zahl(r.hbw);
    const float hbwSchiene = zahl(k.d.hbwSchiene);
    project::Kontaktergebnis e;
    e.f1 = f1;
    e.f2 = f2;
    if (rolle && f1 && f2)
        e.FRd =
            endlich(project::punktkontaktwiderstand(werkstoff, Dw, hbw, hbwSchiene, b, *f1, *f2));
    const bool punkt = core::hängekran(krantyp) && kontaktfelder && code == 3;
    if (s.lasten && gelesen(26) && rolle && (!punkt || gelesen(32)))
        if (const auto F = project::führungsrollenkraft(s.lasten->mdreh, führungsweite,
                                                        zahl(r.anzahl), true)) {
            const std::string zm =
                project::schubtiefe(punkt ? 1 : 0, b, *F, Dw, zahl(r.rk), werkstoff);
            if (!zm.empty()) e.zm = zm, e.FSd = *F;
        }
    if (rolle) {
        float schiene = 0, wert = 0;
        project::linienkontaktwiderstand(schiene, wert, werkstoff, hbw, hbwSchiene, Dw, b);
        e.referenzrad = endlich(wert);
    }
    project::druckerollennachweis(e);
}

}  // namespace

bool kranradkontaktausgabe(Berichtszustand& z) {
    const fs::path& pathakt = z.projekt.pathakt;
    const fs::path datei = core::resolveNoCase(pathakt / "Kranrad");
    std::error_code f;
    if (!fs::is_regular_file(datei, f)) return true;
    std::string ktname;
    int16_t krandaten = 1, rollen = 0;
    float radstand = 0, radstand2 = 0;
    krandatenwertelesen(laufdateien(z)->kransatz, ktname, krandaten, rollen, radstand, radstand2);
    if (krandaten == 0) {
        common::messageausgeben(180);
        return false;
    }
    Dsgwerte g;
    Dsglesen(z, ktname, radstand, g);
    float führungsweite = g.führungsweite;
    if (führungsweite == 0 || g.führungalt == 0) führungsweite = radstand;

    Kranradlesung k;
    k.l = kranradlesen(datei, z.kranform(), rollen != 0, k.d, berichtsbytes(z));
    k.versatz = core::hängekran(z.kranform()) ? 0 : -1;
    // A wheel block that cannot be read gives no proof built on guessed values.
    if (!k.gelesen(19)) return true;
    const Kranradstand s = kranradteil(z, k.d, g, radstand, führungsweite);
    if (rollen != 0 && k.d.mitFührungsrollen) führungsrollenteil(z, k, s, ktname, führungsweite);
    return true;
}

}  // namespace torvel::duo::bericht
