// A copy of the generated res/ with one file broken (missing, empty, cut short, garbage, another
// kind's bytes, or a skeleton stripped of its movements): its folders linked but for those on the way to the file, which are made anew with
// their entries linked. The copy goes when the tree does.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace testing_support {

enum class Damage { Missing, Empty, Cut, Garbage, OtherKind, NoMovements };
const char* damageName(Damage d);
inline void PrintTo(Damage d, std::ostream* os) { *os << damageName(d); }

class BrokenTree {
public:
    // file: a path under the generated tree.
    BrokenTree(const std::string& file, Damage damage);
    ~BrokenTree();
    BrokenTree(const BrokenTree&) = delete;
    BrokenTree& operator=(const BrokenTree&) = delete;
    // The copy's root, with a trailing "/", for a search path.
    std::string root() const { return root_.string() + "/"; }

private:
    std::filesystem::path root_;
};

}  // namespace testing_support
