// The crane drawing's girder records: both girders' values as the drawing takes them from
// every layout, cut after every line and with every line damaged.
#include <gtest/gtest.h>

#include <sstream>

#include "core/tests/Girdersatzbeispiel.h"
#include "duo/report/kapitel/Kranzeichnung.h"
#include "duo/report/kapitel/tests/Kapiteltest.h"
#include "project/tests/Dateitext.h"
#include "project/tests/Zeilenrollen.h"

namespace fs = std::filesystem;
using namespace torvel;
using namespace torvel::duo::bericht;
using torvel::duo::bericht::test::Kapiteltest;
using torvel::duo::bericht::test::zeilen;
using torvel::duo::bericht::test::zeilentext;
using torvel::project::test::lies;
using torvel::project::test::schreibe;

namespace {

std::string trägerbeschreibung(const std::optional<Kranmodell>& m) {
    if (!m) return "none";
    std::ostringstream t;
    t << std::hexfloat;
    for (const Kranmodell::Träger& g : m->träger) {
        t << g.t << (g.positiv ? "+" : "-");
        for (const float v : {g.w, g.BO, g.TO, g.BU, g.HS, g.SB, g.TS1, g.TS2, g.Bo3, g.To3, g.Hs3,
                              g.Ts3, g.As3, g.hr, g.br, g.v})
            t << " " << v;
        t << " | ";
    }
    return t.str();
}

std::vector<std::string> kastenzeilen(int code, int mittragend) {
    core::Girdersatz s = core::test::girdersatzbeispiel(code, "19.12.2026");
    s.mittragend = mittragend;
    return core::girdersatzzeilen(s);
}

}  // namespace

// Both girders' lines of every sample and written layout, cut after every line and with every
// line replaced. Roles: 'c' the code, its sign and its amount with the fraction dropped; 'm'
// the rail flag, its records there when it is 1; 'n' the stiffener count, rounded; 's' a number.
TEST(Kranzeichnung, GirderRecordsOfEveryLayoutCutAndDamagedLineByLine) {
    Kapiteltest t("Zweiträger", 1);
    const auto probe = [](const char* projekt) {
        return zeilen(
            lies(fs::path(TORVEL_SOURCE_DIR) / "data" / "ZPROJEKTE" / projekt / "Girder"));
    };
    const std::vector<std::string> walz{
        "0",   "300",     "300",     "11",       "19",          "27",        "30",
        "-55", "\"HEB\"", "\"300\"", "\"HT 1\"", "\"HEB 300\"", "\"S235JR\""};
    const auto gewalzt = [&walz](const char* code) {
        std::vector<std::string> z{code};
        z.insert(z.end(), walz.begin(), walz.end());
        return z;
    };
    const std::string kopf = "cssssssss";
    const std::string steifen(10, '-');
    const struct {
        const char* name;
        std::vector<std::string> zeilen;
        std::string rollen;
    } fälle[] = {
        {"Zweiträger", probe("Zweiträger"), kopf + "smsssn--ss"},
        {"Zweizeller", probe("Zweizeller"), kopf + "smssssssssn--ss"},
        {"115", kastenzeilen(115, 1), kopf + "smsssss---n" + steifen + "--ss"},
        {"13 rail apart", kastenzeilen(13, 0), kopf + "smn" + steifen + "--ss"},
        // The rolled girders: H, B and the two records after the profile's values.
        {"102", gewalzt("102"), "c-ss---ss"},
        {"103", gewalzt("103"), "c-ss---ss"},
        {"110", gewalzt("110"), "c-ss---ss"},
    };
    const auto lesen = [&t](const std::vector<std::string>& z) {
        schreibe(t.akt() / "Girder", zeilentext(z));
        return trägerbeschreibung(kranmodelllesen(t.z));
    };
    const auto gleich = [](char rolle, const std::string& v) -> std::optional<std::string> {
        const auto zahl = project::test::zahlgleichwert(v);
        if (!zahl || v == "" || rolle == 's') return zahl;
        if (rolle == 'n') return v == "1.7" ? std::optional<std::string>("2") : std::nullopt;
        if (rolle == 'm') return "2";
        return v == "1.7" ? "1.9" : "70000.9";
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        project::test::zeilenrollenprüfen(f.zeilen, f.rollen, lesen, gleich);
    }
    // A negative code: the rail over the outer web.
    std::vector<std::string> z = probe("Zweiträger");
    z[0] = "-11";
    EXPECT_NE(lesen(z).find("11- "), std::string::npos);
}
