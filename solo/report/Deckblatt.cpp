/*
 * Prints the report's cover sheet: the heading with the chosen standard, the crane line and, for
 * fall 1, the bearbeiter entry. kranzeiledrucken collects the figures from the files already read
 * and the trolley records, while kranzeile only turns them into text. If a trolley record is
 * missing, the sheet ends after its heading.
 */
#include "solo/report/Deckblatt.h"

#include "common/Fenster.h"
#include "common/Infofenster.h"
#include "common/Programmumgebung.h"
#include "common/Systemformat.h"
#include "core/Gewichtskraft.h"
#include "core/Zahltext.h"
#include "project/files/Basisdatei.h"
#include "solo/files/Krandaten.h"

namespace torvel::solo {

namespace fs = std::filesystem;

namespace {

// Print texts of the crane types 0, 1, 2.
int typtextnummer(core::Krantyp krantyp) {
    return krantyp == core::Krantyp::einträgerWinkelkatze ? 79
           : krantyp == core::Krantyp::einträgerHängekran ? 78
                                                          : 76;
}

// The suspension crane's end lengths [mm] from the crane data.
std::array<float, 2> endlängen(const Deckblattdaten& d) {
    // krandatenset fills a page of text fields from the crane record; fields 1 and 3 hold the two
    // end lengths and are converted to numbers here.
    Kranprojekt p;
    p.pathakt = d.kopf.pathakt;
    p.pathdbek = d.pathdbek;
    p.pathdbwk = d.pathdbwk;
    p.krantyp = d.krantyp;
    Krandatenseite s;
    krandatenset(p, s, d.dateien->kransatz);
    return {core::textzuzahl(s.Krandaten[1]), core::textzuzahl(s.Krandaten[3])};
}

// False after message 21 when a named trolley record is missing.
bool kranzeiledrucken(const Deckblattdaten& d, common::Infofenster& info) {
    std::string q, l;
    // q and l remain empty if the base data cannot be read; the crane line is still printed.
    bdlesendeckblatt(*d.dateien, q, l);
    const float Q = core::textzuzahl(q), L = core::textzuzahl(l);
    const project::Katzenwahl katzen = project::suchekatze(d.dateien->kransatz);
    const fs::path& ordner =
        d.krantyp == core::Krantyp::einträgerWinkelkatze ? d.pathdbwk : d.pathdbek;
    std::array<float, 3> c{};
    // Limited by the three array places as well as by the trolley count, so a larger count cannot
    // run past katzname or c.
    for (std::size_t k = 0; k < 3 && static_cast<int>(k) < katzen.anzahlkatzen; ++k) {
        const std::string& name = katzen.katzname[k];
        // A trolley without a name is skipped, not reported. Its load stays 0 and still takes its
        // place in the bracket.
        if (name == "0" || name.empty()) continue;
        float last = 0;
        if (!project::katzlast(ordner, name,
                               database::katzplätze(katzenart(d.krantyp)).werte[3] + 1, last,
                               bytequelle(*d.dateien))) {
            common::msgbx(info, common::messagetextlesen(21), 2);
            return false;
        }
        // Scaled to the tonnes of the crane line: a record value of 3200 is printed as 3.2.
        c[k] = last / 1000;
    }
    std::optional<std::array<float, 2>> enden;
    // Left unset for the other crane types, which makes kranzeile print the span without a
    // bracket.
    if (d.krantyp == core::Krantyp::einträgerHängekran) enden = endlängen(d);
    project::deckblattkranzeile(kranzeile(common::drucktext(typtextnummer(d.krantyp)), Q, c,
                                          katzen.anzahlkatzen, L, enden));
    return true;
}

}  // namespace

void bdlesendeckblatt(const Berichtsdateien& gelesen, std::string& tragfähigkeit,
                      std::string& spannweite) {
    project::Basisdaten b;
    // On a failed read both strings keep what the caller put in them, so they need a defined value
    // beforehand.
    if (!basisdatenlesen(gelesen, b).ok()) return;
    tragfähigkeit = b.wert[0];
    spannweite = b.wert[1];
}

// Trolley loads appear only for two or three trolleys: 3.2 and 5 give "(3.2+5) ". With any other
// count the bracket is left out and the capacity stands alone.
std::string kranzeile(const std::string& typtext, float tragfähigkeit,
                      const std::array<float, 3>& katzlasten, int16_t anzahlkatzen,
                      float spannweite, const std::optional<std::array<float, 2>>& enden) {
    const auto zahl = [](float wert) { return common::zahlAlsText(wert); };
    std::string zeile = typtext + "  " + zahl(core::tonnenAusKN(tragfähigkeit)) + " t ";
    if (anzahlkatzen == 2) zeile += "(" + zahl(katzlasten[0]) + "+" + zahl(katzlasten[1]) + ") ";
    if (anzahlkatzen == 3)
        zeile += "(" + zahl(katzlasten[0]) + "+" + zahl(katzlasten[1]) + "+" + zahl(katzlasten[2]) +
                 ") ";
    const float S = spannweite / 1000;
    std::string span = zahl(S);
    if (enden) {
        // The middle part is the remainder, so the three parts add up to the span. A span of 20000
        // with ends of 1500 and 2000 gives 20 (1.5+16.5+2).
        const float a = (*enden)[0] / 1000, b = (*enden)[1] / 1000;
        span += " (" + zahl(a) + "+" + zahl(S - a - b) + "+" + zahl(b) + ")";
    }
    return zeile + "x " + span + " m ";
}

void deckblatt(const Deckblattdaten& d, int16_t fall, common::Infofenster& info) {
    // d is constant, so the standard's text is entered in a copy of the heading: entry 0 when
    // v2025 is set, entry 1 otherwise.
    project::Deckblattkopf kopf = d.kopf;
    kopf.normversiontext = d.Normversion[d.v2025 ? 0 : 1];
    project::deckblattkopf(kopf);
    if (!kranzeiledrucken(d, info)) return;
    if (fall == 1) project::deckblattersteller(d.bearbeiter);
}

}  // namespace torvel::solo
