#pragma once
// The girder file of a double-girder box section, one value a record: the project's Girder
// and Girder2 and the double-girder optimiser's Girder<n>.dat. girdersatzgang walks its
// records once for the writer and once for every reader, so that a field written is the
// field read. Numbers and texts stay as the file holds them (a reader that shows a value
// shows it as stored); whole numbers are read rounded. Plain C++.
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Querschnittscode.h"
#include "core/SeqText.h"

namespace torvel::core {

// The engine's results at the end of every girder file: code, tangent of the web angle, A, AY,
// AZ, IT, IY, IZ, YS, ZS, psi and, when ZS is stored negative, YM and ZM apart; stiffener
// kinds; 7 values a point up to the end of the file.
struct Girderergebnis {
    std::string &ergebniscode, &tangens;
    std::vector<std::string>& werte;
    std::array<int, 5>& arten;
    std::vector<std::array<std::string, 7>>& punkte;
};

struct Girdersatz {
    int code = 0;  // stored negative when the rail runs over the outer web
    std::string winkel, BO, TO, BU, TU, HS, TS1;
    std::string AS;   // diaphragm width; for codes 31 to 299 the lower one
    std::string TS2;  // codes above 10, as are the rail flag and its three records
    int mittragend = 0;
    std::array<std::string, 3> schiene;  // mittragend 1: rail width, rail height, the flag again
    std::array<std::string, 5> hwert;    // 111 to 119: H, B, S, T, R of the rolled top chord
    std::array<std::string, 5> zelle;    // above 300: BO3, TO3, HS3, TS3, AS3
    struct Steife {
        int k = 0;                         // stiffener 1 to 5
        std::array<std::string, 4> werte;  // position, L1, L2, thickness
    };
    std::vector<Steife> steifen;
    // Boxes 8 to 16 (8 to 15 below code 10): diaphragm thickness and spacing, rail height and
    // width (two zeros below code 10), weld throats at the top and bottom flange, the web angle
    // again, the intermediate bending value, the throat at the top flange of web 1.
    std::array<std::string, 9> boxen;
    std::array<std::string, 4> werkstoff;      // four from code 10, else two
    std::array<std::string, 2> zellwerkstoff;  // above 300
    std::string naht;                          // above 10: the effective weld
    std::string fy;  // yield strength of the weld metal; empty when none is stored
    int durchgeschweißt = 0, doppelkehlnaht = 0;
    std::string güte, gammasm;         // up to code 10
    std::array<std::string, 3> htext;  // 111 to 119: series, size, material of the top chord
    std::string bearbeiter;            // commas stored as "??"
    std::string datum, name;
    // The engine's results (Girderergebnis).
    std::string ergebniscode, tangens;
    std::vector<std::string> werte;
    std::array<int, 5> arten{};
    std::vector<std::array<std::string, 7>> punkte;

