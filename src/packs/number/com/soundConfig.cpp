/*
 * Builds the table of line ids once, at its first use, from a list of numbers; soundId makes both
 * key and value, so they cannot differ.
 */
#include "packs/number/com/soundConfig.h"

namespace number {

std::string soundId(int number) { return "00" + std::to_string(number); }

const std::map<std::string, std::string>& soundConfig() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        for (int n : {8019, 8020, 8021, 8029, 8030, 8031, 8032, 8033}) t[soundId(n)] = soundId(n);
        return t;
    }();
    return table;
}

}  // namespace number
