#include "AngFaelle.h"

namespace torvel::optimiser::ang::test {

std::string regeldatei(const AngRegelOptionen& o) {
    return std::to_string(o.code) + " " + o.listen + o.festwerte + "800 1000 5 5\r\n" +
           "\"Z25\"\r\n" + "1.0 4 0 4 1\r\n" + o.schiene + o.hprofil + o.werkstoffe + o.regeln +
           o.steifen + o.schluss;
}

std::string hprofilsaetze() {
    return "200 200 9 15 18\r\n\"HEB 200\"\r\n\"DIN 1025-2\"\r\n\"S235JR\"\r\n235 1.1\r\n";
}

std::string werkstoffdatei() {
    return "8 235 0 1\r\n10 235 0 1\r\n12 225 0 1\r\n"
           "10 355 0 1.2\r\n15 355 2000 1.2\r\n15 345 0 1.25\r\n"
           "14 235 0 1\r\n"
           "5 355 0 1.3\r\n6 355 0 1.3\r\n8 355 0 1.3\r\n";
}

AngRegelbau::AngRegelbau(int code, float ueberstand) {
    r.querschnittstyp = code;
    r.listenzahl = LISTENZAHL;
    r.ueberstandoben = ueberstand;
    r.tanstegwinkel = 0.0f;
    r.cosstegwinkel = 1.0f;
    r.ausbreitungsfaktor = 1.0f;
}

AngRegelbau& AngRegelbau::liste(int k, std::initializer_list<float> werte) {
    r.listenanfang(k) = k == 1 ? 0 : r.listenanfang(k - 1) + r.listenlaenge(k - 1);
    r.listenlaenge(k) = static_cast<int32_t>(werte.size());
    int i = 1;
    for (float w : werte) r.listenwerte(r.listenanfang(k) + i++) = w;
    return *this;
}

AngRegelbau& AngRegelbau::steifen(int m, float lage, std::initializer_list<float> werte) {
    const int liste = 8 + m;
    if (m == 1) {
        r.listenanfang(8) = r.listenanfang(7) + r.listenlaenge(7);
        r.listenlaenge(8) = 1;
    }
    r.listenanfang(liste) = r.listenanfang(liste - 1) + r.listenlaenge(liste - 1);
    r.listenlaenge(liste) = static_cast<int32_t>(werte.size());
    int i = 0;
    for (float w : werte) r.listenwerte(r.listenanfang(liste) + i++) = w;
    r.steifenlistenzahl = m;
    r.steifennummer(m) = m;
    r.steifenlage(m) = lage;
    return *this;
}

AngRegelbau& AngRegelbau::regel(int nr, float typ, std::initializer_list<float> operanden) {
    const int o = 20 * nr - 20;
    r.regeln(o + 1) = typ;
    int i = 2;
    for (float w : operanden) r.regeln(o + i++) = w;
    return *this;
}

AngRegelbau& AngRegelbau::werkstoff(std::initializer_list<float> dicken, float fy, float faktor) {
    int zeile = 0;
    for (float d : dicken) {
        ++zeile;
        r.materialwerte(4 * zeile - 3) = d;
        r.materialwerte(4 * zeile - 2) = fy;
        r.materialwerte(4 * zeile - 1) = 0.0f;
        r.materialwerte(4 * zeile) = faktor;
    }
    for (int k = 0; k < 4; ++k) {
        r.materialzahl(k + 1) = 1;
        r.materialanfang[k](1) = 1;
        r.materialzeilen[k](1) = zeile;
    }
    return *this;
}

Indexvektor index(std::initializer_list<int> slots) {
    Indexvektor v;
    for (int i = 1; i <= 16; ++i) v(i) = 1;
    int i = 1;
    for (int s : slots) v(i++) = s;
    return v;
}

}  // namespace torvel::optimiser::ang::test
