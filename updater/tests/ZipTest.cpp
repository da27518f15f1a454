#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/tests/TempDir.h"
#include "platform/Dialogs.h"
#include "updater/Zipleser.h"
#include "updater/Entpacken.h"
#include "updater/tests/Dateien.h"

namespace torvel::updater {
namespace {

namespace fs = std::filesystem;
using core::test::TempDir;
using test::inhalt;
using test::schreiben;
using Bytes = std::vector<std::uint8_t>;

void ersetzen(const fs::path& p, const std::string& alt, const std::string& neu) {
    std::string s = inhalt(p);
    ASSERT_EQ(alt.size(), neu.size());
    for (auto i = s.find(alt); i != std::string::npos; i = s.find(alt, i + 1))
        s.replace(i, alt.size(), neu);
    schreiben(p, s);
}
// Offset of an entry's data behind its local header.
std::size_t datenAnfang(const std::string& a, const std::string& name) {
    const std::string sig("PK\x03\x04", 4);
    for (auto p = a.find(sig); p != std::string::npos; p = a.find(sig, p + 1)) {
        const auto u16 = [&](std::size_t i) {
            return static_cast<std::size_t>(static_cast<std::uint8_t>(a[i]) |
                                            (static_cast<std::uint8_t>(a[i + 1]) << 8));
        };
        if (a.compare(p + 30, name.size(), name) == 0 && u16(p + 26) == name.size())
            return p + 30 + u16(p + 26) + u16(p + 28);
    }
    return std::string::npos;
}
std::vector<fs::path> alles(const fs::path& ordner) {
    std::vector<fs::path> liste;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        liste.push_back(fs::relative(e.path(), ordner));
    std::sort(liste.begin(), liste.end());
    return liste;
}

// Deflate bits: fields first bit lowest, Huffman codes highest bit first.
class BitSchreiber {
  public:
    void bits(unsigned wert, int n) {
        for (int i = 0; i < n; ++i) bit((wert >> i) & 1);
    }
    void code(unsigned wert, int n) {
        for (int i = n - 1; i >= 0; --i) bit((wert >> i) & 1);
    }
    void ausrichten() { voll_ = 8; }
    void byte(std::uint8_t b) {
        ausrichten();
        d.push_back(b);
    }
    Bytes d;

