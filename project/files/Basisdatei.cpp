/*
 * Builds the texts of the base data and the additional data and reads them back, next to a shared
 * text file writer and the mapping between crane types and stored flags. The lines carry no
 * labels, so basisdatentext and basisdatenlesen must go through the items in exactly the same
 * order and with the same number of type flags. Failures are collected in the line reader, which
 * lets the reading code run straight through and ask once at the end.
 */
#include "project/files/Basisdatei.h"

#include <algorithm>

#include "core/Basisdatensatz.h"
#include "core/SeqText.h"

namespace torvel::project {

namespace {

constexpr const char* wahr = "#TRUE#";
constexpr const char* falsch = "#FALSE#";

class Zeilen {
  public:
    // Keeps a reference and appends to the caller's string, which must outlive this object.
    explicit Zeilen(std::string& text) : text_(text) {}
    void zeile(std::string_view z) {
        text_.append(z);
        text_.append("\r\n");
    }
    void flag(bool b) { zeile(b ? wahr : falsch); }

  private:
    std::string& text_;
};

std::string ohneRand(std::string s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(a, e - a + 1);
}

// Takes one line at a time and remembers the first line that failed.
class Leser {
  public:
    // Holds only a reference, so the lines must live as long as the reader.
    explicit Leser(const std::vector<std::string>& zeilen) : zeilen_(zeilen) {}
    bool text(std::string& t) {
        // After a failure the calls do nothing and no longer advance, which keeps zeile_ on the
        // line that failed first.
        if (fehler_) return false;
        // Counted before the bounds test, so a missing line gets its own number: with 20 lines the
        // 21st call fails and reports 21.
        ++zeile_;
        if (zeile_ > zeilen_.size()) return scheitern();
        t = ohneRand(zeilen_[zeile_ - 1]);
        return true;
    }
    bool flag(bool& b) {
        // Read into a local text first, so `b` changes only when the line is one of the two words;
        // other spellings fail.
        std::string t;
        if (!text(t)) return false;
        if (t == wahr)
            b = true;
        else if (t == falsch)
            b = false;
        else
            return scheitern();
        return true;
    }
    bool anzahl(int& n) {
        std::string t;
        if (!text(t)) return false;
        // Digits only, so signs and decimals fail. The limit of six keeps the number at 999999 or
        // below, where std::stoi cannot throw for range.
        if (t.empty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), ::isdigit))
            return scheitern();
        n = std::stoi(t);
        return true;
    }
    // Lines count from 1, which leaves 0 free to mean that nothing failed.
    int fehlerzeile() const { return fehler_ ? static_cast<int>(zeile_) : 0; }

  private:
    bool scheitern() {
        fehler_ = true;
        return false;
    }
    const std::vector<std::string>& zeilen_;
    std::size_t zeile_ = 0;
    bool fehler_ = false;
};

}  // namespace

bool textdateischreiben(const std::filesystem::path& datei, const std::string& text) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    // The text carries its own line ends.
    std::string_view rest = text;
    // Cuts the text at CR LF and passes the pieces on without it: "a", CR LF, "b", CR LF gives the
    // two lines a and b and no empty third one.
    while (!rest.empty()) {
        const auto e = rest.find("\r\n");
        w.line(rest.substr(0, e));
        // A last piece without a line end is written too. The loop must end here, because npos + 2
        // would wrap round to 1.
        if (e == std::string_view::npos) break;
        rest.remove_prefix(e + 2);
    }
    return w.close();
}

namespace {

Dateilesung fehlend() { return {Dateilesung::Stand::fehlt, 0}; }

}  // namespace

