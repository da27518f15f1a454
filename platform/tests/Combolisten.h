#pragma once
// List-text files (Combo.<language>) good, cut and damaged, each with the items a drop-down
// list filled from it shows; and a drop-down list's items as its user sees them.
#include <QComboBox>
#include <string>
#include <vector>

namespace torvel::platform::test {

struct Combofall {
    std::string name;
    std::string inhalt;    // the file's bytes
    std::string erwartet;  // the items of the list, "text=item data|" each
};

// Files whose list `liste` holds items `a` and `b` (both of them shown by the list under test)
// beside records of list `fremd`, which that list does not show.
inline std::vector<Combofall> combofälle(int liste, int a, int b, int fremd) {
    const std::string L = std::to_string(liste), A = std::to_string(a), B = std::to_string(b),
                      F = std::to_string(fremd);
    const std::string eins = L + "," + A + ",\"Eins\"\r\n";
    return {
        {"good, with a comma and a semicolon in quoted texts and a legacy byte",
         L + "," + A + ",\"Eins, zwei\"\r\n" + F + "," + A + ",\"Fremd\"\r\n" + L + "," + B +
             ",\"Dr\xE9i; vier\"\r\n",
         "Eins, zwei=" + A + "|Dr\xC3\xA9i; vier=" + B + "|"},
        {"cut after the item number", eins + L + "," + B + "\r\n", "Eins=" + A + "|"},
        {"cut inside a quoted text", eins + L + "," + B + ",\"Zw", "Eins=" + A + "|Zw=" + B + "|"},
        {"list number that is no number",
         eins + "x," + B + ",\"Zwei\"\r\n" + L + "," + B + ",\"Drei\"\r\n", "Eins=" + A + "|"},
        {"list number beyond 16 bits",
         eins + "70000," + B + ",\"Zwei\"\r\n" + L + "," + B + ",\"Drei\"\r\n", "Eins=" + A + "|"},
        {"item number beyond 16 bits",
         eins + L + ",40000,\"Zwei\"\r\n" + L + "," + B + ",\"Drei\"\r\n", "Eins=" + A + "|"},
        {"numbers with decimals", L + ".4," + A + ".4,\"Eins\"\r\n" + L + "," + B + ",Zwei\r\n",
         "Eins=" + A + "|Zwei=" + B + "|"},
        {"unquoted text with a comma",
         L + "," + A + ",Eins, zwei\r\n" + L + "," + B + ",\"Drei\"\r\n", "Eins=" + A + "|"},
        {"empty file", "", ""},
    };
}

inline std::string listeninhalt(const QComboBox& liste) {
    std::string s;
    for (int i = 0; i < liste.count(); ++i)
        s += liste.itemText(i).toStdString() + "=" + liste.itemData(i).toString().toStdString() +
             "|";
    return s;
}

}  // namespace torvel::platform::test