  private:
    void bit(unsigned b) {
        if (voll_ == 8) {
            d.push_back(0);
            voll_ = 0;
        }
        d.back() |= static_cast<std::uint8_t>(b << voll_++);
    }
    int voll_ = 8;
};

// 40 000 stored bytes i mod 251, then one match of length 1000 (code 285, extra 997)
// at distance 33 000 (code 30, extra 231).
Bytes deflate64Probe() {
    BitSchreiber w;
    w.bits(0, 1);
    w.bits(0, 2);
    w.ausrichten();
    for (std::uint8_t b : {0x40, 0x9C, 0xBF, 0x63}) w.byte(b);
    for (int i = 0; i < 40000; ++i) w.byte(static_cast<std::uint8_t>(i % 251));
    w.bits(1, 1);
    w.bits(1, 2);
    w.code(0xC5, 8);
    w.bits(997, 16);
    w.code(30, 5);
    w.bits(231, 14);
    w.code(0, 7);
    return w.d;
}

TEST(Deflate64, StoredBlockThenLongMatchAtFarDistance) {
    const Bytes ein = deflate64Probe();
    const Bytes aus = inflate64(ein.data(), ein.size(), 41000);
    ASSERT_EQ(aus.size(), 41000u);
    EXPECT_EQ(crc32Von(aus.data(), aus.size()), 0xCE95AA8Fu);
    for (std::size_t i = 0; i < aus.size(); ++i)
        ASSERT_EQ(aus[i], (i < 40000 ? i : i - 33000) % 251) << i;
    // Stops at the stated size, and at damaged data without reading past the end.
    EXPECT_EQ(inflate64(ein.data(), ein.size(), 40500).size(), 40500u);
    EXPECT_EQ(inflate64(ein.data(), ein.size() - 3, 41000).size(), 40000u);
}

TEST(Deflate64, DynamicBlocksDecodeLikeDeflate) {
    // Without matches of length 258, Deflate64 reads what deflate wrote: words in
    // random order repeat only in short runs.
    const char* wörter[] = {"Laufkatze", "Kranbahn",   "Radlast", "Steg",
                            "Gurt",      "Kopfträger", "Seil"};
    std::mt19937 rng(7);
    std::string text;
    for (int i = 0; i < 6000; ++i) text += std::string(wörter[rng() % 7]) + (rng() % 2 ? ";" : " ");
    TempDir tmp;
    schreiben(tmp / "t.txt", text);
    ASSERT_EQ(std::system(("cd '" + tmp.path().string() + "' && zip -q -9 a.zip t.txt").c_str()),
              0);
    Cls_Zip zip;
    zip.Get_Contents((tmp / "a.zip").string());
    ASSERT_EQ(zip.FileCount(), 1);
    const std::string a = inhalt(tmp / "a.zip");
    const std::size_t anfang = datenAnfang(a, "t.txt");
    const std::string roh = a.substr(anfang, a.find("PK\x01\x02") - anfang);
    const Bytes aus =
        inflate64(reinterpret_cast<const std::uint8_t*>(roh.data()), roh.size(), text.size());
    ASSERT_EQ(aus.size(), text.size());
    EXPECT_TRUE(std::string(aus.begin(), aus.end()) == text);
}

// Hand-made archives: local headers, data, optional descriptors, central directory.
struct Teil {
    std::string name;
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
    Bytes daten;
    std::uint32_t crc = 0;
    std::uint32_t größe = 0;
};

void le(Bytes& b, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes archiv(const std::vector<Teil>& teile, const std::string& kommentar) {
    Bytes b;
    std::vector<std::uint32_t> offsets;
    for (const auto& t : teile) {
        offsets.push_back(static_cast<std::uint32_t>(b.size()));
        const bool nachher = t.flags & 8;
        le(b, 0x04034B50, 4);
        le(b, 20, 2);
        le(b, t.flags, 2);
        le(b, t.method, 2);
        le(b, 0, 4);
        le(b, nachher ? 0 : t.crc, 4);
        le(b, nachher ? 0 : static_cast<std::uint32_t>(t.daten.size()), 4);
        le(b, nachher ? 0 : t.größe, 4);
        le(b, static_cast<std::uint32_t>(t.name.size()), 2);
        le(b, 0, 2);
        b.insert(b.end(), t.name.begin(), t.name.end());
        b.insert(b.end(), t.daten.begin(), t.daten.end());
        if (nachher) {
            le(b, 0x08074B50, 4);
            le(b, t.crc, 4);
            le(b, static_cast<std::uint32_t>(t.daten.size()), 4);
            le(b, t.größe, 4);
        }
    }
    const std::uint32_t cd = static_cast<std::uint32_t>(b.size());
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const auto& t = teile[i];
        le(b, 0x02014B50, 4);
        le(b, 20, 2);
        le(b, 20, 2);
        le(b, t.flags, 2);
        le(b, t.method, 2);
        le(b, 0, 4);
        le(b, t.crc, 4);
        le(b, static_cast<std::uint32_t>(t.daten.size()), 4);
        le(b, t.größe, 4);
        le(b, static_cast<std::uint32_t>(t.name.size()), 2);
        le(b, 0, 2);
        le(b, 0, 2);
        le(b, 0, 2);
        le(b, 0, 2);
        le(b, 0, 4);
        le(b, offsets[i], 4);
        b.insert(b.end(), t.name.begin(), t.name.end());
    }
    const std::uint32_t cdGröße = static_cast<std::uint32_t>(b.size()) - cd;
    le(b, 0x06054B50, 4);
    le(b, 0, 4);
    le(b, static_cast<std::uint32_t>(teile.size()), 2);
    le(b, static_cast<std::uint32_t>(teile.size()), 2);
    le(b, cdGröße, 4);
    le(b, cd, 4);
    le(b, static_cast<std::uint32_t>(kommentar.size()), 2);
    b.insert(b.end(), kommentar.begin(), kommentar.end());
    return b;
}

Teil gespeichert(const std::string& name, const std::string& text, std::uint16_t flags = 0) {
    Teil t{name,  0,
           flags, Bytes(text.begin(), text.end()),
           0,     static_cast<std::uint32_t>(text.size())};
    t.crc = crc32Von(t.daten.data(), t.daten.size());
    return t;
}

class ZipFixture : public ::testing::Test {
  protected:
    fs::path quelle() const { return tmp / "quelle"; }
    fs::path ziel() const { return tmp / "ziel" / "out"; }
    fs::path zipPfad() const { return quelle() / "a.zip"; }

    void SetUp() override {
        fs::create_directories(quelle());
        fs::create_directories(ziel());
    }
    void zip(const std::string& befehl) {
        ASSERT_EQ(std::system(("cd '" + quelle().string() + "' && " + befehl).c_str()), 0)
            << befehl;
    }
    void hand(const Bytes& b) { schreiben(zipPfad(), std::string(b.begin(), b.end())); }
    // Reads the archive and unpacks every entry; the result of UnPack.
    int alleEntpacken() {
        leser.Get_Contents(zipPfad().string());
        return leser.UnPack(std::vector<bool>(leser.FileCount(), true), ziel().string());
    }

