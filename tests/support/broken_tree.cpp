#include "support/broken_tree.h"

#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

const char* damageName(Damage d) {
    switch (d) {
        case Damage::Missing: return "Missing";
        case Damage::Empty: return "Empty";
        case Damage::Cut: return "Cut";
        case Damage::Garbage: return "Garbage";
        case Damage::OtherKind: return "OtherKind";
    }
    return "?";
}

BrokenTree::BrokenTree(const std::string& file, Damage damage) : dir_("broken"), res_(dir_ / "res") {
    const fs::path from = TAPLING_ARCHIVE_DIR;
    dir_.linkTree(from, "res");
    const fs::path target = res_ / file;
    const std::string real = readAll(from / file);
    fs::remove(target);
    // Another kind's bytes: a picture for text files and sounds, text for a picture.
    const bool picture = target.extension() == ".png";
    std::string bytes;
    switch (damage) {
        case Damage::Missing: return;
        case Damage::Empty: break;
        case Damage::Cut: bytes = real.substr(0, real.size() / 2); break;
        case Damage::Garbage: {
            std::mt19937 rng(7);
            for (int i = 0; i < 4096; ++i) bytes.push_back(char(rng()));
            break;
        }
        case Damage::OtherKind:
            bytes = readAll(from / (picture ? "armature/select/hen.xml" : "select/bg.png"));
            break;
    }
    std::ofstream(target, std::ios::binary) << bytes;
}

std::string BrokenTree::program() const {
    // The program looks for res/ beside itself (its own path, not a symbolic link's): a hard link
    // where the file system allows it, else a copy.
    const fs::path exe = dir_ / "tapling";
    std::error_code ec;
    if (!fs::exists(exe)) {
        fs::create_hard_link(TAPLING_EXE, exe, ec);
        if (ec) fs::copy_file(TAPLING_EXE, exe);
    }
    return exe.string();
}

}  // namespace testing_support
