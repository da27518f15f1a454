#pragma once
// The shipped double-girder sample project and database in a temporary folder, as the
// chapter data read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "common/Programmumgebung.h"
#include "core/tests/TempDir.h"
#include "duo/compute/statik/Statikdaten.h"
#include "duo/report/statik/Sprachtexte.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace torvel::duo::statik::test {

namespace fs = std::filesystem;

// Replaces the first line equal to alt in a project file.
inline void zeileersetzen(const fs::path& datei, const std::string& alt, const std::string& neu) {
    std::ifstream ein(datei, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(ein)), {});
    ein.close();
    const auto p = text.find(alt + "\r\n");
    ASSERT_NE(p, std::string::npos) << alt;
    text.replace(p, alt.size(), neu);
    std::ofstream(datei, std::ios::binary) << text;
}

// A shipped double-girder sample project into folder akt and the database into db, with the
// chapter's order a for them; girder 2 has the section of girder 1 (the chapter writes
// Girder2 before it reads).
inline void beispielkopieren(const std::string& beispiel, const fs::path& akt, const fs::path& db,
                             Statikauftrag& a) {
    platform::ensureApplication();
    const fs::path quelle = fs::path(TORVEL_SOURCE_DIR) / "data";
    fs::copy(quelle / "ZPROJEKTE" / beispiel, akt, fs::copy_options::recursive);
    fs::copy(quelle / "DATENBANK", db, fs::copy_options::recursive);
    common::drucktextelesen(quelle / "TEXTE" / "ZProjektPrinttxt.D");
    common::combodateisetzen(quelle / "TEXTE" / "Combo.D");
    fs::copy_file(akt / "Girder", akt / "Girder2");
    a.pathakt = akt;
    a.pathtext = quelle / "TEXTE";
    a.pathdbmaterial = db / "Material";
    a.db = Datenbankordner(db);
    a.krantyp = core::Krantyp::zweiträger;
    a.heute = "17.12.2026";
    a.basis.span = 18000;
    a.texte = sprachtexte();
}

// The chapter data of order a, of the project's files as a report run reads them now.
inline Statikfehler statikdatenjetzt(const Statikauftrag& a, Statikdaten& d) {
    return statikdatenlesen(a, berichtsdateienlesen(a.pathakt, a.db, a.krantyp), d);
}

// A shipped double-girder sample project (Zweiträger unless a fixture names another) and the
// database in a temporary folder.
class Beispielprojekt : public ::testing::Test {
  protected:
    explicit Beispielprojekt(std::string beispiel = "Zweiträger")
        : beispiel_(std::move(beispiel)) {}

    void SetUp() override { beispielkopieren(beispiel_, akt, db, a); }
    void ersetze(const std::string& datei, const std::string& alt, const std::string& neu) {
        zeileersetzen(akt / datei, alt, neu);
    }

    std::string beispiel_;
    platform::ScriptedDialogs dialoge;
    core::test::TempDir ordner;
    fs::path akt = ordner.path() / "projekt", db = ordner.path() / "db";
    Statikauftrag a;
    Statikdaten d;
};

}  // namespace torvel::duo::statik::test
