// The hub animals' skeleton files: kind -> {file without extension, armature name}.
#pragma once
#include <string>
#include <vector>

namespace number::select {

struct ArmatureFile {
    std::string key;
    std::string file;          // under "armature/", without extension
    std::string armatureName;
};

// Every kind the hub shows, in a fixed order.
const std::vector<ArmatureFile>& ArmatureConfig();
// The entry of one kind; a script error for a kind the table lacks.
const ArmatureFile& armatureFile(const std::string& key);

}  // namespace number::select
