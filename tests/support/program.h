// Runs the tapling program in a child process, for tests of its exit status and its options.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/image_io.h"

namespace testing_support {

struct ProgramRun {
    int status = -1;     // exit status; -1 when it did not exit normally
    std::string output;  // stdout and stderr together
};

// Runs the built program with these arguments (each passed as one word) and the extra environment
// assignments or removals ("NAME=value", "-NAME"), in the working folder given (or the current one).
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                      const std::string& workDir = "");
// The same for the program at exe (a copy beside another res/).
ProgramRun runProgramAt(const std::string& exe, const std::vector<std::string>& args,
                        const std::vector<std::string>& env = {}, const std::string& workDir = "");

struct HeadlessShot {
    ProgramRun run;
    std::optional<engine::Image> image;  // the screenshot, when one was written and decodes
};

// Runs the program headless with these arguments and "--screenshot <file>" added, in a fresh
// folder that is also its data folder (removed afterwards); the run and the decoded picture.
HeadlessShot runHeadlessShot(std::vector<std::string> args);

}  // namespace testing_support
