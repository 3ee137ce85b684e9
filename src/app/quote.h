// Text from outside the program (arguments, files, scene arguments) as it stands in a message: long
// text is cut, so that a huge value never makes a huge line.
#pragma once
#include <cstddef>
#include <string>

namespace app {

// A value quoted in a message keeps at most this many characters.
constexpr size_t kMaxShown = 200;
// A whole message made from such values (an error's text, a reader's own message) at most this many.
constexpr size_t kMaxMessage = 400;

// The text, cut after max bytes (never inside a UTF-8 sequence) with "..." added.
std::string cut(const std::string& text, size_t max);
// A value quoted in a message: control and non-ASCII bytes as \xNN, cut after kMaxShown characters.
std::string quote(const std::string& value);

}  // namespace app