    int betrag() const { return std::abs(code); }
};

// A number of the file (blanks aside); 0 when it is none.
float girderzahl(const std::string& feld);
// The whole number nearest to a number of the file, half to even.
int girderganz(const std::string& feld);
// A whole number of the walks as every reader takes it: rounded half to even, within 16 bits.
std::optional<int> girderganzwert(double zahl);
// A stiffener's number: the whole part; 0 (none) beyond any whole number.
int girdernummerwert(double zahl);
// A stored negative number without its blanks and its sign.
std::string girderbetrag(const std::string& feld);
// A number text as the optimiser writes numbers: a whole one right-aligned in 6 columns,
// any other in 8.
std::string girderzahlform(const std::string& text);

// How far a reader came: the first record that was missing or no number ended it.
enum class Girderstand { leer, kopf, beschreibung, bearbeiter, datum, name, werte, ganz };

// The results' records (the Gang of girdersatzgang): name when they end before the stress
// points, werte within them.
template <class Gang>
Girderstand girderergebnisgang(Gang& g, Girderergebnis e) {
    if (!g.zahl(e.ergebniscode) || !g.zahl(e.tangens)) return Girderstand::name;
    e.werte.resize(e.werte.size() >= 11 ? 11 : 9);
    for (std::size_t i = 0; i < 9; ++i)
        if (!g.zahl(e.werte[i])) return Girderstand::name;
    if (girderzahl(e.werte[7]) < 0) {
        e.werte.resize(11);
        if (!g.zahl(e.werte[9]) || !g.zahl(e.werte[10])) return Girderstand::name;
    }
    for (int& a : e.arten)
        if (!g.ganz(a)) return Girderstand::name;
    if constexpr (Gang::liest) {
        e.punkte.clear();
        std::array<std::string, 7> p;
        while (!g.ende()) {
            for (std::string& w : p)
                if (!g.zahl(w)) return Girderstand::werte;
            e.punkte.push_back(p);
        }
    } else {
        for (std::array<std::string, 7>& p : e.punkte)
            for (std::string& w : p)
                if (!g.zahl(w)) return Girderstand::werte;
    }
    return Girderstand::ganz;
}

// The walk: every record in file order. The Gang offers `bool zahl(std::string&)` (a number
// as stored), `bool ganz(int&)` (a whole number of 16 bits: beyond them the file is damaged),
// `bool nummer(int&)` (a stiffener's number: one beyond any whole number names none),
// `bool text(std::string&)` (a text), `bool fy(std::string&)` (the weld metal's yield strength
// announced by its minus sign) and `bool liest` (true for a reader); each returns false
// once a record is missing or damaged, and the walk ends there. A stiffener count beyond
// `höchstens` ends it too.
template <class Gang>
Girderstand girdersatzgang(Gang& g, Girdersatz& s) {
    constexpr int höchstens = 99;
    const auto zahlen = [&g](auto&... felder) { return (g.zahl(felder) && ...); };
    if (!g.ganz(s.code)) return Girderstand::leer;
    const Querschnittscode c = s.betrag();
    if (!zahlen(s.winkel)) return Girderstand::leer;
    if (!zahlen(s.BO, s.TO, s.BU, s.TU, s.HS, s.TS1, s.AS)) return Girderstand::kopf;
    if (überUntergurtkästen(c)) {
        if (!g.zahl(s.TS2) || !g.ganz(s.mittragend)) return Girderstand::kopf;
        if (s.mittragend == 1 && !zahlen(s.schiene[0], s.schiene[1], s.schiene[2]))
            return Girderstand::kopf;
    }
    if (hProfilObergurt(c))
        for (std::string& h : s.hwert)
            if (!g.zahl(h)) return Girderstand::kopf;
    if (zweizellig(c))
        for (std::string& z : s.zelle)
            if (!g.zahl(z)) return Girderstand::kopf;
    int n = static_cast<int>(s.steifen.size());
    if (!g.ganz(n) || n < 0 || n > höchstens) return Girderstand::kopf;
    s.steifen.resize(static_cast<std::size_t>(n));
    for (Girdersatz::Steife& st : s.steifen) {
        if (!g.nummer(st.k)) return Girderstand::kopf;
        for (std::string& w : st.werte)
            if (!g.zahl(w)) return Girderstand::kopf;
    }
    for (std::size_t j = 0; j < (untergurtkastenOderKeiner(c) ? 8u : 9u); ++j)
        if (!g.zahl(s.boxen[j])) return Girderstand::kopf;
    for (std::size_t i = 0; i < (untergurtkastenOderKeiner(c) ? 2u : 4u); ++i)
        if (!g.text(s.werkstoff[i])) return Girderstand::kopf;
    if (zweizellig(c) && !(g.text(s.zellwerkstoff[0]) && g.text(s.zellwerkstoff[1])))
        return Girderstand::kopf;
    if (überUntergurtkästen(c) && !g.zahl(s.naht)) return Girderstand::kopf;
    // A negative number announces the weld metal's yield strength; the flag follows it.
    std::string v = s.fy.empty() ? std::to_string(s.durchgeschweißt) : "-" + girderbetrag(s.fy);
    if (!(s.fy.empty() ? g.zahl(v) : g.fy(v))) return Girderstand::kopf;
    if (girderzahl(v) < 0) {
        if constexpr (Gang::liest) s.fy = girderbetrag(v);
        if (!g.ganz(s.durchgeschweißt)) return Girderstand::kopf;
    } else if constexpr (Gang::liest) {
        s.fy.clear();
        s.durchgeschweißt = girderganz(v);
    }
    if (!g.ganz(s.doppelkehlnaht)) return Girderstand::kopf;
    if (bisUntergurtbandende(c) && !(g.text(s.güte) && g.text(s.gammasm))) return Girderstand::kopf;
    if (hProfilObergurt(c))
        for (std::string& t : s.htext)
            if (!g.text(t)) return Girderstand::kopf;
    if (!g.text(s.bearbeiter)) return Girderstand::beschreibung;
    if (!g.text(s.datum)) return Girderstand::bearbeiter;
    if (!g.text(s.name)) return Girderstand::datum;
    return girderergebnisgang(g, {s.ergebniscode, s.tangens, s.werte, s.arten, s.punkte});
}

// A reader's Gang of the walks that takes every record as it stands, for readers with rules of
// their own for the whole numbers: a Gang built on it adds `bool ganz(int&)`; a stiffener's
// number it passes over.
class Girderfeldgang {
  public:
    static constexpr bool liest = true;
    explicit Girderfeldgang(SeqReader r) : r_(std::move(r)) {}
    bool offen() const { return r_.isOpen(); }
    bool text(std::string& feld) {
        if (!r_.readField(feld)) return false;
        letztes_ = feld;
        ++sätze;
        return true;
    }
    bool zahl(std::string& feld) { return text(feld); }
    bool fy(std::string& feld) { return text(feld); }
    bool klartext(std::string& feld) { return text(feld); }
    bool leertext(std::string& feld) { return text(feld); }
    bool nummer(int& wert) {
        std::string feld;
        wert = 0;
        return text(feld);
    }
    bool ende() const { return r_.atEnd(); }
    // The last record read.
    const std::string& letztes() const { return letztes_; }
    std::size_t sätze = 0;

