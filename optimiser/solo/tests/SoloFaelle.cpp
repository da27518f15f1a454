#include "SoloFaelle.h"

#include <cmath>

namespace torvel::optimiser::solo::test {

std::string regeldatei(const RegelOptionen& o) {
    return std::to_string(o.code) + " " + o.listen + o.festwerte + "800 1000 5 5\r\n" +
           "\"Z25\"\r\n" + "1.0 4 0 4 1\r\n" + o.werkstoffe1 + o.werkstoffe2 + o.regeln +
           o.steifen + o.schluss;
}

std::string werkstoffdatei() {
    return "8 235 0 1\r\n10 225 0 1\r\n8 355 0 1.2\r\n10 345 0 1.2\r\n"
           "10 355 0 1.3\r\n12 355 2000 1.3\r\n12 345 0 1.35\r\n";
}

Regelbau::Regelbau(int code, float stegwinkel, float ueberstand) {
    r.querschnittstyp = code;
    r.listenzahl = 6;
    r.stegwinkel = stegwinkel;
    r.stegwinkelbogen = 0.0174533f * stegwinkel;
    r.tanstegwinkel = std::tan(r.stegwinkelbogen);
    r.cosstegwinkel = std::cos(r.stegwinkelbogen);
    r.ueberstandoben = ueberstand;
    r.materialzahl1 = r.materialzahl2 = 1;
}

Regelbau& Regelbau::liste(int k, std::initializer_list<float> werte) {
    r.listenanfang(k) = k == 1 ? 0 : r.listenanfang(k - 1) + r.listenlaenge(k - 1);
    r.listenlaenge(k) = static_cast<int32_t>(werte.size());
    int i = 1;
    for (float w : werte) r.listenwerte(r.listenanfang(k) + i++) = w;
    return *this;
}

Regelbau& Regelbau::steifen(int slot, float lage, std::initializer_list<float> werte) {
    if (slot == 9) {
        r.listenanfang(8) = r.listenanfang(6) + 1;
        r.listenlaenge(8) = r.listenlaenge(6);
    }
    r.listenanfang(slot) = r.listenanfang(slot - 1) + r.listenlaenge(slot - 1);
    r.listenlaenge(slot) = static_cast<int32_t>(werte.size());
    int i = 0;
    for (float w : werte) r.listenwerte(r.listenanfang(slot) + i++) = w;
    r.steifenlistenzahl = slot - 8;
    r.steifennummer(slot - 8) = slot - 8;
    r.steifenlage(slot - 8) = lage;
    return *this;
}

Regelbau& Regelbau::regel(int nr, float typ, std::initializer_list<float> operanden) {
    const int o = 20 * nr - 20;
    r.regeln(o + 1) = typ;
    int i = 2;
    for (float w : operanden) r.regeln(o + i++) = w;
    return *this;
}

Indexvektor index(std::initializer_list<int> slots) {
    Indexvektor v;
    for (int i = 1; i <= 11; ++i) v(i) = 1;
    int i = 1;
    for (int s : slots) v(i++) = s;
    return v;
}

}  // namespace torvel::optimiser::solo::test
