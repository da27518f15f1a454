/*
 * Writes the project's crane data line by line and reads it back in several depths. krandatenladen
 * restores the texts for editing, krandatenlesen gives numbers and sums up the extra masses, and
 * sucheKtname and radstandlesen pick out single values. All of them start from the Kransatz that
 * kransatzlesen splits into blocks, and the overloads taking a Kransatz spare a second reading of
 * the file. The order of lines in krandatenschreiben is the layout these readers index into, so
 * both sides must change together.
 */
#include "duo/files/Krandaten.h"

#include <cmath>

#include "core/Feldwert.h"
#include "core/Krandatensatz.h"
#include "core/SeqText.h"
#include "project/files/Katzenplaetze.h"

namespace torvel::duo {

using core::Krantyp;

namespace fs = std::filesystem;

using project::mitpunkt;

fs::path krandatenpfad(const fs::path& pathakt) { return pathakt / "Krandaten"; }

namespace {

// "1500.0" becomes "1500"; a text without a point is returned whole, since substr accepts npos as
// the length.
std::string bisPunkt(const std::string& text) { return text.substr(0, text.find('.')); }

// Values 0 to 3 follow editor and date; buffer stops, value 6 and value 7 the guide flags.
constexpr std::size_t erstewert = core::Krandatensatz::wertbeginn;
constexpr auto p1p2feld = static_cast<std::size_t>(krandatenblöcke.führungsflags);

}  // namespace

// d is changed as well as written: an empty kopfträger becomes "0", and values 4 and 5 lose what
// follows their point. The caller sees these changes afterwards.
bool krandatenschreiben(const fs::path& datei, Krandaten& d) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    // Commas in the editor's name are encoded here and decoded again in krandatenladen; the two
    // calls belong together.
    w.line(core::encodeCommas(d.bearbeiter));
    w.line(d.datum);
    for (int i = 0; i < 4; ++i) w.line(mitpunkt(d.wert[static_cast<std::size_t>(i)]));
    for (Katzplatz& k : d.katze) project::katzplatzschreiben(w, k);
    project::massenschreiben(w, d.einzelmassen, 5);
    project::massenschreiben(w, d.streckenmassen, 6);
    // GCC 12's string code warns of an overlap here that cannot happen (-Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    if (d.kopfträger.empty()) d.kopfträger = "0";
#pragma GCC diagnostic pop
    w.field(std::string_view(d.kopfträger)).endRecord();
    for (const bool f : d.führung) w.field(f).endRecord();
    // Both values share one line joined by a point, and krandatenladen splits at the first one.
    // "12.5" and "8.0" are written as "12.8" and come back as 12 and 8; uncut, the second would
    // come back as "5.8.0".
    d.wert[4] = bisPunkt(d.wert[4]);
    d.wert[5] = bisPunkt(d.wert[5]);
    w.line(d.wert[4] + "." + d.wert[5]);
    w.line(d.wert[6].empty() ? std::string("0") : mitpunkt(d.wert[6]));
    w.line(mitpunkt(d.wert[7]));
    // A closing line that krandatenladen does not take over; the last value it reads is the one
    // before.
    w.line("0");
    return w.close();
}

Kransatz kransatzlesen(const fs::path& pathakt) {
    return core::krandatensatzlesen(krandatenpfad(pathakt), krandatenblöcke);
}

std::optional<Krandaten> krandatenladen(const fs::path& datei) {
    return krandatenladen(core::krandatensatzlesen(datei, krandatenblöcke));
}

std::optional<Krandaten> krandatenladen(const Kransatz& satz) {
    if (!satz) return std::nullopt;
    project::Krandatenwerte f;
    Krandaten d;
    d.bearbeiter = core::decodeCommas(f.text(satz->kopf, 0));
    d.datum = f.text(satz->kopf, 1);
    for (std::size_t i = 0; i < 4; ++i) d.wert[i] = f.text(satz->kopf, erstewert + i);
    for (std::size_t k = 0; k < d.katze.size(); ++k)
        d.katze[k] = {f.text(satz->katzen, 3 * k), f.flag(satz->katzen, 3 * k + 1),
                      f.flag(satz->katzen, 3 * k + 2)};
    // This return has to stand before the blocks are dereferenced below. It tests streckenmassen,
    // the later of the two in the file.
    if (!f.gut() || !satz->streckenmassen) return std::nullopt;
    d.einzelmassen = *satz->einzelmassen;
    d.streckenmassen = *satz->streckenmassen;
    d.kopfträger = f.text(satz->kopfträger);
    for (std::size_t g = 0; g < d.führung.size(); ++g) d.führung[g] = f.flag(satz->schluss, g);
    const std::string p = f.text(satz->schluss, p1p2feld);
    const std::size_t punkt = p.find('.');
    d.wert[4] = p.substr(0, punkt);
    // Without a point the whole text belongs to value 4, and value 5 stays empty.
    d.wert[5] = punkt == std::string::npos ? std::string() : p.substr(punkt + 1);
    d.wert[6] = f.text(satz->schluss, p1p2feld + 1);
    d.wert[7] = f.text(satz->schluss, p1p2feld + 2);
    if (!f.gut()) return std::nullopt;
    return d;
}

