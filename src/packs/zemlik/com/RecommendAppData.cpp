/*
 * Loads the rows on the first call, in the language set then, and returns the kept table
 * afterwards.
 */
#include "packs/zemlik/com/RecommendAppData.h"

#include "host/app.h"

namespace zemlik {

const number::RecommendAppTable& RecommendAppData::table(host::App& app) {
    auto& m = app.state<RecommendAppData>();
    if (!m.loaded_) {
        m.table_ = number::RecommendAppTable::load(app.engine, kDataFile, app.settings.lang);
        m.loaded_ = true;
    }
    return m.table_;
}

}  // namespace zemlik
