/*
 * Every line takes one path: stored while capture is on, passed to the sink if one is set, then
 * echoed to stderr; only the echo is filtered by level.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

void Log::emit(LogLevel level, const std::string& line, std::vector<std::string>& store) {
    if (capture_) store.push_back(line);
    if (sink) sink(line);
    if (echo_ && level >= level_) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
}
void Log::print(const std::string& line) { emit(LogLevel::Debug, line, printed_); }
void Log::warn(const std::string& line) { emit(LogLevel::Warn, line, printed_); }
void Log::release(const std::string& line) { emit(LogLevel::Error, line, released_); }

}  // namespace engine
