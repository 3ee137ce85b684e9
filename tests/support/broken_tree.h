// A linked copy of the generated res/ (its folders made anew, its files links to the originals) with
// one file broken: missing, empty, cut short, garbage, or another kind's bytes. Removed with it.
#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "support/test_folder.h"

namespace testing_support {

enum class Damage { Missing, Empty, Cut, Garbage, OtherKind };
const char* damageName(Damage d);
inline void PrintTo(Damage d, std::ostream* os) { *os << damageName(d); }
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
