#pragma once

#include <string>
#include <vector>

namespace korvane::testing {

struct ProgramResult {
    /// -1 when the program could not be started or was killed.
    int exitCode = -1;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a program from the PATH to its end. Start the arguments with "env" to set its variables.
ProgramResult runProgram(const std::vector<std::string>& arguments, const std::string& input = {});

} // namespace korvane::testing
