#include "project/files/Massenloeschen.h"

#include "core/SeqText.h"

namespace torvel::project {

bool massenlöschen(const std::filesystem::path& krandaten, const Krandatenblöcke& b) {
    core::SeqReader r(krandaten);
    if (!r.isOpen()) return false;
    core::SeqWriter w(krandaten, core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    bool ok = true;
    auto text = [&] {
        std::string t;
        ok = ok && r.readField(t);
        if (ok) {
            w.field(t);
            w.endRecord();
        }
    };
    auto zahl = [&] {
        double v = 0;
        ok = ok && r.readDouble(v);
        if (ok) {
            w.field(v);
            w.endRecord();
        }
    };
    auto flag = [&] {
        bool v = false;
        ok = ok && r.readBool(v);
        if (ok) {
            w.field(v);
            w.endRecord();
        }
    };
    auto tabelleleeren = [&](int felder) {
        int32_t n = 0;
        ok = ok && r.readInt32(n) && n >= 0 && n <= 1000;
        std::string weg;
        for (int32_t i = 0; ok && i < n * felder; ++i) ok = r.readField(weg);
        if (ok) {
            w.field(int32_t{0});
            w.endRecord();
        }
    };

    text();
    text();
    for (int i = 0; i < b.werte; ++i) zahl();
    for (int k = 0; k < b.katzen; ++k) {
        text();
        flag();
        flag();
    }
    tabelleleeren(b.einzelmassefelder);
    tabelleleeren(b.streckenmassefelder);
    text();
    for (int i = 0; i < b.führungsflags; ++i) flag();
    if (!ok) return false;
    // What follows is copied as far as the file goes.
    if (!r.atEnd()) {
        for (int i = 0; i < b.zahlenvortext; ++i) zahl();
        text();
        for (int i = 0; ok && i < b.restzahlen && !r.atEnd(); ++i) zahl();
    }
    return ok && w.close();
}

}  // namespace torvel::project
