// DA: usage events and page timings. The desktop stand-in logs each call and keeps it for tests;
// nothing leaves the machine.
#pragma once
#include <string>
#include <vector>

#include "engine/value.h"

namespace qx {

struct AnalyticsCall {
    enum class Kind { Event, PageBegin, PageEnd };
    Kind kind = Kind::Event;
    std::string name;     // event id or page name
    engine::Value label;  // events only; nil when none was given
    bool operator==(const AnalyticsCall&) const = default;
};

class AnalyticsRecorder {
public:
    void record(AnalyticsCall call);
    const std::vector<AnalyticsCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<AnalyticsCall> calls_;
};

}  // namespace qx

namespace qx::DA {
void sendEvent(const std::string& id, const engine::Value& label = {});
void sendPageBegin(const std::string& name);
void sendPageEnd(const std::string& name);
}  // namespace qx::DA
