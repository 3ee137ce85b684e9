// Script errors: one exception type with its text and the stack where it was raised.
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message);
    const std::string& message() const { return message_; }
    const std::string& trace() const { return trace_; }

private:
    std::string message_;
    std::string trace_;
};

// A text trace of the current stack, one frame a line.
std::string currentStackTrace(int skip = 0);

[[noreturn]] void raise(const std::string& message);

}  // namespace engine
