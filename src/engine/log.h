// Two logs: the developer log (`print`) and the release log the error trap writes to.
// Both echo to stderr when asked and can be captured in tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Silent = 4 };

class Log {
public:
    void print(const std::string& line);    // developer output
    void release(const std::string& line);  // release log (error trap, start-up failures)
    void warn(const std::string& line);     // developer log at warning level

    void setEcho(bool echo) { echo_ = echo; }
    void setLevel(LogLevel level) { level_ = level; }
    void setCapture(bool capture) { capture_ = capture; }
    const std::vector<std::string>& printed() const { return printed_; }
    const std::vector<std::string>& released() const { return released_; }
    void clear() { printed_.clear(); released_.clear(); }
    // Optional sink called for every line (file logging).
    std::function<void(const std::string&)> sink;

private:
    void emit(LogLevel level, const std::string& line, std::vector<std::string>& store);
    bool echo_ = true;
    bool capture_ = true;
    LogLevel level_ = LogLevel::Info;
    std::vector<std::string> printed_;
    std::vector<std::string> released_;
};

}  // namespace engine
