#pragma once
// A main window for the page tests: it records what the pages ask of it, in a temporary
// project folder with the texts of the pages and a message file that names each message by
// its number.
#include <QLocale>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/RecorderOutput.h"
#include "project/pages/Hauptfenster.h"
#include "project/tests/Dateitext.h"

namespace torvel::project::test {

namespace fs = std::filesystem;

// The tab row of the test window: the main row and the drives' sub-row.
inline constexpr Tastenplatz tastenreihe[] = {
    {0, "Basis", 0},
    {2, "Kran", 1605},
    {1, "Antriebe", 3210},
    {5, "Brücke", 4800},
    {3, "Optimum", 6420},
    {4, "Ermüdung", 8025},
    {6, "Ausgeben", 9630},
    {9, "Save", 11640},
    {11, "Mot/Puff", 3210, 1600, 1},
    {12, "KrRad", 4800, 1600, 1},
    {13, "KaRad", 6420, 1600, 1},
    {14, "?", 8025, 375, 1, Platz::fest, -1, true},
};

// Qt's application comes before any widget of the window.
struct Anwendung {
    Anwendung() { platform::ensureApplication(); }
};

class Testhauptfenster : private Anwendung, public Hauptfenster {
  public:
    explicit Testhauptfenster(const std::string& sprache = "D") {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
        z.pathtext = ordner_.path() / "TEXTE";
        z.pathakt = ordner_.path() / "ZPROJEKTE" / "Halle 3";
        z.pathdb = quelle / "DATENBANK";
        z.pathdbZk = quelle / "DATENBANK" / "ZKatze";
        z.pathdbZHKk = quelle / "DATENBANK" / "HK2TKatze";
        fs::create_directories(z.pathtext);
        fs::create_directories(z.pathakt);
        z.bearbeiter = "Meier, Anna";
        z.oberflächensprache = sprache;
        for (const char* seite : {"Form0", "Form3", "Combo"}) {
            const fs::path d = quelle / "TEXTE" / (std::string(seite) + "." + sprache);
            if (fs::exists(d)) fs::copy_file(d, z.pathtext / d.filename());
        }
        schreibe(z.pathtext / ("ZProjekt." + sprache),
                 "\"#1\"\r\n\"Zprojekt$Projekt: Halle 3\"\r\n");
        std::string meldungen;
        for (int n : {1,  2,  3,  9,  10, 11, 12,  15,  16,  23,  24,  28,  29,  30,
                      32, 59, 69, 84, 85, 86, 100, 101, 102, 140, 243, 252, 262, 1000})
            meldungen += std::to_string(n) + ",\"M" + std::to_string(n) + "\"\r\n";
        meldungen += "1001,\"Ja\"\r\n1002,\"Nein\"\r\n";
        schreibe(z.pathtext / ("ZProjektMessages." + sprache), meldungen);
        fenster_.resize(913, 700);
        auto recorder = std::make_unique<platform::RecorderOutput>();
        drucker = recorder.get();
        common::druckersetzen(std::move(recorder));
    }
    ~Testhauptfenster() override { QLocale::setDefault(QLocale::c()); }

    Projektzustand& zustand() override { return z; }
    QWidget* fenster() override { return &fenster_; }
    std::string fenstername() const override { return "ZProjekt"; }
    void tastenreihe_Click(int16_t index) override { tasten.push_back(index); }
    std::span<const Tastenplatz> tastenplätze() const override { return tastenreihe; }
    void fertigvektorout(int16_t cindex, int16_t fall) override {
        fertig.push_back({cindex, fall});
    }
    Katzenwahl suchekatze() override { return katzen; }
    void seiteabgeschlossen(int16_t tab) override { abgeschlossen.push_back(tab); }
    void programmende() override { beendet = true; }
    Anschlusszeichnungen* anschlusszeichnungen() override { return zeichnungen; }

    fs::path datei(const std::string& name) const { return z.pathakt / name; }
    // Messages shown, as "M<number>" with their added texts.
    std::vector<std::string> meldungen() const { return dialoge.texts(); }

    Projektzustand z;
    Katzenwahl katzen;
    // The connection drawings a report asks for; none unless the test gives the program's.
    Anschlusszeichnungen* zeichnungen = nullptr;
    std::vector<std::pair<int16_t, int16_t>> fertig;
    std::vector<int16_t> tasten, abgeschlossen;
    bool beendet = false;
    platform::ScriptedDialogs dialoge;
    platform::RecorderOutput* drucker = nullptr;

  private:
    core::test::TempDir ordner_;
    QWidget fenster_;
};

}  // namespace torvel::project::test
