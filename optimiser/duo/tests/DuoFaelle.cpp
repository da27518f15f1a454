/*
 * Builds the rule, material and order files as strings, record by record in the sequence the
 * readers expect and with CR LF line ends. One set serves the reading tests, a smaller one the
 * runs of the search. Material rows in a rule text point by entry number into the material text of
 * the same set, so the two must be changed together. The search order and the code-5 rules are
 * made from the other texts by replacement and depend on their exact wording.
 */
#include "DuoFaelle.h"

namespace torvel::optimiser::test {

// Counts must agree with what follows: the two stiffener records announce 2 and 3 types of four
// values each, hence the 20 before the last list. A material row holds name, number of entries and
// first entry, so "S355J2",2,9 uses entries 9 and 10.
std::string regelwerte13() {
    return "13,7\r\n"
           "5\r\n800,900,1000,1100,1200\r\n"
           "3\r\n6,8,10\r\n"
           "4\r\n300,350,400,450\r\n"
           "3\r\n10,12,15\r\n"
           "6\r\n300,350,400,450,500,550\r\n"
           "3\r\n10,12,15\r\n"
           "3\r\n6,8,10\r\n"
           "0,20,8,2000\r\n"
           "500,700,2.5,3\r\n"
           "0,60,50\r\n"
           "4,10,5,0,5,1\r\n"
           "20\r\n"
           "2\r\n\"S235JR\",2,1\r\n\"S355J2\",2,3\r\n"
           "1\r\n\"S235JR\",2,5\r\n"
           "1.0\r\n\"S235JR\",2,7\r\n"
           "1\r\n\"S355J2\",2,9\r\n"
           "2\r\n8\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
           "0\r\n"
           "2\r\n"
           "1\r\n20\r\n1\r\n2\r\n"
           "2\r\n40\r\n3\r\n3\r\n"
           "20\r\n"
           "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\n"
           "355\r\n";
}

std::string werkstoffe13() {
    return "10,235,0,1\r\n20,225,0,1\r\n10,355,0,1.2\r\n20,345,0,1.2\r\n"
           "10,235,0,1\r\n20,225,0,1\r\n10,235,0,1\r\n20,225,0,1\r\n"
           "10,355,0,1.2\r\n20,345,0,1.2\r\n";
}

// Records carry no names, so their sequence is the format, and one added or dropped shifts those
// behind it. o.code must match the rule text read with it: codes above 10 get a 0 in place of
// 60,30 and the two extra heights 100 and 120.
std::string auftragswerte(const AuftragOptionen& o) {
    const bool krag = o.krantyp == 3;
    std::string s;
    s += std::to_string(o.krantyp) + (krag ? ",14000\r\n" : ",10000\r\n");
    s += "0,0,500,2000,2500,300,200\r\n";
    s += "10000,200000000,100000000,50000000,0,0,0,0\r\n";
    s += "100\r\n";
    if (krag)
        s += std::to_string(o.kragarm1) + "," + std::to_string(o.kragarm2) + ",1\r\n1,2,3,4,5\r\n";
    s += o.streckenlasten.empty() ? "0\r\n" : o.streckenlasten;
    s += o.einzellasten.empty() ? "0\r\n" : o.einzellasten;
    s += "200,300,0\r\n";
    s += "1\r\n";
    s += "1000,3000,25.5,25.5,20,20,10,10,10,10,5,5,5,5\r\n";
    if (krag) s += "0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    s += "500,800\r\n";
    s += o.code > 10 ? "0\r\n" : "60,30\r\n";
    s += "1,2,3,4\r\n5,6,7,8\r\n";
    if (o.wind) {
        s += "1\r\n0.25,1500\r\n0.1,0.2,0.3\r\n900\r\n";
    } else {
        s += "0\r\n";
    }
    s += "12000,3000,500,0.2,0.3,10,12,20,1.1,1.2,1.3,1.4,0.5,1.0\r\n";
    s += "1,100,2,1.25,0.5\r\n";
    s += "1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8,1.9,2.0\r\n";
    s += o.code > 10 ? "1,1,100,120\r\n" : "1,1\r\n";
    s += "1e18,2e18,3e18\r\n";
    if (krag) s += "5e17,0,0\r\n";
    s += "1e18,2e18,3e18\r\n";
    if (krag) s += "6e17,0,0\r\n";
    s += "22\r\n";
    for (int i = 1; i <= 22; ++i) s += std::to_string(40 + i) + "\r\n";
    // Goes in unchanged, so an empty string leaves the record out altogether, while the default
    // writes a count of 0.
    s += o.katzräder;
    s += "0\r\n\"Müller, Anna\"\r\n\"17.12.2026\"\r\n";
    return s;
}

// Code 13 with short lists, one steel per plate kind with every listed thickness, AS = BU - 100
// and one stiffener type per web.
std::string suchregeln13() {
    return "13,7\r\n"
           "3\r\n800,1000,1200\r\n"
           "2\r\n6,8\r\n"
           "3\r\n300,400,500\r\n"
           "2\r\n10,12\r\n"
           "3\r\n300,400,500\r\n"
           "2\r\n10,12\r\n"
           "2\r\n6,8\r\n"
           "0,20,8,2000\r\n"
           "500,700,2.5,3\r\n"
           "0,60,50\r\n"
           "4,0,5,0,5,0\r\n"
           "20\r\n"
           "1\r\n\"S355J2\",4,1\r\n"
           "1\r\n\"S355J2\",4,5\r\n"
           "1\r\n\"S355J2\",4,9\r\n"
           "1\r\n\"S355J2\",4,13\r\n"
           "2\r\n8\r\n0\r\n1\r\n5\r\n0\r\n0\r\n-100\r\n0\r\n"
           "0\r\n"
           "2\r\n"
           "1\r\n80\r\n1\r\n1\r\n"
           "2\r\n80\r\n2\r\n1\r\n"
           "8\r\n"
           "60,60,6,0.01,60,60,6,0.01\r\n"
           "355\r\n";
}

// Plate kind art starts at entry (art - 1) * 4 + 1, which gives the 1, 5, 9 and 13 named in
// suchregeln13(). Another thickness here would shift those starts.
std::string suchwerkstoffe() {
    std::string s;
    for (int art = 1; art <= 4; ++art)
        for (int t : {6, 8, 10, 12})
            s += std::to_string(t) + ",355,0," + (t > 8 ? "1.1" : "1") + "\r\n";
    return s;
}

// The sample order with deflection numerators of a real trolley.
std::string suchauftrag(const AuftragOptionen& o) {
    std::string s = auftragswerte(o);
    // Replaces both deflection records; 14 is the length of the searched text. The loop ends only
    // if o.durchbiegung does not contain that text itself.
    for (std::size_t p; (p = s.find("1e18,2e18,3e18")) != std::string::npos;)
        s.replace(p, 14, o.durchbiegung);
    return s;
}

std::string suchregeln5() {
    std::string s = suchregeln13();
    // A piece that is not found makes replace throw std::out_of_range, so a changed wording in
    // suchregeln13() shows at once.
    auto ersetze = [&](const std::string& alt, const std::string& neu) {
        s.replace(s.find(alt), alt.size(), neu);
    };
    ersetze("13,7\r\n", "5,7\r\n");
    ersetze("-100\r\n", "-130\r\n");  // AS = BU - 240: room beside the webs for the wheels
    ersetze("0,60,50\r\n4,0,5,0,5,0\r\n20\r\n", "11,\"Z35/Z25 (EN10164)\",1.1\r\n4,1,6,0\r\n");
    // The third stiffener raises the leading count from 2 to 3 and the number of values from 8 to
    // 3 * 4 = 12.
    ersetze("2\r\n1\r\n80\r\n1\r\n1\r\n2\r\n80\r\n2\r\n1\r\n8\r\n60,60,6,0.01,60,60,6,0.01\r\n",
            "3\r\n1\r\n80\r\n1\r\n1\r\n2\r\n30\r\n2\r\n1\r\n5\r\n50\r\n3\r\n1\r\n12\r\n"
            "60,60,6,0.01,60,60,6,0.01,60,60,6,0.01\r\n");
    return s;
}

}  // namespace torvel::optimiser::test
