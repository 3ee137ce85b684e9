/*
 * Cleans and reads the weak lists that cap the number of bees; neither function removes a bee from
 * the scene.
 */
#include "packs/zemlik/app/circle/node/BeeParent.h"

#include <algorithm>

namespace zemlik::circle {

// The result holds strong handles, so the bees in it stay alive while the caller works with them.
std::vector<std::shared_ptr<engine::Node>> liveBees(BeeList& list) {
    std::vector<std::shared_ptr<engine::Node>> live;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    for (const auto& w : list)
        if (auto n = w.lock()) live.push_back(n);
    return live;
}

void takeOut(BeeList& list, const engine::Node* bee) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [bee](const auto& w) {
                                  auto n = w.lock();
                                  // Expired handles go too; a bee that is not listed changes
                                  // nothing else.
                                  return !n || n.get() == bee;
                              }),
               list.end());
}

}  // namespace zemlik::circle
