/*
 * Copies the crane-data file item by item from a reader to an atomic writer on the same path,
 * replacing both mass tables by an empty count. The helpers each move one item and return false
 * when it cannot be read, so the chain in massenlöschen stops at the first gap. Their order is the
 * file's layout and must match Krandatenblöcke.
 */
#include "project/Massenloeschen.h"

#include <string>

#include "core/SeqText.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

bool text(core::SeqReader& r, core::SeqWriter& w) {
    std::string feld;
    if (!r.readField(feld)) return false;
    w.field(std::string_view(feld)).endRecord();
    return true;
}

bool zahl(core::SeqReader& r, core::SeqWriter& w) {
    // Checked separately, since a failed readFloat alone would not tell a short file from an
    // unreadable value, which becomes 0.
    if (r.atEnd()) return false;
    float wert = 0;
    // A value that is no number is written as 0, like an empty one.
    if (!r.readFloat(wert)) wert = 0;
    w.field(wert).endRecord();
    return true;
}

bool flag(core::SeqReader& r, core::SeqWriter& w) {
    bool wert = false;
    if (!r.readBool(wert)) return false;
    w.field(wert).endRecord();
    return true;
}

bool zeilenüberspringen(core::SeqReader& r, core::SeqWriter& w, int felder) {
    int16_t anzahl = 0;
    if (!r.readInt16(anzahl) || anzahl < 0) return false;
    std::string feld;
    // The old rows must be read in full to reach the next item: a count of 2 with 6 fields per row
    // skips 12 fields.
    for (int i = 0; i < anzahl * felder; ++i)
        if (!r.readField(feld)) return false;
    w.field(int32_t{0}).endRecord();
    return true;
}

}  // namespace

bool massenlöschen(const fs::path& krandaten, const Krandatenblöcke& blöcke) {
    std::error_code fehler;
    if (!fs::is_regular_file(krandaten, fehler)) return false;
    core::SeqReader r(krandaten);
    if (!r.isOpen()) return false;
    core::SeqWriter w(krandaten, core::SeqWriter::Mode::Atomic);
    bool gut = text(r, w) && text(r, w);
    for (int i = 0; gut && i < blöcke.kranwerte; ++i) gut = zahl(r, w);
    for (int k = 0; gut && k < blöcke.katzplätze; ++k) gut = text(r, w) && flag(r, w) && flag(r, w);
    gut = gut && zeilenüberspringen(r, w, blöcke.einzelfelder) &&
          zeilenüberspringen(r, w, blöcke.streckenfelder) && text(r, w) && flag(r, w) &&
          flag(r, w) && flag(r, w);
    // An unreadable file is left as it was: the atomic writer is not closed.
    if (!gut) return false;
    // This tail is optional, so its results do not touch gut; the numbers stop early at the end of
    // the file.
    if (!r.atEnd()) {
        text(r, w);
        for (int i = 0; i < 3 && zahl(r, w); ++i) {
        }
    }
    return w.close();
}

}  // namespace torvel::project
