/*
 * Saves the crane data page as the project's record Krandaten and reads it back for the page, for
 * the search of trolleys and end carriage, and for the statics. Functions that take a path read
 * the record and pass it to a twin that takes it already read, so one reading can serve several
 * users. The order in which krandatenspeichern writes the fields must match the indices used in
 * seitelesen, suchektname and kranlesenstatikET. Filling the page also steers the project's flags
 * change and noentry, which the page's click handler may meet halfway.
 */
#include "solo/files/Krandaten.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "core/Feldwert.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "project/files/Katzenplaetze.h"
#include "solo/files/Kopftraegerdaten.h"
#include "solo/files/Laufkatzen.h"

namespace torvel::solo {

namespace fs = std::filesystem;
using project::mitpunkt;

namespace {

// A typed number for the file: "," as ".", an empty input as 0.
std::string zahltext(const std::string& text) { return text.empty() ? "0" : mitpunkt(text); }

// Without a point find gives npos and substr returns the whole text; "12.5" gives "12".
std::string bisPunkt(const std::string& text) { return text.substr(0, text.find('.')); }

// The leading number of a text, 0 when it starts with none.
double führendezahl(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Collects a sign, digits and one point, and stops at anything else: " -12.5 mm" gives -12.5,
    // "1.2.3" gives 1.2 and "1e3" gives 1.
    std::string zahl;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) zahl += text[i++];
    bool punkt = false;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c))
            zahl += text[i];
        else if (text[i] == '.' && !punkt) {
            punkt = true;
            zahl += '.';
        } else
            break;
    }
    return core::parseFileNumber(zahl).value_or(0);
}

// A number taken into an Integer: rounded half to even; false beyond 16 bits.
bool ganzzahl(float wert, int16_t& ziel) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The range test is written
    // as a negation so that a NaN, which fails both comparisons, is refused too. On false ziel
    // keeps its value.
    const double gerundet = core::roundHalfEven(wert);
    if (!(gerundet >= std::numeric_limits<int16_t>::min() &&
          gerundet <= std::numeric_limits<int16_t>::max()))
        return false;
    ziel = static_cast<int16_t>(gerundet);
    return true;
}

// Rows and columns count from 1, with the text in column 1 and the values from column 2 on. Empty
// rows are left out, so entries in rows 1 and 3 come back in rows 1 and 2 after saving and
// reading.
std::vector<project::Massenzeile> belegteZeilen(const Massengrid& g) {
    std::vector<project::Massenzeile> zeilen;
    for (int j = 1; j <= 9; ++j) {
        if (!g.zeilebelegt(j)) continue;
        const auto& z = g.zelle[static_cast<std::size_t>(j)];
        zeilen.push_back({z[1], std::vector<std::string>(z.begin() + 2, z.end())});
    }
    return zeilen;
}

// Fills the page value by value; false at the first value that cannot be read.
struct Seitenfüllung {
    using Block = std::vector<std::string>;
    // Holds the read state across all calls, so the fields of one page must go through the same
    // object.
    project::Krandatenwerte f;

    // The value has been fetched through f before this body runs, so gut() already covers it.
    // After a failed read ziel keeps its old text.
    bool text(std::string wert, std::string& ziel) {
        if (f.gut()) ziel = std::move(wert);
        return f.gut();
    }
    bool text(const Block& block, std::size_t i, std::string& ziel) {
        return text(f.text(block, i), ziel);
    }
    bool flag(const Block& block, std::size_t i, bool& ziel) {
        const bool wert = f.flag(block, i);
        if (f.gut()) ziel = wert;
        return f.gut();
    }
    // The rows of a table as far as the file goes; false also beyond the grid's rows.
    bool grid(const std::optional<std::vector<core::Massenzeile>>& tabelle,
              const std::vector<core::Massenzeile>& angefangen, Massengrid& g) {
        if (!f.gut()) return false;
        // When the table is not whole, the rows begun are still put on the page before enden() is
        // called and gut() gives the result.
        const std::vector<core::Massenzeile>& zeilen = tabelle ? *tabelle : angefangen;
        for (std::size_t j = 1; j <= zeilen.size(); ++j) {
            if (j > 9) return false;  // the grid has no row for it
            auto& zeile = g.zelle[j];
            const core::Massenzeile& m = zeilen[j - 1];
            zeile[1] = m.text;
            // Stops at the shorter of grid row and file row: surplus values are dropped, and cells
            // without a value keep what they held.
            for (std::size_t c = 2; c < zeile.size() && c - 2 < m.werte.size(); ++c)
                zeile[c] = m.werte[c - 2];
        }
        if (!tabelle) f.enden();
        return f.gut();
    }
};

