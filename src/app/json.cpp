#include "app/json.h"

#include <cctype>
#include <cstdlib>

#include "engine/error.h"

namespace app {

namespace {

class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}

    engine::Value document() {
        engine::Value v = value(0);
        skip();
        if (i_ != t_.size()) fail("unexpected text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) {
        engine::raise("bad JSON at character " + std::to_string(i_ + 1) + ": " + what);
    }
    void skip() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    bool eat(char c) {
        skip();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!eat(c)) fail(std::string("expected '") + c + "'");
    }
    bool word(std::string_view w) {
        if (t_.substr(i_, w.size()) == w) {
            i_ += w.size();
            return true;
        }
        return false;
    }

    engine::Value value(int depth) {
        if (depth > 64) fail("nested too deeply");
        skip();
        if (i_ >= t_.size()) fail("a value is missing");
        char c = t_[i_];
        if (c == '{') return object(depth);
        if (c == '[') return array(depth);
        if (c == '"') return string();
        if (word("true")) return true;
        if (word("false")) return false;
        if (word("null")) return {};
        return number();
    }

    engine::Value object(int depth) {
        expect('{');
        engine::ValueMap m;
        if (eat('}')) return m;
        do {
            skip();
            if (i_ >= t_.size() || t_[i_] != '"') fail("expected a key");
            std::string key = string().asString();
            expect(':');
            m[key] = value(depth + 1);
        } while (eat(','));
        expect('}');
        return m;
    }

    engine::Value array(int depth) {
        expect('[');
        engine::ValueList l;
        if (eat(']')) return l;
        do l.push_back(value(depth + 1));
        while (eat(','));
        expect(']');
        return l;
    }

    engine::Value string() {
        ++i_;  // opening quote
        std::string out;
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) break;
            char e = t_[i_++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (i_ + 4 > t_.size()) fail("short \\u escape");
                    unsigned cp = unsigned(std::strtoul(std::string(t_.substr(i_, 4)).c_str(), nullptr, 16));
                    i_ += 4;
                    if (cp < 0x80) out += char(cp);
                    else if (cp < 0x800) {
                        out += char(0xC0 | (cp >> 6));
                        out += char(0x80 | (cp & 0x3F));
                    } else {
                        out += char(0xE0 | (cp >> 12));
                        out += char(0x80 | ((cp >> 6) & 0x3F));
                        out += char(0x80 | (cp & 0x3F));
                    }
                    break;
                }
                default: out += e;
            }
        }
        if (i_ >= t_.size()) fail("unterminated string");
        ++i_;
        return out;
    }

    engine::Value number() {
        size_t start = i_;
        if (i_ < t_.size() && (t_[i_] == '-' || t_[i_] == '+')) ++i_;
        while (i_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.' ||
                                  t_[i_] == 'e' || t_[i_] == 'E' || t_[i_] == '-' || t_[i_] == '+'))
            ++i_;
        std::string s(t_.substr(start, i_ - start));
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        if (s.empty() || end != s.c_str() + s.size()) {
            i_ = start;
            fail("not a value");
        }
        return d;
    }

    std::string_view t_;
    size_t i_ = 0;
};

}  // namespace

engine::Value parseJson(std::string_view text) { return Reader(text).document(); }

}  // namespace app
