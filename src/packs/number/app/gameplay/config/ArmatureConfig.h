// Skeletons of the pack's gameplay screens: key -> {file, armatureName}.
#pragma once
#include <map>
#include <string>

namespace number::gameplay {

struct ArmatureEntry {
    std::string file;          // under "armature/", without extension
    std::string armatureName;
};

inline const std::map<std::string, ArmatureEntry>& ArmatureConfig() {
    static const std::map<std::string, ArmatureEntry> table = {
        {"chicken", {"armature/gameplay/muji1hyjm4", "mujihyjm4"}},
        {"smallchickenA", {"armature/gameplay/xiaoji4hyjm", "xiaoji4hyjm"}},
        {"smallchickenB", {"armature/gameplay/xiaoji3hyjm2", "xiaoji3hyjmhyjm2"}},
        {"smallchickenC", {"armature/gameplay/xiaoji2hyjm3", "xiaoji2hyjm3ihyjm3"}},
    };
    return table;
}

}  // namespace number::gameplay
