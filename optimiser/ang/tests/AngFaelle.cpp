/*
 * Builds test input in two forms: the text of rule, material and order files with CRLF line ends,
 * and rule values filled directly in memory. The text functions join option fields and fixed
 * records in file order, so a test changes one option and keeps the rest. The builder methods
 * write into one shared AngRegelwerte and return the builder for chaining. List starts are
 * computed from the preceding list, so lists have to be added in ascending order, with stiffener
 * lists after list 7.
 */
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

std::string auftragsdatei(const AngAuftragOptionen& a) {
    std::ostringstream o;
    const char* nl = "\r\n";
    o << a.erster << nl << a.radlastschalter << nl << "400" << nl << a.katzen << nl;
    // Values vary with k so that trolleys can be told apart: trolley 2 gets 3.1, 1.2, 0.2, 0.4 and
    // 0.92.
    for (int k = 1; k <= a.katzen; ++k)
        o << "1,2," << 1.1 + k << "," << 1.0 + k / 10.0 << ",5,6," << 0.1 * k << "," << 0.2 * k
          << "," << 0.9 + k / 100.0 << ",1.25,1.1,12" << nl;
    o << a.radkatze << ",1.15,1.05,1.3" << nl << "10,20," << a.raddurchmesser << nl;
    // Without the switch the whole line is absent, and the following records move up.
    if (a.radlastschalter == 1)
        o << a.katzradzahl << (a.kran ? ",30,100,100,100,100" : ",30,500,600,700,800") << nl;
    o << "8000,5000,100,0,.4,12,14,16,1.5,1.15,1.1" << nl << a.puffer << nl;
    // rows Qy, Qz, Mt, My, Mz, H top, H bottom; columns permanent, hoist, inertia crane, trolley
    const float kran[7][4] = {
        {0, 0, 0, 0},       {4, 55, 0, 0},      {0, 800, 0, 0},    {-20000, -210000, 0, 0},
        {0, 0, 9000, 7000}, {0, 0, 0.4f, 0.3f}, {0, 0, 0.2f, 0.1f}};
    // One value per line, row by row. The kran table has four columns, which fits one trolley: 2·1
    // + 2 = 4.
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 2 * a.katzen + 2; ++c)
            if (a.kran)
                o << kran[r - 1][c - 1] << nl;
            else
                o << 100 * r + c << nl;
    o << "8.1E13,2E13,1.306692E15" << nl << a.imfreien << nl;
    // Indoors neither the wind column nor the line after it is written.
    if (a.imfreien != 0) {
        for (int r = 1; r <= 7; ++r) o << 900 + r << nl;
        o << "3.5,0.004,250" << nl;
    }
    if (a.kran)
        o << "42.5" << nl << "0.3" << nl << "-150000,0,-20000,0" << nl << a.nahtdetails << nl;
    else
        o << "42.5" << nl << "0.3" << nl << "1,2,3,4" << nl << a.nahtdetails << nl;
    for (int i = 1; i <= a.nahtdetails; ++i)
        o << (a.kran ? (i == 1 || i == 6 || i == 10 ? 80 : 0) : 10 * i) << nl;
    o << "1" << nl << "\"Ingenieur\"" << nl << "\"18.12.2026\"" << nl;
    if (!a.winkelrad.empty()) o << a.winkelrad << nl;
    return o.str();
}

// Tangent 0 and cosine 1 describe an upright web.
AngRegelbau::AngRegelbau(int code, float ueberstand) {
    r.querschnittstyp = code;
    r.listenzahl = LISTENZAHL;
    r.ueberstandoben = ueberstand;
    r.tanstegwinkel = 0.0f;
    r.cosstegwinkel = 1.0f;
    r.ausbreitungsfaktor = 1.0f;
}

// Starts are zero-based offsets: after a list 1 of two values, list 2 starts at 2 and its first
// value goes to position 3.
AngRegelbau& AngRegelbau::liste(int k, std::initializer_list<float> werte) {
    r.listenanfang(k) = k == 1 ? 0 : r.listenanfang(k - 1) + r.listenlaenge(k - 1);
    r.listenlaenge(k) = static_cast<int32_t>(werte.size());
    int i = 1;
    for (float w : werte) r.listenwerte(r.listenanfang(k) + i++) = w;
    return *this;
}

// Slot 8 takes length 1 so that later starts are positions, not offsets. If lists 1 to 7 hold 14
// values, list 9 starts at 15 and its first value goes there, hence i from 0. The last call sets
// the list count.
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

// Each rule owns 20 positions: rule 2 has its type at 21 and operands from 22, at most 19 of them.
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
    // All four groups point at the same lines, so a second call replaces the material everywhere.
    for (int k = 0; k < 4; ++k) {
        r.materialzahl(k + 1) = 1;
        r.materialanfang[k](1) = 1;
        r.materialzeilen[k](1) = zeile;
    }
    return *this;
}

AngRegelbau kranregeln(int code, std::initializer_list<float> dicken) {
    AngRegelbau b(code, 20.0f);
    b.r.schienemittragend = 1;
    b.r.tragschienenbreite = b.r.schienenbreite = 50;
    b.r.tragschienenhoehe = b.r.schienenhoehe = 40;
    b.r.schienenwert3 = 30;
    b.r.schienenwert4 = 20;
    b.r.zwbieg = 50;
    b.r.ueberstandunten = 25;
    b.r.schottdicke = 8;
    b.r.schottabstand = 2000;
    b.r.schotthmass = 100;
    b.r.gammasug = 1;
    b.r.anahtug = b.r.anahtog = 4;
    b.r.ausbreitungsfaktor = code < 200 ? 1.2f : 1.0f;
    b.r.zielbiegung1 = 800;
    b.r.zielbiegung2 = 1000;
    b.r.zielfrequenz1 = 2;
    b.r.zielfrequenz2 = 3;
    b.werkstoff(dicken, 355.0f);
    return b;
}

// Takes at most 16 values; {3, 2} gives 3, 2, then fourteen ones.
Indexvektor index(std::initializer_list<int> slots) {
    Indexvektor v;
    for (int i = 1; i <= 16; ++i) v(i) = 1;
    int i = 1;
    for (int s : slots) v(i++) = s;
    return v;
}

}  // namespace torvel::optimiser::ang::test
