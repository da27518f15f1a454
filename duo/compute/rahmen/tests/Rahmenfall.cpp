#include "duo/compute/rahmen/tests/Rahmenfall.h"

#include <fstream>
#include <sstream>

#include "duo/files/Stabdateien.h"

namespace torvel::rahmen::test {

namespace fs = std::filesystem;

Rahmenargumente beispielkran(int krantyp) {
    Rahmenargumente a;
    a.krantyp = core::zweiträgerkrantyp(krantyp);
    const double quer[6] = {8e9, 2e9, 20000, 5e9, 0, 600};  // I1, I2, A, It, ψ, axis height
    for (int i = 0; i < 6; ++i) {
        a.trägerquerschnittswerte[static_cast<std::size_t>(2 * i + 1)] = quer[i];
        a.trägerquerschnittswerte[static_cast<std::size_t>(2 * i + 2)] = quer[i];
    }
    for (std::size_t g = 1; g <= 2; ++g) {
        a.windhöhe1[g] = 1300;
        a.windhöhe2[g] = 200;
        a.trägerbreite[g] = 500;
        a.exzentrizität[g] = 20;
        a.angriffshöhe[g] = 700;
        a.trägerzusatzlast[g] = 0.5f;
    }
    a.einzelmassenanzahl = 2;
    a.einzelmassen = {{1, 400, 300, 7000, 100}, {2, 400, 300, 15000, 100}};
    a.streckenmassenanzahl = 2;
    a.streckenmassen = {{1, 50, 250, 3000, 9000, 80}, {2, 50, 250, 3000, 9000, 80}};
    a.kopfträgerträgheit1 = 6e8;
    a.eigengewichtsfläche1 = 12000;
    a.kopfträgerträgheit2 = 4e8;
    a.kopfträgertorsion = 5e8;
    a.trägerlänge = krantyp == 3 ? 24000 : 20000;
    a.kraglänge1 = a.kraglänge2 = krantyp == 3 ? 2000 : 0;
    a.kopfträgerlängen = {0, 1200, 1200, 400, 400, krantyp == 2 ? 9000.0 : 4400.0, 0, 0};
    a.trägerabstand = 2000;
    a.anschlussversatz = {0, 250, 250};
    a.radhebel = 150;
    a.führung = 0;
    a.anschlusslänge = 0;
    a.ktrbreite = 300;
    a.radknotenmasse = 300;
    a.antriebsmasse = 200;
    a.antriebshebel = 300;
    a.radknotencode = krantyp == 2 ? 3 : 0;
    a.katzanzahl = 2;
    // Position sets 1..3 along the span; the second trolley 3000 mm further.
    const float anfang = krantyp == 3 ? 2000.0f : 0.0f;
    const float ort[4] = {0, anfang + 2000, anfang + 8000, anfang + 14000};
    for (int t = 0; t < 2; ++t)
        for (int p = 1; p <= 3; ++p) {
            a.radposition(t, p, 1) = ort[p] + 3000.0f * static_cast<float>(t);
            a.radposition(t, p, 2) = a.radposition(t, p, 1) + 2000;
            for (int w = 1; w <= 12; ++w)
                a.radlasten(t, p, w) = static_cast<float>(20 + 5 * t + (w - 1) / 4 * 10);
        }
    a.spurweite = 2800;
    a.katzhöhe = {1200, 1100, 0};
    a.lasthöhe = {3000, 2800, 0};
    a.katzwindfläche = {4, 3, 0};
    a.ohnewind = false;
    a.windgeschwindigkeit = 20;
    a.windbeiwert = 1.6f;
    a.lastwindfläche = 6;
    a.lastwindbeiwert = 1.2f;
    return a;
}

namespace {

void stabdatei(const fs::path& datei, duo::Stabdateiart art, int16_t typ,
               const duo::Querschnittswerte& q, const std::string& länge) {
    duo::Stabdatei d;
    d.bearbeiter = "Test";
    d.datum = "17.12.2026";
    d.art = typ;
    d.feld = {länge, "10", "300", "20"};
    d.werte = q;
    if (!duo::stabdateischreiben(datei, art, d)) throw std::runtime_error("Stabdatei");
}

}  // namespace

void koppelschreiben(const fs::path& projekt, int art) {
    stabdatei(projekt / "Koppel", duo::Stabdateiart::Koppel, static_cast<int16_t>(art),
              {9000, 4000, 4000, 3e7, 5e7, 9e7}, "800");
}

void endstabschreiben(const fs::path& projekt) {
    stabdatei(projekt / "Endstab", duo::Stabdateiart::Endstab, 0, {6000, 2000, 2000, 2e7, 4e7, 6e7},
              "10");
}

Gleichungssystem systemlesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    Gleichungssystem s;
    char komma = 0;
    ein >> s.n >> komma >> s.nrhs;
    s.a.resize(static_cast<std::size_t>(s.n) * s.n);
    s.b.resize(static_cast<std::size_t>(s.n) * s.nrhs);
    for (double& v : s.a) ein >> v;
    for (double& v : s.b) ein >> v;
    if (!ein) throw std::runtime_error("system file short");
    return s;
}

Loesung loesunglesen(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    Loesung l;
    ein >> l.n >> l.nrhs;
    l.x.resize(static_cast<std::size_t>(l.n) * l.nrhs);
    for (double& v : l.x) ein >> v;
    if (!ein) throw std::runtime_error("solution file short");
    return l;
}

Installation::Installation(const fs::path& w, const std::string& skript,
                           const std::string& benutzer)
    : wurzel(w) {
    const fs::path exefiles = wurzel / "exefiles";
    fs::create_directories(exefiles);
    if (skript.empty()) {
        fs::create_symlink(fs::path(TORVEL_BUILD_DIR) / "exefiles" / "NETSOLVE",
                           exefiles / "NETSOLVE");
    } else if (skript != "-") {
        std::ofstream(exefiles / "NETSOLVE") << "#!/bin/sh\n" << skript;
        fs::permissions(exefiles / "NETSOLVE", fs::perms::owner_all, fs::perm_options::add);
    }
    umgebung.löser.path00 = wurzel;
    umgebung.löser.pathben = wurzel / "Daten" / benutzer;
    umgebung.projekt.pathakt = wurzel / "Daten" / "ZPROJEKTE" / "Kran";
    fs::create_directories(umgebung.löser.pathben);
    fs::create_directories(umgebung.projekt.pathakt);
}

}  // namespace torvel::rahmen::test
