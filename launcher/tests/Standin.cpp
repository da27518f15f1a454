// Stand-in for a program the launcher starts: writes <name>.record into its current folder
// with its arguments, its current folder and the hand-over file it found in ../Daten.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::current_path();
    std::string übergabe;
    {
        std::ifstream in(ordner.parent_path() / "Daten" / "inifile2", std::ios::binary);
        übergabe.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string name = fs::path(argv[0]).filename().string();
    // The record is the test's own: it goes in even where the test made the folder read-only
    // for the programs under test, and the folder keeps its mode.
    const fs::perms modus = fs::status(ordner).permissions();
    fs::permissions(ordner, fs::perms::owner_write, fs::perm_options::add);
    std::ofstream aus(ordner / (name + ".tmp"), std::ios::binary);
    aus << "folder=" << ordner.string() << "\n";
    for (int i = 1; i < argc; ++i) aus << "arg=" << argv[i] << "\n";
    aus << "handover=" << übergabe;
    aus.close();
    fs::rename(ordner / (name + ".tmp"), ordner / (name + ".record"));
    fs::permissions(ordner, modus);
    return 0;
}