  private:
    SeqReader r_;
    std::string letztes_;
};

// A Gang of the walks that reads and writes nothing: it notes the record (from 0, the line in
// the optimisers' files) of every field it passes, by address, and ends the walk after
// `höchstens` records; so a reading tells which fields its file held.
class Girderstellen {
  public:
    static constexpr bool liest = false;
    explicit Girderstellen(std::size_t höchstens = SIZE_MAX) : höchstens_(höchstens) {}
    bool zahl(std::string& feld) { return merke(&feld); }
    bool text(std::string& feld) { return merke(&feld); }
    bool klartext(std::string& feld) { return merke(&feld); }
    bool leertext(std::string& feld) { return merke(&feld); }
    bool fy(std::string& feld) { return merke(&feld); }
    bool ganz(int& wert) { return merke(&wert); }
    bool nummer(int& wert) { return merke(&wert); }
    std::map<const void*, std::size_t> stelle;
    std::size_t sätze = 0;  // records passed

  private:
    bool merke(const void* feld) {
        if (sätze == höchstens_) return false;
        stelle[feld] = sätze++;
        return true;
    }
    std::size_t höchstens_;
};

// dd.mm.yyyy with a day and month that exist, as yyyymmdd.
std::optional<int32_t> girderdatum(const std::string& text);

// The girder file of a single-girder welded section, one value a record: the project's Girder
// (crane types 0 and 2; 1 the angle trolley, `winkelkatze`, which the file does not tell) and
// the optimisers' Girder<n> and girder<n>. The engine's input comes first, then the page's
// values, editor, girder name and date, then the engine's results. Texts and numbers as in
// Girdersatz.
struct Einträgersatz {
    bool winkelkatze = false;
    int code = 0;
    std::string winkel, BO, TO, BU, TU, HS, TS1, AS;
    // The angle trolley's second web (HS2 above 200) and rail: mittragend 1 adds the rail's
    // width and height; above 200 values 4 and 3 of the rail record follow, else the engine's
    // constant.
    std::string TS2, HS2;
    int mittragend = 0;
    std::array<std::string, 2> schiene, schienenwerte;
    int festwert = 2;
    std::array<std::string, 5> hwert;  // angle trolley, 111 to 119 and 221 to 229
    struct Steife {
        int k = 0;
        std::array<std::string, 4> werte;  // position, L1, L2, thickness
    };
    std::vector<Steife> steifen;            // at most 5
    std::array<std::string, 3> halbprofil;  // 51 to 59: height, web and radius of the profile
    std::string zwbieg;                     // angle trolley
    std::string schottdicke, schottabstand, amassog, amassug;
    std::string shmass;  // crane types 0 and 2 but codes 51 to 59
    // Angle trolley: the effective weld, rail height and width (a listed rail: its height and
    // its negated size).
    std::string naht, schienenhöhe, schienenbreite;
    std::array<std::string, 4> werkstoff;  // four for the angle trolley, else two
    // A negative nahtmarke announces the weld metal's yield strength fy; empty when none.
    std::string nahtmarke, fy;
    int doppelkehlnaht = 0, ugurtnaht = 0;
    std::string güte, gammasm;              // crane types 0 and 2; angle trolley below 200
    std::string hmass;                      // angle trolley below 200: Shmass
    std::array<std::string, 2> profiltext;  // 51 to 59, 111 to 119, 221 to 229: series, name
    std::string profilwerkstoff;            // 111 to 119, 221 to 229
    std::string bearbeiter, name, datum;
    bool ohnename = false;              // an older file: the date follows the editor
    std::string ergebniscode, tangens;  // the engine's results (Girderergebnis)
    std::vector<std::string> werte;
    std::array<int, 5> arten{};
    std::vector<std::array<std::string, 7>> punkte;

