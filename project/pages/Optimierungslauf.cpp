#include "project/pages/Optimierungslauf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/FileBytes.h"
#include "core/FileLookup.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "database/Werkstoffdaten.h"
#include "project/files/Regeldateien.h"

namespace torvel::project {

namespace fs = std::filesystem;

int16_t schienenversatz(core::Krantyp krantyp, int schienenort) {
    if (core::mitHängekatze(krantyp)) return 0;
    if (schienenort == 1) return 30;
    if (schienenort == 2) return 110;
    return 10;
}

namespace {

bool gibtes(const fs::path& datei) {
    if (const auto p = core::findNoCase(datei.parent_path(), datei.filename().string())) {
        std::error_code ec;
        return fs::is_regular_file(*p, ec);
    }
    return false;
}

}  // namespace

std::optional<int> nächsterfall(const fs::path& pathopt, int16_t versatz, int ab,
                                std::optional<int> bis) {
    const int ende = bis ? std::min(ab + 10, *bis) : ab + 10;
    for (int k = ab; k <= ende; ++k)
        if (gibtes(regelwertepfad(pathopt, static_cast<int16_t>(versatz + k)))) return k;
    return std::nullopt;
}

bool regeldateienda(const fs::path& pathopt, int16_t versatz) {
    for (int k = 1; k <= 9; ++k)
        if (gibtes(regelwertepfad(pathopt, static_cast<int16_t>(versatz + k)))) return true;
    return false;
}

bool übergabeschreiben(const fs::path& datei, const fs::path& pathopt, int code, bool druckform) {
    core::SeqWriter w(datei, core::SeqWriter::Mode::Atomic);
    if (!w.isOpen()) return false;
    std::string ordner = pathopt.string();
    if (ordner.empty() || ordner.back() != '/') ordner += '/';
    w.line(platform::blanksToQuestionMarks(ordner));
    w.line(druckform ? " " + std::to_string(code) + " " : std::to_string(code));
    return w.close();
}

std::optional<Rückgabe> rückgabelesen(const fs::path& datei) {
    core::SeqReader in(datei);
    if (!in.isOpen()) return std::nullopt;
    std::string zeile;
    in.readLine(zeile);
    return core::rückgabezeilelesen(zeile);
}

Ergebniszeile ergebniszeile(const std::string& formname, const Rückgabe& r,
                            const std::function<std::string(float)>& kostenformat) {
    Ergebniszeile z;
    z.gezeigt = true;
    z.text = r.status < -1 ? "Fehler/Error  " + std::to_string(r.status) : formname;
    if (r.kosten != 0 && r.status >= 0) {
        z.kostentext = kostenformat(r.kosten);
        z.angeboten = true;
        z.kosten = r.kosten;
    } else {
        z.kostentext = "--";
    }
    return z;
}

std::optional<std::size_t> besterzeile(const std::vector<Ergebniszeile>& zeilen) {
    std::optional<std::size_t> beste;
    float min = 1000000;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!zeilen[i].angeboten) continue;
        if (zeilen[i].kosten < min) {
            min = zeilen[i].kosten;
            beste = i;
        }
    }
    return beste;
}

Optimierungslauf::Optimierungslauf(Optimierungsvariante variante, Ordner ordner)
    : v_(std::move(variante)), o_(std::move(ordner)) {}

Optimierungslauf::~Optimierungslauf() { beenden(); }

fs::path Optimierungslauf::rückgabepfad() const { return o_.pathopt / v_.rückgabedatei; }
fs::path Optimierungslauf::übergabepfad() const { return o_.pathben / v_.übergabedatei; }

Optimierungslauf::Start Optimierungslauf::starten(int16_t versatz, int ab, std::optional<int> bis) {
    beenden();
    std::error_code ec;
    fs::create_directories(o_.pathben, ec);
    fs::create_directories(o_.pathopt, ec);
    // A result left over would be taken for this case's.
    if (const auto alt = core::findNoCase(o_.pathopt, v_.rückgabedatei)) {
        fs::remove(*alt, ec);
        if (fs::exists(*alt, ec)) return Start::rückgabealt;
    }
    const auto k = nächsterfall(o_.pathopt, versatz, ab, bis);
    if (!k) return Start::vorbei;
    fall_ = *k;
    code_ = versatz + *k;
    if (!übergabeschreiben(übergabepfad(), o_.pathopt, code_, v_.falldruckform))
        return Start::übergabefehler;
    fs::create_directories(o_.exefiles, ec);
    const std::string programm = (o_.exefiles / v_.optimierer).string();
    if (!prozess_.start(programm, {platform::blanksToQuestionMarks(übergabepfad().string())},
                        o_.exefiles.string(), platform::WindowMode::Hidden))
        return Start::startfehler;
    aktiv_ = true;
    gesehen_ = false;
    return Start::gestartet;
}

std::optional<Rückgabe> Optimierungslauf::beobachten() {
    if (!aktiv_) return std::nullopt;
    const fs::path datei = rückgabepfad();
    const bool lebt = prozess_.isRunning();
    std::error_code ec;
    const bool da = fs::exists(datei, ec);
    // The file is read on the tick after the one that saw it, or at once when the
    // optimiser has ended.
    if (da && !gesehen_ && lebt) {
        gesehen_ = true;
        return std::nullopt;
    }
    if (!da && lebt) return std::nullopt;
    std::optional<Rückgabe> r = da ? rückgabelesen(datei) : std::nullopt;
    if (!r && lebt) return std::nullopt;  // not complete yet
    if (!r) r = Rückgabe{ohneRückgabe, 0};
    fs::remove(datei, ec);
    aktiv_ = false;
    gesehen_ = false;
    return r;
}

