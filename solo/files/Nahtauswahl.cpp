/*
 * Narrows the weld catalogue by ruling details out one exclusion at a time, from crane type,
 * section code and end carriage, and reads those inputs from project and database files. qtyplesen
 * and ktanschlusslesen supply values of the filter, which must be filled before nahtangeboten is
 * asked. Whatever cannot be read ends in a zero or false, without a message.
 */
#include "solo/files/Nahtauswahl.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "database/katzen/Katzdaten.h"
#include "project/files/Girderpfad.h"
#include "solo/files/Berichtsdateien.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Girder.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

namespace {

// Accepts a typed number: "1 250,5" becomes "1250.5" before parsing, and a text that is no number
// counts as 0.
float zahl(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    return static_cast<float>(core::parseFileNumber(text).value_or(0));
}

}  // namespace

bool nahtangeboten(const Nahtfilter& f, int d) {
    if (f.krantyp != core::Krantyp::einträgerWinkelkatze && (d == 3 || d == 17 || d == 23))
        return false;
    // Detail 23 is left only to angle-trolley cranes whose section lies outside
    // abWinkelkatzträgern; the line above took it from the other crane types.
    if (f.krantyp == core::Krantyp::einträgerWinkelkatze &&
        (d == 7 || (d == 23 && core::abWinkelkatzträgern(f.qtyp))))
        return false;
    if (f.ktanschluss == 1 && (d == 13 || d == 14 || d == 15)) return false;
    if (f.ktart == 3 && d == 16) return false;
    if (core::walzträgercode(f.qtyp, false)) {
        for (int gewalzt : {1, 4, 5, 6, 7, 9, 11, 12, 18, 19, 20})
            if (d == gewalzt) return false;
    }
    return true;
}

core::Querschnittscode qtyplesen(const std::filesystem::path& pathakt,
                                 const core::Bytequelle& girder) {
    std::error_code fehler;
    const auto datei = project::girderpfad(pathakt);
    if (!std::filesystem::is_regular_file(datei, fehler)) return 0;
    const auto bytes = girder(datei);
    if (!bytes) return {};
    return girdercode(*bytes).value_or(0);
}

void ktanschlusslesen(const Berichtsdateien& gelesen, const Kopftrordner& db, Nahtfilter& f) {
    // Both fields are set before the first return, so a reused filter carries nothing over from an
    // earlier crane.
    f.ktanschluss = 1;
    f.ktart = 0;
    if (gelesen.krantyp == core::Krantyp::einträgerHängekran) return;
    f.ktanschluss = 0;
    const Kopfträgerwahl& kt = gelesen.kopfträger;
    if (!kt.ok) return;
    if (const auto art = sucheKtAtyp(gelesen, db, kt.ktname)) {
        f.ktanschluss = art->anschluss;
        f.ktart = art->kttyp;
    }
}

bool katzmaßelesenET(const std::filesystem::path& satz, float& laenge, float& bezug,
                     const core::Bytequelle& bytes) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(satz, fehler)) return false;
    // Both single-girder kinds store L1 to L4 at the same places.
    const auto k = database::katzfelderlesen(satz, database::Katzenart::einschienen, bytes);
    // The outputs are written only after this test, so false leaves laenge and bezug as they were.
    if (!k || !k->maß(3)) return false;
    laenge = zahl(*k->maß(0)) + zahl(*k->maß(1)) + zahl(*k->maß(2));
    bezug = zahl(*k->maß(3));
    return true;
}

}  // namespace torvel::solo
