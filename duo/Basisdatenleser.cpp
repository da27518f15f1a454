#include "duo/Basisdatenleser.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "core/SeqText.h"

namespace torvel::duo {

namespace fs = std::filesystem;

float textzahl(const std::string& text) {
    std::string ohne = text;
    ohne.erase(std::remove(ohne.begin(), ohne.end(), ' '), ohne.end());
    return static_cast<float>(core::parseFileNumber(ohne).value_or(0));
}

fs::path basisdatenpfad(const fs::path& pathakt) { return pathakt / "Basisdaten"; }

std::optional<Basisdatenlesung> basisdatenlesen(const fs::path& pathakt) {
    std::error_code fehler;
    const fs::path datei = basisdatenpfad(pathakt);
    if (!fs::is_regular_file(datei, fehler)) return std::nullopt;
    core::SeqReader r(datei);
    Basisdatenlesung b;
    bool gut = true;
    const auto text = [&](std::string& feld) { gut = gut && r.readField(feld); };
    const auto flag = [&](bool& wert) {
        wert = false;
        gut = gut && r.readBool(wert);
    };
    text(b.name);
    text(b.eingegeben);
    flag(b.typbool[1]);
    flag(b.typbool[2]);
    b.krantyp = b.typbool[1] && b.typbool[2] ? 4 : b.typbool[1] ? 1 : b.typbool[2] ? 2 : 3;
    for (int i = 0; i <= 11; ++i) text(b.textf[static_cast<std::size_t>(i)]);
    for (std::string* t : {&b.utext, &b.qtext, &b.Ptext, &b.atext}) text(*t);
    for (std::string& t : b.dtext) text(t);
    for (bool& o : b.ortsbool) flag(o);
    b.hallenbetrieb = !b.ortsbool[1];
    flag(b.schienenbool[0]);
    flag(b.schienenbool[1]);
    if (!b.schienenbool[0] && !b.schienenbool[1]) b.schienenbool[2] = true;
    for (bool& w : b.windbool) flag(w);
    for (int i = 12; i <= 16; ++i) text(b.textf[static_cast<std::size_t>(i)]);
    if (!gut) return std::nullopt;
    b.span = textzahl(b.textf[1]);
    b.tragfähigkeit = textzahl(b.textf[0]);
    return b;
}

Auftragsbasisdaten auftragsbasisdaten(const Basisdatenlesung* b) {
    Auftragsbasisdaten a;
    if (!b) return a;
    a.krantyp = b->krantyp;
    a.span = textzahl(b->textf[1]);
    a.risikofaktor = textzahl(b->textf[7]);
    a.prüflaststatisch = textzahl(b->textf[10]) / 100;
    a.prüflastdynamisch = textzahl(b->textf[11]) / 100;
    a.schienenkopf = textzahl(b->textf[8]);
    a.reibwert = textzahl(b->textf[9]);
    if (b->Ptext == "P2") a.positionierfaktor = 1.15;
    if (b->Ptext == "P3") a.positionierfaktor = 1.3;
    a.hallenbetrieb = b->hallenbetrieb;
    if (a.hallenbetrieb) return a;
    a.wind13 = textzahl(b->textf[13]);
    a.wind14 = textzahl(b->textf[14]);
    a.wind16 = textzahl(b->textf[16]);
    a.wind15 = textzahl(b->textf[15]);
    return a;
}

}  // namespace torvel::duo
