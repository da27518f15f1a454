#include <gtest/gtest.h>

#include <QPushButton>

#include <filesystem>

#include "common/Fenster.h"
#include "common/Module1.h"
#include "common/Module2.h"
#include "common/form5.h"
#include "core/SeqText.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"

namespace torvel::common {
namespace {

const std::filesystem::path texte = std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "TEXTE";

TEST(SprachdateienTest, LanguageListOffersGermanEnglishAndFrench) {
  core::SeqReader sprachen(texte / "Sprachen");
  ASSERT_TRUE(sprachen.isOpen());
  std::string eintrag;
  std::string buchstaben;
  while (sprachen.readField(eintrag)) buchstaben += eintrag.substr(0, 1);
  EXPECT_EQ(buchstaben, "DEF");
}

class Vorschau : public Druckfenster {
 public:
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
  } sprachen[] = {{"E", "Print preview", "Print"}, {"F", "Aperçu avant impression", "Imprimer"},
                  {"D", "Testansicht", "Drucken"}};
  for (const auto& sprache : sprachen) {
    messagedateisetzen(texte / (std::string("DatenbankMessages.") + sprache.buchstabe));
    ausgabestart(100, true, fenster);
    form5& f = vorschaufenster();
    EXPECT_EQ(f.windowTitle().toStdString(), sprache.titel);
    EXPECT_EQ(f.Command1->toolTip().toStdString(), sprache.tipp);
    f.unload();
  }
  EXPECT_TRUE(dialoge.shown().empty());
  messagedateisetzen({});
}

}  // namespace
}  // namespace torvel::common
