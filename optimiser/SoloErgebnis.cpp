#include "optimiser/SoloErgebnis.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "core/Fortran.h"
#include "optimiser/Endstufe.h"
#include "optimiser/Gruppen.h"

namespace torvel::optimiser::solo {

std::string WRITEFM(float x) { return duo::WRITEFM(x, true); }

std::string rueckgabezahl(float x) {
    if (std::isfinite(x) && x != 0.0f) {
        // Decimal exponent of the value rounded to seven significant digits.
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, "%.6e", static_cast<double>(x));
        const char* e = std::strchr(puffer, 'e');
        const int exponent = e ? std::atoi(e + 1) : 99;
        if (exponent >= -1 && exponent <= 6)
            return core::formatF(x, 11, 6 - exponent) + "    ";
    }
    return core::formatE(x, 15, 7);
}

std::string soloErgebniszeile(float optstatus, float optaufwand) {
    return " " + rueckgabezahl(optstatus) + rueckgabezahl(optaufwand);
}

std::string soloFehlerzeile(float code, float wert) {
    if (code == Fehlercode::TRAEGERDATEI) return soloErgebniszeile(code, wert);
    return " " + rueckgabezahl(code) + "  ";
}

namespace {

std::string ohneEndleer(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}
std::string zitat(const std::string& s) { return zitatzeile(s); }
std::string I5(int v) { return ganzzeile(v); }
std::string E(float v) { return exponentzeile(v); }

}  // namespace

std::string zitatzeile(const std::string& text) { return " \"" + ohneEndleer(text) + "\""; }
std::string ganzzeile(int wert) { return core::formatI(wert, 5); }
std::string exponentzeile(float wert) { return core::formatE(wert, 15, 8); }
std::string textzeile(const std::string& text, std::size_t breite) {
    std::string t = textFeld(text, breite);
    while (t.size() < breite) t += ' ';
    return " " + t;
}

std::vector<std::string> ERGEBNISSPEICHER(const SoloRegelwerte& r, const Entwurf& e,
                                          const Endwerte& w) {
    std::vector<std::string> z;
    z.push_back(I5(r.querschnittstyp));
    for (float x : {r.stegwinkel, e.BO, e.TO, e.BU, e.TU, e.HS, e.TS1, e.AS})
        z.push_back(WRITEFM(x));
    int s = 0;
    for (int k = 1; k <= 5; ++k)
        if (r.steifennummer(k) != 0) ++s;
    z.push_back(I5(s));
    for (int k = 1; k <= std::min(s, 3); ++k) {
        z.push_back(I5(r.steifennummer(k)));
        for (int j = 1; j <= 4; ++j) z.push_back(WRITEFM(e.steifenwerte(j, k)));
    }
    for (float x : {r.schottdicke, r.schottabstand, w.anahtog, w.anahtug, r.schotthmass})
        z.push_back(WRITEFM(x));
    z.push_back(zitat(r.materialname1(e.index(7))));
    z.push_back(zitat(r.materialname2(e.index(8))));
    z.push_back(WRITEFM(-r.fynaht));
    z.push_back(WRITEFM(r.fynaht));
    z.push_back(I5(r.doppelkehl));
    z.push_back(I5(r.ugurtdurchgeschweisst));
    z.push_back(zitat(r.zguete));
    z.push_back(core::formatF(r.gammasug, 8, 2));
    z.push_back(zitat(textFeld(w.bearbeiter, 50)));
    z.push_back("");              // the girder name, left empty
    z.push_back(zitat(w.datum));  // quoted whole: a short date may hold blanks or commas

    const auto& q = w.q;
    z.push_back(I5(r.querschnittstyp));
    const float YS = std::abs(q.YS) < 1.0e-6f ? 0.0f : q.YS;
    const float apsi = std::abs(q.apsi) < 1.0e-6f ? 0.0f : q.apsi;
    for (float x : {r.stegwinkel, q.flaeche, q.AY, q.AZ, q.IT, q.IY, q.IZ, YS, -q.ZS, apsi, q.YM,
                    q.ZM})
        z.push_back(E(x));
    for (int k = 1; k <= 5; ++k) z.push_back(I5(r.steifennummer(k)));
    for (int p = 1; p <= q.spannungspunktzahl; ++p)
        for (int j = 1; j <= 7; ++j) z.push_back(E(q.spannungspunkte(j, p)));
    return z;
}

Traegerdatei::Traegerdatei(const std::filesystem::path& pfad)
    : schreiber_(pfad, core::SeqWriter::Mode::Atomic) {}

bool Traegerdatei::schreibe(const SoloRegelwerte& r, const Entwurf& e, const Endwerte& w) {
    if (!schreiber_.isOpen()) return false;
    for (const std::string& zeile : ERGEBNISSPEICHER(r, e, w)) schreiber_.line(zeile);
    const char* hook = std::getenv("TORVELOPTSOLO_TRAEGERDATEIFEHLER");
    if (hook != nullptr && hook[0] == '1') return false;  // the writer discards the file
    return schreiber_.close();
}

}  // namespace torvel::optimiser::solo
