#pragma once
// Whether a project still names a database record: the walk over the project folders
// of a crane family before a trolley or an end carriage is deleted. Plain C++, for
// every editor whose records projects name.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Krandatenlayout.h"

namespace torvel::database {

// The two project families; their crane-data files differ in the lengths of the blocks.
enum class Kranfamilie { einträger, zweiträger };

// Where the crane-data file names the record.
enum class Namensstelle { katzen, kopfträger };

struct Verwendungssuche {
    std::filesystem::path projektordner;  // EPROJEKTE or ZPROJEKTE
    Kranfamilie familie = Kranfamilie::einträger;
    Namensstelle stelle = Namensstelle::katzen;
    // The crane-form flags of the project's base data (from line 3 on); a project counts
    // only when this accepts them. Empty: every project that has base data counts.
    std::function<bool(const std::vector<bool>& kranformen)> kranform;
};

// The first project (folder name, in file-system order) that names the record, or
// nullopt. "OhneProjekt", projects without base or crane data and unreadable files are
// passed over; an empty name or "0", which stand for an empty slot, is never in use.
std::optional<std::string> verwendendesProjekt(const Verwendungssuche& suche,
                                               const std::string& name);

// The searches for the trolley kinds, by their folder name below DATENBANK ("EKatze",
// "WKatze", "ZKatze", "HK2TKatze"): the crane forms of each family that take such a
// trolley. Empty for any other folder.
std::vector<Verwendungssuche> katzensuchen(const std::string& katzordner,
                                           const std::filesystem::path& eprojekte,
                                           const std::filesystem::path& zprojekte);

}  // namespace torvel::database
