#include "project/files/Transportsaetze.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/Checked.h"
#include "core/Feldfolge.h"
#include "core/Feldwert.h"
#include "core/FileLookup.h"
#include "core/NumberFormat.h"
#include "core/SeqText.h"
#include "database/kopftraeger/Kopftrfelder.h"
#include "project/files/Antriebsdatei.h"

namespace torvel::project {

namespace fs = std::filesystem;

namespace {

// The records of Trägermassenlesung; kasten is the box record being read, nullptr for a rolled
// girder's.
class Massengang : public core::Girderfeldgang {
  public:
    Massengang(core::SeqReader r, const core::Girdersatz* kasten)
        : Girderfeldgang(std::move(r)), kasten_(kasten) {}
    bool ganz(int& wert) {
        const std::string vorig = letztes();
        std::string feld;
        if (!text(feld)) return false;
        const auto ganzzahl = [&wert](std::optional<int> v) {
            if (v) wert = *v;
            return v.has_value();
        };
        const auto z = core::fieldFloat(feld);
        if (sätze == 1) return z && ganzzahl(core::truncateTo<int>(std::fabs(*z)));
        wert = 0;
        if (!kasten_) return true;
        if (&wert == &kasten_->mittragend) return z && ganzzahl(core::truncateTo<int>(*z));
        if (&wert == &kasten_->durchgeschweißt || &wert == &kasten_->doppelkehlnaht) {
            // The record before the weld flags announces fy or is the first of them.
            if (!schweißmarke) schweißmarke = vorig;
            return true;
        }
        if (&wert >= kasten_->arten.data() && &wert < kasten_->arten.data() + 5) return true;
        const auto n = core::fieldInt16(feld);
        return n && *n >= 0 && ganzzahl(*n);
    }
    std::optional<std::string> schweißmarke;

  private:
    const core::Girdersatz* kasten_;
};

}  // namespace

std::optional<Trägermassenlesung> trägermassenlesen(const fs::path& datei,
                                                    const core::Bytequelle& bytes) {
    auto inhalt = bytes(datei);
    if (!inhalt) return std::nullopt;
    const core::SeqReader r = core::SeqReader::fromBytes(std::move(*inhalt));
    Trägermassenlesung l;
    if (!Massengang(r, nullptr).ganz(l.code)) return std::nullopt;
    if (l.gewalzt()) {
        l.walz.satz.zweiträger = true;
        Massengang g(r, nullptr);
        l.walz.stand = core::walzträgersatzgang(g, l.walz.satz);
        l.walz.sätze = g.sätze;
    } else {
        Massengang g(r, &l.kasten.satz);
        l.kasten.stand = core::girdersatzgang(g, l.kasten.satz);
        l.kasten.sätze = g.sätze;
        l.schweißmarke = std::move(g.schweißmarke);
    }
    return l;
}

std::optional<Kastentransportsatz> kastentransportlesen(const fs::path& filename,
                                                        const core::Bytequelle& bytes) {
    return kastentransportlesen(database::kopftrfelderlesen(filename, bytes));
}

std::optional<Kastentransportsatz> kastentransportlesen(
    const std::optional<database::Kopftrfelder>& satz) {
    if (!satz) return std::nullopt;
    database::Kopftrfolge f(satz);
    Kastentransportsatz s;
    f.überspringen(4);
    s.o = f.zahl();
    f.überspringen(1);
    s.h = f.zahl();
    s.breite = f.zahl();
    for (int z = 9; z <= 14; ++z) s.hc = f.zahl();
    f.überspringen(3);
    s.optionB = f.flag();
    s.m1 = f.zahl();
    s.m2 = f.zahl();
    s.mf = f.zahl();
    // Newer records carry a marker before the wheel diameter and weld strength; the oldest
    // have the material name where the marker stands.
    const std::string marke = f.text();
    const auto markenwert = core::parseFileNumber(marke);
    if (markenwert && *markenwert != 0) f.überspringen(2);
    if (markenwert) f.überspringen(1);
    f.überspringen(4);
    s.A = f.zahl();
    if (!f.gut()) return std::nullopt;
    return s;
}

std::optional<Hängekopftrsatz> hängekopftrlesen(const fs::path& filename,
                                                const core::Bytequelle& bytes) {
    const auto satz = database::kopftrfelderlesen(filename, bytes);
    if (!satz) return std::nullopt;
    database::Kopftrfolge f(satz);
    Hängekopftrsatz s;
    f.überspringen(2);
    s.k = f.ganzzahl<int16_t>();
    s.o = f.zahl();
    s.v = f.zahl();
    s.h = f.zahl();
    s.w = f.zahl();
    if (s.k < 2) {
        f.überspringen(6);
        s.a = f.zahl();
        s.b = f.zahl();
        f.überspringen(4);
    } else {
        f.überspringen(5);
        s.a = f.zahl();
        f.überspringen(6);
    }
    s.m1 = f.zahl();
    s.m2 = f.zahl();
    s.m3 = f.zahl();
    s.m4 = f.zahl();
    f.überspringen(8);
    s.A = f.zahl();
    if (!f.gut()) return std::nullopt;
    return s;
}

std::optional<Antriebstransport> antriebtransportlesen(const fs::path& pathakt,
                                                       const core::Bytequelle& bytequelle) {
    const auto p = core::findNoCase(pathakt, "Antriebsdaten");
    std::error_code fehler;
    if (!p || !fs::is_regular_file(*p, fehler)) return std::nullopt;
    const auto felder = antriebsfelderlesen(bytequelle(*p));
    if (!felder) return std::nullopt;
    core::Feldnahme n;
    Antriebstransport t;
    t.option = n.ganzzahl<int16_t>(felder->feld(Antriebsstelle::anordnung));
    // Every value up to the drive mass is a number.
    std::array<float, Antriebswert::antriebsmasse + 1> wert{};
    for (std::size_t i = 0; i < wert.size(); ++i)
        wert[i] = n.zahl(felder->feld(Antriebsstelle::wert + i));
    if (!n.gut()) return std::nullopt;
    t.gewichtPF = 4 * wert[Antriebswert::puffergewicht] + 2 * wert[Antriebswert::katzpuffergewicht];
    t.antrieb = wert[Antriebswert::antriebsmasse];
    return t;
}

}  // namespace torvel::project
