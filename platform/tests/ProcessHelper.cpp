// Started by the process, wait and lock tests.
//   record <file> <args...>        writes the current folder and the arguments, one a line,
//                                  into a file that appears complete
//   sleep <ms> [<file>]            writes the file (when named), sleeps, then exits
//   delete <ms> <file>             sleeps, deletes the file, then sleeps 10 s more
//   exit <code>                    exits with that code
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string mode = argv[1];
    if (mode == "record") {
        // Written aside and renamed, so that the file appears complete.
        const std::string partial = std::string(argv[2]) + ".tmp";
        {
            std::ofstream out(partial);
            out << std::filesystem::current_path().string() << '\n';
            for (int i = 3; i < argc; ++i) out << argv[i] << '\n';
        }
        std::filesystem::rename(partial, argv[2]);
        return 0;
    }
    if (mode == "exit") return std::stoi(argv[2]);
    if (mode == "sleep" && argc > 3) std::ofstream(argv[3]) << "started\n";
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[2])));
    if (mode == "delete" && argc > 3) {
        std::filesystem::remove(argv[3]);
        std::this_thread::sleep_for(std::chrono::seconds(10));
    }
    return 0;
}
