#include "duo/Raddateien.h"


#include "core/SeqText.h"
#include "project/Zeilendatei.h"

namespace torvel::duo {

namespace {

using Zeilen = project::Zeilendatei;
using Leser = project::Zeilenleser;

constexpr int listenmax = 32767;

bool schreiben(const std::filesystem::path& datei, const std::string& text) {
    return project::textdateischreiben(datei, text);
}

}  // namespace

std::string kranradtext(const Kranraddaten& d, int16_t krantyp) {
    Zeilen z;
    z.text(core::encodeCommas(d.bearbeiter));
    z.text(d.datum);
    z.zahl(d.kontakt);
    if (krantyp == 3) z.text(d.b);
    for (const std::string* s : {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene}) z.text(*s);
    z.text(d.toleranzklasse);
    z.zahl(d.lagerung);
    z.text(d.radtoleranz);
    z.zahl(d.oberfläche);
    z.zahl(d.radwerkstoffart);
    z.zahl(d.radwerkstoffindex);
    z.zahl(d.schienenwerkstoffindex);
    z.text(d.radwerkstoff);
    z.text(d.schienenwerkstoff);
    z.text("");
    z.text("");
    if (d.mitFührungsrollen) {
        const Führungsrollendaten& f = d.führung;
        for (const std::string* s : {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl}) z.text(*s);
        z.zahl(f.werkstoffart);
        z.zahl(f.werkstoffindex);
        z.text(f.werkstoff);
        if (krantyp == 3) {
            z.zahl(f.kontakt);
            if (f.kontakt != 0)
                for (const std::string* s : {&f.r3, &f.rk, &f.r3w}) z.text(*s);
        }
    }
    return z.ergebnis();
}

std::string katzradtext(const Katzraddaten& d) {
    Zeilen z;
    z.text(core::encodeCommas(d.bearbeiter));
    z.text(d.datum);
    z.zahl(d.kontakt);
    z.text(d.toleranzklasse);
    z.zahl(d.lagerung);
    z.text(d.radtoleranz);
    z.zahl(d.oberfläche);
    z.zahl(d.schienenwerkstoffindex);
    z.text(d.schienenwerkstoff);
    z.text(d.hbwSchiene);
    z.text(d.r3);
    z.text(d.rk);
    for (int k = 0; k < 3; ++k) {
        const Katzradsatz& s = d.satz[k];
        z.zahl(k);
        z.text(s.w);
        z.text(s.bb);
        z.text(s.r3wrk);
        z.zahl(s.werkstoffart);
        z.zahl(s.werkstoffindex);
        z.text(s.werkstoff);
        z.text(s.hbw);
    }
    return z.ergebnis();
}

bool kranradschreiben(const std::filesystem::path& datei, const Kranraddaten& d, int16_t krantyp) {
    return schreiben(datei, kranradtext(d, krantyp));
}

bool katzradschreiben(const std::filesystem::path& datei, const Katzraddaten& d) {
    return schreiben(datei, katzradtext(d));
}

Dateilesung kranradlesen(const std::filesystem::path& datei, int16_t krantyp, bool führung,
                         Kranraddaten& d) {
    d = Kranraddaten{};
    if (krantyp == 3) d.kontakt = 1;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return {Dateilesung::Stand::fehlt, 0};
    Leser l(datei);
    if (!l.offen()) return {Dateilesung::Stand::fehlt, 0};
    l.text(d.bearbeiter);
    d.bearbeiter = core::decodeCommas(d.bearbeiter);
    l.text(d.datum);
    l.zahl(d.kontakt, 0, 1);
    if (krantyp == 3) l.text(d.b);
    for (std::string* s : {&d.r3, &d.wb, &d.rk, &d.r3w, &d.hbwRad, &d.hbwSchiene}) l.text(*s);
    l.text(d.toleranzklasse);
    l.zahl(d.lagerung, 0, listenmax);
    l.text(d.radtoleranz);
    l.zahl(d.oberfläche, 0, 1);
    l.zahl(d.radwerkstoffart, 0, 2);
    l.zahl(d.radwerkstoffindex, -1, listenmax);
    l.zahl(d.schienenwerkstoffindex, -1, listenmax);
    l.text(d.radwerkstoff);
    l.text(d.schienenwerkstoff);
    std::string leer;
    l.text(leer);
    l.text(leer);
    if (!führung || !l.stand().ok() || !l.weiter()) return l.stand();
    d.mitFührungsrollen = true;
    Führungsrollendaten& f = d.führung;
    for (std::string* s : {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl}) l.text(*s);
    l.zahl(f.werkstoffart, 3, 5);
    l.zahl(f.werkstoffindex, -1, listenmax);
    l.text(f.werkstoff);
    if (krantyp == 3) {
        l.zahl(f.kontakt, 0, 5);
        if (f.kontakt != 0 && f.kontakt != 4 && f.kontakt != 5) f.kontakt = 0;
        if (f.kontakt != 0)
            for (std::string* s : {&f.r3, &f.rk, &f.r3w}) l.text(*s);
    }
    return l.stand();
}

Dateilesung katzradlesen(const std::filesystem::path& datei, Katzraddaten& d) {
    d = Katzraddaten{};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return {Dateilesung::Stand::fehlt, 0};
    Leser l(datei);
    if (!l.offen()) return {Dateilesung::Stand::fehlt, 0};
    l.text(d.bearbeiter);
    d.bearbeiter = core::decodeCommas(d.bearbeiter);
    l.text(d.datum);
    l.zahl(d.kontakt, 0, 1);
    l.text(d.toleranzklasse);
    l.zahl(d.lagerung, 0, listenmax);
    l.text(d.radtoleranz);
    l.zahl(d.oberfläche, 0, 1);
    l.zahl(d.schienenwerkstoffindex, -1, listenmax);
    l.text(d.schienenwerkstoff);
    l.text(d.hbwSchiene);
    l.text(d.r3);
    l.text(d.rk);
    for (int k = 0; k < 3; ++k) {
        Katzradsatz& s = d.satz[k];
        int16_t nr = static_cast<int16_t>(k);
        l.zahl(nr, k, k);
        l.text(s.w);
        l.text(s.bb);
        l.text(s.r3wrk);
        l.zahl(s.werkstoffart, 0, 2);
        l.zahl(s.werkstoffindex, -1, listenmax);
        l.text(s.werkstoff);
        l.text(s.hbw);
    }
    return l.stand();
}

}  // namespace torvel::duo
