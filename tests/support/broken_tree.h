// A copy of the generated res/ with one file broken (missing, empty, cut short, garbage, another
// kind's bytes, or a skeleton stripped of its movements). The folders on the way to the file are
// made anew with their other entries linked; every other folder is one link. Removed with it.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "support/test_folder.h"

namespace testing_support {

enum class Damage { Missing, Empty, Cut, Garbage, OtherKind, NoMovements };
const char* damageName(Damage d);
inline void PrintTo(Damage d, std::ostream* os) { *os << damageName(d); }
// The damages any file can take (NoMovements is for skeletons only).
inline constexpr Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::Cut, Damage::Garbage,
                                      Damage::OtherKind};

class BrokenTree {
public:
    // file: a path under res/.
    BrokenTree(const std::string& file, Damage damage);
    BrokenTree(const BrokenTree&) = delete;
    BrokenTree& operator=(const BrokenTree&) = delete;

    // The broken res/, with a trailing slash: a search path for a harness.
    std::string root() const { return res_.string() + "/"; }
    // The program, linked beside the broken res/ (which it then runs on); its path.
    std::string program() const;

private:
    TestFolder dir_;
    std::filesystem::path res_;
};

}  // namespace testing_support
