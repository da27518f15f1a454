/*
 * Turns the wheel data of a project into texts of one value a line and back. The writers build the
 * whole text first and then replace the file with it; the readers reset the target to its
 * defaults, open the file through leser and fill the fields one by one. Values are known only by
 * their position, so each text function and its reader must keep the same order.
 */
#include "duo/files/Raddateien.h"

#include <optional>
#include <utility>

#include "core/SeqText.h"
#include "project/files/Zeilendatei.h"

namespace torvel::duo {

namespace {

using Zeilen = project::Zeilendatei;
using Leser = project::Zeilenleser;

// The list indexes are int16_t, and this is the largest value that type holds.
constexpr int listenmax = 32767;

bool schreiben(const std::filesystem::path& datei, const std::string& text) {
    return project::textdateischreiben(datei, text);
}

}  // namespace

std::string kranradtext(const Kranraddaten& d, core::Krantyp krantyp) {
    Zeilen z;
    project::kranradkopfschreiben(z, d, core::hängekran(krantyp), false);
    if (d.mitFührungsrollen) {
        const Führungsrollendaten& f = d.führung;
        for (const std::string* s : {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl}) z.text(*s);
        z.zahl(f.werkstoffart);
        z.zahl(f.werkstoffindex);
        z.text(f.werkstoff);
        if (core::hängekran(krantyp)) {
            z.zahl(f.kontakt);
            // The reader decides by this code whether three more lines follow: 5 texts, 3 material
            // lines and the code make 9 lines, with the contact texts 12.
            if (f.kontakt != 0)
                for (const std::string* s : {&f.r3, &f.rk, &f.r3w}) z.text(*s);
        }
    }
    return z.ergebnis();
}

std::string katzradtext(const Katzraddaten& d) {
    Zeilen z;
    project::katzradkopfschreiben(z, d, false);
    z.zahl(d.oberfläche);
    z.zahl(d.schienenwerkstoffindex);
    z.text(d.schienenwerkstoff);
    z.text(d.hbwSchiene);
    z.text(d.r3);
    z.text(d.rk);
    for (int k = 0; k < 3; ++k) project::katzradsatzschreiben(z, d.satz[k], k, false);
    return z.ergebnis();
}

bool kranradschreiben(const std::filesystem::path& datei, const Kranraddaten& d,
                      core::Krantyp krantyp) {
    return schreiben(datei, kranradtext(d, krantyp));
}

bool katzradschreiben(const std::filesystem::path& datei, const Katzraddaten& d) {
    return schreiben(datei, katzradtext(d));
}

namespace {

// The file's reader; none when it is no file or cannot be read.
std::optional<Leser> leser(const std::filesystem::path& datei, const core::Bytequelle& bytes) {
    // With an error code the test does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return std::nullopt;
    auto inhalt = bytes(datei);
    if (!inhalt) return std::nullopt;
    return Leser(core::SeqReader::fromBytes(std::move(*inhalt)));
}

}  // namespace

Dateilesung kranradlesen(const std::filesystem::path& datei, core::Krantyp krantyp, bool führung,
                         Kranraddaten& d, const core::Bytequelle& bytes) {
    d = Kranraddaten{};
    // Set before the file is opened, so that a missing file also leaves point contact as the
    // default for suspension cranes.
    if (core::hängekran(krantyp)) d.kontakt = 1;
    auto gelesen = leser(datei, bytes);
    if (!gelesen) return {Dateilesung::Stand::fehlt, 0};
    Leser& l = *gelesen;
    project::kranradkopflesen(l, d, core::hängekran(krantyp));
    // With a faulty head or no further line the guide block is left out and mitFührungsrollen
    // stays false.
    if (!führung || !l.stand().ok() || !l.weiter()) return l.stand();
    d.mitFührungsrollen = true;
    Führungsrollendaten& f = d.führung;
    for (std::string* s : {&f.hbw, &f.dw, &f.b, &f.w, &f.anzahl}) l.text(*s);
    l.zahl(f.werkstoffart, 3, 5);
    l.zahl(f.werkstoffindex, -1, listenmax);
    l.text(f.werkstoff);
    if (core::hängekran(krantyp)) {
        l.zahl(f.kontakt, 0, 5);
        // The range above lets 1 to 3 through; they become 0 here, before the code decides on
        // further lines. A 2 in the file thus reads no r3, rk and r3w.
        if (f.kontakt != 0 && f.kontakt != 4 && f.kontakt != 5) f.kontakt = 0;
        if (f.kontakt != 0)
            for (std::string* s : {&f.r3, &f.rk, &f.r3w}) l.text(*s);
    }
    return l.stand();
}

Dateilesung katzradlesen(const std::filesystem::path& datei, Katzraddaten& d,
                         const core::Bytequelle& bytes) {
    d = Katzraddaten{};
    auto gelesen = leser(datei, bytes);
    if (!gelesen) return {Dateilesung::Stand::fehlt, 0};
    Leser& l = *gelesen;
    project::katzradkopflesen(l, d, 0);
    l.zahl(d.oberfläche, 0, 1);
    l.zahl(d.schienenwerkstoffindex, -1, listenmax);
    l.text(d.schienenwerkstoff);
    l.text(d.hbwSchiene);
    l.text(d.r3);
    l.text(d.rk);
    // All three sets are read without asking which trolleys exist, as katzradtext writes all
    // three.
    for (int k = 0; k < 3; ++k) project::katzradsatzlesen(l, d.satz[k], k);
    return l.stand();
}

}  // namespace torvel::duo
