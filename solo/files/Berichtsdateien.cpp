#include "solo/files/Berichtsdateien.h"

#include <algorithm>

#include "core/Feldfolge.h"
#include "core/FileBytes.h"
#include "core/Girdersatz.h"
#include "core/PathName.h"
#include "project/files/Girderpfad.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Girder.h"
#include "solo/files/Kopftraegerdaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

const std::filesystem::path& katzordner(const Datenbankpfade& db, core::Krantyp krantyp) {
    return krantyp == core::Krantyp::einträgerWinkelkatze ? db.pathdbwk : db.pathdbek;
}

// The girder file's ranges: a welded girder's diaphragm spacing divides.
std::vector<project::Bereich> girderbereiche(const std::string& bytes, core::Krantyp krantyp) {
    std::vector<project::Bereich> b = project::girderbereiche(bytes);
    core::Einträgerlesung l =
        core::einträgersatzlesen(bytes, krantyp == core::Krantyp::einträgerWinkelkatze);
    if (gewalztergirder(krantyp, static_cast<int16_t>(l.satz.code))) return b;
    core::Girderstellen stellen(l.sätze);
    core::einträgersatzgang(stellen, l.satz);
    if (const auto s = stellen.stelle.find(&l.satz.schottabstand);
        s != stellen.stelle.end() && s->second < b.size())
        b[s->second] = project::Bereich::teiler;
    return b;
}

// Krandaten of d.pathakt, its fields and the trolleys they name.
void krandatenlesen(Berichtsdateien& d) {
    d.krandaten = core::krandatenbytes(krandatenpfad(d.pathakt));
    if (d.krandaten) d.kransatz = core::krandatensatzaus(*d.krandaten, krandatenblöcke);
    d.katzen = project::suchekatze(d.kransatz);
}

// The first trolleys named, at most three.
std::span<const std::string> katzennamen(const project::Katzenwahl& k) {
    return std::span(k.katzname)
        .first(static_cast<std::size_t>(std::clamp<int16_t>(k.anzahlkatzen, 0, 3)));
}

// The trolley records namen of the crane type's folder of db, for its kind of trolley.
void katzenlesen(Berichtsdateien& d, const Datenbankpfade& db, core::Krantyp krantyp,
                 std::span<const std::string> namen) {
    d.katzordner = katzordner(db, krantyp);
    d.krantyp = krantyp;
    d.katzdateien.art = katzenart(krantyp);
    d.katzdateien.lesen(d.katzordner, namen);
}

}  // namespace

std::optional<project::Wertefehler> wertefehler(const Berichtsdateien& d) {
    const auto prüfen = [](const fs::path& datei, const std::vector<std::string>& felder,
                           const std::vector<project::Bereich>& bereiche) {
        return project::wertefehler(datei.filename().string(), felder, bereiche);
    };
    const auto bytes = [&d](const fs::path& datei) {
        const auto b = d.dateien.find(datei);
        return b != d.dateien.end() && b->second ? core::bytefelder(*b->second)
                                                 : std::vector<std::string>();
    };
    if (auto f =
            project::basisdatenfehler(d.basisdaten, d.basisdatenlesung, project::einträgerformat))
        return f;
    if (d.kransatz)
        if (auto f = project::krandatenfehler(*d.kransatz, krandatenblöcke, false)) return f;
    const std::vector<project::Bereich> katze = project::katzbereiche(katzenart(d.krantyp));
    for (const auto& [datei, k] : d.katzdateien.dateien)
        if (auto f =
                prüfen(datei, k ? core::bytefelder(k->bytes) : std::vector<std::string>(), katze))
            return f;
    if (d.ktsatz)
        if (auto f = prüfen(d.ktdatei, d.ktsatz->felder,
                            project::kopfträgerbereiche(d.ktsatz->felder.size())))
            return f;
    if (d.krantyp == core::Krantyp::einträgerHängekran) {
        const fs::path hkt = d.pathdbhkt / d.kopfträger.ktname;
        const auto felder = bytes(hkt);
        if (auto f = prüfen(hkt, felder, project::kopfträgerbereiche(felder.size()))) return f;
    }
    const fs::path antrieb = d.pathakt / "Antriebsdaten";
    if (auto f = prüfen(antrieb, bytes(antrieb), project::antriebsbereiche())) return f;
    if (d.girder)
        if (auto f =
                prüfen("Girder", core::bytefelder(*d.girder), girderbereiche(*d.girder, d.krantyp)))
            return f;
    using Bereiche = std::vector<project::Bereich> (*)(const std::string&);
    const std::pair<const char*, Bereiche> dateien[] = {{"KtAnschluss", project::anschlussbereiche},
                                                        {"Kranrad", project::radbereiche},
                                                        {"Katzrad", project::radbereiche}};
    for (const auto& [name, bereiche] : dateien) {
        const auto b = d.dateien.find(d.pathakt / name);
        if (b == d.dateien.end() || !b->second) continue;
        if (auto f = prüfen(name, core::bytefelder(*b->second), bereiche(*b->second))) return f;
    }
    return std::nullopt;
}

bool Berichtsdateien::für(const std::filesystem::path& projekt, const std::filesystem::path& katzen,
                          core::Krantyp typ) const {
    return pathakt == projekt && katzordner == katzen && krantyp == typ;
}

