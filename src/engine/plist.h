// XML property lists read into Value, and the "{x,y}" / "{{x,y},{w,h}}" strings they carry.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/value.h"

namespace engine {

// dict -> map, array -> list, string/date -> string, integer/real -> number, true/false -> bool,
// data -> its base64 text without whitespace. The document's single top element is returned.
// nullopt (with a reason in error, when given) for malformed XML or an unknown element.
std::optional<Value> parsePlist(std::string_view xml, std::string* error = nullptr);

// "{x,y}", "{w,h}" and "{{x,y},{w,h}}", blanks allowed around the parts.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Size> parsePlistSize(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

}  // namespace engine
