/*
 * Proves the crane wheels and guide rollers and prints the result. Kranradstatik drives it: drive
 * data, buffer impact, wheel resistance, runway loads and wheel forces are worked out in that
 * order, each step feeding the next, and in print mode the values are gathered into a Kranraddruck
 * for kranradausgabe. The printing half shows the load table first and then each combination with
 * its factor legend, using one Lauf as shared context. The readers for the wheel file can also be
 * called on their own; they decide whether a resistance exists at all, and without one no wheel
 * forces are formed.
 */
#include "duo/report/statik/Kranradstatik.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/FileLookup.h"
#include "duo/compute/raeder/Raeder.h"
#include "duo/files/Krandatenleser.h"
#include "duo/files/Raddateien.h"
#include "duo/report/Berichtsbasisdaten.h"
#include "duo/report/kapitel/Kranradwerte.h"
#include "duo/report/statik/Faktorenlegende.h"
#include "platform/Drawing.h"
#include "project/files/Antriebsleser.h"
#include "project/report/Faktorenlegende.h"
#include "project/report/Katzradnachweis.h"
#include "project/report/Kranradnachweis.h"
#include "project/report/Nachweisdruck.h"

namespace torvel::duo::statik {

using core::Krantyp;

namespace fs = std::filesystem;
using common::ausgabe;
using common::druckexy;
using common::drucktext;
using project::radzahl;

namespace {

constexpr int textKeinRadwiderstand = 495;

// Prints the text so that it ends at x. The width is measured in the font set at that moment, so
// the font must be chosen before the call.
void rechts(float x, float y, const std::string& text) {
    druckexy(float(x - ausgabe().TextWidth(text)), y, text);
}

// Carriage number and wheel number on it; the first half of the wheels belongs to carriage 1. With
// 4 wheels, wheel 3 is "2.1"; with 8 wheels, wheel 4 is "1.4" and wheel 5 is "2.1".
std::string radkopf(int i, int räder) {
    const int hälfte = räder / 2;
    return (i <= hälfte ? "1." : "2.") + std::to_string(i <= hälfte ? i : i - hälfte);
}

}  // namespace

bool kranradlesen(const Berichtszustand& z) {
    std::error_code f;
    const fs::path datei = core::resolveNoCase(z.projekt.pathakt / "Kranrad");
    if (!fs::is_regular_file(datei, f)) return false;
    Kranraddaten d;
    // The guide-roller block is asked for regardless of the crane's data, since the question is
    // whether the file has one. Only a missing file is ruled out by the status; a reading error
    // elsewhere does not change the answer.
    const Dateilesung l = duo::kranradlesen(datei, z.kranform(), true, d, berichtsbytes(z));
    return d.mitFührungsrollen && l.stand != Dateilesung::Stand::fehlt;
}

// The reads build on each other: the crane data give the end carriage's name and the wheel base,
// Dsglesen uses both, and its führungalt decides whether a guide-roller block is expected in
// `Kranrad`.
Kranradsatz kranradsatzlesen(Berichtszustand& z) {
    const fs::path& pathakt = z.projekt.pathakt;
    Kranradsatz s;
    std::string ktname;
    int16_t krandaten = 1, rollen = 0;
    float radstand2 = 0;
    bericht::krandatenwertelesen(laufdateien(z)->kransatz, ktname, krandaten, rollen, s.radstand,
                                 radstand2);
    bericht::Dsglesen(z, ktname, s.radstand, s.g);
    const Dateilesung l = duo::kranradlesen(core::resolveNoCase(pathakt / "Kranrad"), z.kranform(),
                                            s.g.führungalt != 0, s.d, berichtsbytes(z));
    // The wheel block ends at line 20 (suspension crane 21).
    const int radblock = core::hängekran(z.kranform()) ? 21 : 20;
    s.radblock = l.ok() || (l.stand != Dateilesung::Stand::fehlt && l.zeile > radblock);
    return s;
}

void kranradwiderstandlesen(Berichtszustand& z, Kranradwiderstand& w, int16_t hkttyp) {
    const Kranradsatz s = kranradsatzlesen(z);
    // Set before the early return, so that a caller can tell from FRdRad = 0 that there is no
    // resistance. On success the whole of w is replaced below.
    w.FRdRad = 0;
    w.anzahlFR = 1;
    // No proof on values not read.
    if (!s.radblock) return;
    w = kranradwiderstand(z.kranform(), s.d, s.g.Dradalt, s.g.kopfbreitealt, s.g.führungalt != 0,
                          hkttyp);
}

namespace {

// The pass being printed and what it prints against.
struct Lauf {
    Kranraddruck& d;
    core::Krantyp krantyp;
    int räder;
    project::Kranradprüfung prüfung;
};

// Prints one row of the force table. The columns end at 45, 60 up to 150 for eight wheels and at
// 45, 75, 105, 135 for four; they must stay in step with the heads set in lastzeilen. Column 9 of
// the table is the guide roller, shown only when it has a resistance.
void radlastzeilenausgabe(const Lauf& l, float y, int zeile) {
    for (int i = 1; i <= l.räder; ++i)
        rechts(float(l.krantyp == Krantyp::zweiträgerAchtrad ? 15 * i + 30 : 30 * i + 15), y,
               radzahl(l.d.tafel(i, zeile), "#####0.#0"));
    if (l.d.widerstand.FRdFR != 0) rechts(165, y, radzahl(l.d.tafel(9, zeile), "#####0.#0"));
}

// The wheel heads and a combination's forces below them; the values' line.
float kranradzeilen(const Lauf& l, const project::Radkraftzeile& F) {
    auto& a = ausgabe();
    const float y = float(a.CurrentY());
    if (l.krantyp == Krantyp::zweiträgerAchtrad) {
        a.setFontSize(10);
        druckexy(6, y, drucktext(443));
        for (int i = 1; i <= 8; ++i) druckexy(float(15 * i + 5), y, " " + radkopf(i, 8));
    } else {
        for (int i = 1; i <= 4; ++i)
            druckexy(float(25 * i + 10), y, drucktext(443) + " " + radkopf(i, 4));
    }
    // The cursor has moved below the heads, so this is the line for the forces. It is returned
    // because kranradergebnis continues from it.
    const float y1 = float(a.CurrentY());
    // F is read from index 1, matching the wheel numbers in the heads.
    for (int i = 1; i <= l.räder; ++i)
        rechts(float(l.krantyp == Krantyp::zweiträgerAchtrad ? 15 * i + 12 : 25 * i + 25), y1,
               radzahl(F[std::size_t(i)], "#####0.#0"));
    return y1;
}

// The factor legend for combination k in pass s, from the values it was formed with.
Legendenfaktoren legende(const Lauf& l, const project::Kranradkombinationsnachweis& k, int s) {
    const Kranraddruck& d = l.d;
    const project::Kranradlastwerte& w = k.werte;
    const int g = k.gruppe, z = k.nummer;
    // Starts from the common factors and sets the accelerations by group and combination. s is the
    // sign of the pass; accprobe and accnot stay unsigned unless a group C branch below changes
    // them.
    Legendenfaktoren f = project::kranradlegende(w, d.tafel.risikowert);
    const float b = d.beschleunigung, bw = w.aB3, c3 = w.aProbe;
    f.accprobe = c3, f.accnot = d.notverz;
    // The order of the tests matters: combination 1 of all groups is settled by the first two
    // branches, so the last two see only group C from combination 2 on.
    if ((g == 1 || g == 3) && z == 1) {
        f.accA = s * d.acc, f.accB = s * w.aB1;
    } else if (g == 2 && z == 1) {
        f.accA = f.accB = s * w.aB1;
    } else if (g != 3) {
        f.accA = s * b, f.accB = s * bw;
    } else if (z == 5) {
        // Buffer impact: the second value is the deceleration from the buffer calculation, against
        // the direction of travel. With s = -1 and a deceleration of 2 it shows +2.
        f.accA = s * b, f.accB = -s * d.beschleunigungp, f.accprobe = s * c3;
    } else {
        // The emergency deceleration also acts against the pass: notverz = 0.5 shows as -0.5 for s
        // = 1.
        f.accA = s * b, f.accB = s * bw, f.accprobe = s * c3, f.accnot = -s * d.notverz;
    }
    return f;
}

void lastzeilen(const Lauf& l) {
    auto& a = ausgabe();
    const Kranraddruck& d = l.d;
    // Limits the label rows to one to three trolleys; the value rows come from kranradlastzeilen
    // and must give the same number of lines.
    const int n = std::clamp<int>(d.anzahlkatzen, 1, 3);
    const float y0 = float(a.CurrentY());
    druckexy(22, y0, drucktext(443) + ":");
    for (int i = 1; i <= l.räder; ++i) {
        const float x = float(l.krantyp == Krantyp::zweiträgerAchtrad ? 25 + 15 * i : 10 + 30 * i);
        druckexy(x, y0, radkopf(i, l.räder));
    }
    if (d.widerstand.FRdFR != 0)
        druckexy(l.krantyp == Krantyp::zweiträgerAchtrad ? 155 : 145, y0, drucktext(465));
    const float y1 = float(a.CurrentY());
    a.setCurrentY(y1);
    const auto nummer = [&](int t) { return n > 1 ? " " + std::to_string(t) : std::string(); };
    druckexy(0, float(a.CurrentY()), drucktext(42));
    for (int t = 1; t <= n; ++t) druckexy(0, float(a.CurrentY()), drucktext(43) + nummer(t));
    druckexy(0, float(a.CurrentY()), drucktext(44));
    for (int t = 1; t <= n; ++t) druckexy(0, float(a.CurrentY()), drucktext(45) + nummer(t));
    // Back to the first row: the labels are complete and the values are now printed beside them
    // from the same height.
    a.setCurrentY(y1);
    for (int zeile : kranradlastzeilen(d.anzahlkatzen))
        radlastzeilenausgabe(l, float(a.CurrentY()), zeile);
    // The wind row, table row 11, exists only for a crane outside a hall. Its height is read after
    // the last value row and used for both label and values.
    if (!d.hallenbetrieb) {
        const float y = float(a.CurrentY());
        druckexy(0, y, drucktext(66));
        radlastzeilenausgabe(l, y, 11);
    }
}

}  // namespace

void kranradausgabe(Berichtszustand& z, Kranraddruck& d) {
    auto& a = ausgabe();
    const project::Kranradnachweis n = kranradstatikrechnung(d);
    // Gives the checks access to z, where failures are recorded while the combinations are
    // printed.
    Lauf l{d, kranform(d), kranradräder(kranform(d)),
           project::kranradprüfung(d.widerstand.FRdRad, d.widerstand.FRdFR, &z)};
    project::kranradüberschrift();
    a.Print(drucktext(457));
    a.Print(drucktext(46));
    a.Print("");
    a.setFontSize(10);
    lastzeilen(l);

    const auto drucke = [&](const project::Kranradkombinationsnachweis& k) {
        const int g = k.gruppe, zk = k.nummer, pass = k.pass;
        // True for combination 1 and for later ones whose acceleration equals that of combination
        // 1. In group A with beschleunigung and acc both 0.2, combination 2 counts as a start too.
        // The floats are compared exactly, so values that differ only by rounding count as
        // different.
        const bool start = zk == 1 || (g == 1 && d.beschleunigung == d.acc) ||
                           (g == 2 && k.werte.aB3 == k.werte.aB1);
        project::kranradtitel(g, zk, pass, start, false);
        // Pass 15 is the positive direction, any other pass the negative one.
        const int s = pass == 15 ? 1 : -1;
        faktorenlegende(int16_t(g), int16_t(zk), legende(l, k, s), 1);
        project::kranradergebnis(l.prüfung, k, [&](const project::Kranradkombinationsnachweis& k) {
            return kranradzeilen(l, k.F);
        });
    };
    project::kranradkombinationen(
        n,
        [](const project::Kranradkombinationsnachweis&) { project::kombinationsumbruch(240, 250); },
        drucke,
        [&](const project::Kranradkombinationsnachweis& k) {
            // The roller result is dereferenced without a test, so this callback may run only for
            // a combination that has one.
            project::kranradb5(l.prüfung, 166, d.tafel.risikowert, *k.rolle);
        });
    project::kranradabschluss(l.prüfung);
}

void Kranradstatik(Berichtszustand& z, Kranradstatikeingaben& e) {
    const core::Krantyp krantyp = z.kranform();
    // For a suspension crane the span includes both cantilevers, so the distance between the
    // supports is what remains: 20000 - 2000 - 3000 = 15000.
    const float s = float(core::hängekran(krantyp) ? e.span - e.kragarm1 - e.kragarm2 : e.span);
    project::Antriebswerte aw;
    // The caller's value goes in as the starting value, and whatever the reader leaves is written
    // back to e. Everything below, the printed record included, therefore works with the value
    // after reading.
    aw.beschleunigung = e.beschleunigung;
    float gesamtmasse = e.gesamtmasse;
    project::antriebslesen(berichtsbytes(z)(z.projekt.pathakt / "Antriebsdaten"), krantyp,
                           e.anzahlkatzen, gesamtmasse, e.gesamtlastmasse, 0, 1, aw);
    e.beschleunigung = aw.beschleunigung;
    // e.katzen has three entries; without the limit a larger count would make the span below run
    // past the array.
    const int n = std::clamp<int>(e.anzahlkatzen, 1, 3);
    const project::Pufferanprall stoß = project::pufferkraftmehrmassen(
        project::kranpuffer(aw), aw.starreführung, s, gesamtmasse, e.gesamtkatzmasse,
        std::span<const project::Pufferkatze>(e.katzen.data(), std::size_t(n)));
    // Written before the early returns, so the caller gets φ7 even when the wheels cannot be
    // proved or only the computation is wanted.
    e.fi7 = stoß.fi7;

    Kranradwiderstand w;
    kranradwiderstandlesen(z, w, e.hkttyp);
    // kranradwiderstand may have replaced the preset count, so a roller count of 0 is raised to 1
    // again.
    if (w.anzahlFR == 0) w.anzahlFR = 1;
    // Without a contact force there is nothing to prove the wheels against: the printed
    // proof says so.
    if (w.FRdRad == 0) {
        // In compute-only mode the lack of a resistance passes silently; in print mode it is
        // printed under the wheel heading and entered as not proved.
        if (e.kranradmodus == 1) return;
        project::kranradüberschrift();
        return project::nichtnachgewiesen(z, drucktext(440), textKeinRadwiderstand);
    }

    bool ok = true;
    Kranbahnwerte kb;
    Kranbahnlasten(z, ok, 2, kb);

    Kranradeingaben k;
    k.quelle.krantyp = krantyp;
    k.quelle.T1 = e.T1;
    k.quelle.T2 = e.T2;
    k.quelle.anzahlkatzen = e.anzahlkatzen;
    k.quelle.katztyp = e.katztyp;
    k.quelle.pufferverzögerung = stoß.verzögerung;
    k.quelle.starreführung = aw.starreführung;
    k.apsi = e.apsi, k.trägerlagey = e.trägerlagey, k.trägerlagez = e.trägerlagez;
    k.radgeometrie = e.radgeometrie, k.kthebel = e.kthebel, k.ktmassenanteil = e.ktmassenanteil;
    k.radstand = e.radstand, k.radstand1 = e.radstand1;
    k.führungsmass = kb.führungsmass, k.führung = kb.führung;
    k.span = s;
    k.FRdFR = w.FRdFR, k.anzahlFR = w.anzahlFR;
    // Points into the local kb, which must stay alive and unchanged until kranradkräfte has run.
    k.radlast = &kb.radlast;
    k.acc = aw.acc, k.verz = aw.verz;
    k.risikowert = e.risikowert;
    Kranradkräfte r = kranradkräfte(k);
    // The maxima are stored before the mode is tested, so a compute-only run delivers them as
    // well. Without guide rollers z.Frollenmax keeps its earlier value.
    z.Fradmax = r.Fradmax;
    if (r.Frollenmax) z.Frollenmax = *r.Frollenmax;
    if (e.kranradmodus == 1) return;

    Kranraddruck d;
    d.tafel = r.tafel;
    d.ykraft = kb.ykraft;
    d.widerstand = w;
    d.anzahlkatzen = e.anzahlkatzen;
    d.hallenbetrieb = e.hallenbetrieb;
    d.fi2 = e.fi2, d.fi2c = e.fi2c, d.hub = e.hub;
    d.fipos = e.fipos, d.fstatpl = e.fstatpl, d.fdynpl = e.fdynpl, d.fi7 = e.fi7;
    d.fi5kr = aw.fi5kr, d.fiL = aw.fiL;
    d.beschleunigung = e.beschleunigung;
    d.gesamtmasse = e.gesamtmasse, d.gesamtlastmasse = e.gesamtlastmasse;
    d.acc = aw.acc, d.verz = aw.verz, d.fantr = aw.fantr, d.fbrems = aw.fbrems;
    d.notverz = aw.notverz, d.fahrwiderstand = e.fahrwiderstand;
    // The same buffer deceleration that entered the wheel forces; legende shows it for combination
    // 5 of group C.
    d.beschleunigungp = stoß.verzögerung;
    d.starreführung = aw.starreführung;
    d.ktl10 = e.ktl10;
    kranradausgabe(z, d);
}

}  // namespace torvel::duo::statik
