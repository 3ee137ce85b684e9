// Standard JSON (development arguments, --scene-args) read into the project's dynamic value.
#pragma once
#include <string>
#include <string_view>

#include "engine/value.h"

namespace app {

// The value, or a script error naming the position of the first problem.
engine::Value parseJson(std::string_view text);

}  // namespace app
