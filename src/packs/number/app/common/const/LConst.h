// The counting pack's constants and screen-dependent globals, the callback builders and the node
// method cp (a position with the y lift for screens taller than 16:9).
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/geometry.h"
#include "engine/node.h"

namespace number {

// Set once when the pack starts (LInit), from the host's screen metrics.
struct LConstValues {
    bool isTV = false;        // picks the class kind of the base layer
    int L_DEBUG = 0;
    int LEVEl_MAx = 45;
    double L_Y_FACTOR_CORE = 0;   // (Y_FACTOR - 1) * 270: half the extra height of a taller screen
    double CONFIG_OFFSETY = 0;    // (H / (W / 16) - 9) * 60 in design units
    bool IS_LIMIT_ALLOW_AD = true;  // CONFIG_OFFSETY < 60
};

// The values for a host Y_FACTOR and a design screen of w x h.
LConstValues computeLConst(double yFactor, engine::Size screen);

bool isL_DEBUG();

// cp: like p, with L_Y_FACTOR_CORE added to y. Without arguments: the position, unchanged.
engine::Node& cp(engine::Node& node, double x, double y);
engine::Node& cp(engine::Node& node, engine::Vec2 point);
engine::Vec2 cp(const engine::Node& node);
template <class N>
N& cpT(N& node, double x, double y) {
    cp(static_cast<engine::Node&>(node), x, y);
    return node;
}

// A callback that ignores its arguments and calls (target.*method)(params). A node target is held
// weakly: once the node is gone the callback does nothing.
template <class T, class M, class P>
auto zhandler(T* target, M method, P params) {
    if constexpr (std::is_base_of_v<engine::Node, T>) {
        std::weak_ptr<engine::Node> weak = target->weak();
        bool owned = !weak.expired();
        return [weak, owned, target, method, params](auto&&...) {
            if (!owned) {
                std::invoke(method, *target, params);
                return;
            }
            if (auto alive = weak.lock()) std::invoke(method, *static_cast<T*>(alive.get()), params);
        };
    } else {
        return [target, method, params](auto&&...) { std::invoke(method, *target, params); };
    }
}
template <class T, class M, class P>
auto zhandler(const std::shared_ptr<T>& target, M method, P params) {
    std::weak_ptr<T> weak = target;
    return [weak, method, params](auto&&...) {
        if (auto alive = weak.lock()) std::invoke(method, *alive, params);
    };
}

// A callback that ignores its arguments and calls method(params).
template <class F, class P>
auto zhandlerInLine(F method, P params) {
    return [method, params](auto&&...) { std::invoke(method, params); };
}

}  // namespace number
