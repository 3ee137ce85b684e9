/*
 * Records the call stack as text while a ScriptError is being constructed, so the trace outlives
 * the unwinding that follows.
 */
#include "engine/error.h"

#include <boost/stacktrace.hpp>
#include <sstream>

namespace engine {

ScriptError::ScriptError(const std::string& message)
    : std::runtime_error(message), message_(message), trace_(currentStackTrace(1)) {}

std::string currentStackTrace(int skip) {
    // The extra one leaves out this function's own frame; at most 64 frames are kept.
    boost::stacktrace::stacktrace st(static_cast<std::size_t>(skip + 1), 64);
    std::ostringstream out;
    int i = 0;
    for (const auto& frame : st) {
        out << "  #" << i++ << " 0x" << std::hex << reinterpret_cast<std::uintptr_t>(frame.address()) << std::dec
            << "\n";
    }
    return out.str();
}

void raise(const std::string& message) { throw ScriptError(message); }

}  // namespace engine
