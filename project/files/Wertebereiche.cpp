#include "project/files/Wertebereiche.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/Feldfolge.h"
#include "core/FileBytes.h"
#include "core/Zahltext.h"
#include "project/files/Antriebsdatei.h"
#include "project/files/KranradSmc.h"
#include "rules/Nahtdaten.h"

namespace torvel::project {

namespace {

// Beyond a kilometre no crane has a dimension; beyond 10,000 t no crane a mass. Speeds,
// forces and codes stay within a million of their units, accelerations and factors within a
// thousand, section values within 1e15 (mm^4 of a box of several metres).
constexpr double größtesmaß = 1e6, größtemasse = 1e7, größterwert = 1e6, größterfaktor = 1e3,
                 größterquerschnitt = 1e15;

bool imbereich(double v, Bereich b) {
    if (!std::isfinite(v)) return false;
    switch (b) {
        case Bereich::frei:
            return true;
        case Bereich::maß:
            return std::fabs(v) <= größtesmaß;
        case Bereich::teiler:
            return v > 0 && v <= größtesmaß;
        case Bereich::masse:
            return v >= 0 && v <= größtemasse;
        case Bereich::wert:
            return std::fabs(v) <= größterwert;
        case Bereich::faktor:
            return std::fabs(v) <= größterfaktor;
        case Bereich::querschnitt:
            return std::fabs(v) <= größterquerschnitt;
        case Bereich::steifigkeit:
            return v > 0 && v <= größterquerschnitt;
        case Bereich::ganz:
            return std::fabs(v) <= 32767;
        case Bereich::anzahl:
            return v >= 0 && v <= 32767;
        case Bereich::nulleins:
            return v == 0 || v == 1;
        case Bereich::nullbiszwei:
            return v == 0 || v == 1 || v == 2;
        case Bereich::einszwei:
            return v == 1 || v == 2;
        case Bereich::einsbisvier:
            return v == 1 || v == 2 || v == 3 || v == 4;
        case Bereich::nichtnegativ:
            return v >= 0 && v <= größterwert;
        case Bereich::puffer:
            // Of either sign: the end-stop check finds a trolley that hits.
            return std::fabs(v) <= größtesmaß;
    }
    return true;
}

// The buffer line's lengths, the text before and after its point (one length without a
// point): each a number in its range; an empty one is 0, as the page writes an empty box.
bool pufferimbereich(const std::string& zeile) {
    const std::size_t punkt = zeile.find('.');
    const auto länge = [](const std::string& t) {
        core::Feldnahme n;
        const float v = n.zahl(&t);
        return n.gut() && imbereich(v, Bereich::puffer);
    };
    return länge(zeile.substr(0, punkt)) &&
           (punkt == std::string::npos || länge(zeile.substr(punkt + 1)));
}

void setzen(std::vector<Bereich>& b, std::size_t platz, Bereich bereich) {
    if (platz == database::Katzplätze::keiner) return;
    if (b.size() <= platz) b.resize(platz + 1, Bereich::frei);
    b[platz] = bereich;
}

}  // namespace

namespace {

// The first field out of its range; textefrei: a field that holds no number is a text.
std::optional<std::size_t> außerhalb(const std::vector<std::string>& felder,
                                     const std::vector<Bereich>& bereiche, bool textefrei) {
    for (std::size_t i = 0; i < felder.size() && i < bereiche.size(); ++i) {
        if (bereiche[i] == Bereich::frei) continue;
        if (bereiche[i] == Bereich::puffer) {
            if (!pufferimbereich(felder[i])) return i;
            continue;
        }
        core::Feldnahme n;
        const float v = n.zahl(&felder[i]);
        if (n.gut() ? !imbereich(v, bereiche[i]) : !textefrei) return i;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> außerhalb(const std::vector<std::string>& felder,
                                     const std::vector<Bereich>& bereiche) {
    return außerhalb(felder, bereiche, false);
}

std::vector<Bereich> katzbereiche(database::Katzenart art) {
    using database::spalteD;
    using database::spalteSk;
    const database::Katzplätze p = database::katzplätze(art);
    std::vector<Bereich> b;
    setzen(b, p.anordnung, Bereich::nulleins);
    for (int s = 0; s < static_cast<int>(p.maße.size()); ++s) {
        // The wheel base, the track gauge and the wheel diameter divide.
        const bool teilt = s == 1 ||
                           (s == spalteSk && art != database::Katzenart::einschienen &&
                            art != database::Katzenart::winkel) ||
                           s == spalteD;
        setzen(b, p.maße[static_cast<std::size_t>(s)], teilt ? Bereich::teiler : Bereich::maß);
    }
    // Dead mass, load-handling devices, hoist load and the mass released; the hoisting height;
    // the dynamic factors φ2 to φ5.
    for (std::size_t i = 1; i < p.werte.size(); ++i)
        setzen(b, p.werte[i],
               i <= 4              ? Bereich::masse
               : i == 7            ? Bereich::maß
               : i >= 8 && i <= 12 ? Bereich::faktor
                                   : Bereich::wert);
    for (std::size_t i = 1; i < p.radlasten.size(); ++i) setzen(b, p.radlasten[i], Bereich::wert);
    // A code of the drive list.
    setzen(b, p.antriebsart, Bereich::einsbisvier);
    setzen(b, p.führung, Bereich::nullbiszwei);
    for (const std::size_t platz : p.führungswerte) setzen(b, platz, Bereich::maß);
    return b;
}

std::vector<Bereich> antriebsbereiche() {
    std::vector<Bereich> b(Antriebsstelle::ende, Bereich::frei);
    for (std::size_t i = Antriebsstelle::anordnung; i < Antriebsstelle::wert; ++i)
        b[i] = Bereich::ganz;
    for (std::size_t i = 0; i < antriebswerte; ++i) {
        Bereich& w = b[Antriebsstelle::wert + i];
        switch (i) {
            case Antriebswert::puffergewicht:
            case Antriebswert::katzpuffergewicht:
            case Antriebswert::antriebsmasse:
                w = Bereich::masse;
                break;
            case Antriebswert::antriebslage:
                w = Bereich::maß;
                break;
            case Antriebswert::acc:
            case Antriebswert::verz:
            case Antriebswert::accka:
            case Antriebswert::verzka:
            case Antriebswert::schi:
            case Antriebswert::schika:
            case Antriebswert::kranpufferbeiwert:
            case Antriebswert::katzpufferbeiwert:
            case Antriebswert::fi5kr:
            case Antriebswert::fiL:
                w = Bereich::faktor;
                break;
            default:
                w = Bereich::wert;
        }
    }
    return b;
}

std::vector<Bereich> basisbereiche(int typflags, std::size_t stufen) {
    const auto kopf = static_cast<std::size_t>(2 + typflags);
    // Values 0 to 11, the classes' and location's texts, the location, rail and wind flags,
    // values 12 to 16, the step count, then a load and its share for each step.
    constexpr std::size_t texte = 7, flags = 8;
    std::vector<Bereich> b(kopf + 12 + texte + flags + 5 + 1 + 2 * stufen, Bereich::wert);
    std::fill_n(b.begin(), kopf, Bereich::frei);
    std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(kopf + 12), texte + flags, Bereich::frei);
    b[kopf + 1] = Bereich::teiler;
    b[kopf + 12 + texte + flags + 5] = Bereich::anzahl;
    return b;
}

std::vector<Bereich> krandatenbereiche(const core::Krandatensatz& s,
                                       const core::Krandatenblöcke& blöcke, bool girderspalte) {
    std::vector<Bereich> b(s.kopf.size(), Bereich::wert);
    for (std::size_t i = 0; i < core::Krandatensatz::wertbeginn && i < b.size(); ++i)
        b[i] = Bereich::frei;
    // The end carriage's wheel base comes first.
    if (b.size() > core::Krandatensatz::wertbeginn)
        b[core::Krandatensatz::wertbeginn] = Bereich::teiler;
    const auto anhängen = [&b](std::size_t n, Bereich bereich) { b.insert(b.end(), n, bereich); };
    // The trolleys' names and directions.
    anhängen(s.katzen.size(), Bereich::frei);
    const auto tabelle = [&](const std::optional<std::string>& anzahl,
                             const std::optional<std::vector<core::Massenzeile>>& zeilen) {
        if (!anzahl) return;
        b.push_back(Bereich::anzahl);
        for (const core::Massenzeile& zeile : zeilen ? *zeilen : s.angefangen) {
            b.push_back(Bereich::frei);
            for (std::size_t i = 0; i < zeile.werte.size(); ++i)
                b.push_back(girderspalte && i == 0 ? Bereich::einszwei : Bereich::wert);
        }
    };
    tabelle(s.einzelanzahl, s.einzelmassen);
    if (s.einzelmassen) tabelle(s.streckenanzahl, s.streckenmassen);
    if (s.kopfträger) b.push_back(Bereich::frei);
    // The guide flags, the tail's numbers around its one text.
    const auto führung = static_cast<std::size_t>(blöcke.führungsflags);
    const auto text = führung + static_cast<std::size_t>(blöcke.zahlenvortext);
    for (std::size_t i = 0; i < s.schluss.size(); ++i)
        b.push_back(i < führung ? Bereich::frei : i == text ? Bereich::puffer : Bereich::wert);
    return b;
}

namespace {

const std::string krandatenname = "Krandaten";

// A mass count of no number or one that does not match its rows.
std::optional<Wertefehler> krandatenblockfehler(const core::Krandatensatz& s) {
    const std::size_t einzel = s.kopf.size() + s.katzen.size();
    std::size_t strecken = einzel + 1;
    if (s.einzelmassen)
        for (const core::Massenzeile& z : *s.einzelmassen) strecken += 1 + z.werte.size();
    if (s.einzelanzahl && !s.einzelmassen) return Wertefehler{krandatenname, einzel + 1};
    if (s.streckenanzahl && (!s.streckenmassen || !s.danach.empty()))
        return Wertefehler{krandatenname, strecken + 1};
    return std::nullopt;
}

}  // namespace

std::optional<Wertefehler> krandatenfehler(const core::Krandatensatz& s,
                                           const core::Krandatenblöcke& blöcke, bool girderspalte) {
    if (auto f = krandatenblockfehler(s)) return f;
    return wertefehler(krandatenname, s.folge(), krandatenbereiche(s, blöcke, girderspalte));
}

std::optional<Wertefehler> krandatenlesefehler(const std::filesystem::path& datei,
                                               const core::Krandatenblöcke& blöcke,
                                               bool girderspalte) {
    const auto s = core::krandatensatzlesen(datei, blöcke);
    if (!s) return std::nullopt;
    if (auto f = krandatenblockfehler(*s)) return f;
    const std::vector<std::string> felder = s->folge();
    const std::vector<Bereich> b = krandatenbereiche(*s, blöcke, girderspalte);
    for (std::size_t i = 0; i < felder.size() && i < b.size(); ++i) {
        if (b[i] == Bereich::frei || b[i] == Bereich::puffer) continue;
        core::Feldnahme n;
        if (const float v = n.zahl(&felder[i]); !n.gut() || !std::isfinite(v))
            return Wertefehler{krandatenname, i + 1};
    }
    return std::nullopt;
}

namespace {

// One range a line: none for the head, for a quoted text or a flag, and with klartexte for a
// line that holds no number (a text written without quotes), else zahl.
std::vector<Bereich> zeilenbereiche(const std::string& bytes, std::size_t kopf, Bereich zahl,
                                    bool klartexte) {
    std::vector<Bereich> b;
    std::size_t anfang = 0;
    while (anfang < bytes.size()) {
        std::size_t ende = bytes.find('\n', anfang);
        if (ende == std::string::npos) ende = bytes.size();
        const std::string_view zeile(bytes.data() + anfang, ende - anfang);
        const std::size_t erstes = zeile.find_first_not_of(' ');
        const bool text =
            erstes != std::string_view::npos && (zeile[erstes] == '"' || zeile[erstes] == '#');
        const auto keinezahl = [&zeile] {
            core::Feldnahme n;
            const std::string feld(zeile.substr(0, zeile.find_last_not_of('\r') + 1));
            n.zahl(&feld);
            return !n.gut();
        };
        b.push_back(b.size() < kopf || text || (klartexte && keinezahl()) ? Bereich::frei : zahl);
        anfang = ende + 1;
    }
    return b;
}

// The line (from 1) of field `feld` (from 0) as the file's reader takes its fields: the first
// line up to which the reader takes more fields than that.
std::size_t feldzeile(const std::string& bytes, std::size_t feld) {
    std::size_t zeile = 0;
    for (std::size_t ende = 0; ende < bytes.size();) {
        ende = bytes.find('\n', ende);
        ende = ende == std::string::npos ? bytes.size() : ende + 1;
        ++zeile;
        if (core::bytefelder(bytes.substr(0, ende)).size() > feld) return zeile;
    }
    return zeile;
}

}  // namespace

std::vector<Bereich> girderbereiche(const std::string& bytes) {
    return zeilenbereiche(bytes, 0, Bereich::querschnitt, true);
}

std::vector<Bereich> anschlussbereiche(const std::string& bytes) {
    return zeilenbereiche(bytes, 2, Bereich::querschnitt, true);
}

std::vector<Bereich> radbereiche(const std::string& bytes) {
    return zeilenbereiche(bytes, 2, Bereich::wert, true);
}

std::vector<Bereich> kopfträgerbereiche(const std::string& bytes, database::Kopftrart art) {
    // A suspension crane's record names its profile without quotes.
    std::vector<Bereich> b =
        zeilenbereiche(bytes, 2, Bereich::querschnitt, art == database::Kopftrart::hänge);
    // After the code: L1, L2, d, H, B and the four plates of a box (d may be 0); L1, L2, H, B,
    // T and S of an H-profile.
    const auto teilen = [&b](std::size_t von, std::size_t bis, std::size_t ausser) {
        for (std::size_t i = von; i <= bis && i < b.size(); ++i)
            if (i != ausser && b[i] != Bereich::frei) b[i] = Bereich::teiler;
    };
    if (art == database::Kopftrart::kasten) teilen(3, 11, 5);
    if (art == database::Kopftrart::hprofil) teilen(3, 8, SIZE_MAX);
    return b;
}

std::optional<Wertefehler> kranradsmcfehler(const std::string& bytes) {
    const std::string satz = "KranradSmc";
    // Editor and date, then sc and class of seven rows; the scaling inputs may be missing.
    constexpr std::size_t klassenende = 2 + 2 * 7;
    const std::vector<std::string> felder = core::bytefelder(bytes);
    if (felder.size() < klassenende) return Wertefehler{satz, felder.size() + 1};
    std::vector<Bereich> b(klassenende, Bereich::frei);
    // An empty sc is a row without one, which its proof names; a number must be above 0.
    for (std::size_t i = 2; i < klassenende; i += 2)
        if (!core::entferneleerzeichen(felder[i]).empty()) b[i] = Bereich::teiler;
    return wertefehler(satz, felder, b);
}

std::optional<Wertefehler> wertefehler(const std::string& satz,
                                       const std::vector<std::string>& felder,
                                       const std::vector<Bereich>& bereiche) {
    const auto i = außerhalb(felder, bereiche);
    if (!i) return std::nullopt;
    return Wertefehler{satz, *i + 1};
}

std::optional<Wertefehler> schnittfehler(const std::string& satz, std::size_t felder,
                                         std::size_t mindestens) {
    if (felder >= mindestens) return std::nullopt;
    return Wertefehler{satz, felder + 1};
}

std::optional<Wertefehler> katzfehler(const std::string& satz, const std::string& bytes,
                                      database::Katzenart art) {
    const std::vector<std::string> felder = core::bytefelder(bytes);
    const std::vector<Bereich> b = katzbereiche(art);
    if (auto f = schnittfehler(satz, felder.size(), b.size())) return f;
    return wertefehler(satz, felder, b);
}

std::optional<Wertefehler> kopfträgerfehler(const std::string& satz, const std::string& bytes,
                                            database::Kopftrart art, bool rahmen) {
    const database::Kopftrfelder k{core::bytefelder(bytes)};
    if (auto f = schnittfehler(satz, k.felder.size(), database::kopftrmindestfelder(k, art)))
        return f;
    std::vector<Bereich> b = kopfträgerbereiche(bytes, art);
    if (rahmen)
        for (const std::size_t i : database::rahmenquerschnittsfelder(k, art))
            if (i < b.size()) b[i] = Bereich::steifigkeit;
    return wertefehler(satz, k.felder, b);
}

std::optional<Wertefehler> zeilenwertefehler(const std::string& satz, const std::string& bytes) {
    const std::vector<std::string> felder = core::bytefelder(bytes);
    std::vector<Bereich> bereiche(felder.size(), Bereich::querschnitt);
    for (std::size_t i = 0; i < 2 && i < bereiche.size(); ++i) bereiche[i] = Bereich::frei;
    // Texts stand among the numbers of a line.
    const auto i = außerhalb(felder, bereiche, true);
    if (!i) return std::nullopt;
    return Wertefehler{satz, feldzeile(bytes, *i)};
}

std::optional<Wertefehler> nahtdatenfehler(const std::string& bytes) {
    const std::string satz = "Ermüdungsnahtdaten";
    const std::vector<std::string> felder = core::bytefelder(bytes);
    const auto fehlt = [&](std::size_t n) {
        return felder.size() < n ? std::optional(Wertefehler{satz, felder.size() + 1})
                                 : std::nullopt;
    };
    if (auto f = fehlt(4)) return f;
    // The counts as the reader takes them: whole numbers within the table.
    const auto anzahl = [&](std::size_t i, int größte) -> std::optional<int> {
        core::Feldnahme n;
        const int16_t v = n.ganz(&felder[i]);
        if (!n.gut() || v < 1 || v > größte) return std::nullopt;
        return v;
    };
    const auto zeilen = anzahl(2, rules::nahtzeilen);
    if (!zeilen) return Wertefehler{satz, 3};
    const auto spalten = anzahl(3, rules::nahtspalten);
    if (!spalten) return Wertefehler{satz, 4};
    const auto werte = static_cast<std::size_t>(*zeilen * *spalten);
    if (auto f = fehlt(4 + werte + 3)) return f;
    std::vector<Bereich> b(4, Bereich::frei);
    for (std::size_t i = 0; i < werte; ++i)
        b.push_back(i % static_cast<std::size_t>(*spalten) < 3 ? Bereich::nichtnegativ
                                                               : Bereich::ganz);
    b.insert(b.end(), 3, Bereich::wert);
    return wertefehler(satz, felder, b);
}

std::optional<Wertefehler> seitendateifehler(const std::filesystem::path& pathakt) {
    if (const auto smc = core::readFileBytes(kranradsmcpfad(pathakt)))
        if (auto f = kranradsmcfehler(*smc)) return f;
    if (const auto naht = core::readFileBytes(rules::nahtdatenpfad(pathakt)))
        if (auto f = nahtdatenfehler(*naht)) return f;
    return std::nullopt;
}

std::optional<Wertefehler> basisdatenfehler(const Basisdaten& b, const Dateilesung& lesung,
                                            const Basisdatenformat& f) {
    const std::string satz = "Basisdaten";
    if (lesung.stand == Dateilesung::Stand::fehlerhaft)
        return Wertefehler{satz, static_cast<std::size_t>(lesung.zeile)};
    if (!lesung.ok()) return std::nullopt;
    return wertefehler(satz, core::bytefelder(basisdatentext(b, f)),
                       basisbereiche(f.typflags, b.stufenlast.size()));
}

}  // namespace torvel::project