// Takes the values in file order and returns at the first one that fails. What was set until then
// stays on the page, so false means a partly filled page, not an untouched one.
bool seitelesen(const core::Krandatensatz& satz, Kranprojekt& p, Krandatenseite& s,
                const std::function<void()>& kopfträgerklick) {
    Seitenfüllung l;
    std::string bearbeiter;
    if (!l.text(satz.kopf, 0, bearbeiter)) return false;
    s.namebearbeiter = core::decodeCommas(bearbeiter);
    if (!l.text(satz.kopf, 1, s.Datum)) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!l.text(satz.kopf, radstandfeld + i, s.Krandaten[i])) return false;
    // Each trolley has three fields, a name and two direction flags: i = 1 reads fields 3, 4 and 5
    // into KranKatzCombo[1], RichtungsOption0[2] and RichtungsOption0[3].
    for (std::size_t i = 0; i < 3; ++i)
        if (!l.text(satz.katzen, 3 * i, s.KranKatzCombo[i]) ||
            !l.flag(satz.katzen, 3 * i + 1, s.RichtungsOption0[2 * i]) ||
            !l.flag(satz.katzen, 3 * i + 2, s.RichtungsOption0[2 * i + 1]))
            return false;
    if (!l.grid(satz.einzelmassen, satz.angefangen, s.Flexgrid[0]) ||
        !l.grid(satz.streckenmassen, satz.angefangen, s.Flexgrid[1]))
        return false;

    p.noentry = true;
    bool gelesen = l.text(l.f.text(satz.kopfträger), s.KopfträgerCombo);
    // The click must come after the name is set and before the guide flags are read, so that the
    // file's flags replace whatever the handler does to Führungsoption.
    if (gelesen && kopfträgerklick) kopfträgerklick();
    for (std::size_t i = 0; gelesen && i < 3; ++i)
        gelesen = l.flag(satz.schluss, i, s.Führungsoption[i]);
    // Reset before the failure return, or a damaged file would leave noentry set.
    p.noentry = false;
    if (!gelesen) return false;

    // The closing block starts with the guide flags; r1 is the first field after them.
    const auto r1 = static_cast<std::size_t>(krandatenblöcke.führungsflags);
    if (!l.text(satz.schluss, r1, s.Krandaten[3])) return false;
    if (p.krantyp == core::Krantyp::einträgerUntergurtkatze) {
        s.AsymKt = führendezahl(s.Krandaten[3]) != 0;
        if (!s.AsymKt) s.Krandaten[3].clear();
    }
    std::string puffer;
    if (!l.text(satz.schluss, r1 + 1, puffer)) return false;
    // Two page values share one field, split at the first point: "250.300" gives "250" and "300".
    // Without a point both get the whole text.
    const std::size_t punkt = puffer.find('.');
    s.Krandaten[4] = puffer.substr(0, punkt);
    s.Krandaten[5] = punkt == std::string::npos ? puffer : puffer.substr(punkt + 1);
    if (!l.text(satz.schluss, r1 + 2, s.Krandaten[6])) return false;
    std::string asym;
    if (!l.text(satz.schluss, r1 + 3, asym)) return false;
    // Here "0" or an empty field leaves AsymKt alone, since it may already have been set from
    // Krandaten[3] above.
    if (asym != "0" && !asym.empty()) {
        s.AsymKt = true;
        p.KtAsymm = true;
        s.Krandaten[7] = asym;
    }
    return true;
}

}  // namespace