    TempDir tmp;
    platform::ScriptedDialogs dialoge;
    Cls_GetFileType leser;
};

TEST_F(ZipFixture, ArchivesMadeByZipUnpackWhole) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "Kopfträger Zeile " + std::to_string(i) + "\n";
    struct Fall {
        const char* was;
        std::string befehl;
        std::vector<std::string> dateien;
        std::vector<std::string> ordner;
    };
    const Fall fälle[] = {
        {"stored cabinet", "gcab -c T.CAB text.txt && zip -q -0 a.zip T.CAB", {"T.CAB"}, {}},
        {"deflated text", "zip -q a.zip text.txt", {"text.txt"}, {}},
        {"folders",
         "zip -q -r a.zip ordner",
         {"ordner/x.txt", "ordner/unter/y.txt"},
         {"ordner", "ordner/unter", "ordner/leer"}},
        {"comment", "echo 'Stand 2026' | zip -q -z a.zip text.txt", {"text.txt"}, {}},
        {"folder part", "zip -q a.zip sub/f.txt text.txt", {"sub/f.txt", "text.txt"}, {"sub"}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(quelle());
        fs::remove_all(ziel());
        fs::create_directories(ziel());
        schreiben(quelle() / "text.txt", text);
        schreiben(quelle() / "ordner/x.txt", "x");
        schreiben(quelle() / "ordner/unter/y.txt", text);
        fs::create_directories(quelle() / "ordner/leer");
        schreiben(quelle() / "sub/f.txt", "f");
        zip(f.befehl);
        ASSERT_EQ(alleEntpacken(), 0);
        EXPECT_EQ(leser.Fehler(), 0);
        EXPECT_EQ(dialoge.texts(), std::vector<std::string>{});
        for (const auto& d : f.dateien) {
            ASSERT_TRUE(fs::is_regular_file(ziel() / d)) << d;
            EXPECT_EQ(inhalt(ziel() / d), inhalt(quelle() / d)) << d;
        }
        for (const auto& o : f.ordner) EXPECT_TRUE(fs::is_directory(ziel() / o)) << o;
        EXPECT_EQ(alles(ziel()).size(), f.dateien.size() + f.ordner.size());
    }
}

TEST_F(ZipFixture, PasswordAskedOnceAndChecked) {
    schreiben(quelle() / "plain.txt", "offen");
    schreiben(quelle() / "p1.txt", "erstes Geheimnis");
    schreiben(quelle() / "p2.txt", "zweites Geheimnis");
    const auto verschlüsseln = [this] {
        fs::remove(zipPfad());
        zip("zip -q a.zip plain.txt && zip -q -P 'Kran ä1' a.zip p1.txt p2.txt");
    };
    verschlüsseln();

    dialoge.queueText("Kran ä1");
    ASSERT_EQ(alleEntpacken(), 0);
    ASSERT_EQ(dialoge.shown().size(), 1u);
    EXPECT_EQ(dialoge.shown()[0].kind, platform::ScriptedDialogs::Kind::Password);
    EXPECT_EQ(dialoge.shown()[0].text, "Give Password");
    EXPECT_EQ(dialoge.shown()[0].title, "Password requered");
    EXPECT_EQ(inhalt(ziel() / "p1.txt"), "erstes Geheimnis");
    EXPECT_EQ(inhalt(ziel() / "p2.txt"), "zweites Geheimnis");

    for (const char* falsch : {"kran ä1", ""}) {
        SCOPED_TRACE(falsch);
        // The check byte lets a wrong password through once in 256 random encryption headers
        // (its garbage then fails the CRC): such an archive is made again.
        int ergebnis = 0;
        for (int versuch = 0; versuch < 5; ++versuch) {
            if (versuch > 0) verschlüsseln();
            fs::remove_all(ziel());
            dialoge.clear();
            dialoge.queueText(falsch);
            ergebnis = alleEntpacken();
            const auto& t = dialoge.texts();
            if (std::find(t.begin(), t.end(), "CRC calculation failed") == t.end()) break;
        }
        EXPECT_EQ(ergebnis, -1);
        EXPECT_EQ(dialoge.texts(),
                  (std::vector<std::string>{"Give Password", "Password is incorrect"}));
        EXPECT_EQ(inhalt(ziel() / "plain.txt"), "offen");
        EXPECT_FALSE(fs::exists(ziel() / "p1.txt"));
    }
}

TEST_F(ZipFixture, NamesLeavingTheTargetAreRefused) {
    for (const char* n : {"n1aa", "n2aa", "n3aa", "n4aa", "ok.txt"}) schreiben(quelle() / n, n);
    fs::create_directories(quelle() / "n5aa");
    zip("zip -q a.zip n1aa n2aa n3aa n4aa n5aa ok.txt");
    ersetzen(zipPfad(), "n1aa", "../x");
    ersetzen(zipPfad(), "n2aa", "a\\bc");
    ersetzen(zipPfad(), "n3aa", "C:xy");
    ersetzen(zipPfad(), "n4aa", "/zq9");
    ersetzen(zipPfad(), "n5aa", "../y");
    ASSERT_EQ(alleEntpacken(), 0);
    EXPECT_EQ(leser.Fehler(), 5);
    EXPECT_EQ(dialoge.texts(), std::vector<std::string>(5, "Error in zipfile"));
    EXPECT_EQ(alles(tmp / "ziel"), (std::vector<fs::path>{"out", "out/ok.txt"}));
    EXPECT_FALSE(fs::exists("/zq9"));
    EXPECT_FALSE(nameZulässig(".."));
    EXPECT_FALSE(nameZulässig("a/../../b"));
    EXPECT_TRUE(nameZulässig("a/..b/c..d"));
}

// The check before an update unpacks: every entry counts, a folder as well as a file.
TEST_F(ZipFixture, NameCheckCoversEveryEntryFoldersIncluded) {
    struct Fall {
        const char* was;
        std::vector<Teil> teile;
        bool zulässig;
    };
    const Fall fälle[] = {
        {"inside", {gespeichert("TORVEL.CAB", "x"), gespeichert("ordner/", "")}, true},
        {"folder climbing out",
         {gespeichert("TORVEL.CAB", "x"), gespeichert("../../x/", "")},
         false},
        {"file climbing out", {gespeichert("../../x", "y"), gespeichert("TORVEL.CAB", "x")}, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        dialoge.clear();
        hand(archiv(f.teile, ""));
        leser.Get_Contents(zipPfad().string());
        ASSERT_EQ(leser.FileCount(), 2);
        EXPECT_EQ(leser.NamenPrüfen(), f.zulässig);
        EXPECT_EQ(dialoge.texts(), f.zulässig ? std::vector<std::string>{}
                                              : std::vector<std::string>{"Error in zipfile"});
    }
}

TEST_F(ZipFixture, DamagedEntryIsNotWrittenAndTheOldFileStays) {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "Radlast " + std::to_string(i * 7) + " kN\n";
    schreiben(quelle() / "s.txt", text);
    schreiben(quelle() / "d.txt", text);
    zip("zip -q -0 a.zip s.txt && zip -q a.zip d.txt");
    std::string a = inhalt(zipPfad());
    a[datenAnfang(a, "s.txt") + 1000] ^= 0x10;
    a[datenAnfang(a, "d.txt") + 40] ^= 0x10;
    schreiben(zipPfad(), a);
    schreiben(ziel() / "s.txt", "alt");
    schreiben(ziel() / "d.txt", "alt");
    ASSERT_EQ(alleEntpacken(), 0);
    EXPECT_EQ(leser.Fehler(), 2);
    ASSERT_FALSE(dialoge.texts().empty());
    EXPECT_EQ(dialoge.texts()[0], "CRC calculation failed");
    EXPECT_EQ(inhalt(ziel() / "s.txt"), "alt");
    EXPECT_EQ(inhalt(ziel() / "d.txt"), "alt");
    EXPECT_EQ(alles(ziel()).size(), 2u);
}

TEST_F(ZipFixture, SelectionOfAnotherLengthOrNothingLoaded) {
    schreiben(quelle() / "a.txt", "a");
    schreiben(quelle() / "b.txt", "b");
    zip("zip -q a.zip a.txt b.txt");
    EXPECT_EQ(leser.UnPack({true, true}, ziel().string()), 0);  // front end: nothing loaded
    Cls_Zip roh;
    EXPECT_EQ(roh.UnPack({true, true}, ziel().string()), -10);
    roh.Get_Contents(zipPfad().string());
    ASSERT_EQ(roh.FileCount(), 2);
    EXPECT_EQ(roh.UnPack({true}, ziel().string()), -10);
    EXPECT_TRUE(fs::is_empty(ziel()));
    EXPECT_EQ(roh.filename(0), "");
    EXPECT_EQ(roh.filename(3), "");
    EXPECT_EQ(roh.filename(2), "b.txt");
    // Only the selected entries.
    EXPECT_EQ(roh.UnPack({false, true}, ziel().string()), 0);
    EXPECT_EQ(alles(ziel()), std::vector<fs::path>{"b.txt"});
    // A file that does not begin with "PK" unloads the front end.
    schreiben(tmp / "kein.zip", "MZ....");
    leser.Get_Contents(zipPfad().string());
    EXPECT_EQ(leser.FileCount(), 2);
    leser.Get_Contents((tmp / "kein.zip").string());
    EXPECT_EQ(leser.FileCount(), 0);
    EXPECT_EQ(leser.Get_Contents(""), -1);
    EXPECT_TRUE(dialoge.texts().empty());
}

TEST_F(ZipFixture, Deflate64DescriptorsAndLongComments) {
    Teil d64{"d64.bin", 9, 0, deflate64Probe(), 0xCE95AA8F, 41000};
    Teil mitDeskriptor = gespeichert("dd.txt", "nach dem Kopf", 8);
    hand(archiv({d64, mitDeskriptor}, std::string(60000, 'k')));
    ASSERT_EQ(alleEntpacken(), 0);
    EXPECT_TRUE(dialoge.texts().empty());
    const std::string aus = inhalt(ziel() / "d64.bin");
    ASSERT_EQ(aus.size(), 41000u);
    EXPECT_EQ(crc32Von(reinterpret_cast<const std::uint8_t*>(aus.data()), aus.size()), 0xCE95AA8Fu);
    EXPECT_EQ(inhalt(ziel() / "dd.txt"), "nach dem Kopf");

    // Without an end record the local headers are counted.
    Bytes ohneEnde = archiv({gespeichert("a.txt", "A"), gespeichert("b.txt", "BB")}, "");
    ohneEnde.resize(ohneEnde.size() - 22);
    hand(ohneEnde);
    fs::remove_all(ziel());
    ASSERT_EQ(alleEntpacken(), 0);
    EXPECT_EQ(inhalt(ziel() / "b.txt"), "BB");

    // A directory that does not fit: "Unknown header", nothing loaded.
    Bytes kaputt = archiv({gespeichert("a.txt", "A")}, "");
    kaputt[kaputt.size() - 22 + 8] = 0xFF;  // entry count
    kaputt[kaputt.size() - 22 + 9] = 0xFF;
    hand(kaputt);
    dialoge.clear();
    leser.Get_Contents(zipPfad().string());
    EXPECT_EQ(leser.FileCount(), 0);
    EXPECT_EQ(dialoge.texts(), std::vector<std::string>{"Unknown header"});
}

TEST_F(ZipFixture, DamagedCopiesNeverWriteOutsideTheTarget) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "Stegblech " + std::to_string(i) + "\n";
    schreiben(quelle() / "t.txt", text);
    schreiben(quelle() / "sub/u.txt", "u");
    zip("zip -q -r a.zip t.txt sub && zip -q -P pw a.zip t.txt");
    const std::string gesund = inhalt(zipPfad());
    const Bytes d64 = archiv({Teil{"d64.bin", 9, 0, deflate64Probe(), 0xCE95AA8F, 41000}}, "");
    const std::string gesund64(d64.begin(), d64.end());
    dialoge.setDefaultAnswer(platform::vbOK);

    std::mt19937 rng(4711);
    for (int runde = 0; runde < 400; ++runde) {
        std::string a = runde % 2 ? gesund : gesund64;
        const int art = static_cast<int>(rng() % 4);
        if (art == 0) {
            a.resize(rng() % a.size());
        } else {
            const int n = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < n; ++k) {
                const std::size_t p = rng() % a.size();
                a[p] = art == 1 ? static_cast<char>(rng()) : (art == 2 ? '\xFF' : '\0');
            }
        }
        schreiben(zipPfad(), a);
        dialoge.queueText("pw");
        leser.Get_Contents(zipPfad().string());
        if (leser.FileCount() > 0)
            leser.UnPack(std::vector<bool>(leser.FileCount(), true), ziel().string());
        for (const auto& p : alles(tmp / "ziel"))
            ASSERT_EQ(*p.begin(), "out") << "round " << runde << ": " << p;
        for (const auto& p : alles(quelle()))
            ASSERT_TRUE(p == "a.zip" || p == "t.txt" || p == "sub" || p == "sub/u.txt")
                << "round " << runde << ": " << p;
        fs::remove_all(ziel());
        fs::create_directories(ziel());
        dialoge.clear();
    }
}

}  // namespace
}  // namespace torvel::updater
