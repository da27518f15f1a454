#pragma once
// Whole report runs on a record with one value damaged: the lines of the record that hold a
// number, and what a run came to against the undamaged run, for the table tests of both
// programs.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Feldfolge.h"
#include "core/NumberFormat.h"
#include "platform/Dialogs.h"
#include "project/tests/Dateitext.h"

namespace torvel::project::test {

// A damage of a table test: the record (its role, or the project file by its name) and the
// value each of its number lines is set to in turn.
struct Schaden {
    std::string satz;  // "Katze", "Kopfträger", "Antriebe" or a project file: "Girder"
    std::string wert;
};
inline std::vector<Schaden> schäden() {
    std::vector<Schaden> s;
    for (const char* satz : {"Katze", "Kopfträger", "Antriebe", "Basisdaten", "Krandaten", "Girder",
                             "Katzrad", "Kranrad", "KtAnschluss"})
        for (const char* wert : {"1e38", "-1e38", "0", "-1"}) s.push_back({satz, wert});
    return s;
}
// The damage as a test name: "KopftraegerM1e38".
inline std::string schadensname(const Schaden& s) {
    std::string n = s.satz == "Kopfträger" ? "Kopftraeger" : s.satz;
    for (const char c : s.wert) n += c == '-' ? 'M' : c;
    return n;
}
inline void PrintTo(const Schaden& s, std::ostream* o) { *o << s.satz << " = " << s.wert; }

// The lines (from 1) that hold a number, the head's editor and date left out; a girder file
// begins with its numbers.
inline std::vector<std::size_t> zahlzeilen(const std::filesystem::path& satz) {
    std::vector<std::size_t> z;
    const std::vector<std::string> t = zeilen(lies(satz));
    for (std::size_t i = satz.filename() == "Girder" ? 0 : 2; i < t.size(); ++i) {
        if (t[i].find_first_not_of(' ') == std::string::npos) continue;
        core::Feldnahme n;
        n.zahl(&t[i]);
        if (n.gut()) z.push_back(i + 1);
    }
    return z;
}

// Line `zeile` (from 1) of the record set to wert while it lives; the record as it was after.
class Satzschaden {
  public:
    Satzschaden(const std::filesystem::path& satz, std::size_t zeile, const std::string& wert)
        : satz_(satz), alt_(lies(satz)) {
        std::vector<std::string> z = zeilen(alt_);
        z[zeile - 1] = wert;
        schreibe(satz_, zeilentext(z));
    }
    ~Satzschaden() { schreibe(satz_, alt_); }
    Satzschaden(const Satzschaden&) = delete;
    Satzschaden& operator=(const Satzschaden&) = delete;

  private:
    std::filesystem::path satz_;
    std::string alt_;
};

// A whole report run: pages printed, messages shown, the report's failure lines, seconds.
struct Laufausgang {
    int seiten = 0;
    std::vector<std::string> meldungen, fehler;
    double sekunden = 0;
};

// The texts of the messages shown; a window without a text of its own shows the report
// window's information text.
inline std::vector<std::string> meldungen(const platform::ScriptedDialogs& d,
                                          const std::string& infotext) {
    std::vector<std::string> t;
    for (const auto& s : d.shown()) t.push_back(s.text.empty() ? infotext : s.text);
    return t;
}

// What a run came to: the whole report (no more than a fifth shorter than the undamaged
// one's vollseiten), else the report's first failure line or the first message.
inline std::string ausgang(const Laufausgang& l, int vollseiten) {
    if (l.seiten * 5 >= vollseiten * 4) return "voll";
    if (!l.fehler.empty()) return "Fehlerzeile " + l.fehler.front();
    if (!l.meldungen.empty()) {
        std::string m = "Meldung " + l.meldungen.front();
        for (std::size_t i = 1; i < l.meldungen.size(); ++i) m += " | " + l.meldungen[i];
        return m;
    }
    return "kurz (" + std::to_string(l.seiten) + " of " + std::to_string(vollseiten) + " pages)";
}

// A run that ended short without a word that says what is damaged: no message and no failure
// line, an empty message, or the printer's, the buckling proof's or the frame solver's box of
// no cause.
inline bool ohnewort(const std::string& ausgang) {
    for (const char* stumm : {"kurz", "Meldung Printererror", "Meldung Programmierfehler",
                              "Meldung Fehler 2 in NETSOLVE"})
        if (ausgang.rfind(stumm, 0) == 0) return true;
    return ausgang == "Meldung ";
}

// The table of a record: the undamaged run, then one run for each number line set to wert.
// Each names its line and what came of it; stumm when a run ended short without a word,
// zulang when one took longer than zeitgrenze seconds.
struct Schadenstabelle {
    Laufausgang voll;
    std::string text;
    bool stumm = false, zulang = false;
};
inline Schadenstabelle schadenstabelle(const std::filesystem::path& satz, const std::string& wert,
                                       const std::function<Laufausgang()>& lauf,
                                       double zeitgrenze) {
    Schadenstabelle t;
    t.voll = lauf();
    std::ostringstream text;
    for (const std::size_t zeile : zahlzeilen(satz)) {
        Laufausgang l;
        {
            const Satzschaden schaden(satz, zeile, wert);
            l = lauf();
        }
        const std::string a = ausgang(l, t.voll.seiten);
        text << satz.filename().string() << " line " << zeile << " = " << wert << ": " << a << " ("
             << l.sekunden << " s)\n";
        t.stumm = t.stumm || ohnewort(a);
        t.zulang = t.zulang || l.sekunden >= zeitgrenze;
    }
    t.text = text.str();
    return t;
}

// Message 21 as a run shows it for line `zeile` (from 1) of the record satz.
inline std::string meldung21(const std::string& satz, std::size_t zeile) {
    return "Die Angaben sind unvollständig. Bitte ergänzen!   " + satz + ", Zeile " +
           std::to_string(zeile);
}

// Each number line of the record other than 0 taken a million times in turn, one whole run
// each: how many ran, and each line whose run came to neither the whole report (against the
// undamaged vollseiten) nor message 21 naming the record and the line, in time.
struct Millionenlauf {
    int läufe = 0;
    std::string abweichungen;
};
inline Millionenlauf millionenfach(const std::filesystem::path& satz,
                                   const std::function<Laufausgang()>& lauf, int vollseiten,
                                   double zeitgrenze) {
    Millionenlauf t;
    const std::vector<std::string> z = zeilen(lies(satz));
    for (const std::size_t zeile : zahlzeilen(satz)) {
        core::Feldnahme n;
        const float wert = n.zahl(&z[zeile - 1]);
        if (wert == 0) continue;
        Laufausgang l;
        {
            const Satzschaden schaden(satz, zeile, core::numberText(wert * 1e6));
            l = lauf();
        }
        ++t.läufe;
        const std::string a = ausgang(l, vollseiten);
        if ((a != "voll" && a != "Meldung " + meldung21(satz.filename().string(), zeile)) ||
            l.sekunden >= zeitgrenze)
            t.abweichungen += "line " + std::to_string(zeile) + ": " + a + "\n";
    }
    return t;
}

}  // namespace torvel::project::test