void Optimierungslauf::beenden() {
    aktiv_ = false;
    gesehen_ = false;
    if (prozess_.id() != 0 && prozess_.isRunning()) prozess_.end();
}

namespace {

// The lines of a text, each with its end.
std::vector<std::string> zeilenmitende(const std::string& text) {
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size() - 1) + 1;
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende;
    }
    return zeilen;
}

// The girder file read in full, one record a line, with the records of its material fields
// that `name` spells otherwise as the writer writes them; every other line byte for byte.
template <class Lesung, class Gang, class Zeilen, class Felder, class Name>
std::string werkstoffeumschreiben(const std::string& text, Lesung l, Gang gang, Zeilen zeilen,
                                  Felder felder, const Name& name) {
    std::vector<std::string> alt = zeilenmitende(text);
    core::Girderstellen stellen;
    gang(stellen, l.satz);
    if (l.stand != core::Girderstand::ganz || l.sätze != alt.size() || stellen.sätze != alt.size())
        return text;
    std::vector<std::size_t> umgeschrieben;
    for (std::string* feld : felder(l.satz))
        if (const auto n = name(*feld)) {
            *feld = *n;
            umgeschrieben.push_back(stellen.stelle.at(feld));
        }
    const std::vector<std::string> neu = zeilen(l.satz);
    if (neu.size() != alt.size()) return text;
    std::string aus;
    for (std::size_t i = 0; i < alt.size(); ++i) {
        if (std::find(umgeschrieben.begin(), umgeschrieben.end(), i) == umgeschrieben.end()) {
            aus += alt[i];
            continue;
        }
        std::size_t inhalt = alt[i].size();
        while (inhalt > 0 && (alt[i][inhalt - 1] == '\n' || alt[i][inhalt - 1] == '\r')) --inhalt;
        aus += neu[i] + alt[i].substr(inhalt);
    }
    return aus;
}

std::vector<std::string*> zweiträgerwerkstoffe(core::Girdersatz& s) {
    std::vector<std::string*> f;
    for (std::string& w : s.werkstoff) f.push_back(&w);
    for (std::string& w : s.zellwerkstoff) f.push_back(&w);
    f.push_back(&s.htext[2]);
    return f;
}

std::vector<std::string*> einträgerwerkstoffe(core::Einträgersatz& s) {
    std::vector<std::string*> f;
    for (std::string& w : s.werkstoff) f.push_back(&w);
    f.push_back(&s.profilwerkstoff);
    return f;
}

}  // namespace

std::string werkstoffschreibweise(const std::string& text, Girderdatei art,
                                  const fs::path& werkstoffdaten) {
    const auto tabelle = database::leseWerkstoffdaten(werkstoffdaten);
    if (!tabelle) return text;
    const auto listentext = [&](const std::string& name) -> std::optional<std::string> {
        const std::string schlüssel = database::werkstoffschlüssel(name);
        for (const database::Stahlsorte& s : tabelle->sorten)
            if (database::werkstoffschlüssel(s.name + "," + s.norm) == schlüssel)
                return s.name + " , " + s.norm;
        for (const database::Stahlsorte& s : tabelle->sorten)
            if (database::werkstoffschlüssel(s.name) == schlüssel) return s.name + " , " + s.norm;
        return std::nullopt;
    };
    if (art == Girderdatei::zweiträger)
        return werkstoffeumschreiben(
            text, core::girdersatzlesen(text),
            [](core::Girderstellen& g, core::Girdersatz& s) { core::girdersatzgang(g, s); },
            [](const core::Girdersatz& s) { return core::girdersatzzeilen(s); },
            zweiträgerwerkstoffe, listentext);
    return werkstoffeumschreiben(
        text, core::einträgersatzlesen(text, art == Girderdatei::winkelkatze),
        [](core::Girderstellen& g, core::Einträgersatz& s) { core::einträgersatzgang(g, s); },
        [](const core::Einträgersatz& s) { return core::einträgersatzzeilen(s); },
        einträgerwerkstoffe, listentext);
}

bool ergebniseinsetzen(const fs::path& ergebnis, const fs::path& ziel, Girderdatei art,
                       const fs::path& werkstoffdaten) {
    const auto inhalt = core::readFileBytes(ergebnis);
    if (!inhalt) return false;
    core::SeqWriter aus(ziel, core::SeqWriter::Mode::Atomic);
    aus.bytes(werkstoffschreibweise(*inhalt, art, werkstoffdaten));
    return aus.close();
}

bool ergebnisübernehmen(const fs::path& ergebnis, const fs::path& pathakt, Girderdatei art,
                        const fs::path& werkstoffdaten) {
    std::error_code ec;
    const auto quelle = core::findNoCase(ergebnis.parent_path(), ergebnis.filename().string());
    if (!quelle || !fs::is_regular_file(*quelle, ec)) return false;
    const fs::path ziel = core::findNoCase(pathakt, "Girder").value_or(pathakt / "Girder");
    if (!ergebniseinsetzen(*quelle, ziel, art, werkstoffdaten)) return false;
    if (const auto zwei = core::findNoCase(pathakt, "Girder2")) fs::remove(*zwei, ec);
    return true;
}

bool namebleibt(int alt, int neu) {
    const auto walzprofil = [](int code) {
        const int c = std::abs(code);
        return c == 102 || c == 103 || c == 110;
    };
    return walzprofil(alt) == walzprofil(neu);
}

}  // namespace torvel::project
