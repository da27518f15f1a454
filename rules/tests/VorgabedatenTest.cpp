// The rule sets and weld-detail tables shipped in data/DATENBANK, which the project
// programs fall back to: every offered section form has one, and each passes the checks
// the editor applies when it is accepted.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/NumberFormat.h"
#include "core/Querschnittscode.h"
#include "core/SeqText.h"
#include "database/Blechdickendaten.h"
#include "database/Steifendaten.h"
#include "rules/Dateizahlen.h"
#include "rules/Ermuedung.h"
#include "rules/Materiallisten.h"
#include "rules/Nahtdaten.h"
#include "rules/QuRegel.h"
#include "rules/Regelausdruck.h"
#include "rules/Regelwerte.h"

namespace torvel::rules {
namespace {

namespace fs = std::filesystem;

const fs::path datenbank = fs::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK";
constexpr Familie familien[] = {Familie::Eintr, Familie::Zweitr, Familie::Wkatz};

struct Listentext {
    int16_t liste, nummer;
    std::string text;
};

std::vector<Listentext> listentexte(const char* sprache) {
    core::SeqReader leser(fs::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE" /
                          (std::string("Combo.") + sprache));
    std::vector<Listentext> texte;
    Listentext t{};
    while (leser.readInt16(t.liste) && leser.readInt16(t.nummer) && leser.readField(t.text))
        texte.push_back(t);
    return texte;
}

std::optional<std::string> listentext(const std::vector<Listentext>& texte, int liste, int nummer) {
    for (const Listentext& t : texte)
        if (t.liste == liste && t.nummer == nummer) return t.text;
    return std::nullopt;
}

// The section-type codes of the section-form list (list 1 of the list-text file).
std::vector<int16_t> gelisteteformen() {
    std::vector<int16_t> codes;
    for (const Listentext& t : listentexte("D"))
        if (t.liste == 1) codes.push_back(t.nummer);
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
                erwarteOhneMeldung(prüfebereichsregel(satz.breitenregel[i], Regelart::Breite),
                                   satz.breitenregel[i]);
                erwarteOhneMeldung(prüfebereichsregel(satz.dickenregel[i], Regelart::Dicke),
                                   satz.dickenregel[i]);
                EXPECT_TRUE(
                    ermittledickenwerte(satz.dickenregel[i], blechdicken).meldungen.empty());
            }
            erwarteOhneMeldung(prüfeabhängigkeitsregel(satz.abhängigkeitsregel, qtyp),
                               satz.abhängigkeitsregel);
            erwarteOhneMeldung(prüfezuweisungen(satz.abhängigkeitsregel, qtyp),
                               satz.abhängigkeitsregel);
            const Steifenbelegung belegung = steifenInGebrauch(qtyp);
            Steifenauswahl auswahl{};
            for (int i = 1; i <= 5; ++i) {
                if (!belegung[i]) continue;
                auswahl[i] = static_cast<int>(satz.steifenprofile[i].size());
                EXPECT_FALSE(satz.steifenprofile[i].empty()) << "St" << i;
                for (const std::string& p : satz.steifenprofile[i])
                    EXPECT_TRUE(enthält(profile, p)) << p;
            }
            erwarteOhneMeldung(prüfesteifenregel(satz.abhängigkeitsregel, auswahl), "stiffeners");
            for (int j = 0; j <= letztewstliste(qtyp); ++j) {
                EXPECT_FALSE(satz.werkstoffe[j].empty()) << "list " << j;
                for (const std::string& w : satz.werkstoffe[j])
                    EXPECT_TRUE(enthält(werkstoffe, w)) << w;
            }
            if (core::mitHProfil(qtyp)) {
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
    const std::vector<Listentext> texte = listentexte("D");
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
            EXPECT_TRUE(std::find(eintrag.bilder.begin(), eintrag.bilder.end(), bild) !=
                        eintrag.bilder.end())
                << naht;
            EXPECT_EQ(tabelle[naht][2], eintrag.m) << naht;
            // Δσc is the chosen detail's category moved by the chosen condition.
            const auto detail = listentext(texte, bild, static_cast<int>(tabelle[naht][7]));
            ASSERT_TRUE(detail) << naht;
            int schritte = 0;
            if (tabelle[naht][8] != 0) {
                const auto bedingung =
                    listentext(texte, bild + 1, static_cast<int>(tabelle[naht][8]));
                ASSERT_TRUE(bedingung) << naht;
                schritte = bedingungsverschiebung(*bedingung);
            }
            EXPECT_EQ(kerbfallverschieben(detailwert(*detail), schritte),
                      core::numberTextSingle(tabelle[naht][1]))
                << naht;
            EXPECT_EQ(tabelle[naht][3], *gammamf(static_cast<int>(tabelle[naht][4]),
                                                 static_cast<int>(tabelle[naht][5])));
        }
    }
}

TEST(Vorgabedaten, ListTextsInEveryLanguage) {
    // The three languages offer the same entries for the weld lists and the pictures.
    const std::vector<Listentext> d = listentexte("D");
    for (const char* sprache : {"E", "F"}) {
        const std::vector<Listentext> andere = listentexte(sprache);
        for (const Listentext& t : d) {
            if (t.liste < 10) continue;
            EXPECT_TRUE(listentext(andere, t.liste, t.nummer))
                << sprache << " " << t.liste << "," << t.nummer;
        }
    }
    for (int naht = 1; naht <= nahtzeilen; ++naht) {
        const Nahtkatalogeintrag eintrag = nahtkatalog(naht);
        if (eintrag.bilder.empty() && eintrag.detailliste == 0) continue;
        EXPECT_TRUE(listentext(d, 10, naht)) << naht;
        std::vector<int> listen = eintrag.bilder;
        if (eintrag.detailliste != 0) listen.push_back(eintrag.detailliste);
        for (int liste : listen) {
            const auto erster = listentext(d, liste, 1);
            ASSERT_TRUE(erster) << liste;
            EXPECT_GT(detailwert(*erster), 0) << liste;
        }
    }
}

}  // namespace
}  // namespace torvel::rules