    bool profilteil() const { return winkelkatze && mitHProfil(code); }
    bool halbprofilcode() const { return !winkelkatze && gewalzterSteg(code); }
};

// The single girder's tail: editor, girder name and date (a file from before the name: the date
// after the editor), then the engine's results.
template <class Gang, class Satz>
Girderstand einträgernachspann(Gang& g, Satz& s) {
    if (!g.text(s.bearbeiter)) return Girderstand::beschreibung;
    if (s.ohnename) {
        if (!g.text(s.datum)) return Girderstand::bearbeiter;
    } else {
        if (!g.leertext(s.name)) return Girderstand::bearbeiter;
        if (Gang::liest && girderdatum(s.name)) {
            s.datum = std::move(s.name);
            s.name.clear();
            s.ohnename = true;
        } else if (!g.text(s.datum)) {
            return Girderstand::datum;
        }
    }
    return girderergebnisgang(g, {s.ergebniscode, s.tangens, s.werte, s.arten, s.punkte});
}

// The walk of a single-girder file, with the Gang of girdersatzgang; `klartext` is the angle
// trolley optimiser's unquoted bottom-flange quality, `leertext` the girder name (an empty
// line when it is none).
template <class Gang>
Girderstand einträgersatzgang(Gang& g, Einträgersatz& s) {
    constexpr int höchstens = 5;
    const auto zahlen = [&g](auto&... felder) { return (g.zahl(felder) && ...); };
    const bool wk = s.winkelkatze;
    if (!g.ganz(s.code)) return Girderstand::leer;
    const Querschnittscode c = s.code;
    if (!zahlen(s.winkel)) return Girderstand::leer;
    if (!zahlen(s.BO, s.TO, s.BU, s.TU, s.HS, s.TS1, s.AS)) return Girderstand::kopf;
    if (wk) {
        if (!g.zahl(s.TS2) || (abWinkelkatzträgern(c) && !g.zahl(s.HS2)) || !g.ganz(s.mittragend))
            return Girderstand::kopf;
        if (s.mittragend == 1 && !zahlen(s.schiene[0], s.schiene[1])) return Girderstand::kopf;
        if (abWinkelkatzträgern(c) ? !zahlen(s.schienenwerte[0], s.schienenwerte[1])
                                   : !g.ganz(s.festwert))
            return Girderstand::kopf;
        if (s.profilteil())
            for (std::string& h : s.hwert)
                if (!g.zahl(h)) return Girderstand::kopf;
    }
    int n = static_cast<int>(s.steifen.size());
    if (!g.ganz(n) || n < 0 || n > höchstens) return Girderstand::kopf;
    s.steifen.resize(static_cast<std::size_t>(n));
    for (Einträgersatz::Steife& st : s.steifen) {
        if (!g.nummer(st.k) || st.k < 1 || st.k > höchstens) return Girderstand::kopf;
        for (std::string& w : st.werte)
            if (!g.zahl(w)) return Girderstand::kopf;
    }
    if (s.halbprofilcode())
        for (std::string& h : s.halbprofil)
            if (!g.zahl(h)) return Girderstand::kopf;
    if (wk ? !zahlen(s.zwbieg, s.schottabstand, s.schottdicke, s.amassog, s.amassug, s.naht,
                     s.schienenhöhe, s.schienenbreite)
           : !zahlen(s.schottdicke, s.schottabstand, s.amassog, s.amassug))
        return Girderstand::kopf;
    if (!wk && !s.halbprofilcode() && !g.zahl(s.shmass)) return Girderstand::kopf;
    for (std::size_t i = 0; i < (wk ? 4u : 2u); ++i)
        if (!g.text(s.werkstoff[i])) return Girderstand::kopf;
    // A negative number announces fy; the double-fillet flag follows it, else it stands there.
    if constexpr (Gang::liest) {
        if (!g.zahl(s.nahtmarke)) return Girderstand::kopf;
        if (girderzahl(s.nahtmarke) < 0) {
            if (!g.zahl(s.fy) || !g.ganz(s.doppelkehlnaht)) return Girderstand::kopf;
        } else {
            s.fy.clear();
            s.doppelkehlnaht = girderganz(s.nahtmarke);
            s.nahtmarke.clear();
        }
    } else if (s.fy.empty()) {
        if (!g.ganz(s.doppelkehlnaht)) return Girderstand::kopf;
    } else if (!g.zahl(s.nahtmarke) || !g.zahl(s.fy) || !g.ganz(s.doppelkehlnaht)) {
        return Girderstand::kopf;
    }
    if (!g.ganz(s.ugurtnaht)) return Girderstand::kopf;
    if (!wk || unterWinkelkatzträgern(c)) {
        // The factor: a number as the optimisers write it, a text as the page does.
        if (!(wk ? g.klartext(s.güte) : g.text(s.güte)) || !g.zahl(s.gammasm))
            return Girderstand::kopf;
        if (wk && !g.zahl(s.hmass)) return Girderstand::kopf;
    }
    if (s.halbprofilcode() || s.profilteil())
        for (std::string& t : s.profiltext)
            if (!g.text(t)) return Girderstand::kopf;
    if (s.profilteil() && !g.text(s.profilwerkstoff)) return Girderstand::kopf;
    return einträgernachspann(g, s);
}

template <class Satz>
struct Satzlesung {
    Satz satz;
    Girderstand stand = Girderstand::leer;
    std::size_t sätze = 0;  // records read
};
using Einträgerlesung = Satzlesung<Einträgersatz>;

// The fields of l.satz that its file held, by address.
std::set<const void*> einträgerfelder(Einträgerlesung& l);

// Reads a single-girder file; nothing when it cannot be opened.
std::optional<Einträgerlesung> einträgersatzlesen(const std::filesystem::path& datei,
                                                  bool winkelkatze);
Einträgerlesung einträgersatzlesen(std::string bytes, bool winkelkatze);

// The records of s in the optimisers' form, one a line (numbers as s holds them).
std::vector<std::string> einträgersatzzeilen(const Einträgersatz& s);
// How many records of s are the section engine's input: those before the diaphragm thickness.
std::size_t einträgereingabe(const Einträgersatz& s);

// The girder file of a rolled H-profile, one value a record: codes 102 and 110 of both project
// programs and the double girder's 103 (a rail on the profile), as the section page writes it:
// the engine's input, the page's values, editor, girder name and date, the engine's results.
// The two programs set the page's values out apart (`zweiträger`, which the file does not tell).
// Texts and numbers as in Girdersatz.
struct Walzträgersatz {
    bool zweiträger = false;
    int code = 0;
    std::string winkel;
    std::array<std::string, 5> profil;  // H, B, S, T, R
    std::array<std::string, 5> unten;   // 110: R, H, B, S, T of the profile under it
    // Double girder 102 and 103: rail height and width (a listed rail: its negated size).
    std::array<std::string, 2> schiene;
    std::string serie, profilname, trägername, typ;
    std::array<std::string, 2> werkstoff;  // the profile's; for 110 the lower one's after it
    int parallelflansch = 0;               // all but 103
    std::string bearbeiter, datum, name;
    bool ohnename = false;              // single girder, an older file: the date follows the editor
    std::string ergebniscode, tangens;  // the engine's results (Girderergebnis)
    std::vector<std::string> werte;
    std::array<int, 5> arten{};
    std::vector<std::array<std::string, 7>> punkte;

