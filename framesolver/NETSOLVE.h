#pragma once
// The frame equation solver: reads a dense linear system A·X = B with several right-hand
// sides, solves it by LU factorisation with partial pivoting and writes the solution.

#include <filesystem>

namespace torvel::framesolver {

// One solve from the system file `input` into the solution file `output`. The output holds
// the solution or one error line; the input is deleted only once the output is complete,
// which is the caller's signal. An input that cannot be opened stays. Returns the exit status:
// 0 whenever the output was written, also for an error line.
// An output path that names the input file itself is refused: nothing is written or deleted,
// status 1.
int runNetsolve(const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace torvel::framesolver
