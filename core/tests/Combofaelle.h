#pragma once
// List-text files good, cut and damaged for the tests of their readers: a record "Vorher" of
// the list, then what the case damages, then the record "Ziel" that is looked up.
#include <string>

namespace torvel::core::test {

enum class Combofall {
    gut,
    abgeschnitten,     // the record of the looked-up item cut inside
    listeKeineZahl,    // a record before it whose list is no number
    listeÜber16Bit,    // a record before it whose list is beyond 16 bits
    nummerÜber16Bit,   // a record of the list before it whose item is beyond 16 bits
    kommazahl,         // the item stored as "2.4"
    kommaInAnführung,  // the text "Ziel, zwei" in quotes
    semikolon,         // the text "Ziel; zwei"
    leer,              // an empty file
};

// The file of the case: "Vorher" as item nummer + 1 of the list, "Ziel" as item nummer.
inline std::string combodatei(Combofall fall, int liste, int nummer) {
    const std::string l = std::to_string(liste);
    const std::string n = std::to_string(nummer);
    const std::string vorher = l + "," + std::to_string(nummer + 1) + ",\"Vorher\"\r\n";
    const std::string ziel = l + "," + n + ",\"Ziel\"\r\n";
    switch (fall) {
        case Combofall::gut:
            return vorher + ziel;
        case Combofall::abgeschnitten:
            return vorher + l + "," + n;
        case Combofall::listeKeineZahl:
            return vorher + "x," + n + ",\"Fremd\"\r\n" + ziel;
        case Combofall::listeÜber16Bit:
            return vorher + "70000," + n + ",\"Fremd\"\r\n" + ziel;
        case Combofall::nummerÜber16Bit:
            return vorher + l + ",70000,\"Fremd\"\r\n" + ziel;
        case Combofall::kommazahl:
            return vorher + l + "," + n + ".4,\"Ziel\"\r\n";
        case Combofall::kommaInAnführung:
            return vorher + l + "," + n + ",\"Ziel, zwei\"\r\n";
        case Combofall::semikolon:
            return vorher + l + "," + n + ",\"Ziel; zwei\"\r\n";
        case Combofall::leer:
            return {};
    }
    return {};
}

// The text of "Ziel" as stored where the records are read with 16-bit numbers, empty where the
// reading stops before it.
struct Zieltext {
    Combofall fall;
    const char* text;
};
inline constexpr Zieltext zieltexte[] = {
    {Combofall::gut, "Ziel"},
    {Combofall::abgeschnitten, ""},
    {Combofall::listeKeineZahl, ""},
    {Combofall::listeÜber16Bit, ""},
    {Combofall::nummerÜber16Bit, ""},
    {Combofall::kommazahl, "Ziel"},
    {Combofall::kommaInAnführung, "Ziel, zwei"},
    {Combofall::semikolon, "Ziel; zwei"},
    {Combofall::leer, ""},
};

}  // namespace torvel::core::test