// Column 0 is not looked at; a text without values is enough to keep a row.
bool Massengrid::zeilebelegt(int zeile) const {
    const auto& z = zelle[static_cast<std::size_t>(zeile)];
    for (std::size_t c = 1; c < z.size(); ++c)
        if (!z[c].empty()) return true;
    return false;
}

fs::path krandatenpfad(const fs::path& pathakt) { return pathakt / "Krandaten"; }

bool krandatenspeichern(Kranprojekt& p, Krandatenseite& s, const std::string& heute) {
    // "0" stands for no trolley, and the readers test for it. The page itself is changed, even if
    // the write fails later.
    for (std::string& name : s.KranKatzCombo)
        if (name.empty()) name = "0";
    if (s.KopfträgerCombo.empty()) s.KopfträgerCombo = "0";
    // A "," typed as the decimal sign would end the field on reading.
    s.Krandaten[4] = bisPunkt(mitpunkt(s.Krandaten[4]));
    s.Krandaten[5] = bisPunkt(mitpunkt(s.Krandaten[5]));

    // The new file counts only once close() succeeds; until then the old record must be taken as
    // the valid one.
    core::SeqWriter w(krandatenpfad(p.pathakt), core::SeqWriter::Mode::Atomic);
    w.line(core::encodeCommas(p.bearbeiter));
    w.line(heute);
    for (int i = 0; i < krandatenblöcke.werte; ++i)
        w.line(mitpunkt(s.Krandaten[static_cast<std::size_t>(i)]));
    for (std::size_t i = 0; i < 3; ++i) {
        project::Katzplatz k{s.KranKatzCombo[i], s.RichtungsOption0[2 * i],
                             s.RichtungsOption0[2 * i + 1]};
        project::katzplatzschreiben(w, k);
    }
    project::massenschreiben(w, belegteZeilen(s.Flexgrid[0]),
                             krandatenblöcke.einzelmassefelder - 1);
    project::massenschreiben(w, belegteZeilen(s.Flexgrid[1]),
                             krandatenblöcke.streckenmassefelder - 1);
    w.field(std::string_view(s.KopfträgerCombo)).endRecord();
    for (const bool f : s.Führungsoption) w.field(f).endRecord();
    w.line(mitpunkt(s.Krandaten[3]));
    // Both parts were cut at their own point above, so the joining point is the only one and
    // reading splits them again: "250,5" and "300" are stored as "250.300".
    w.line(s.Krandaten[4] + "." + s.Krandaten[5]);
    w.line(zahltext(s.Krandaten[6]));
    // Other crane types, or a hidden box, store "0", which seitelesen takes as no entry, whatever
    // text the box still holds.
    w.line(p.krantyp == core::Krantyp::einträgerHängekran && s.Krandaten7sichtbar
               ? zahltext(s.Krandaten[7])
               : std::string("0"));
    // On failure Datum, change and Frame_Krandaten stay as they were, so the edits still count as
    // unsaved.
    if (!w.close()) return false;
    s.Datum = heute;
    p.change = false;
    s.Frame_Krandaten = false;
    return true;
}

void krandatenset(Kranprojekt& p, Krandatenseite& s, const std::function<void()>& kopfträgerklick) {
    krandatenset(p, s, krandatensatz(p.pathakt), kopfträgerklick);
}

void krandatenset(Kranprojekt& p, Krandatenseite& s, const std::optional<core::Krandatensatz>& satz,
                  const std::function<void()>& kopfträgerklick) {
    // Cleared here for the case without a record, and again after filling, because the click
    // handler may set it and loading is no edit.
    p.change = false;
    if (!satz) return;
    seitelesen(*satz, p, s, kopfträgerklick);
    p.change = false;
}

