/*
 * Writes and reads the strut files; for reading, the item order is kept in one place,
 * stabdateigang. stabdateifelder runs that walk to fill the texts as far as the file goes, posten
 * repeats it to find an item by number, and stabdateilesen demands the complete set before it
 * converts texts to numbers. Writing spells the same order out by hand, so a change of the layout
 * has to be made in both.
 */
#include "duo/files/Stabdateien.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

// Single precision as the files hold it: up to seven digits, exponent form beyond.
std::string zahltext(double wert) { return core::numberTextSingle(static_cast<float>(wert)); }

}  // namespace

bool stabdateischreiben(const fs::path& datei, Stabdateiart art, const Stabdatei& inhalt) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    w.line(core::encodeCommas(inhalt.bearbeiter));
    w.line(inhalt.datum);
    const std::string artText = std::to_string(inhalt.art);
    if (art == Stabdateiart::Koppel)
        w.field(std::string_view(artText)).endRecord();
    else
        w.line(artText);
    for (const std::string& feld : inhalt.feld) w.field(std::string_view(feld)).endRecord();
    const Querschnittswerte& q = inhalt.werte;
    std::string werte;
    // The check runs while the line is built; returning here skips close(), so the atomic writer
    // does not replace the existing file.
    for (const double wert : {q.A, q.AY, q.AZ, q.IT, q.IY, q.IZ}) {
        // A value that is not finite in single precision would make the file unreadable.
        if (!std::isfinite(wert) || std::abs(wert) > std::numeric_limits<float>::max())
            return false;
        werte += (werte.empty() ? "" : ",") + zahltext(wert);
    }
    w.line(werte);
    for (int i = 0; i < stabreservezeilen; ++i) w.field("0").endRecord();
    return w.close();
}

std::optional<Stabdateilesung> stabdateifelder(const fs::path& datei,
                                               const core::Bytequelle& bytes) {
    auto inhalt = bytes(datei);
    if (!inhalt) return std::nullopt;
    core::SeqReader r = core::SeqReader::fromBytes(std::move(*inhalt));
    Stabdateilesung l;
    const auto feld = [&r](std::string& text, int) { return r.readField(text); };
    l.gelesen = stabdateigang(feld, l.texte);
    std::string rest;
    // The probe for a further item runs only after all 28 were read; a short file leaves mehr
    // false and is recognised by gelesen.
    l.mehr = l.gelesen == stabposten && r.readField(rest);
    return l;
}

const std::string* Stabdateilesung::posten(int n) const {
    const std::string* gefunden = nullptr;
    int nummer = 0;
    const auto suche = [&](const std::string& text, int) {
        // The walk stops one step past the smaller of n and gelesen: with 10 items read,
        // posten(13) ends at the 11th and returns nullptr, as does an n below 1.
        if (++nummer > std::min(n, gelesen)) return false;
        if (nummer == n) gefunden = &text;
        return true;
    };
    stabdateigang(suche, texte);
    return gefunden;
}

std::optional<Stabdatei> stabdateilesen(const fs::path& datei, const core::Bytequelle& bytes) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return std::nullopt;
    const auto l = stabdateifelder(datei, bytes);
    // Anything after the last reserve line: not a file this program wrote.
    if (!l || l->gelesen < stabposten || l->mehr) return std::nullopt;
    const Stabdateitexte& t = l->texte;
    Stabdatei d;
    d.bearbeiter = core::decodeCommas(t.bearbeiter);
    d.datum = t.datum;
    // The kind as a number, rounded to a whole one.
    const auto zahl = core::parseFileNumber(t.art);
    // The negated comparison refuses NaN too, and the bound keeps the result of lround within
    // int16_t. A stored 0.6 passes and becomes 1.
    if (!zahl || !(std::abs(*zahl) < 100)) return std::nullopt;
    d.art = static_cast<int16_t>(std::lround(*zahl));
    if (d.art != 0 && d.art != 1) return std::nullopt;
    d.feld = t.feld;
    Querschnittswerte& q = d.werte;
    const std::array<double*, 6> werte{&q.A, &q.AY, &q.AZ, &q.IT, &q.IY, &q.IZ};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const auto wert = core::parseFileNumber(t.werte[i]);
        if (!wert || !std::isfinite(*wert)) return std::nullopt;
        *werte[i] = *wert;
    }
    return d;
}

}  // namespace torvel::duo
