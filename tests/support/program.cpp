/*
 * Composes a single shell command line, runs it with std::system and hands back the exit status
 * with everything the program printed. runProgram and runHeadlessShot both end in runProgramAt,
 * which sends the output through a log file in a temporary folder. The calls block until the child
 * has ended.
 */
#include "support/program.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/test_folder.h"

namespace testing_support {

namespace {

// One shell word, single-quoted.
std::string word(const std::string& s) {
    // A quote inside closes the word, adds an escaped quote and opens the word again: it's becomes
    // 'it'\''s'.
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                      const std::string& workDir) {
    return runProgramAt(TAPLING_EXE, args, env, workDir);
}

ProgramRun runProgramAt(const std::string& exe, const std::vector<std::string>& args,
                        const std::vector<std::string>& env, const std::string& workDir) {
    TestFolder out("run");
    auto log = out / "output.log";
    std::string cmd;
    if (!workDir.empty()) cmd += "cd " + word(workDir) + " && ";
    cmd += "env";
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `" " + word(...)` here.
    for (const auto& e : env) {
        // "-HOME" becomes -u 'HOME' and "A=1" stays an assignment. env takes options only before
        // the first assignment, so removals belong first in the list.
        bool unset = e[0] == '-';
        cmd.append(unset ? " -u " : " ").append(word(unset ? e.substr(1) : e));
    }
    cmd.append(" ").append(word(exe));
    for (const auto& a : args) cmd.append(" ").append(word(a));
    cmd += " </dev/null >" + word(log.string()) + " 2>&1";
    ProgramRun run;
    int raw = std::system(cmd.c_str());
    if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

HeadlessShot runHeadlessShot(std::vector<std::string> args) {
    TestFolder dir("shot");
    auto shot = (dir / "shot.png").string();
    args.push_back("--screenshot");
    args.push_back(shot);
    HeadlessShot out;
    out.run = runProgram(args, {"XDG_DATA_HOME=" + dir.string()}, dir.string());
    // Read while dir still lives, since its destructor removes the folder; without a picture file
    // bytes is empty.
    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    out.image = engine::decodePng(bytes);
    return out;
}

}  // namespace testing_support
