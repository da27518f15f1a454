#include "duo/report/kapitel/Krandatenleser.h"

#include "duo/Krandaten.h"
#include "project/files/Krandatenfolge.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;
using Folge = project::Krandatenfolge;

void katzenanzahllesen(const fs::path& pathakt, int16_t& anzahl, Katzennamen& namen,
                       std::array<int16_t, 3>& minusY) {
    anzahl = 0;
    auto r = project::krandatei(krandatenpfad(pathakt));
    if (!r) return;
    Folge f{*r};
    f.überspringen(6);
    for (std::size_t i = 0; i < 3; ++i) {
        minusY[i] = 0;
        namen[i] = f.text();
        if (namen[i] != "0") ++anzahl;
        f.flag();
        if (f.flag()) minusY[i] = 1;
    }
}

void krandatenwertelesen(const fs::path& pathakt, std::string& ktname, int16_t& dateiflag,
                         int16_t& führungsflag, float& wert0, float& wert1) {
    auto r = project::krandatei(krandatenpfad(pathakt));
    if (!r) {
        dateiflag = 0;
        return;
    }
    führungsflag = 0;
    wert0 = wert1 = 0;
    Folge f{*r};
    f.überspringen(2);
    wert0 = f.zahl();
    wert1 = f.zahl();
    f.überspringen(2 + 9);
    f.überspringen(6 * f.anzahl());
    f.überspringen(7 * f.anzahl());
    ktname = f.text();
    if (!f.flag()) führungsflag = 1;
}

bool krandatenkatzenlesen(const fs::path& pathakt, std::string& pufferzeile, int16_t& anzahl,
                          Katzennamen& namen, std::array<int16_t, 3>& richtung,
                          std::string& ktname) {
    auto r = project::krandatei(krandatenpfad(pathakt));
    if (!r) return false;
    Folge f{*r};
    f.überspringen(6);
    anzahl = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        namen[i] = f.text();
        if (f.flag()) richtung[i] = 1;
        if (f.flag()) richtung[i] = 2;
        if (namen[i] != "0") ++anzahl;
    }
    f.überspringen(6 * f.anzahl());
    f.überspringen(7 * f.anzahl());
    ktname = f.text();
    f.überspringen(3);
    pufferzeile = f.text();
    return true;
}

bool krandatenlesenausgabe(const fs::path& pathakt, const Datenbankordner& db, int16_t krantyp,
                           Krandatenausgabe& a) {
    a.zusatzmasse = 0;
    const Krandatenlesung l = krandatenlesen(pathakt, db.katzordner(krantyp));
    if (!fs::exists(krandatenpfad(pathakt))) return false;
    a.wert0 = l.wert0;
    a.wert1 = l.wert1;
    a.wert2 = l.wert2;
    a.wert3 = l.wert3;
    a.wert6 = l.wert6;
    a.pufferzeile = l.p1p2;
    a.anzahl = l.anzahlkatzen;
    a.namen = l.katzname;
    a.richtung = l.richtung;
    a.einzelmassen = l.einzelmassen;
    a.streckenmassen = l.streckenmassen;
    a.zusatzmasse = l.zusatzmasse;
    a.ktname = l.kopfträger;
    if (l.führung >= 0) a.führung = l.führung;
    return l.gelesen;
}

std::array<std::string, 2> pufferteilen(const std::string& zeile) {
    const std::size_t punkt = zeile.find('.');
    if (punkt == std::string::npos) return {zeile, zeile};
    return {zeile.substr(0, punkt), zeile.substr(punkt + 1)};
}

}  // namespace torvel::duo::bericht
