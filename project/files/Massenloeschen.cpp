#include "project/files/Massenloeschen.h"

#include "core/Feldwert.h"
#include "core/Krandatensatz.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::project {

namespace {

// The most mass rows a table may hold to be rewritten.
constexpr std::size_t höchstzeilen = 1000;

// Writes the items of a block in the quoted-record form; false at the first item that is
// not of its kind.
struct Satzschreiber {
    core::SeqWriter& w;

    void text(const std::string& t) { w.field(t).endRecord(); }
    bool zahl(const std::string& t) {
        const auto v = core::parseFileNumber(t);
        if (v) w.field(*v).endRecord();
        return v.has_value();
    }
    bool flag(const std::string& t) {
        const auto v = core::fieldBool(t);
        if (v) w.field(*v).endRecord();
        return v.has_value();
    }
};

}  // namespace

bool massenlöschen(const std::filesystem::path& krandaten, const Krandatenblöcke& b) {
    const auto satz = core::krandatensatzlesen(krandaten, b);
    if (!satz || !satz->streckenmassen || satz->einzelmassen->size() > höchstzeilen ||
        satz->streckenmassen->size() > höchstzeilen || !satz->kopfträger ||
        satz->schluss.size() < static_cast<std::size_t>(b.führungsflags))
        return false;
    core::SeqWriter w(krandaten, core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    Satzschreiber s{w};
    s.text(satz->kopf[0]);
    s.text(satz->kopf[1]);
    for (std::size_t i = 2; i < satz->kopf.size(); ++i)
        if (!s.zahl(satz->kopf[i])) return false;
    for (std::size_t i = 0; i < satz->katzen.size(); i += 3) {
        s.text(satz->katzen[i]);
        if (!s.flag(satz->katzen[i + 1]) || !s.flag(satz->katzen[i + 2])) return false;
    }
    for (int tabelle = 0; tabelle < 2; ++tabelle) w.field(int32_t{0}).endRecord();
    s.text(*satz->kopfträger);
    const auto flags = static_cast<std::size_t>(b.führungsflags);
    for (std::size_t i = 0; i < flags; ++i)
        if (!s.flag(satz->schluss[i])) return false;
    // What follows is copied as far as the file goes.
    const std::vector<std::string>& schluss = satz->schluss;
    if (schluss.size() > flags) {
        const std::size_t text = flags + static_cast<std::size_t>(b.zahlenvortext);
        if (schluss.size() <= text) return false;
        for (std::size_t i = flags; i < schluss.size(); ++i)
            if (i == text)
                s.text(schluss[i]);
            else if (!s.zahl(schluss[i]))
                return false;
    }
    return w.close();
}

}  // namespace torvel::project
