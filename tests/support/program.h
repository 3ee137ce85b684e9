// Runs the tapling program in a child process, for tests of its exit status and its options.
#pragma once
#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int status = -1;     // exit status; -1 when it did not exit normally
    std::string output;  // stdout and stderr together
};

// Runs the built program with these arguments (each passed as one word) and the extra environment
// assignments or removals ("NAME=value", "-NAME"), in the working folder given (or the current one).
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                      const std::string& workDir = "");

}  // namespace testing_support