project::Katzenwahl suchekatze(const fs::path& pathakt) {
    return project::suchekatze(krandatenpfad(pathakt), krandatenblöcke);
}

namespace {

// A field that is absent and one that is no number give the same empty result, so callers need
// only one test.
std::optional<float> zahl(const std::string* feld) {
    return feld ? core::fieldFloat(*feld) : std::nullopt;
}

}  // namespace

Kopfträgerwahl sucheKtname(const fs::path& pathakt) { return sucheKtname(kransatzlesen(pathakt)); }

Kopfträgerwahl sucheKtname(const Kransatz& satz) {
    Kopfträgerwahl wahl;
    if (!satz) return wahl;
    // The file is read in order: a wheel base that is no number ends the reading there.
    const std::optional<float> radstand1 = zahl(core::Krandatensatz::feld(satz->kopf, erstewert));
    const std::optional<float> radstand2 =
        radstand1 ? zahl(core::Krandatensatz::feld(satz->kopf, erstewert + 1)) : std::nullopt;
    // What was read before a break stays in wahl even when ok ends up false, so a caller can have
    // a first wheel base without a name.
    wahl.radstand1 = radstand1.value_or(0);
    wahl.radstand2 = radstand2.value_or(0);
    if (radstand2) wahl.ktname = satz->kopfträger.value_or(std::string());
    const std::string* erstesflag = core::Krandatensatz::feld(satz->schluss, 0);
    const std::optional<bool> spurkränze =
        radstand2 && satz->kopfträger && erstesflag ? core::fieldBool(*erstesflag) : std::nullopt;
    // The first guide flag set gives 0. A flag that is not set and one that could not be read both
    // give 1; only ok tells them apart.
    wahl.fall3 = spurkränze.value_or(false) ? 0 : 1;
    wahl.ok = spurkränze.has_value();
    return wahl;
}

std::optional<float> radstandlesen(const fs::path& pathakt, Krantyp krantyp) {
    const bool hängend = core::mitHängekatze(krantyp);
    if (krantyp != Krantyp::zweiträger && !hängend) return std::nullopt;
    const Kransatz satz = kransatzlesen(pathakt);
    if (!satz) return std::nullopt;
    // Types 3 and 4: value 7, after the guide flags, the buffer stops and value 6.
    if (!hängend) return zahl(core::Krandatensatz::feld(satz->kopf, erstewert + 1));
    // The closing block follows the end carriage's name in the file, so without that name nothing
    // is taken from it.
    return satz->kopfträger ? zahl(core::Krandatensatz::feld(satz->schluss, p1p2feld + 2))
                            : std::nullopt;
}

Krandatenlesung krandatenlesen(const fs::path& pathakt, const fs::path& katzordner) {
    return krandatenlesen(kransatzlesen(pathakt), katzordner);
}

Krandatenlesung krandatenlesen(const Kransatz& satz, const fs::path& katzordner) {
    Krandatenlesung l;
    if (!satz) return l;
    project::Krandatenwerte f;
    l.wert0 = f.zahl(satz->kopf, erstewert);
    l.wert1 = f.zahl(satz->kopf, erstewert + 1);
    l.wert2 = f.zahl(satz->kopf, erstewert + 2);
    l.wert3 = f.zahl(satz->kopf, erstewert + 3);
    // The named trolleys close up over empty slots, as suchekatze gives them; a trolley
    // without its record ends the reading.
    if (!project::katzenplätzelesen(f, satz->katzen, katzordner, l.anzahlkatzen, l.katzname,
                                    l.richtung))
        return l;
    // Each line holds five numbers, as krandatenschreiben writes them, and the second is added to
    // the extra mass.
    f.zeilen(satz->einzelmassen, satz->angefangen, [&](const core::Massenzeile& m) {
        const auto& zeile = l.einzelmassen.emplace_back(f.zahlen<5>(m));
        l.zusatzmasse += zeile[1];
    });
    f.zeilen(satz->streckenmassen, satz->angefangen, [&](const core::Massenzeile& m) {
        const auto& zeile = l.streckenmassen.emplace_back(f.zahlen<6>(m));
        // Length times mass per metre, with positions in mm: from 2000 to 6000 at 50 per metre
        // adds 4000 × 50 / 1000 = 200.
        l.zusatzmasse += (zeile[4] - zeile[3]) * zeile[1] / 1000;
    });
    l.kopfträger = f.text(satz->kopfträger);
    // The last flag set wins: with the second and third set, führung is 2. With none set it keeps
    // its initial value.
    for (std::size_t g = 0; g < 3; ++g)
        if (f.flag(satz->schluss, g)) l.führung = static_cast<int16_t>(g);
    l.p1p2 = f.text(satz->schluss, p1p2feld);
    l.wert6 = f.zahl(satz->schluss, p1p2feld + 1);
    l.wert7 = f.zahl(satz->schluss, p1p2feld + 2);
    // One flag covers all reads since f was created, so gelesen must be set after the last of
    // them. The early returns above leave before this point.
    l.gelesen = f.gut();
    // Masses that add up beyond single precision are damage, never an infinite sum.
    if (!std::isfinite(l.zusatzmasse)) {
        l.zusatzmasse = 0;
        l.gelesen = false;
    }
    return l;
}

}  // namespace torvel::duo
