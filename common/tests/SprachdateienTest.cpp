/*
 * Checks the shipped language list and the print preview's texts in three languages. Each preview
 * round sets a message file, opens the preview with ausgabestart, reads its texts, cancels the
 * printer choice and unloads the window.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>

#include "common/Fenster.h"
#include "common/Druckausgabe.h"
#include "common/Programmumgebung.h"
#include "common/Testansicht.h"
#include "core/SeqText.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace torvel::common {
namespace {

const std::filesystem::path texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

TEST(SprachdateienTest, LanguageListOffersGermanEnglishAndFrench) {
    core::SeqReader sprachen(texte / "Sprachen");
    // An unopened file is reported here, not as a wrong letter sequence below.
    ASSERT_TRUE(sprachen.isOpen());
    std::string eintrag;
    std::string buchstaben;
    while (sprachen.readField(eintrag)) buchstaben += eintrag.substr(0, 1);
    EXPECT_EQ(buchstaben, "DEF");
}

class Vorschau : public Druckfenster {
  public:
    // Empty, so this window adds no printing of its own.
    void druckertaste() override {}
};

TEST(SprachdateienTest, PreviewTakesItsTextsInTheLanguageOfTheProgram) {
    platform::ensureApplication();
    platform::ScriptedDialogs dialoge;
    Vorschau fenster;
    fenster.testansicht = true;
    const struct {
        const char* buchstabe;
        const char* titel;
        const char* tipp;
        const char* drucker;
    } sprachen[] = {{"E", "Print preview", "Print", "Printer:"},
                    {"F", "Aperçu avant impression", "Imprimer", "Imprimante :"},
                    {"D", "Testansicht", "Drucken", "Drucker:"}};
    for (const auto& sprache : sprachen) {
        // Must precede ausgabestart, as the preview is expected to open in this file's language.
        messagedateisetzen(texte / (std::string("DatenbankMessages.") + sprache.buchstabe));
        ausgabestart(100, true, fenster);
        form5& f = vorschaufenster();
        EXPECT_EQ(f.windowTitle().toStdString(), sprache.titel);
        EXPECT_EQ(f.Command1->toolTip().toStdString(), sprache.tipp);
        // The printer choice, cancelled.
        dialoge.clear();
        // Queued before the click, because the box asks for its answer while click() is still
        // running.
        dialoge.queueText("");
        f.Command1->click();
        ASSERT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown()[0].title, sprache.tipp);
        EXPECT_EQ(dialoge.shown()[0].text, sprache.drucker);
        f.unload();
    }
    // The chosen file outlives the test, so it is set back to an empty path.
    messagedateisetzen({});
}

}  // namespace
}  // namespace torvel::common
