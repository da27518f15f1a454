// The rule sets and weld-detail tables shipped in data/DATENBANK, which the project
// programs fall back to: every offered section form has one, and each passes the checks
// the editor applies when it is accepted.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/SeqText.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"
#include "rules/Ermuedung.h"
#include "rules/Materiallisten.h"
#include "rules/Nahtdaten.h"
#include "rules/Dateizahlen.h"
#include "rules/QuRegel.h"
#include "rules/Regelausdruck.h"
#include "rules/Regelwerte.h"

namespace torvel::rules {
namespace {

namespace fs = std::filesystem;

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";
constexpr Familie familien[] = {Familie::Eintr, Familie::Zweitr, Familie::Wkatz};

// The section-type codes of the section-form list (list 1 of the list-text file).
std::vector<int16_t> gelisteteformen() {
    core::SeqReader leser(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" / "Combo.D");
    std::vector<int16_t> codes;
    int16_t liste = 0;
    int16_t code = 0;
    std::string text;
    while (leser.readInt16(liste) && leser.readInt16(code) && leser.readField(text))
        if (liste == 1) codes.push_back(code);
    return codes;
}

bool enthält(const std::vector<std::string>& liste, const std::string& text) {
    return std::find(liste.begin(), liste.end(), text) != liste.end();
}

void erwarteOhneMeldung(const Prüfung& p, const std::string& was) {
    EXPECT_TRUE(p.ok) << was;
    EXPECT_TRUE(p.meldungen.empty()) << was;
}

TEST(Vorgabedaten, EveryOfferedFormHasAValidRuleSet) {
    const auto blechdicken = leseblechdicken(datenbank / "Material");
    ASSERT_TRUE(blechdicken);
    const auto bleche = database::leseBlechdickendaten(datenbank / "Material" / "Blechdickendaten");
    const auto steifen = database::leseSteifendaten(datenbank / "Material" / "Steifendaten");
    ASSERT_TRUE(bleche && steifen);
    const std::vector<std::string> werkstoffe = werkstoffnamen(*bleche);
    const std::vector<std::string> profile = steifeneinträge(*steifen);

    int geprüft = 0;
    for (Familie familie : familien) {
        for (int16_t qtyp : gelisteteformen()) {
            if (!angeboten(familie, qtyp)) continue;
            SCOPED_TRACE(std::string(regelordner(familie)) + " " + std::to_string(qtyp));
            Regelsatz satz;
            ASSERT_TRUE(leseQuRegel(quregelpfad(datenbank / regelordner(familie), qtyp), qtyp,
                                    familie, satz));
            ++geprüft;
            for (int i = 0; i < 3; ++i) {
                erwarteOhneMeldung(prüfebereichsregel(satz.breitenregel[i], Regelart::Breite), satz.breitenregel[i]);
                erwarteOhneMeldung(prüfebereichsregel(satz.dickenregel[i], Regelart::Dicke), satz.dickenregel[i]);
                EXPECT_TRUE(ermittledickenwerte(satz.dickenregel[i], blechdicken).meldungen.empty());
            }
            erwarteOhneMeldung(prüfeabhängigkeitsregel(satz.abhängigkeitsregel, qtyp), satz.abhängigkeitsregel);
            erwarteOhneMeldung(prüfezuweisungen(satz.abhängigkeitsregel, qtyp), satz.abhängigkeitsregel);
            const Steifenbelegung belegung = steifenInGebrauch(qtyp);
            Steifenauswahl auswahl{};
            for (int i = 1; i <= 5; ++i) {
                if (!belegung[i]) continue;
                auswahl[i] = static_cast<int>(satz.steifenprofile[i].size());
                EXPECT_FALSE(satz.steifenprofile[i].empty()) << "St" << i;
                for (const std::string& p : satz.steifenprofile[i]) EXPECT_TRUE(enthält(profile, p)) << p;
            }
            erwarteOhneMeldung(prüfesteifenregel(satz.abhängigkeitsregel, auswahl), "stiffeners");
            for (int j = 0; j <= letztewstliste(qtyp); ++j) {
                EXPECT_FALSE(satz.werkstoffe[j].empty()) << "list " << j;
                for (const std::string& w : satz.werkstoffe[j]) EXPECT_TRUE(enthält(werkstoffe, w)) << w;
            }
            if (mitHProfil(qtyp)) {
                EXPECT_EQ(satz.werkstoffe[4].size(), 1u);
                EXPECT_FALSE(satz.hprofilreihe.empty() || satz.hprofilgröße.empty());
            }
            for (int i : {1, 2, 3, 8}) EXPECT_GT(dateizahl(satz.festwert[i]), 0) << i;
            EXPECT_GT(dateizahl(satz.festwert[4]), 1);
            EXPECT_GT(dateizahl(satz.festwert[16]), 1);
            if (familie != Familie::Eintr) {
                EXPECT_GT(dateizahl(satz.festwert[9]), 1);
                EXPECT_GT(dateizahl(satz.festwert[10]), 1);
            }
        }
    }
    EXPECT_EQ(geprüft, 6 + 24 + 36);
}

TEST(Vorgabedaten, WeldTablesReadCompletely) {
    for (Familie familie : familien) {
        SCOPED_TRACE(regelordner(familie));
        Nahttabelle tabelle{};
        const auto lesung = leseNahtdaten(nahtdatenpfad(datenbank / regelordner(familie)), tabelle);
        ASSERT_TRUE(lesung && lesung->sm);
        for (const std::string& sm : *lesung->sm) EXPECT_EQ(prüfesm(sm).meldung, 0) << sm;
        for (int naht = 1; naht <= nahtzeilen; ++naht) {
            if (tabelle[naht][1] == 0) continue;
            EXPECT_TRUE(nahtangeboten(familie, naht)) << naht;
            const Nahtkatalogeintrag eintrag = nahtkatalog(naht);
            const int bild = static_cast<int>(tabelle[naht][6]);
            EXPECT_TRUE(std::find(eintrag.bilder.begin(), eintrag.bilder.end(), bild) != eintrag.bilder.end()) << naht;
            EXPECT_EQ(tabelle[naht][2], eintrag.m) << naht;
            EXPECT_EQ(tabelle[naht][3], *gammamf(static_cast<int>(tabelle[naht][4]), static_cast<int>(tabelle[naht][5])));
        }
    }
}

}  // namespace
}  // namespace torvel::rules
