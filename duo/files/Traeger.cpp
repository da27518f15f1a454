/*
 * Turns a girder file into the values the calculation works with, and writes such a file from the
 * page's entries and the section engine's two exchange files. Reading splits by section code into
 * rolled and plated girders, fills a copy of the caller's values, and hands that copy over only
 * when the whole reading succeeded. Writing takes the same split: a rolled girder is streamed line
 * by line, a plated one is built as a record, rendered and read again before it is stored. Box
 * positions and the sign of the rail value have to agree between the two directions.
 */
#include "duo/files/Traeger.h"

#include <cmath>
#include <optional>

#include "core/Checked.h"
#include "core/Feldfolge.h"
#include "core/FileBytes.h"
#include "core/Girderkopf.h"
#include "core/Girdersatz.h"
#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "core/Zahltext.h"
#include "project/files/Girderpfad.h"
#include "sectionengine/Querschnittsausgabe.h"
#include "statics/Schienenliste.h"
#include "statics/Vergleichsspannung.h"

namespace torvel::duo {

namespace fs = std::filesystem;

namespace {

// With areas in mm², area times dichte / 1e6 is kg per mm, and times g it is N per mm, which
// equals kN per m. grad converts degrees to radians.
constexpr double dichte = 7.85, g = 9.81, grad = 0.0174533;

// The section values, YM and ZM apart only after a negative ZS.
template <class Satz>
void querschnittswerte(const Satz& s, Trägerwerte& w) {
    const auto zahl = [](const std::string& t) { return core::girderzahl(t); };
    // With fewer than nine values nothing is assigned, so w keeps the section values it came with.
    if (s.werte.size() < 9) return;
    float* const werte[] = {&w.afx, &w.afy, &w.afz, &w.ait, &w.aiy, &w.aiz, &w.ys, &w.zs, &w.apsi};
    for (std::size_t i = 0; i < 9; ++i) *werte[i] = zahl(s.werte[i]);
    w.ysmp = w.ys;
    w.zsmp = w.zs;
    // Eleven values mean that ZS was stored without its minus sign and that YM and ZM follow. A
    // stored 120 among nine values gives zs = zsmp = 120; among eleven it gives zs = -120, and
    // zsmp comes from the last value.
    if (s.werte.size() == 11) {
        w.zs = -w.zs;
        w.ysmp = zahl(s.werte[9]);
        w.zsmp = zahl(s.werte[10]);
    }
}

// The stress points; from the date on, what is missing keeps its value.
template <class Lesung>
void nachspannsetzen(const Lesung& lesung, const Trägerauftrag& a, Trägerwerte& w) {
    const auto& s = lesung.satz;
    // Today's date is the fallback; the file's date replaces it only if the reading got that far
    // and the text passes as a date.
    w.qudatum = a.heute;
    if (lesung.stand >= core::Girderstand::datum && core::girderdatum(s.datum)) w.qudatum = s.datum;
    querschnittswerte(s, w);
    w.ehs.clear();
    for (const auto& p : s.punkte) {
        std::array<float, 7> punkt{};
        for (std::size_t i = 0; i < 7; ++i) punkt[i] = core::girderzahl(p[i]);
        w.ehs.push_back(punkt);
    }
    w.npu = static_cast<int16_t>(w.ehs.size());
}

// A rolled girder by the one description of its file; false when it ends before the stiffener
// values of the engine's results.
bool lesegewalzt(const Girderdatei& datei, core::Querschnittscode c, const Trägerauftrag& a,
                 Trägerwerte& w) {
    const core::Walzträgerlesung& lesung = datei.walz;
    if (lesung.stand < core::Girderstand::werte) return false;
    const core::Walzträgersatz& s = lesung.satz;
    const auto zahl = [](const std::string& t) { return core::girderzahl(t); };
    w.Trägerhöhe = zahl(s.profil[0]);
    w.ogurtbreite = zahl(s.profil[1]);
    w.stegdicke = zahl(s.profil[2]);
    // The top flange thickness comes from the opened file's own field, not from the record s. It
    // has to be set before the bottom flange copies it and before the web height is derived.
    w.ogurtdicke = datei.ogurtdicke.walz;
    w.ugurtbreite = w.ogurtbreite;
    w.ugurtdicke = w.ogurtdicke;
    float r = 0;
    // A girder with a lower profile brings its own bottom flange; otherwise both flanges are equal
    // and the record holds rail values instead. r stays 0 without a rail, so the lookup for r < 0
    // below does not run.
    if (s.unterprofil()) {
        w.ugurtbreite = zahl(s.unten[2]);
        w.ugurtdicke = zahl(s.unten[4]);
    } else {
        w.schho = zahl(s.schiene[0]);
        r = zahl(s.schiene[1]);
    }
    w.werkstoff[0] = s.werkstoff[0];
    if (core::gewalztesHProfil(c)) w.werkstoff[1] = s.werkstoff[1];
    if (!core::walzprofilMitSchiene(c)) w.flanschneigung = static_cast<int16_t>(s.parallelflansch);
    w.zwbieg = 0;
    if (core::walzprofilMitSchiene(c) && r < 0)
        w.mgwsch =
            static_cast<float>(project::listenschienenfläche(a.pathtext, r) * dichte * g / 1e6);
    // The file holds the overall height, so the web height is what the flanges leave: 300 with two
    // flanges of 15 gives 270. Plated girders go the other way and derive the overall height from
    // the web.
    w.steghöhe = w.Trägerhöhe - w.ogurtdicke - w.ugurtdicke;
    for (std::size_t k = 1; k <= 5; ++k) w.st0[1][k] = static_cast<float>(s.arten[k - 1]);
    nachspannsetzen(lesung, a, w);
    w.schottbreite = 0;
    if (!core::gewalztesHProfil(c)) w.werkstoff[1] = w.werkstoff[0];
    w.werkstoff[2] = w.werkstoff[3] = w.werkstoff[0];
    // This replaces the point count that nachspannsetzen has just set, so it must stay after that
    // call. The weight below also depends on the call, because it supplies afx: 10000 mm² gives
    // about 0.77.
    w.npu = 6;
    // Weight per metre of the profile; the girder length cancels.
    w.metergewicht = static_cast<float>(w.afx * dichte / 1e6 * g);
    w.schottgewicht = 0;
    return true;
}

// A plated girder by the one description of its file.
bool leseplattiert(const Girderdatei& datei, core::Querschnittscode c, const Trägerauftrag& a,
                   Trägerwerte& w) {
    const core::Girderlesung& lesung = datei.kasten;
    // A plated girder is accepted without engine results, unlike a rolled one. The section values
    // then stay as the caller had them, and the weights below are computed from that afx.
    if (lesung.stand < core::Girderstand::bearbeiter) return false;
    const core::Girdersatz& s = lesung.satz;
    const auto zahl = [](const std::string& t) { return core::girderzahl(t); };
    w.ogurtdicke = datei.ogurtdicke.kasten;
    for (const auto& [ziel, t] : {std::pair{&w.ogurtbreite, &s.BO},
                                  {&w.ugurtbreite, &s.BU},
                                  {&w.ugurtdicke, &s.TU},
                                  {&w.steghöhe, &s.HS},
                                  {&w.stegdicke, &s.TS1},
                                  {&w.schottbreite, &s.AS}})
        *ziel = zahl(*t);
    w.steg2dicke = w.stegdicke;
    const bool überUntergurt = core::überUntergurtkästen(c);
    const int f = überUntergurt ? s.mittragend : 0;
    if (überUntergurt) w.steg2dicke = zahl(s.TS2);
    if (core::hProfilObergurt(c)) {
        for (std::size_t i = 0; i < 5; ++i) {
            w.hwert[i] = s.hwert[i];
            // The second index is the girder number, 1 or 2, so the values of both girders can
            // stand side by side. hwert keeps the text; a text that is no number counts as 0 here.
            w.hwerte[i][a.brindex == 2 ? 2 : 1] = core::girderfeldzahl(w.hwert[i]).value_or(0);
        }
    }
    if (core::zweizellig(c)) {
        float* const zelle[] = {&w.Bo3, &w.To3, &w.Hs3, &w.Ts3, &w.As3};
        for (std::size_t i = 0; i < 5; ++i) *zelle[i] = zahl(s.zelle[i]);
    }
    // st0 is indexed from 1: the row is the quantity, the column the stiffener. Row 1 takes the
    // kind and rows 2 to 5 the four stored values; a record with more than five stiffeners is
    // refused.
    if (s.steifen.size() > 5) return false;
    for (std::size_t j = 1; j <= s.steifen.size(); ++j) {
        const core::Girdersatz::Steife& st = s.steifen[j - 1];
        w.st0[1][j] = static_cast<float>(st.k);
        for (std::size_t i = 2; i <= 5; ++i) w.st0[i][j] = zahl(st.werte[i - 2]);
    }
    const float td = zahl(s.boxen[0]);
    w.schottabstand = zahl(s.boxen[1]);
    float r = 0;
    if (überUntergurt) {
        w.schho = zahl(s.boxen[2]);
        r = zahl(s.boxen[3]);
    }
    // The sign tells the two kinds of rail apart: a negative value refers to a rail from the list,
    // whose area is looked up, and any other value is a dimension to be multiplied by schho. maße
    // writes the minus sign that is tested here.
    const bool listenschiene = r < 0;
    w.amassog0 = zahl(s.boxen[4]);
    w.amassug = zahl(s.boxen[5]);
    w.zwbieg = zahl(s.boxen[7]);
    if (überUntergurt) {
        w.amassog1 = zahl(s.boxen[8]);
        for (std::size_t i = 0; i < 4; ++i) w.werkstoff[i] = s.werkstoff[i];
        if (core::zweizellig(c)) {
            w.werkstoff[5] = s.zellwerkstoff[0];
            w.werkstoff[6] = s.zellwerkstoff[1];
        }
        w.nahtabstand = s.naht;
    } else {
        // Below code 10 the bottom flange's material comes first; the webs take the other one.
        w.werkstoff[1] = s.werkstoff[0];
        w.werkstoff[0] = s.werkstoff[1];
        w.werkstoff[2] = w.werkstoff[3] = w.werkstoff[0];
        w.GammasmUG = s.gammasm;
    }
    // An empty text stands for 235; trägerschreiben leaves it empty unless V2025 is set.
    w.fybrnaht = statics::widerstandsgrenze(s.fy.empty() ? 235.0f : zahl(s.fy));
    w.ognaht0 = static_cast<int16_t>(s.durchgeschweißt);
    w.ognaht1 = static_cast<int16_t>(s.doppelkehlnaht);
    if (core::hProfilObergurt(c)) w.werkstoff[4] = s.htext[2];

    nachspannsetzen(lesung, a, w);

    const double alpha = w.stegwinkel * grad;
    w.metergewicht = static_cast<float>(w.afx * dichte * g / 1e6);
    w.schottgewicht = 0;
    // The weight of one diaphragm is spread over the spacing, and a spacing of 0 means none, which
    // also avoids the division. With td 8, upright webs of 1000, width 400 and spacing 2000, gd is
    // 0.01256 and schottgewicht about 0.123. metergewicht already contains this share, so adding
    // schottgewicht to it again would count it twice.
    if (w.schottabstand != 0) {
        double gd = dichte * td * (std::tan(alpha) * w.steghöhe + w.schottbreite) * w.steghöhe /
                    w.schottabstand / 1e6;
        if (core::zweizellig(c)) gd += dichte * td * w.As3 * w.Hs3 / w.schottabstand / 1e6;
        w.schottgewicht = static_cast<float>(gd * g);
        w.metergewicht = static_cast<float>(w.metergewicht + gd * g);
    }
    w.mgwsch = 0;
    // A rail that counts as load-bearing (f = 1) gets no weight of its own, and mgwsch stays 0.
    // Otherwise a typed rail of 60 by 40 has 2400 mm² and gives about 0.185.
    if (f != 1 && überUntergurt) {
        const double fläche =
            listenschiene ? project::listenschienenfläche(a.pathtext, r) : double{w.schho} * r;
        w.mgwsch = static_cast<float>(fläche * dichte * g / 1e6);
    }
    // The web height is measured along the web, so its cosine share enters the overall height:
    // 1000 at 10 degrees with flanges of 12 and 10 gives about 1006.8.
    w.Trägerhöhe = static_cast<float>(w.ogurtdicke + w.ugurtdicke + std::cos(alpha) * w.steghöhe);
    return true;
}

}  // namespace

bool trägerlesen(const Trägerauftrag& a, Trägerwerte& w) {
    return trägerlesen(a, girderdateilesen(core::readFileBytes(trägerdateipfad(a))), w);
}

fs::path trägerdateipfad(const Trägerauftrag& a) {
    return project::girderpfad(a.pathakt, a.brindex == 2 ? "Girder2" : "Girder");
}

bool trägerlesen(const Trägerauftrag& a, const std::optional<Girderdatei>& datei, Trägerwerte& w) {
    if (!datei) return false;
    const core::Girderkopf& kopf = datei->kopf;
    if (!kopf.winkel) return false;
    // The section code is a 16-bit number wherever it goes on.
    const std::optional<int16_t> code = datei->code;
    const auto winkel = core::girderfeldzahl(*kopf.winkel);
    if (!code || !winkel) return false;
    // The readers work on this copy, because they assign values before they can still fail; w
    // changes only at the end.
    Trägerwerte neu = w;
    neu.qtyp0 = *code;
    neu.stegwinkel = *winkel;
    // The kind of section is decided by the magnitude of the code, while qtyp0 keeps the sign: -12
    // is handled like 12.
    const core::Querschnittscode c = std::abs(*code);
    const bool gelesen = core::walzträgercode(c, true) ? lesegewalzt(*datei, c, a, neu)
                                                       : leseplattiert(*datei, c, a, neu);
    // Numbers that overflow the weights mark a damaged file.
    const auto endlich = [](float v) { return std::isfinite(v); };
    if (!gelesen || !endlich(neu.metergewicht) || !endlich(neu.mgwsch) ||
        !endlich(neu.Trägerhöhe) || !endlich(neu.steghöhe))
        return false;
    w = neu;
    return true;
}

namespace {

std::string punkt(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

// Assembles the file content for one call of trägerschreiben. It holds references only, so path,
// page and result must outlive it. Missing entries are reported through the result, whose stand
// may change to verweigert while the content is being built.
class Trägerschreiber {
  public:
    Trägerschreiber(const fs::path& pathtext, const Trägerseite& s, Trägerschreiben& e)
        : pathtext_(pathtext), s_(s), e_(e) {}

    // The file of a plated girder through the girder file description: the dimensions and
    // stiffeners as the engine took them (without the lone rail position), the boxes, welds,
    // materials and names of the page, then the engine's results as every reader reads them.
    // Nothing when the engine's files do not make a whole record.
    std::optional<std::vector<std::string>> kasten(const std::vector<std::string>& eingabe,
                                                   const std::vector<std::string>& ausgabe) {
        std::string kopf;
        std::size_t sätze = 0;
        for (std::size_t i = 0; i < eingabe.size(); ++i) {
            const auto z = core::girderfeldzahl(eingabe[i]);
            if (!z) return std::nullopt;
            // The twelfth input value is dropped unless the eleventh is 1. Testing i == 11 first
            // guarantees that eingabe[10] exists. Dropped values are not counted in sätze, so the
            // comparison below holds only if the reader consumed exactly the lines kept here.
            if (!core::untergurtkastenOderKeiner(s_.qtyp) && i == 11 &&
                core::girderfeldzahl(eingabe[10]) != 1.0f)
                continue;
            kopf += core::fieldText(*z) + "\r\n";
            ++sätze;
        }
        core::Girderlesung l = core::girdersatzlesen(kopf);
        if (l.stand != core::Girderstand::kopf || l.sätze != sätze) return std::nullopt;
        core::Girdersatz& s = l.satz;
        maße(s);
        nahtundwerkstoffe(s);
        s.bearbeiter = core::encodeCommas(s_.bearbeiter);
        s.datum = s_.heute;
        s.name = s_.Trägername;
        std::string text;
        for (const std::string& z : core::girdersatzbeschreibung(s, core::Girderform::seite))
            text += z + "\r\n";
        for (const std::string& z : ergebnis(ausgabe)) text += z + "\r\n";
        // The text is read back by the reader that later opens the file, and the lines returned
        // come from that second record. Engine results that do not complete the record therefore
        // end here and not in a stored file.
        core::Girderlesung ganz = core::girdersatzlesen(text);
        if (ganz.stand != core::Girderstand::ganz) return std::nullopt;
        return core::girdersatzzeilen(ganz.satz, core::Girderform::seite);
    }

    // Boxes 8 to 16 (15 below code 10).
    void maße(core::Girdersatz& s) {
        const core::Querschnittscode q = s_.qtyp;
        const auto& A = s_.Abmessung;
        // Page field i goes to boxen[i - 8], the index leseplattiert uses: field 9 becomes
        // boxen[1], the diaphragm spacing, and field 15 becomes boxen[7], zwbieg.
        for (int i = 8; i <= (core::untergurtkastenOderKeiner(q) ? 15 : 16); ++i) {
            std::string feld = A[static_cast<std::size_t>(i)];
            if (i == 15 && feld.empty() && core::überEinfachenKästen(q)) feld = A[17];
            std::string& box = s.boxen[static_cast<std::size_t>(i - 8)];
            if (!feld.empty()) {
                box = punkt(feld);
                continue;
            }
            // An empty rail field is filled from the rail list if a listed type is chosen and the
            // rail is not load-bearing. Field 10 takes value 3 of the record, field 11 value 0
            // with its sign reversed, which marks a listed rail for the reader.
            if ((i == 10 || i == 11) && core::überUntergurtkästen(q) && !s_.Schienemittragend &&
                s_.ASchiene != "A-Sch") {
                const auto schiene = project::leseASchiene(pathtext_, s_.ASchiene);
                const float wert = schiene ? project::schienenwert(*schiene, i == 10 ? 3 : 0) : 0;
                box = core::numberTextSingle(i == 10 ? wert : -wert);
                continue;
            }
            // GCC 12's string code warns of an overlap here that cannot happen (-Wrestrict).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
            box = "0";
#pragma GCC diagnostic pop
            // The loop goes on after a missing entry, so one pass collects the messages for the
            // remaining fields too. Above the bottom-flange boxes a gap refuses the save; for the
            // other codes the file is still written with "0", and only vollständig records the
            // gap.
            if (core::überUntergurtkästen(q) || i == 8 || i == 9 || i == 12 || i == 13 || i == 14) {
                fehlt(i);
                if (core::überUntergurtkästen(q)) e_.stand = Trägerschreiben::Stand::verweigert;
            }
        }
        if ((s_.V2025 && A[19].empty()) || A[21] == "0") {
            fehlt(32);
            e_.stand = Trägerschreiben::Stand::verweigert;
        }
    }

    void nahtundwerkstoffe(core::Girdersatz& s) {
        const core::Querschnittscode q = s_.qtyp;
        const auto& M = s_.QuMatCombo;
        const bool untergurt = core::untergurtkastenOderKeiner(q);
        // The positions have to match leseplattiert: M[7] and M[8] come back as werkstoff[5] and
        // werkstoff[6], and M[6], the third of htext, as werkstoff[4].
        s.werkstoff = {M[0], M[1], untergurt ? "" : M[2], untergurt ? "" : M[3]};
        if (core::zweizellig(q)) s.zellwerkstoff = {M[7], M[8]};
        if (core::überUntergurtkästen(q)) s.naht = s_.Abmessung[18];
        s.fy = s_.V2025 ? punkt(s_.Abmessung[19]) : "";
        s.durchgeschweißt = s_.ogurtnaht[1] ? 1 : 0;
        s.doppelkehlnaht = s_.ogurtnaht[0] ? 1 : 0;
        if (!core::überUntergurtkästen(q)) {
            s.güte = s_.ComboUG;
            s.gammasm = s_.GammasmUG;
        }
        if (core::hProfilObergurt(q)) s.htext = {s_.Combo1[2], s_.Combo1[3], M[6]};
    }

    void gewalztB(core::SeqWriter& w) {
        // The order of these lines is the file format. The size stands in another control for IPE
        // than for the other series, and the second material and the flange line are written only
        // for the forms whose reader takes them.
        const std::string& serie = s_.Combo1[0];
        for (const std::string* t : {&serie, &s_.Combo1[serie == "IPE" ? 8 : 1], &s_.Trägername,
                                     &s_.Typ, &s_.QuMatCombo[4]}) {
            w.field(std::string_view(*t));
            w.endRecord();
        }
        if (core::gewalztesHProfil(s_.qtyp)) {
            w.field(std::string_view(s_.QuMatCombo[5]));
            w.endRecord();
        }
        if (!core::walzprofilMitSchiene(s_.qtyp)) w.line(s_.CheckParallelflansch ? "1" : "0");
    }

    // The names and results of a rolled girder.
    void namenundergebnis(core::SeqWriter& w, const std::vector<std::string>& ausgabe) {
        for (const std::string& t : {core::encodeCommas(s_.bearbeiter), s_.heute, s_.Trägername}) {
            w.field(std::string_view(t));
            w.endRecord();
        }
        for (const std::string& z : ergebnis(ausgabe)) w.line(z);
    }

    // The engine's results without blanks; those too small to tell from rounding as 0.
    static std::vector<std::string> ergebnis(const std::vector<std::string>& ausgabe) {
        std::vector<std::string> z;
        for (const std::string& feld : ausgabe) {
            // Only texts that parse as numbers are tested: "1e-12" becomes "0", while "0.001" or a
            // text that is no number passes with its blanks removed.
            const auto wert = core::parseFileNumber(core::entferneleerzeichen(feld));
            z.push_back(wert && std::abs(*wert) < 1e-9 ? "0" : core::entferneleerzeichen(feld));
        }
        return z;
    }

  private:
    // Does not touch stand; whether a gap refuses the save is decided by the caller.
    void fehlt(int i) {
        e_.vollständig = false;
        e_.meldungen.push_back({16, s_.Abmessungslabel[static_cast<std::size_t>(i)]});
    }

    const fs::path& pathtext_;
    const Trägerseite& s_;
    Trägerschreiben& e_;
};

}  // namespace

Trägerschreiben trägerschreiben(const fs::path& girderdatei, const fs::path& pathben,
                                const fs::path& pathtext, const Trägerseite& s) {
    Trägerschreiben e;
    if (!s.querschnittgerechnet) {
        e.stand = Trägerschreiben::Stand::nichtgerechnet;
        e.meldungen.push_back({18, ""});
        return e;
    }
    const auto eingabe = core::felderlesen(pathben / "Übergabe0.dat");
    const auto ausgabe = section::querschnittsausgabelesen(pathben / "Übergabe1.dat");
    if (!eingabe || !ausgabe || eingabe->empty() || ausgabe->posten.empty()) return e;

    // Set before the content is built, because maße may change it to verweigert; setting it
    // afterwards would erase the refusal.
    e.stand = Trägerschreiben::Stand::geschrieben;
    Trägerschreiber t(pathtext, s, e);
    // Written beside the file and put in its place only by an accept that is not refused.
    core::SeqWriter w(girderdatei, core::SeqWriter::Mode::Atomic);
    if (core::walzträgercode(s.qtyp, true)) {
        const std::string bytes = core::readFileBytes(pathben / "Übergabe0.dat").value_or("");
        w.bytes(bytes);
        // Without a final line break the first profile text would run on into the last line of the
        // engine's input.
        if (!bytes.empty() && bytes.back() != '\n') w.bytes("\r\n");
        t.gewalztB(w);
        t.namenundergebnis(w, ausgabe->posten);
    } else {
        const auto zeilen = t.kasten(*eingabe, ausgabe->posten);
        if (!zeilen) {
            e.stand = Trägerschreiben::Stand::fehler;
            return e;
        }
        for (const std::string& z : *zeilen) w.line(z);
    }
    if (e.stand == Trägerschreiben::Stand::verweigert) return e;
    if (!w.close()) {
        e.stand = Trägerschreiben::Stand::fehler;
        return e;
    }
    // This comes after close(), so a refused or failed save leaves Girder2 in place. It applies
    // only when the file just written is the first girder's and both girders share one section.
    if (s.beideQu && girderdatei == project::girderpfad(girderdatei.parent_path()))
        project::girderentfernen(girderdatei.parent_path(), "Girder2");
    return e;
}

}  // namespace torvel::duo
