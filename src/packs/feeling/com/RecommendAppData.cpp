/*
 * Loads the table on first use, in the language set at that moment; later calls return the stored
 * one.
 */
#include "packs/feeling/com/RecommendAppData.h"

#include "host/app.h"

namespace feeling {

const number::RecommendAppTable& RecommendAppData::table(host::App& app) {
    auto& m = app.state<RecommendAppData>();
    if (!m.loaded_) {
        m.table_ = number::RecommendAppTable::load(app.engine, kDataFile, app.settings.lang);
        m.loaded_ = true;
    }
    return m.table_;
}

}  // namespace feeling
