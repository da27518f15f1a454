#pragma once
// Damaged tables run through their editors: the message that names the file and the
// record, the records listed before the damage, and a file that no save changes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "database/Datenbank.h"
#include "database/tests/Dateien.h"
#include "database/tests/Testinstallation.h"
#include "platform/tests/Bedienung.h"

namespace torvel::database::test {

// Whether message 993 named the damaged file and the record where its reading stopped.
inline bool schadenGezeigt(const Testinstallation& inst, const fs::path& datei, int satz) {
    const std::string meldung = Testinstallation::text(993) + " \r\n" + datei.string() + "\r\n" +
                                Testinstallation::text(994) + " " + std::to_string(satz);
    for (const auto& gezeigt : inst.dialoge.shown()) {
        if (gezeigt.text == meldung) return true;
    }
    return false;
}

struct Schadensfall {
    const char* was;
    std::string inhalt;  // the table file
    int satz;            // the record the message names
    int gelistet;        // the records listed before it
};

// Each case is written over the table of Material and its editor opened again through
// the button row; then versuchen tries a save and, when a record is listed, a delete.
// Every step shows the damage, and the file stays byte for byte.
inline void schadensfällePrüfen(Testinstallation& inst, Datenbank& fenster, int16_t knopf,
                                const std::string& tabelle, const std::vector<Schadensfall>& fälle,
                                const std::function<int()>& gelistet,
                                const std::function<void(bool mitEintrag)>& versuchen) {
    const fs::path datei = inst.material() / tabelle;
    const fs::path gemeldet = fenster.pathdbmaterial / tabelle;
    for (const Schadensfall& fall : fälle) {
        SCOPED_TRACE(fall.was);
        writeBytes(datei, fall.inhalt);
        inst.dialoge.clear();
        bedienung::press(fenster.tastenreihe(knopf == 7 ? 0 : 7));
        bedienung::press(fenster.tastenreihe(knopf));
        EXPECT_TRUE(schadenGezeigt(inst, gemeldet, fall.satz));
        ASSERT_EQ(gelistet(), fall.gelistet);

        inst.dialoge.clear();
        versuchen(fall.gelistet > 0);
        EXPECT_TRUE(schadenGezeigt(inst, gemeldet, fall.satz));
        EXPECT_EQ(bytesOf(datei), fall.inhalt);
        fenster.Verwerfen->click();
    }
}

}  // namespace torvel::database::test