    int betrag() const { return std::abs(code); }
    bool unterprofil() const { return betrag() == 110; }
    bool schienenwerte() const { return zweiträger && (betrag() == 102 || betrag() == 103); }
};

// The walk of a rolled girder's file, with the Gang of girdersatzgang.
template <class Gang>
Girderstand walzträgersatzgang(Gang& g, Walzträgersatz& s) {
    const auto zahlen = [&g](auto& felder) {
        for (std::string& f : felder)
            if (!g.zahl(f)) return false;
        return true;
    };
    if (!g.ganz(s.code)) return Girderstand::leer;
    if (!g.zahl(s.winkel)) return Girderstand::leer;
    if (!zahlen(s.profil) || (s.unterprofil() && !zahlen(s.unten)) ||
        (s.schienenwerte() && !zahlen(s.schiene)))
        return Girderstand::kopf;
    for (std::string* t : {&s.serie, &s.profilname, &s.trägername, &s.typ, &s.werkstoff[0]})
        if (!g.text(*t)) return Girderstand::kopf;
    // The single girder stores the flag before the lower profile's material.
    if (!s.zweiträger && !g.ganz(s.parallelflansch)) return Girderstand::kopf;
    if (s.unterprofil() && !g.text(s.werkstoff[1])) return Girderstand::kopf;
    if (s.zweiträger && s.betrag() != 103 && !g.ganz(s.parallelflansch)) return Girderstand::kopf;
    if (!s.zweiträger) return einträgernachspann(g, s);
    if (!g.text(s.bearbeiter)) return Girderstand::beschreibung;
    if (!g.text(s.datum)) return Girderstand::bearbeiter;
    if (!g.text(s.name)) return Girderstand::datum;
    return girderergebnisgang(g, {s.ergebniscode, s.tangens, s.werte, s.arten, s.punkte});
}

using Walzträgerlesung = Satzlesung<Walzträgersatz>;

// The fields of l.satz that its file held, by address.
std::set<const void*> walzträgerfelder(Walzträgerlesung& l);

// Reads a rolled girder's file; nothing when it cannot be opened.
std::optional<Walzträgerlesung> walzträgersatzlesen(const std::filesystem::path& datei,
                                                    bool zweiträger);
Walzträgerlesung walzträgersatzlesen(std::string bytes, bool zweiträger);
// How many records of s are the section engine's input: those before the profile's series.
std::size_t walzträgereingabe(const Walzträgersatz& s);

struct Girderlesung {
    Girdersatz satz;
    Girderstand stand = Girderstand::leer;
    std::size_t sätze = 0;  // records read
};

// The fields of l.satz that its file held, by address: those of the records read.
std::set<const void*> girderfelder(Girderlesung& l);
// The fields a reading's file held (girderfelder, walzträgerfelder): asked for a field, the
// field when the file held it, else nullptr, as a taker of the records read takes it.
class Gelesene {
  public:
    explicit Gelesene(std::set<const void*> felder) : felder_(std::move(felder)) {}
    const std::string* operator()(const std::string& feld) const {
        return felder_.count(&feld) ? &feld : nullptr;
    }

  private:
    std::set<const void*> felder_;
};

// Reads a girder file; nothing when it cannot be opened.
std::optional<Girderlesung> girdersatzlesen(const std::filesystem::path& datei);
Girderlesung girdersatzlesen(std::string bytes);

// How the records are set out; every reader reads both.
enum class Girderform {
    // The optimiser's: whole numbers in 5 columns, the announced fy as its other numbers,
    // texts after a blank, without their trailing blanks.
    optimierer,
    // The cross-section page's: whole numbers and fy as they are, texts as they are.
    seite,
};

// The records of s, one a line; numbers other than whole ones as s holds them (the writer
// formats them). A double quote in a text is written as a single quote.
std::vector<std::string> girdersatzzeilen(const Girdersatz& s,
                                          Girderform form = Girderform::optimierer);
// Those records up to the girder's name: the description without the engine's results.
std::vector<std::string> girdersatzbeschreibung(const Girdersatz& s,
                                                Girderform form = Girderform::optimierer);

}  // namespace torvel::core
