#include "solo/report/kapitel/Anschlussausgabe.h"

#include <set>
#include <system_error>

#include "common/Programmumgebung.h"
#include "core/Feldwert.h"
#include "core/FileLookup.h"
#include "core/Girdersatz.h"
#include "core/Querschnittscode.h"
#include "project/files/Girderpfad.h"
#include "project/report/Anschlussblatt.h"
#include "solo/files/Datensatzkopien.h"
#include "solo/files/Girder.h"
#include "solo/report/Anschlussskizzen.h"

namespace torvel::solo {

namespace fs = std::filesystem;

bool ohnesteganschluss(core::Querschnittscode qtyp) { return core::walzprofilfamilie(qtyp); }

namespace {

// Whether each field was read and is a number of single precision.
bool zahlen(const std::set<const void*>& gelesen,
            std::initializer_list<const std::string*> felder) {
    for (const std::string* f : felder)
        if (!gelesen.count(f) || !core::fieldFloat(*f)) return false;
    return true;
}

std::optional<core::Querschnittscode> girdertyp(const Anschlussfenster& w) {
    const auto bytes = girderquelle(*w.dateien)(project::girderpfad(w.pathakt));
    return bytes ? girderfeldcode(*bytes) : std::nullopt;
}

}  // namespace

std::optional<project::Trägerdicken> trägerdickenlesen(const fs::path& girder,
                                                       const core::Bytequelle& quelle) {
    const auto bytes = quelle(core::resolveNoCase(girder));
    if (!bytes) return std::nullopt;
    core::Einträgerlesung geschweißt = core::einträgersatzlesen(*bytes, false);
    const auto code = girderfeldcode(*bytes);
    if (!code) return std::nullopt;
    const auto zahl = [](const std::string& feld) { return *core::fieldFloat(feld); };
    float tf = 0, tw = 0;
    if (core::walzträgercode(*code, false)) {
        core::Walzträgerlesung l = core::walzträgersatzlesen(*bytes, false);
        const core::Walzträgersatz& s = l.satz;
        const auto& p = s.profil;
        if (!zahlen(core::walzträgerfelder(l), {&s.winkel, &p[0], &p[1], &p[2], &p[3]}))
            return std::nullopt;
        tf = zahl(p[3]);
        tw = zahl(p[2]);
    } else {
        const core::Einträgersatz& s = geschweißt.satz;
        const std::set<const void*> gelesen = core::einträgerfelder(geschweißt);
        if (!zahlen(gelesen, {&s.winkel, &s.BO, &s.TO, &s.BU, &s.TU})) return std::nullopt;
        if (core::vorWalzprofilen(*code)) {
            if (!zahlen(gelesen, {&s.HS, &s.TS1})) return std::nullopt;
            tf = zahl(s.TO);
            tw = zahl(s.TS1);
        } else {
            // From code 100 on the values where a rolled profile has its T and S.
            tf = zahl(s.TU);
            tw = zahl(s.BU);
        }
    }
    return project::Trägerdicken{tf, tf, tw, tw};
}

std::optional<int16_t> anschlusstyp(
    core::Krantyp krantyp, bool hängekranfrei, const std::optional<core::Krandatensatz>& kransatz,
    const std::function<std::optional<Anschlussart>(const std::string& ktname)>& art) {
    if (hängekranfrei && krantyp == core::Krantyp::einträgerHängekran) return 1;
    const Kopfträgerwahl kt = suchektname(kransatz);
    if (!kt.ok || kt.ktname.empty()) return std::nullopt;
    if (krantyp == core::Krantyp::einträgerHängekran) return 1;
    const auto a = art(kt.ktname);
    return a ? a->anschluss : int16_t{1};
}

std::optional<int16_t> anschlusstyp(const Anschlussfenster& w, bool hängekranfrei) {
    return anschlusstyp(w.krantyp, hängekranfrei, w.dateien->kransatz,
                        [&w](const std::string& kt) { return sucheKtAtyp(*w.dateien, w.db, kt); });
}

Anschlusszugang anschlusszugang(Anschlussfenster& w, bool hängekranfrei) {
    if (core::keinQuerschnitt(w.qtyp)) {
        const auto code = girdertyp(w);
        if (!code) {
            common::messageausgeben(185);
            return Anschlusszugang::ohneträger;
        }
        w.qtyp = *code;
    }
    const auto typ = anschlusstyp(w, hängekranfrei);
    if (!typ) {
        common::messageausgeben(180);
        return Anschlusszugang::ohnekopfträger;
    }
    w.ktanschluss = *typ;
    return Anschlusszugang::offen;
}

void AnschlussAusgabe(int16_t fall, Anschlussfenster& w) {
    if (anschlusszugang(w, false) != Anschlusszugang::offen) return;

    const bool ansicht = fall == 1;
    const fs::path datei = w.pathakt / (ansicht ? "KtAnschluss0" : "KtAnschluss");
    project::Anschlussblattform f;
    // The print run prints what the chapter prints: the sketch in the print language and
    // the welds limited to the girder plates.
    Anschlussskizzen skizzen;
    blattskizzen(f, skizzen, ansicht ? 1 : 2, w.printersprache, w.oberflächensprache);
    if (w.zeichnungen) f.zeichnungen = w.zeichnungen;
    f.krantyp = w.krantyp;
    f.ktanschluss = w.ktanschluss;
    f.qtyp = w.qtyp;
    f.v2025 = w.v2025;
    f.tcnurpositiv = true;
    f.tcabstand = true;
    f.nachrichtung = false;
    f.materialtext = 89;
    f.zweiträger = false;
    f.nahthinweis = !ansicht;
    f.bytequelle = bytequelle(*w.dateien);
    if (!ansicht && !w.v2025)
        f.dicken = trägerdickenlesen(project::girderpfad(w.pathakt), girderquelle(*w.dateien));
    project::anschlussblatt(core::resolveNoCase(datei), f);
    if (ansicht) {
        std::error_code fehler;
        fs::remove(core::resolveNoCase(datei), fehler);
    }
}

}  // namespace torvel::solo
