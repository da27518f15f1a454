// NETSOLVE <input> <output>: the frame equation solver as a console program.

#include <filesystem>
#include <string>

#include "framesolver/NETSOLVE.h"

namespace {

// Callers write the blanks of a path as "?" so that it stays one argument.
std::filesystem::path pathArgument(std::string argument) {
    for (char& c : argument)
        if (c == '?') c = ' ';
    return argument;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::filesystem::path defaultFolder = NETSOLVE_DEFAULT_FOLDER;
        const std::filesystem::path input =
            argc > 1 ? pathArgument(argv[1]) : defaultFolder / "Übergabe2.dat";
        const std::filesystem::path output =
            argc > 2 ? pathArgument(argv[2]) : defaultFolder / "Übergabe3.dat";
        return torvel::framesolver::runNetsolve(input, output);
    } catch (...) {
        // Nothing on the console; the input stays, so the caller sees a failed run.
        return 1;
    }
}
