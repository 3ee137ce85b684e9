// The hub's layout: buildings, signboards and animals in design coordinates, before the cp lift.
// Entries with withXOffset move with the centred design area; the fish pond keeps to the left edge.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace number::select {

// The five buildings, in the order they are made. This is also the fixed key order the random
// flash draws from, so a seeded generator always picks the same buildings.
constexpr std::array<std::string_view, 5> kBuildingKeys = {"chicken", "cow", "plant", "fish", "shopping"};

struct BuildingPlace {
    std::string_view key;
    double x, y;
    bool withXOffset;
    int z;
};
constexpr std::array<BuildingPlace, 5> kBuildings = {{
    {"chicken", 849, 116, true, 0},
    {"cow", 472, 213, true, 0},
    {"plant", 154, 85, true, 99},
    {"fish", 163, 341, false, 0},
    {"shopping", 745, 403, true, 0},
}};

struct SignPlace {
    std::string_view key;
    double x, y;
    bool withXOffset;
};
constexpr std::array<SignPlace, 5> kSigns = {{
    {"chicken", 710, 126, true},
    {"cow", 473, 344, true},
    {"fish", 261, 319, false},
    {"plant", 268, 124, true},
    {"shopping", 736, 285, true},
}};
constexpr int kSignZ = 1000;
constexpr double kSignScale = 1;

// Per animal kind: the first movement and the scale the layer gives it.
struct AnimalKind {
    std::string_view key;
    std::string_view animName;
    double scale;
};
constexpr std::array<AnimalKind, 5> kAnimalKinds = {{
    {"cow", "daiji", 0.55},
    {"chicken", "hen", 0.39},
    {"smallchicken", "daiji", 0.25},
    {"zuzu", "daiji", 0.55},
    {"corn", "yumi", 0.78},
}};

// The animals, made in this order (it settles who is drawn over whom at equal z). The hen keeps
// the z it was added with.
struct AnimalPlace {
    std::string_view key;
    double x, y;
    bool withXOffset;
    std::optional<int> z;
};
constexpr std::array<AnimalPlace, 10> kAnimals = {{
    {"cow", 476, 232, true, 0},
    {"smallchicken", 875, 127, true, 0},
    {"smallchicken", 911, 0, true, 0},
    {"smallchicken", 789, 86, true, 0},
    {"chicken", 847, 90, true, std::nullopt},
    {"smallchicken", 693, 47, true, 0},
    {"smallchicken", 869, 44, true, 0},
    {"smallchicken", 730, 18, true, 0},
    {"zuzu", 128, 382, false, 0},
    {"corn", 154, 82, true, 100},
}};

constexpr const char* kBackground = "select/bg.png";
constexpr double kBackgroundScale = 1.15;
constexpr double kBackgroundY = 270;

constexpr const char* kMusic = "00800001";
constexpr const char* kFlashSound = "00805002";

constexpr double kTouchBlockSeconds = 1;
constexpr double kFlashInterval = 5;
constexpr int kFlashRounds = 3;
constexpr double kFlashStep = 0.2;      // white edge, then plain, each this long
constexpr double kEnterDelay = 0.2;     // from the chosen building's white edge to the switch
constexpr double kSignPressScale = 0.6;

inline std::string buildingImage(std::string_view key) { return "select/building/" + std::string(key) + "2.png"; }
inline std::string buildingWhiteImage(std::string_view key) {
    return "select/building/" + std::string(key) + "1.png";
}
inline std::string signImage(std::string_view key) { return "select/ui/" + std::string(key) + ".png"; }

}  // namespace number::select