void krandatenleeren(Kranprojekt& p, Krandatenseite& s) {
    // Only the first three values are emptied; the others and both asymmetry flags keep their
    // state.
    for (int i = 0; i < 3; ++i) s.Krandaten[static_cast<std::size_t>(i)].clear();
    s.KranKatzCombo = {"0", "0", "0"};
    // The first direction of each pair is the default.
    s.RichtungsOption0 = {true, false, true, false, true, false};
    for (Massengrid& g : s.Flexgrid)
        for (std::size_t j = 1; j <= 9; ++j)
            for (std::size_t c = 1; c < g.zelle[j].size(); ++c) g.zelle[j][c].clear();
    s.KopfträgerCombo = "0";
    s.Führungsoption = {true, false, false};
    s.Frame_Krandaten = false;
    p.change = false;
}

std::optional<core::Krandatensatz> krandatensatz(const fs::path& pathakt) {
    return core::krandatensatzlesen(krandatenpfad(pathakt), krandatenblöcke);
}

project::Katzenwahl suchekatze(const fs::path& pathakt) {
    return project::suchekatze(krandatensatz(pathakt));
}

Kopfträgerwahl suchektname(const fs::path& pathakt) { return suchektname(krandatensatz(pathakt)); }

Kopfträgerwahl suchektname(const std::optional<core::Krandatensatz>& satz) {
    return satz ? suchektname(*satz) : Kopfträgerwahl{};
}

Kopfträgerwahl suchektname(const core::Krandatensatz& satz) {
    Kopfträgerwahl wahl;
    const std::string* radstand = core::Krandatensatz::feld(satz.kopf, radstandfeld);
    wahl.radstand = core::textzuzahl(radstand ? *radstand : std::string());
    wahl.ktname = satz.kopfträger.value_or(std::string());
    // The name is handed back even when it is "0" or empty; ok tells whether it can be used.
    const bool benannt = wahl.ktname != "0" && !wahl.ktname.empty();
    const std::string* erstesflag = core::Krandatensatz::feld(satz.schluss, 0);
    const std::optional<bool> spurkränze =
        benannt && erstesflag ? core::fieldBool(*erstesflag) : std::nullopt;
    wahl.ok = spurkränze.has_value();
    // fall3 is 1 only when the first guide flag was read and is false; with an unreadable flag or
    // no name both ok and fall3 stay 0.
    wahl.fall3 = wahl.ok && !*spurkränze ? 1 : 0;
    return wahl;
}

void kranlesenstatikET(const Kranprojekt& p, Kranstatik& w) {
    kranlesenstatikET(p, krandatensatz(p.pathakt), w);
}

