/*
 * Makes outside text fit for a message: quote() escapes it byte by byte and leaves the shortening
 * to cut().
 */
#include "app/quote.h"

#include <cstdio>

namespace app {

std::string cut(const std::string& text, size_t max) {
    if (text.size() <= max) return text;
    size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

std::string quote(const std::string& value) {
    std::string out;
    for (unsigned char c : value) {
        // One character past the limit is enough for cut() to see that it must shorten the text.
        if (out.size() > kMaxShown) break;
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return "'" + cut(out, kMaxShown) + "'";
}

}  // namespace app
