/*
 * Writes the two wheel files and reads them back by position, since no line carries a name.
 * kranradtext must therefore keep the order of kranradgang, and katzradtext that of
 * katzradrücklesen; a line added on one side alone shifts all that follows. kranradgang and
 * führungsrollengang are templates so that the converting reader and the plain text reader walk
 * the same sequence.
 */
#include "solo/files/Raddaten.h"

#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "project/files/Zeilendatei.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

using Zeilen = project::Zeilendatei;
using Leser = project::Zeilenleser;

// The largest int16_t, the type of the index fields; -1 is the lowest index accepted.
constexpr int listenmax = 32767;

// Keeps the spelling of a file already there, so a project holding "KRANRAD" gets that file
// replaced and not a second one beside it where letter case counts.
fs::path datei(const fs::path& pathakt, const char* name) {
    if (auto f = core::findNoCase(pathakt, name)) return *f;
    return pathakt / name;
}

// The guide-roller block: its contact line (crane types 0, 1 the text "1"; none
// ohneKontaktzeile), the eight dimensions, the material.
template <class Gang>
void führungsrollengang(Gang& g, Führungsrollensatz& r, core::Krantyp krantyp,
                        bool ohneKontaktzeile) {
    if (krantyp != core::Krantyp::einträgerHängekran) {
        // The line is consumed to stay in step, but its content is not looked at: kontakt becomes
        // 1 whatever stands there.
        std::string eins;
        g.text(eins);
        r.kontakt = 1;
    } else if (!ohneKontaktzeile) {
        // With ohneKontaktzeile no line is consumed here and kontakt keeps its 0; the next line is
        // then already the first dimension.
        g.zahl(r.kontakt, 2, 3);
    }
    for (std::string& m : r.mass) g.text(m);
    g.zahl(r.werkstoffart, 3, 5);
    g.zahl(r.werkstoffindex, -1, listenmax);
    g.text(r.werkstoff);
}

// The whole file in its order: the wheel block, then the guide-roller block when the wheel
// block is whole and the file goes on after it (true).
template <class Gang>
bool kranradgang(Gang& g, project::Kranradkopf& kopf, Führungsrollensatz& r, core::Krantyp krantyp,
                 bool ohneKontaktzeile) {
    project::kranradkopfgang(g, kopf, krantyp == core::Krantyp::einträgerHängekran);
    // A damaged wheel block ends the walk here, because the position of the guide-roller block is
    // then no longer certain. A file that simply ends after the wheel block also gives false.
    if (!g.stand().ok() || !g.weiter()) return false;
    führungsrollengang(g, r, krantyp, ohneKontaktzeile);
    return true;
}

// The guide-roller block's texts as stored, as far as the file holds them; none without it.
std::optional<Führungsrollensatz> führungsrollentexte(const fs::path& pathakt,
                                                      core::Krantyp krantyp, bool ohneKontaktzeile,
                                                      const core::Bytequelle& bytes) {
    const auto f = core::findNoCase(pathakt, "Kranrad");
    if (!f) return std::nullopt;
    project::Zeilentexte l(core::SeqReader::fromRead(bytes(*f)));
    if (!l.offen()) return std::nullopt;
    project::Kranradkopf kopf;
    Führungsrollensatz r;
    // Unlike kranradrücklesen, this does not ask the reader's state after the block: a block cut
    // after its second dimension still comes back, with the remaining texts empty.
    if (!kranradgang(l, kopf, r, krantyp, ohneKontaktzeile)) return std::nullopt;
    return r;
}

}  // namespace

std::string kranradtext(const Kranraddaten& d, core::Krantyp krantyp) {
    Zeilen z;
    project::kranradkopfschreiben(z, d, krantyp == core::Krantyp::einträgerHängekran, true);
    if (d.führung) {
        const Führungsrollensatz& f = *d.führung;
        // A suspension crane's kontakt other than 2 or 3 writes no contact line, which makes the
        // block 11 lines instead of 12. It must then be read with ohneKontaktzeile true, or the
        // first dimension would be taken for the contact code.
        if (krantyp != core::Krantyp::einträgerHängekran)
            z.text("1");
        else if (f.kontakt == 2 || f.kontakt == 3)
            z.ganz(f.kontakt);
        for (const std::string& m : f.mass) z.text(m);
        z.ganz(f.werkstoffart);
        z.ganz(f.werkstoffindex);
        z.text(f.werkstoff);
    }
    return z.ergebnis();
}

