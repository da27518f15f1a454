#include "duo/report/kapitel/Kranradwerte.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "common/Programmumgebung.h"
#include "core/Zahltext.h"
#include "duo/files/Basisdatenleser.h"
#include "duo/files/Kastenkopftraeger.h"
#include "duo/files/Krandaten.h"
#include "duo/report/kapitel/Kapitelhilfen.h"
#include "project/files/Kopftraegerleser.h"
#include "statics/Radkontaktformeln.h"

namespace torvel::duo::bericht {

namespace fs = std::filesystem;

namespace {

bool vorhanden(const fs::path& p) {
    std::error_code f;
    return fs::is_regular_file(p, f);
}

}  // namespace

void Dsglesen(Berichtszustand& z, const std::string& ktname, float radstand, Dsgwerte& w) {
    const fs::path& pathakt = z.projekt.pathakt;
    if (const auto kd = krandatenladen(laufdateien(z)->kransatz)) {
        w.spurspielalt = core::textzuzahl(kd->wert[3]);
        w.führungalt = kd->führung[0] ? 0 : 1;
        w.krandaten = true;
    }
    if (const auto b = basisdatenlesen(*laufdateien(z))) {
        z.krantyp = b->krantyp;
        w.kopfbreitealt = core::textzuzahl(b->textf[8]);
        w.basisdaten = true;
    } else {
        common::messagemittextausgeben(100, basisdatenpfad(pathakt).string());
        w.kopfbreitealt = 0;
    }
    const Datenbankordner db = datenbank(z);
    const auto [satz, hprofil] = kopfträgersatz(db, z.kranform(), ktname);
    if (ktname.empty() || !vorhanden(satz)) return;
    float masse = 0;
    const core::Bytequelle bytes = berichtsbytes(z);
    if (core::hängekran(z.kranform())) {
        if (const auto h = project::hktlesen(satz, radstand, w.führungalt, masse, bytes)) {
            w.führungsweite = h->führungsweite;
            w.kopfbreitealt = h->ktrbreite;
            w.Dradalt = h->Drad;
            w.ktl10 = h->ktl10;
            w.kopfträger = true;
        }
    } else if (hprofil) {
        if (const auto h = project::HProfktlesenET(satz, radstand, w.führungalt, masse, bytes)) {
            w.Dradalt = h->Drad;
            w.führungsweite = h->führungsweite;
            w.kopfträger = true;
        }
    } else if (const auto k = ktlesen4R(satz, z.kranform(), radstand, w.führungalt, masse, bytes)) {
        w.Dradalt = k->Drad;
        w.führungsweite = k->führungsweite;
        w.kopfträger = true;
    }
}

float radkraft(core::Krantyp krantyp, const Radlasttabelle& radlast, float ktl10) {
    return project::kranradkraft(radlast, 8, 15, core::hängekran(krantyp), ktl10);
}

}  // namespace torvel::duo::bericht
