#pragma once
// The parts the wheel files of both project programs share: the crane-wheel block with which
// Kranrad begins (editor, date, contact kind, dimensions and hardnesses of wheel and rail,
// class and bearing choices, the two materials, two empty lines) and the trolley-wheel sets
// of Katzrad. Each program writes its whole numbers in its own form and adds its own parts.
// Plain C++.
#include <cstdint>
#include <string>

#include "core/SeqText.h"
#include "project/files/Zeilendatei.h"

namespace torvel::project {

// Contact kind 0 line, 1 point; surface 0 clean, 1 not clean; material kind 0 "Stahl",
// 1 "Gusseisen", 2 "Stahlhart"; list indexes -1 for no entry.
struct Kranradkopf {
    std::string bearbeiter;  // as shown, with its commas
    std::string datum;
    int16_t kontakt = 0;
    std::string b;  // running width, stored only where the crane runs on a flange
    std::string r3;
    std::string wb;  // W (line contact) or B (point contact)
    std::string rk;
    std::string r3w;
    std::string hbwRad;
    std::string hbwSchiene;
    std::string toleranzklasse = "1";
    int16_t lagerung = 0;  // index in combo list 4000
    std::string radtoleranz = "1";
    int16_t oberfläche = 0;
    int16_t radwerkstoffart = 0;
    int16_t radwerkstoffindex = -1;
    int16_t schienenwerkstoffindex = -1;
    std::string radwerkstoff;
    std::string schienenwerkstoff;
};

// druckform: whole numbers with the sign place (" 0", "-1"), else plain ("0", "-1").
inline void kranradkopfschreiben(Zeilendatei& z, const Kranradkopf& d, bool mitBreite,
                                 bool druckform) {
    const auto ganz = [&z, druckform](int v) { druckform ? z.ganz(v) : z.zahl(v); };
    z.text(core::encodeCommas(d.bearbeiter));
    z.text(d.datum);
    ganz(d.kontakt);
    if (mitBreite) z.text(d.b);
    for (const std::string* s : {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene}) z.text(*s);
    z.text(d.toleranzklasse);
    ganz(d.lagerung);
    z.text(d.radtoleranz);
    ganz(d.oberfläche);
    ganz(d.radwerkstoffart);
    ganz(d.radwerkstoffindex);
    ganz(d.schienenwerkstoffindex);
    z.text(d.radwerkstoff);
    z.text(d.schienenwerkstoff);
    z.text("");
    z.text("");
}

// The walk over the crane-wheel block, one line after the other: 20 lines, 21 mitBreite. The
// Gang offers `text(std::string&)` and `zahl(int16_t&, int von, int bis)` as Zeilenleser (codes
// checked) and Zeilentexte (every line a text) do.
template <class Gang>
void kranradkopfgang(Gang& g, Kranradkopf& d, bool mitBreite) {
    constexpr int listenmax = 32767;
    g.text(d.bearbeiter);
    d.bearbeiter = core::decodeCommas(d.bearbeiter);
    g.text(d.datum);
    g.zahl(d.kontakt, 0, 1);
    if (mitBreite) g.text(d.b);
    for (std::string* s : {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene}) g.text(*s);
    g.text(d.toleranzklasse);
    g.zahl(d.lagerung, 0, listenmax);
    g.text(d.radtoleranz);
    g.zahl(d.oberfläche, 0, 1);
    g.zahl(d.radwerkstoffart, 0, 2);
    g.zahl(d.radwerkstoffindex, -1, listenmax);
    g.zahl(d.schienenwerkstoffindex, -1, listenmax);
    g.text(d.radwerkstoff);
    g.text(d.schienenwerkstoff);
    std::string leer;
    g.text(leer);
    g.text(leer);
}

// Codes that are no number or out of range keep their value and mark the file damaged.
inline void kranradkopflesen(Zeilenleser& l, Kranradkopf& d, bool mitBreite) {
    kranradkopfgang(l, d, mitBreite);
}

// The head of Katzrad: editor, date, contact kind, tolerance class, bearing (index in combo
// list 4000) and wheel tolerance; each program gives its contact codes, the surface follows.
struct Katzradkopf {
    std::string bearbeiter;  // as shown, with its commas
    std::string datum;
    int16_t kontakt = 0;
    std::string toleranzklasse = "1";
    int16_t lagerung = 0;
    std::string radtoleranz = "1";
};

inline void katzradkopfschreiben(Zeilendatei& z, const Katzradkopf& d, bool druckform) {
    const auto ganz = [&z, druckform](int v) { druckform ? z.ganz(v) : z.zahl(v); };
    z.text(core::encodeCommas(d.bearbeiter));
    z.text(d.datum);
    ganz(d.kontakt);
    z.text(d.toleranzklasse);
    ganz(d.lagerung);
    z.text(d.radtoleranz);
}

// kontaktcode: the code of line contact; point contact is the next one.
inline void katzradkopflesen(Zeilenleser& l, Katzradkopf& d, int kontaktcode) {
    l.text(d.bearbeiter);
    d.bearbeiter = core::decodeCommas(d.bearbeiter);
    l.text(d.datum);
    l.zahl(d.kontakt, kontaktcode, kontaktcode + 1);
    l.text(d.toleranzklasse);
    l.zahl(d.lagerung, 0, 32767);
    l.text(d.radtoleranz);
}

// One trolley's wheel set of Katzrad.
struct Katzradsatz {
    std::string w;      // W (line contact)
    std::string bb;     // B or b, as the crane type has it
    std::string r3wrk;  // r3w or rk, as the crane type and contact have it
    int16_t werkstoffart = 0;
    int16_t werkstoffindex = -1;
    std::string werkstoff;
    std::string hbw;
};

inline void katzradsatzschreiben(Zeilendatei& z, const Katzradsatz& s, int nr, bool druckform) {
    const auto ganz = [&z, druckform](int v) { druckform ? z.ganz(v) : z.zahl(v); };
    ganz(nr);
    z.text(s.w);
    z.text(s.bb);
    z.text(s.r3wrk);
    ganz(s.werkstoffart);
    ganz(s.werkstoffindex);
    z.text(s.werkstoff);
    z.text(s.hbw);
}

// A set number other than nr marks the file damaged.
inline void katzradsatzlesen(Zeilenleser& l, Katzradsatz& s, int nr) {
    int16_t n = static_cast<int16_t>(nr);
    l.zahl(n, nr, nr);
    l.text(s.w);
    l.text(s.bb);
    l.text(s.r3wrk);
    l.zahl(s.werkstoffart, 0, 2);
    l.zahl(s.werkstoffindex, -1, 32767);
    l.text(s.werkstoff);
    l.text(s.hbw);
}

}  // namespace torvel::project
