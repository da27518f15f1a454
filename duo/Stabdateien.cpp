#include "duo/Stabdateien.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

constexpr int reservezeilen = 15;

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
    for (const double wert : {q.A, q.AY, q.AZ, q.IT, q.IY, q.IZ}) {
        // A value that is not finite would make the file unreadable.
        if (!std::isfinite(wert)) return false;
        werte += (werte.empty() ? "" : ",") + zahltext(wert);
    }
    w.line(werte);
    for (int i = 0; i < reservezeilen; ++i) w.field("0").endRecord();
    return w.close();
}

std::optional<Stabdatei> stabdateilesen(const fs::path& datei) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) return std::nullopt;
    core::SeqReader r(datei);
    if (!r.isOpen()) return std::nullopt;
    Stabdatei d;
    std::string artText;
    if (!r.readField(d.bearbeiter) || !r.readField(d.datum) || !r.readField(artText))
        return std::nullopt;
    d.bearbeiter = core::decodeCommas(d.bearbeiter);
    // The kind as a number, rounded to a whole one.
    const auto zahl = core::parseFileNumber(artText);
    if (!zahl || !(std::abs(*zahl) < 100)) return std::nullopt;
    d.art = static_cast<int16_t>(std::lround(*zahl));
    if (d.art != 0 && d.art != 1) return std::nullopt;
    for (std::string& feld : d.feld)
        if (!r.readField(feld)) return std::nullopt;
    Querschnittswerte& q = d.werte;
    for (double* wert : {&q.A, &q.AY, &q.AZ, &q.IT, &q.IY, &q.IZ})
        if (!r.readDouble(*wert) || !std::isfinite(*wert)) return std::nullopt;
    std::string reserve;
    for (int i = 0; i < reservezeilen; ++i)
        if (!r.readField(reserve)) return std::nullopt;
    // Anything after the last reserve line: not a file this program wrote.
    if (r.readField(reserve)) return std::nullopt;
    return d;
}

}  // namespace torvel::duo
