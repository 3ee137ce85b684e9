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
        case Damage::NoMovements: return "NoMovements";
    }
    return "?";
}

BrokenTree::BrokenTree(const std::string& file, Damage damage) : dir_("broken"), res_(dir_ / "res") {
    const fs::path from = TAPLING_ARCHIVE_DIR;
    // Down the file's path: each folder made, its other entries linked.
    const fs::path rel = fs::path(file).lexically_normal();
    fs::path at;
    for (const auto& part : rel) {
        fs::create_directories(res_ / at);
        for (auto& e : fs::directory_iterator(from / at))
            if (e.path().filename() != part) fs::create_symlink(e.path(), res_ / at / e.path().filename());
        at /= part;
    }
    const fs::path target = res_ / rel;
    const std::string real = readAll(from / rel);
    // Another kind's bytes: a skeleton's text for a picture, a picture for anything else.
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
        case Damage::NoMovements: {
            // The skeleton as it is, its animations' movements taken out.
            const auto open = real.find("<animations>"), close = real.find("</animations>");
            bytes = open == std::string::npos || close == std::string::npos
                        ? real
                        : real.substr(0, open) + "<animations/>" + real.substr(close + std::string("</animations>").size());
            break;
        }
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