Berichtsdateien berichtsdateienlesen(const std::filesystem::path& pathakt, const Datenbankpfade& db,
                                     core::Krantyp krantyp) {
    Berichtsdateien d;
    d.pathakt = pathakt;
    d.basisdatenlesung =
        project::basisdatenlesen(pathakt / "Basisdaten", d.basisdaten, project::einträgerformat);
    krandatenlesen(d);
    d.kran = kranstatiklesen(pathakt, db, krantyp, d.kransatz);
    d.kopfträger = suchektname(d.kransatz);
    d.pathdbkt = db.pathdbkt;
    d.pathdbHprofKt = db.pathdbHprofKt;
    d.pathdbhkt = db.pathdbhkt;
    // The record the connection type is looked up in (sucheKtAtyp) is the one kopftrsatz
    // finds; without it there is no type either.
    if (const auto satz = kopftrsatz(db, d.kopfträger.ktname)) {
        d.ktdatei = satz->datei;
        d.ktsatz = database::kopftrfelderlesen(d.ktdatei);
        d.ktart = anschlussart(d.ktsatz, satz->hprofil);
    }
    d.girderdatei = project::girderpfad(pathakt);
    d.girder = core::readFileBytes(d.girderdatei);
    const auto lesen = [&d](const fs::path& datei) {
        if (!d.dateien.contains(datei)) d.dateien.emplace(datei, core::readFileBytes(datei));
    };
    for (const char* name : {"Antriebsdaten", "KtAnschluss", "Kranrad", "Katzrad"})
        lesen(pathakt / name);
    katzenlesen(d, db, krantyp, katzennamen(d.katzen));
    if (krantyp == core::Krantyp::einträgerHängekran &&
        core::isSinglePathComponent(d.kopfträger.ktname))
        lesen(db.pathdbhkt / d.kopfträger.ktname);
    return d;
}

std::shared_ptr<const Berichtsdateien> laufdateien(
    const std::shared_ptr<const Berichtsdateien>& lauf, const fs::path& pathakt,
    const Datenbankpfade& db, core::Krantyp krantyp) {
    if (lauf && lauf->für(pathakt, katzordner(db, krantyp), krantyp)) return lauf;
    return std::make_shared<const Berichtsdateien>(berichtsdateienlesen(pathakt, db, krantyp));
}

Berichtsdateien katzdateienlesen(const Datenbankpfade& db, core::Krantyp krantyp,
                                 std::span<const std::string> namen) {
    Berichtsdateien d;
    katzenlesen(d, db, krantyp, namen);
    return d;
}

Berichtsdateien katzdateienlesen(const fs::path& pathakt, const Datenbankpfade& db,
                                 core::Krantyp krantyp) {
    Berichtsdateien d;
    d.pathakt = pathakt;
    krandatenlesen(d);
    katzenlesen(d, db, krantyp, katzennamen(d.katzen));
    return d;
}

project::Dateilesung basisdatenlesen(const Berichtsdateien& gelesen, project::Basisdaten& b) {
    if (gelesen.basisdatenlesung.ok()) b = gelesen.basisdaten;
    return gelesen.basisdatenlesung;
}

std::optional<core::Krandatensatz> krandatensatz(const Berichtsdateien& gelesen,
                                                 core::Massenanzahl anzahl) {
    if (!gelesen.krandaten) return std::nullopt;
    return core::krandatensatzaus(*gelesen.krandaten, krandatenblöcke, anzahl);
}

std::optional<Anschlussart> sucheKtAtyp(const Berichtsdateien& gelesen, const Kopftrordner& db,
                                        const std::string& ktname) {
    if (ktname == gelesen.kopfträger.ktname && db.pathdbkt == gelesen.pathdbkt &&
        db.pathdbHprofKt == gelesen.pathdbHprofKt && db.pathdbhkt == gelesen.pathdbhkt)
        return gelesen.ktart;
    return sucheKtAtyp(db, ktname);
}

std::optional<database::Kopftrfelder> kopftrfelder(const Berichtsdateien& gelesen,
                                                   const fs::path& datei) {
    if (!gelesen.ktdatei.empty() && datei == gelesen.ktdatei) return gelesen.ktsatz;
    return database::kopftrfelderlesen(datei, bytequelle(gelesen));
}

core::Bytequelle girderquelle(const Berichtsdateien& gelesen) {
    return [pfad = gelesen.girderdatei, bytes = gelesen.girder](const fs::path& datei) {
        return datei == pfad ? bytes : core::readFileBytes(datei);
    };
}

std::optional<std::string> dateibytes(const Berichtsdateien& gelesen, const fs::path& datei) {
    if (const auto d = gelesen.dateien.find(datei); d != gelesen.dateien.end()) return d->second;
    if (const auto* k = gelesen.katzdateien.finden(datei))
        return *k ? std::optional((*k)->bytes) : std::nullopt;
    return core::readFileBytes(datei);
}

core::Bytequelle bytequelle(const Berichtsdateien& gelesen) {
    return [&gelesen](const fs::path& datei) { return dateibytes(gelesen, datei); };
}

std::optional<std::string> regulärbytes(const core::Bytequelle& bytes, const fs::path& datei) {
    std::error_code ec;
    if (!fs::is_regular_file(datei, ec)) return std::nullopt;
    return bytes(datei);
}

}  // namespace torvel::solo
