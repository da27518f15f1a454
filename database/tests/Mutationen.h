#pragma once
// Damaged copies of the shipped data files for the reader tests: a fixed seed gives the
// same copies on every run, each with one to three kinds of damage.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/SeqText.h"
#include "core/tests/Mutation.h"
#include "database/Tabellendatei.h"
#include "database/tests/Dateien.h"

namespace torvel::database::test {

inline std::filesystem::path datenbankdatei(const std::string& pfad) {
    return std::filesystem::path(TORVEL_SOURCE_DIR) / "data" / "DATENBANK" / pfad;
}

// Lines of a file as the sequential reader counts them.
inline std::size_t zeilenzahl(const std::string& bytes) {
    core::SeqReader leser = core::SeqReader::fromBytes(bytes);
    std::size_t anzahl = 0;
    std::string zeile;
    while (leser.readLine(zeile)) ++anzahl;
    return anzahl;
}

// Writes each damaged copy of the file to ziel and calls prüfen with its bytes.
template <class Prüfen>
void mutationen(const std::filesystem::path& quelle, const std::filesystem::path& ziel, int anzahl,
                Prüfen prüfen) {
    const std::string original = bytesOf(quelle);
    ASSERT_FALSE(original.empty()) << quelle;
    core::test::Mutator mutator(20261216);
    for (int i = 0; i < anzahl; ++i) {
        std::string kopie = mutator.mutate(original);
        for (std::size_t mehr = mutator.pick(3); mehr > 0; --mehr) kopie = mutator.mutate(kopie);
        // A new file each time: truncating the old one would make the file system flush it.
        std::filesystem::remove(ziel);
        writeBytes(ziel, kopie);
        SCOPED_TRACE("copy " + std::to_string(i) + " of " + quelle.filename().string());
        prüfen(kopie);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// What a table reader made of a file: its damage, or the number of lines the table it
// read stands for.
struct Tabellenlesung {
    std::optional<Tabellenschaden> schaden;
    std::size_t zeilen = 0;
};

// Each damaged copy of the shipped table must come back whole (every line of the file
// taken into the table) or with its damage reported; nothing may end early in silence.
// Most kinds of damage must be found.
template <class Lesen>
void ganzOderBeschädigt(const std::string& quelle, const std::filesystem::path& ziel, int anzahl,
                        Lesen lesen) {
    int beschädigt = 0;
    mutationen(datenbankdatei(quelle), ziel, anzahl, [&](const std::string& kopie) {
        const std::optional<Tabellenlesung> lesung = lesen();
        ASSERT_TRUE(lesung);
        if (lesung->schaden) {
            ++beschädigt;
            EXPECT_EQ(lesung->schaden->datei, ziel);
            return;
        }
        EXPECT_EQ(lesung->zeilen, zeilenzahl(kopie));
    });
    EXPECT_GT(beschädigt, anzahl / 3) << quelle;
}

}  // namespace torvel::database::test
