#include "duo/report/Berichtsbasisdaten.h"

#include <utility>

#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "duo/files/Nachschlagen.h"
#include "project/files/Basisdatei.h"
#include "project/files/Girderpfad.h"

namespace torvel::duo {

namespace fs = std::filesystem;

fs::path berichtskatzordner(const Berichtszustand& z) {
    return Datenbankordner(z.projekt.pathdb).katzordner(z.kranform());
}

const Berichtsdateien* berichtsdateien(const Berichtszustand& z) {
    return z.dateien && z.dateien->für(z.projekt.pathakt, berichtskatzordner(z)) ? z.dateien.get()
                                                                                 : nullptr;
}

std::shared_ptr<const Berichtsdateien> laufdateien(const Berichtszustand& z) {
    if (berichtsdateien(z)) return z.dateien;
    return std::make_shared<const Berichtsdateien>(
        berichtsdateienlesen(z.projekt.pathakt, Datenbankordner(z.projekt.pathdb), z.kranform()));
}

core::Bytequelle berichtsbytes(const Berichtszustand& z) {
    return
        [dateien = laufdateien(z)](const fs::path& datei) { return dateibytes(*dateien, datei); };
}

void girder2übernehmen(Berichtszustand& z, std::string bytes) {
    if (!berichtsdateien(z)) return;
    z.dateien->girder2 = girderdateilesen(std::move(bytes));
    z.dateien->girder2pfad = project::girderpfad(z.projekt.pathakt, "Girder2");
}

bool bdlesenausgabe(Berichtszustand& z, Berichtsbasisdaten& b) {
    const auto dateien = laufdateien(z);
    const project::Dateilesung& lesung = dateien->basisdatenlesung;
    if (lesung.stand == project::Dateilesung::Stand::fehlt) {
        common::messagemittextausgeben(100, (z.projekt.pathakt / "Basisdaten").string());
        return false;
    }
    if (!lesung.ok()) return false;
    const project::Basisdaten& d = dateien->basisdaten;
    b.bearbeiter = d.bearbeiter;
    b.datum = d.datum;
    for (size_t i = 0; i < 2; ++i) b.typflag[i] = i < d.typbool.size() && d.typbool[i];
    z.krantyp = project::zweiträgertyp(b.typflag[0], b.typflag[1]);
    for (size_t i = 0; i < d.wert.size(); ++i) b.wert[i] = d.wert[i];
    b.wert[17] = std::to_string(d.stufenlast.size());
    b.U = d.utext;
    b.Q = d.qtext;
    b.P = d.Ptext;
    b.A = d.atext;
    b.pfadklasse = d.dtext;
    b.ort = d.ortsbool;
    b.schiene = {d.schienenbool[0], d.schienenbool[1], !d.schienenbool[0] && !d.schienenbool[1]};
    b.wind = d.windbool;
    if (!d.stufenlast.empty()) {
        z.KollektivList1.clear();
        z.KollektivList2.clear();
        for (size_t i = 0; i < d.stufenlast.size(); ++i) {
            std::string last = d.stufenlast[i], anteil = d.stufenanteil[i];
            z.KollektivList1.push_back(Listformat(last));
            z.KollektivList2.push_back(Listformat(anteil));
        }
    }
    return true;
}

std::string Listformat(std::string& wert) {
    if (wert.find('.') == std::string::npos) wert += ".0";
    const int p = static_cast<int>(wert.find('.')) + 1;
    const int blanks = 20 - 2 * p;
    return blanks > 0 ? std::string(static_cast<size_t>(blanks), ' ') + wert : wert;
}

void bdlesendeckblatt(Berichtszustand& z, std::string& tragfähigkeit, std::string& spannweite) {
    Berichtsbasisdaten b;
    if (!bdlesenausgabe(z, b)) return;
    tragfähigkeit = b.wert[0];
    spannweite = b.wert[1];
}

bool bdlesenbdausgabe(Berichtszustand& z, Auftragswerte& w) {
    Berichtsbasisdaten b;
    if (!bdlesenausgabe(z, b)) return false;
    w.U = b.U;
    w.Q = b.Q;
    w.P = b.P;
    w.A = b.A;
    w.pfadklasse = b.pfadklasse;
    for (size_t k = 1; k <= 10; ++k) w.wert[k] = b.wert[k + 1];
    for (size_t k = 1; k <= 5; ++k) w.windwert[k] = b.wert[k + 11];
    w.ort = b.ort;
    w.schiene = b.schiene;
    for (int16_t i = 0; i < 4; ++i)
        if (b.wind[static_cast<size_t>(i)]) w.windindex = i;
    return true;
}

void bdlesenermüdung(Berichtszustand& z, float& kq, int16_t& pklasse) {
    Berichtsbasisdaten b;
    if (!bdlesenausgabe(z, b)) return;
    kq = core::textzuzahl(b.wert[3]);
    if (b.P.size() >= 2 && b.P[1] >= '0' && b.P[1] <= '9')
        pklasse = static_cast<int16_t>(b.P[1] - '0');
}

void bdlesenstatik(Berichtszustand& z, project::Statikbasiswerte& w) {
    Berichtsbasisdaten b;
    if (!bdlesenausgabe(z, b)) {
        w = {};
        return;
    }
    project::statikbasiswerte(b.wert, b.P, b.ort[1], w);
}

}  // namespace torvel::duo
