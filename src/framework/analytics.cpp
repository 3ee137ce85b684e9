/*
 * Records usage events and page marks by printing a line to the context's log and keeping the call
 * in memory. The DA functions build the call and pass it to the recorder of the current framework.
 */
#include "framework/analytics.h"

#include "engine/context.h"
#include "framework/framework.h"

namespace qx {

void AnalyticsRecorder::record(AnalyticsCall call) {
    std::string line = "DA ";
    switch (call.kind) {
        case AnalyticsCall::Kind::Event: line += "event "; break;
        case AnalyticsCall::Kind::PageBegin: line += "page begin "; break;
        case AnalyticsCall::Kind::PageEnd: line += "page end "; break;
    }
    line += call.name;
    // An event "start" with label 3 prints "DA event start 3"; a nil label adds no trailing space.
    if (!call.label.isNil()) {
        line += ' ';
        line += call.label.toString();
    }
    // Without a context the line is not printed, but the call is still kept.
    if (auto* c = engine::Context::currentOrNull()) c->log.print(line);
    calls_.push_back(std::move(call));
}

}  // namespace qx

namespace qx::DA {

void sendEvent(const std::string& id, const engine::Value& label) {
    fw().analytics.record({AnalyticsCall::Kind::Event, id, label});
}
void sendPageBegin(const std::string& name) { fw().analytics.record({AnalyticsCall::Kind::PageBegin, name, {}}); }
void sendPageEnd(const std::string& name) { fw().analytics.record({AnalyticsCall::Kind::PageEnd, name, {}}); }

}  // namespace qx::DA
