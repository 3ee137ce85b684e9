// The spoken-line ids named in code: the plant names (corn, eggplant, tomato) and the requests for
// six to ten fish. Each id maps to itself.
#pragma once
#include <map>
#include <string>

namespace number {

const std::map<std::string, std::string>& soundConfig();

// "00" followed by the number's decimal digits: 8019 -> "008019".
std::string soundId(int number);

}  // namespace number