std::string punktzahl(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

core::Krantyp zweiträgertyp(bool flag1, bool flag2) {
    using core::Krantyp;
    // Both flags together are a type of their own and must be tested before the single ones, or
    // flag2 alone would catch them.
    if (flag1 && flag2) return Krantyp::zweiträgerKopfträgerUnten;
    if (flag2) return Krantyp::zweiträgerAchtrad;
    if (flag1) return Krantyp::zweiträger;
    return Krantyp::zweiträgerHängekran;
}

// The inverse of zweiträgertyp. A type not named here gives two false flags, which read back as
// zweiträgerHängekran.
std::vector<bool> zweiträgerflags(core::Krantyp krantyp) {
    using core::Krantyp;
    const bool unten = krantyp == Krantyp::zweiträgerKopfträgerUnten;
    return {krantyp == Krantyp::zweiträger || unten,
            krantyp == Krantyp::zweiträgerAchtrad || unten};
}

core::Krantyp einträgertyp(const std::vector<bool>& flags) {
    int typ = -1;
    // The last set flag among the first three wins: true, false, true gives 2. Without any set
    // flag, -1 goes on to the core function.
    for (std::size_t i = 0; i < flags.size() && i < 3; ++i)
        if (flags[i]) typ = static_cast<int>(i);
    return core::einträgerkrantyp(typ);
}

std::vector<bool> einträgerflags(core::Krantyp krantyp) {
    std::vector<bool> f(3, false);
    // Asks the forward mapping for each index instead of repeating it, so the flags follow any
    // change made there.
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = core::einträgerkrantyp(static_cast<int>(i)) == krantyp;
    return f;
}

std::string basisdatentext(const Basisdaten& b, const Basisdatenformat& f) {
    std::string text;
    Zeilen z(text);
    z.zeile(core::encodeCommas(b.bearbeiter));
    z.zeile(b.datum);
    // The format decides the number of lines. Flags missing in typbool are written as false, since
    // a missing line would shift everything after it.
    for (int i = 0; i < f.typflags; ++i)
        z.flag(i < static_cast<int>(b.typbool.size()) && b.typbool[i]);
    for (int i = 0; i <= 11; ++i) {
        if (i == 0 && f.leereTragfähigkeitNull && b.wert[0].empty())
            z.zeile("0");
        else
            z.zeile(punktzahl(b.wert[i]));
    }
    for (const auto* t : {&b.utext, &b.qtext, &b.Ptext, &b.atext}) z.zeile(*t);
    for (const auto& d : b.dtext) z.zeile(d);
    for (bool o : b.ortsbool) z.flag(o);
    for (bool s : b.schienenbool) z.flag(s);
    for (bool w : b.windbool) z.flag(w);
    for (int i = 12; i <= 16; ++i) z.zeile(punktzahl(b.wert[i]));
    // The count must match the pairs that follow. With three loads and two shares it is 2, and the
    // third load is not written.
    const std::size_t n = std::min(b.stufenlast.size(), b.stufenanteil.size());
    z.zeile(std::to_string(n));
    for (std::size_t i = 0; i < n; ++i) {
        z.zeile(punktzahl(b.stufenlast[i]));
        z.zeile(punktzahl(b.stufenanteil[i]));
    }
    return text;
}

std::string zusatzdatentext(const Zusatzdaten& zd) {
    std::string text;
    Zeilen z(text);
    // A double quote inside would end the text early on reading.
    for (auto t : {zd.auftrag, zd.zeichnung}) {
        std::replace(t.begin(), t.end(), '"', '\'');
        z.zeile("\"" + t + "\"");
    }
    return text;
}

bool basisdatenschreiben(const std::filesystem::path& datei, const Basisdaten& b,
                         const Basisdatenformat& f) {
    return textdateischreiben(datei, basisdatentext(b, f));
}

bool zusatzdatenschreiben(const std::filesystem::path& datei, const Zusatzdaten& z) {
    std::error_code ec;
    // With nothing to store no file is created, and that counts as success. An existing file is
    // still rewritten, so that cleared texts do not stay in it.
    if (z.auftrag.empty() && z.zeichnung.empty() && !std::filesystem::exists(datei, ec))
        return true;
    return textdateischreiben(datei, zusatzdatentext(z));
}

Dateilesung basisdatenlesen(const std::filesystem::path& datei, Basisdaten& aus,
                            const Basisdatenformat& f) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return fehlend();
    const std::optional<core::Basisdatensatz> satz = core::basisdatensatzlesen(datei, f.typflags);
    if (!satz) return fehlend();
    Leser l(satz->zeilen);
    // Filled as a local and moved out only after the last check, so `aus` is unchanged on a
    // failure.
    Basisdaten b;
    l.text(b.bearbeiter);
    b.bearbeiter = core::decodeCommas(b.bearbeiter);
    l.text(b.datum);
    b.typbool.assign(f.typflags, false);
    for (int i = 0; i < f.typflags; ++i) {
        // An element of vector<bool> is a proxy and cannot bind to the bool& of flag(), hence the
        // detour through a local.
        bool t = false;
        l.flag(t);
        b.typbool[i] = t;
    }
    for (int i = 0; i <= 11; ++i) l.text(b.wert[i]);
    for (auto* t : {&b.utext, &b.qtext, &b.Ptext, &b.atext}) l.text(*t);
    for (auto& d : b.dtext) l.text(d);
    for (auto& o : b.ortsbool) l.flag(o);
    for (auto& s : b.schienenbool) l.flag(s);
    for (auto& w : b.windbool) l.flag(w);
    for (int i = 12; i <= 16; ++i) l.text(b.wert[i]);
    int n = 0;
    l.anzahl(n);
    // If the count itself failed, n is still 0. The second condition ends the loop at the first
    // missing line; without it a large count over a short file would go on appending empty pairs.
    for (int i = 0; i < n && !l.fehlerzeile(); ++i) {
        std::string last, anteil;
        l.text(last);
        l.text(anteil);
        b.stufenlast.push_back(last);
        b.stufenanteil.push_back(anteil);
    }
    if (l.fehlerzeile()) return {Dateilesung::Stand::fehlerhaft, l.fehlerzeile()};
    aus = std::move(b);
    return {};
}

Dateilesung zusatzdatenlesen(const std::filesystem::path& datei, Zusatzdaten& aus) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) return fehlend();
    const std::optional<std::vector<std::string>> texte = core::zusatzdatensatzlesen(datei);
    if (!texte) return fehlend();
    // Whole or nothing: the first absent text is the failing line.
    if (texte->size() < 2)
        return {Dateilesung::Stand::fehlerhaft, static_cast<int>(texte->size()) + 1};
    aus = {(*texte)[0], (*texte)[1]};
    return {};
}

}  // namespace torvel::project