std::string katzradtext(const Katzraddaten& d, core::Krantyp krantyp) {
    Zeilen z;
    project::katzradkopfschreiben(z, d, true);
    z.ganz(d.sauberkeit);
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        z.ganz(d.schienenwerkstoffindex);
        z.text(d.schienenwerkstoff);
        z.text(d.hbwSchiene);
        z.text(d.r3);
    }
    // All three sets are written even for a single trolley, so the file's length depends on the
    // crane type alone.
    for (int j = 0; j < 3; ++j) project::katzradsatzschreiben(z, d.satz[j], j, true);
    return z.ergebnis();
}

bool kranradschreiben(const fs::path& pathakt, const Kranraddaten& d, core::Krantyp krantyp) {
    return project::textdateischreiben(datei(pathakt, "Kranrad"), kranradtext(d, krantyp));
}

bool katzradschreiben(const fs::path& pathakt, const Katzraddaten& d, core::Krantyp krantyp) {
    return project::textdateischreiben(datei(pathakt, "Katzrad"), katzradtext(d, krantyp));
}

Dateilesung kranradrücklesen(const fs::path& pathakt, core::Krantyp krantyp, bool ohneKontaktzeile,
                             Kranraddaten& d, const core::Bytequelle& bytes) {
    // Reset before the file is looked for, so that a missing file leaves defaults and not the
    // values of an earlier read.
    d = Kranraddaten{};
    const auto f = core::findNoCase(pathakt, "Kranrad");
    if (!f) return {Dateilesung::Stand::fehlt, 0};
    Leser l(core::SeqReader::fromRead(bytes(*f)));
    // A file that is found but cannot be opened is reported as missing too.
    if (!l.offen()) return {Dateilesung::Stand::fehlt, 0};
    // A short or damaged guide-roller block leaves the wheel values read and no block.
    Führungsrollensatz r;
    if (kranradgang(l, d, r, krantyp, ohneKontaktzeile) && l.stand().ok()) d.führung = r;
    return l.stand();
}

Dateilesung katzradrücklesen(const fs::path& pathakt, core::Krantyp krantyp, Katzraddaten& d,
                             const core::Bytequelle& bytes) {
    d = Katzraddaten{};
    const auto f = core::findNoCase(pathakt, "Katzrad");
    if (!f) return {Dateilesung::Stand::fehlt, 0};
    Leser l(core::SeqReader::fromRead(bytes(*f)));
    if (!l.offen()) return {Dateilesung::Stand::fehlt, 0};
    Katzraddaten& n = d;
    project::katzradkopflesen(l, n, 4);
    l.zahl(n.sauberkeit, 2, 3);
    // The same condition as in katzradtext. Reading with another crane type than the file was
    // written for would shift the trolley sets by four lines.
    if (krantyp == core::Krantyp::einträgerWinkelkatze) {
        l.zahl(n.schienenwerkstoffindex, -1, listenmax);
        l.text(n.schienenwerkstoff);
        l.text(n.hbwSchiene);
        l.text(n.r3);
    }
    for (int j = 0; j < 3; ++j) project::katzradsatzlesen(l, n.satz[j], j);
    return l.stand();
}

bool kranradlesen(const fs::path& pathakt, core::Krantyp krantyp, const core::Bytequelle& bytes) {
    // The false for ohneKontaktzeile does no harm: it only moves texts between fields, while the
    // result depends on whether the block begins at all.
    return führungsrollentexte(pathakt, krantyp, false, bytes).has_value();
}

std::optional<Führungsrollenwerte> führungsrollenlesen(const fs::path& pathakt,
                                                       core::Krantyp krantyp, bool ohneKontaktzeile,
                                                       const core::Bytequelle& bytes) {
    // Dw and the count from a block cut short too, as far as it holds them.
    const auto r = führungsrollentexte(pathakt, krantyp, ohneKontaktzeile, bytes);
    if (!r) return std::nullopt;
    Führungsrollenwerte w;
    w.D = static_cast<float>(core::parseFileNumber(r->mass[1]).value_or(0));
    const auto n = core::parseFileNumber(r->mass[7]);
    // The default of one roller stays for "", "0" or "-2"; "4" gives 4.
    if (!r->mass[7].empty() && n && *n > 0) w.anzahl = static_cast<float>(*n);
    return w;
}

}  // namespace torvel::solo
