#include "project/compute/Statikeingaben.h"

#include "core/Zahltext.h"
#include "database/Tabellendatei.h"
#include "project/files/Anschlussdatei.h"

namespace fs = std::filesystem;

namespace torvel::project {

void statikbasiswerte(const std::array<std::string, 18>& wert, const std::string& klasseP,
                      bool imFreien, Statikbasiswerte& w) {
    const auto zahl = [&wert](std::size_t i) { return core::textzuzahl(wert[i]); };
    w.span = zahl(1);
    w.risikobeiwert = zahl(7);
    w.prüflaststatisch = zahl(10) / 100;
    w.prüflastdynamisch = zahl(11) / 100;
    w.schienenkopf = zahl(8);
    w.mü0 = zahl(9);
    w.klassenfaktor = klasseP == "P2" ? 1.15f : klasseP == "P3" ? 1.3f : 1.0f;
    w.halle = !imFreien;
    if (w.halle) return;
    w.windgeschwindigkeit = zahl(13);
    w.lastwindfläche = zahl(14);
    w.cwkran = zahl(16);
    w.cwlast = zahl(15);
}

namespace {

std::vector<float> zahlen(const std::vector<std::string>& texte) {
    std::vector<float> z;
    z.reserve(texte.size());
    for (const std::string& t : texte) z.push_back(database::zahlwert(t));
    return z;
}

// The number before the first blank of a list text; none without a blank.
bool listenfaktor(const Listentext& listentext, int16_t liste, int16_t code, float& faktor) {
    const std::string text = listentext(liste, code);
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return false;
    faktor = core::textzuzahl(std::string_view(text).substr(0, blank));
    return true;
}

}  // namespace

bool anschlusslesen(const fs::path& projekt, int16_t brücke, int16_t ktanschluss,
                    core::Krantyp krantyp, Anschlusswerte& w, const Listentext& listentext,
                    const Anschlussleseregeln& regeln, const core::Bytequelle& bytequelle) {
    const fs::path datei = projekt / (brücke == 2 ? "KtAnschluss2" : "KtAnschluss");
    const Anschlusslesung l =
        anschlussdatenlesen(datei, krantyp != core::Krantyp::zweiträgerHängekran, bytequelle);
    const KtAnschluss& a = l.datei;
    const database::Anschlusssatz& satz = a.satz;
    if (l.satzstand < database::Lesestand::code) return false;
    w.variante = satz.code.variante;
    const auto nähte = [&] {
        w.naht[0] = database::zahlwert(a.gurtnaht);
        w.naht[1] = database::zahlwert(a.stegnaht);
        w.durchgeschweißt = {a.gurtdurch, a.stegdurch};
    };
    const auto schluss = [&] {
        w.steganschluss = database::zahlwert(a.steganschluss);
        w.naht[2] = database::zahlwert(a.nahtmaterial.value_or("235"));
    };

    if (w.variante == database::varianteD) {
        if (l.stand < Anschlussstand::nähte) return false;
        nähte();
        if (l.stand < Anschlussstand::flags) return false;
        w.nahtnachweis = static_cast<int16_t>(a.nahtnw > 1 ? a.nahtnw - 10 : a.nahtnw);
        w.steganschluss = database::zahlwert(a.steganschluss);
        if (l.stand < Anschlussstand::vollständig) return false;
        schluss();
        return true;
    }

    if (l.satzstand < database::Lesestand::vollständig || satz.maße.size() > 13 ||
        satz.löcher.size() > 15 || satz.löcher2.size() > 15)
        return false;
    w.richtung = satz.code.richtung;
    w.p = static_cast<int16_t>(satz.löcher.size());
    w.m = static_cast<int16_t>(satz.löcher2.size());
    w.koordinaten = zahlen(satz.löcher);
    w.koordinaten2 = zahlen(satz.löcher2);
    w.nureineSpalte = satz.nureineSpalte;
    // Row values 1 to 13; those the file does not hold are 0.
    std::array<float, 14> zeile{};
    for (std::size_t i = 0; i < satz.maße.size(); ++i)
        zeile[i + 1] = database::zahlwert(satz.maße[i]);
    const int k = (w.m != 0 ? 1 : 0) - (ktanschluss == 1 ? 1 : 0);
    w.BL = zeile[1];
    if (w.m != 0) w.BLm = zeile[2];
    w.HS = zeile[static_cast<std::size_t>(k + 2)];
    w.M = zeile[static_cast<std::size_t>(k + 3)];
    const auto wert = [&zeile, k](int i) { return double{zeile[static_cast<std::size_t>(k + i)]}; };
    if (regeln.plattenNachTyp) {
        if (ktanschluss != 1) {
            const double platten = 7.85 * wert(8) * wert(2) * 2 * (zeile[1] + 2 * wert(5)) / 1e6;
            w.blechmasse = static_cast<float>(platten / 2);
            w.masse = static_cast<float>(w.masse + platten);
        }
    } else if (w.variante != database::varianteA) {
        w.blechmasse =
            static_cast<float>(7.85 * wert(8) * wert(2) * (zeile[1] + 2 * wert(5)) / 1e6);
        w.masse += 2 * w.blechmasse;
    }

    if (l.stand < Anschlussstand::listen) return false;
    if (!listenfaktor(listentext, 5, a.listen[0], w.reibungszahl) ||
        !listenfaktor(listentext, 6, a.listen[1], w.lochfaktor))
        return false;
    if (l.stand < Anschlussstand::nähte) return false;
    nähte();
    if (l.stand < Anschlussstand::werte) return false;
    const Grenzkräfte& g = a.werte.grenzen;
    w.vorspannung = a.vorspannung;
    w.Ft1 = g.Ft1;
    w.Ft2 = g.Ft2;
    w.phin = a.werte.steifigkeit.phin;
    if (l.stand < Anschlussstand::flags) return false;
    w.gleitfest = a.gleit;
    w.nahtnachweis = a.nahtnw;
    if (l.stand < Anschlussstand::vollständig) return false;
    schluss();
    return true;
}

}  // namespace torvel::project
