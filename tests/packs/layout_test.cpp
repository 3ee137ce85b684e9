// The packs' layout rules, read from the source tree: no pack includes another pack's headers
// (packs/shared aside), and every module a pack registers is found from its name, either at its
// path inside the pack or through the one comment that says where it lives.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/packs.h"

namespace {

namespace fs = std::filesystem;

// TAPLING_SOURCE_DIR is a macro the build has to define; the rules are checked on the sources
// themselves.
const fs::path kSrc = fs::path(TAPLING_SOURCE_DIR) / "src";

// Collects .h and .cpp files at any depth. The iteration order is unspecified, so callers must not
// rely on it, and a missing directory throws, so check that it exists first.
std::vector<fs::path> sourcesUnder(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && (e.path().extension() == ".h" || e.path().extension() == ".cpp"))
            out.push_back(e.path());
    return out;
}

// A file that cannot be opened gives an empty list, not an error; the tests' closing counts guard
// against having read nothing.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(PackLayout, NoPackIncludesAnotherPack) {
    // Captures the directory right after packs/: #include "packs/monster/app/x.h" gives "monster".
    // Blanks around the # are allowed, and includes in angle brackets do not match.
    const std::regex include(R"re(^\s*#\s*include\s*"packs/([^/"]+)/)re");
    int seen = 0;
    for (const auto& dir : fs::directory_iterator(kSrc / "packs")) {
        if (!dir.is_directory()) continue;
        std::string pack = dir.path().filename().string();
        for (const auto& file : sourcesUnder(dir.path())) {
            int n = 0;
            for (const auto& line : linesOf(file)) {
                ++n;
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                // Counts includes of the pack's own headers too, so the total shows that the scan
                // really read the tree.
                ++seen;
                // For the shared directory itself both sides come to "shared", so shared code may
                // not include any other pack.
                EXPECT_TRUE(m[1] == pack || m[1] == "shared")
                    << fs::relative(file, kSrc).string() << ":" << n << " includes packs/" << m[1] << "/";
            }
        }
    }
    // Without this, a wrong path or a broken pattern would find no includes and the test would
    // pass.
    EXPECT_GT(seen, 100) << "the includes were read";
}

// A comment's text: one run of "//" lines, joined by spaces.
struct CommentBlock {
    fs::path file;
    std::string text;
};

// A blank line or a line of code ends a block, and a comment that trails code on its line is not
// collected.
std::vector<CommentBlock> commentBlocks(const fs::path& dir) {
    std::vector<CommentBlock> out;
    for (const auto& file : sourcesUnder(dir)) {
        std::string text;
        auto flush = [&] {
            // Runs for every line that is not a comment, so an empty text must not become a block.
            if (!text.empty()) out.push_back({file, text});
            text.clear();
        };
        for (const auto& line : linesOf(file)) {
            auto at = line.find_first_not_of(" \t");
            if (at == std::string::npos || line.compare(at, 2, "//") != 0) {
                flush();
                continue;
            }
            // Skips the slashes and the blanks after them. A bare "//" line adds no words but
            // keeps the block going.
            auto words = line.find_first_not_of(" \t/", at);
            if (words != std::string::npos) text += " " + line.substr(words);
        }
        // A comment that reaches the end of the file has no later line to close it.
        flush();
    }
    return out;
}

// The cast is needed because isalnum is undefined for negative char values, which bytes outside
// ASCII can give.
bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the name stands in the text as a whole name (a sentence's full stop may follow it).
size_t findName(const std::string& text, const std::string& name) {
    // A rejected hit moves the search on by one character. Looking for "a.b" in "x.a.b and a.b."
    // skips the first hit, joined by the dot before it, and takes the second, whose dot ends the
    // sentence.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        char before = at ? text[at - 1] : ' ';
        size_t end = at + name.size();
        char after = end < text.size() ? text[end] : ' ';
        char next = end + 1 < text.size() ? text[end + 1] : ' ';
        bool joinedBefore = nameChar(before) || before == '.' || before == '/';
        bool joinedAfter = nameChar(after) || after == '/' || (after == '.' && nameChar(next));
        if (!joinedBefore && !joinedAfter) return at;
    }
    return std::string::npos;
}

// The path after the first "lives in" / "live in" that follows from, or "".
std::string livesIn(const std::string& text, size_t from) {
    static const std::regex lives(R"(\blives? in ([A-Za-z0-9_/.]+))");
    std::smatch m;
    // The match results point into this string, so it has to be a named local that outlives them.
    std::string rest = text.substr(from);
    if (!std::regex_search(rest, m, lives)) return "";
    // The pattern accepts dots, so a sentence's full stop is captured with the path and has to be
    // stripped.
    std::string path = m[1];
    while (!path.empty() && path.back() == '.') path.pop_back();
    return path;
}

// Turns "app.common.node.ReturnButton" into "app/common/node/ReturnButton"; the caller adds the
// root and the extension.
std::string modulePath(const std::string& name) {
    std::string path = name;
    for (auto& c : path)
        if (c == '.') c = '/';
    return path;
}

TEST(PackLayout, EveryRegisteredModuleIsFoundFromItsName) {
    auto packs = app::allPacks();
    int byComment = 0;
    for (const auto& pack : packs.names()) {
        SCOPED_TRACE(pack);
        auto def = packs.build(pack);
        fs::path root = kSrc / "packs" / pack;
        // A pack may have no directory of its own; it then has no comments to search.
        auto blocks = fs::exists(root) ? commentBlocks(root) : std::vector<CommentBlock>{};
        for (const auto& [name, factory] : def.modules) {
            if (fs::exists(root / (modulePath(name) + ".h"))) continue;
            // A shared class under several names: named in one comment saying where it lives.
            std::vector<std::string> places;
            for (const auto& b : blocks) {
                auto at = findName(b.text, name);
                if (at == std::string::npos) continue;
                // Searches only after the name, so a "lives in" earlier in the block is not taken
                // for this module.
                auto path = livesIn(b.text, at + name.size());
                if (path.empty()) continue;
                places.push_back(fs::relative(b.file, kSrc).string());
                // A path that starts with packs/ counts from src, any other from the pack's root.
                // Neither carries an extension.
                fs::path file = path.rfind("packs/", 0) == 0 ? kSrc / path : root / path;
                EXPECT_TRUE(fs::exists(file.string() + ".h"))
                    << name << ": the comment in " << places.back() << " says it lives in " << path;
            }
            if (places.empty()) {
                ADD_FAILURE() << name << " has no file at " << pack << "/" << modulePath(name)
                              << " and no comment saying where it lives";
            } else {
                // Two comments for one name could come to disagree, so a second one fails even if
                // both paths exist.
                EXPECT_EQ(places.size(), 1u) << name << " is named in " << places.size() << " comments";
                ++byComment;
            }
        }
    }
    EXPECT_GT(byComment, 0) << "the shared classes were found through their comments";
}

}  // namespace