void kranlesenstatikET(const Kranprojekt& p, const std::optional<core::Krandatensatz>& satz,
                       Kranstatik& w) {
    // ok is false until the last line, so each early return reports failure. The mass lists and
    // gesamtmasse are added to, not emptied, so w should come in fresh, as kranstatiklesen gives
    // it.
    w.kragarm1 = 0;
    w.kragarm2 = 0;
    w.ok = false;
    if (!satz) return;
    project::Krandatenwerte f;
    w.radstand = f.zahl(satz->kopf, radstandfeld);
    const float wert1 = f.zahl(satz->kopf, radstandfeld + 1);
    // The value is read for every crane type to check the record, but only these two take it as
    // kragarm1; the others keep 0.
    if (p.krantyp == core::Krantyp::einträgerWinkelkatze ||
        p.krantyp == core::Krantyp::einträgerHängekran)
        if (!ganzzahl(wert1, w.kragarm1)) return;
    w.spurspiel = f.zahl(satz->kopf, radstandfeld + 2);

    const fs::path& katzordner =
        p.krantyp == core::Krantyp::einträgerWinkelkatze ? p.pathdbwk : p.pathdbek;
    // The named trolleys close up over empty slots, as suchekatze gives them.
    if (!project::katzenplätzelesen(f, satz->katzen, katzordner, w.anzahlkatzen, w.katzname,
                                    w.katzrichtung))
        return;

    w.anzahlpunktmassen = 0;
    f.zeilen(satz->einzelmassen, satz->angefangen, [&](const core::Massenzeile& m) {
        ++w.anzahlpunktmassen;
        const auto& zeile = w.punktmassen.emplace_back(f.zahlen<4>(m));
        w.gesamtmasse += zeile[0];
    });
    w.anzahlvertMassen = 0;
    f.zeilen(satz->streckenmassen, satz->angefangen, [&](const core::Massenzeile& m) {
        ++w.anzahlvertMassen;
        // A row with 50 per metre from 1000 to 3000 adds (3000 - 1000) * 50 / 1000 = 100.
        const auto& zeile = w.vertMassen.emplace_back(f.zahlen<5>(m));
        // mass per metre over the loaded length in millimetres
        w.gesamtmasse += (zeile[3] - zeile[2]) * zeile[0] / 1000;
    });
    w.ktname = f.text(satz->kopfträger);
    const auto flags = static_cast<std::size_t>(krandatenblöcke.führungsflags);
    // The index of the last flag set wins: false, true, false gives 1. With none set führung keeps
    // the caller's value.
    for (std::size_t g = 0; g < flags; ++g)
        if (f.flag(satz->schluss, g)) w.führung = static_cast<int16_t>(g);
    const float r1 = f.zahl(satz->schluss, flags);
    const std::size_t puffer = flags + static_cast<std::size_t>(krandatenblöcke.zahlenvortext);
    // Kept as text, because it holds two values joined by a point and a number would lose trailing
    // zeros of the second.
    w.pufferstop = f.text(satz->schluss, puffer);
    w.Hkorrwert = f.zahl(satz->schluss, puffer + 1);
    w.Asymwert = f.zahl(satz->schluss, puffer + 2);
    // Masses that add up beyond single precision are damage, never an infinite sum.
    w.ok = f.gut() && ganzzahl(r1, w.kragarm2) && std::isfinite(w.gesamtmasse);
}

Kranstatik kranstatiklesen(const fs::path& pathakt, const Datenbankpfade& db,
                           core::Krantyp krantyp) {
    return kranstatiklesen(pathakt, db, krantyp, krandatensatz(pathakt));
}

Kranstatik kranstatiklesen(const fs::path& pathakt, const Datenbankpfade& db, core::Krantyp krantyp,
                           const std::optional<core::Krandatensatz>& satz) {
    // Only the paths and the crane type are filled, which is all that kranlesenstatikET uses. A
    // failure shows in ok alone, so callers must test it before using the values.
    Kranprojekt p;
    p.pathakt = pathakt;
    p.pathdbek = db.pathdbek;
    p.pathdbwk = db.pathdbwk;
    p.krantyp = krantyp;
    Kranstatik w;
    kranlesenstatikET(p, satz, w);
    return w;
}

Katzauftrag katzauftrag(const Kranstatik& kd, core::Krantyp krantyp, float span, float stützweite,
                        float ktrbreite) {
    Katzauftrag ka;
    ka.krantyp = krantyp;
    // Name and direction are added together to keep their indices paired: the names "A", "0", "B"
    // give two entries with directions 0 and 2.
    for (std::size_t t = 0; t < kd.katzname.size(); ++t)
        if (!kd.katzname[t].empty() && kd.katzname[t] != "0") {
            ka.katzname.push_back(kd.katzname[t]);
            ka.katzrichtung.push_back(kd.katzrichtung[t]);
        }
    ka.span = span;
    ka.stützweite = stützweite;
    ka.ktrbreite = ktrbreite;
    ka.pufferstoptxt = kd.pufferstop;
    return ka;
}

// Must agree with the folder choice in kranlesenstatikET and Datenbankpfade::katzordner, where
// every type but the angle trolley also shares one folder.
database::Katzenart katzenart(core::Krantyp krantyp) {
    return krantyp == core::Krantyp::einträgerWinkelkatze ? database::Katzenart::winkel
                                                          : database::Katzenart::einschienen;
}

}  // namespace torvel::solo
