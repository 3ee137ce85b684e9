// Drawing without repetition: a bag holds the entries of its model not drawn yet in this cycle.
#pragma once
#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/random.h"

namespace qx {

template <class Item>
class Bag {
public:
    enum class Refill {
        OnDraw,  // the first draw after the bag ran empty refills it from the model
        Manual,  // only refill() fills it; drawing from an empty bag is a script error
    };

    Bag() = default;
    explicit Bag(std::vector<Item> model, Refill policy = Refill::OnDraw)
        : model_(std::move(model)), policy_(policy) {}

    // Starts empty, so the first draw fills it; a refill copies the model into the same bag.
    void setModel(std::vector<Item> model) { model_ = std::move(model); }
    const std::vector<Item>& model() const { return model_; }
    void refill() { items_.insert(items_.end(), model_.begin(), model_.end()); }
    void clear() { items_.clear(); }

    // One entry at random, taken out of the bag. A script error when there is nothing to draw.
    Item draw() {
        if (items_.empty() && policy_ == Refill::OnDraw) refill();
        if (items_.empty()) engine::raise("bag: nothing to draw from");
        auto& rng = engine::Context::current().rng;
        size_t i = size_t(uniformInt(rng, 0, int64_t(items_.size()) - 1));
        Item out = items_[i];
        // Taken out at the first position that holds it.
        if constexpr (std::equality_comparable<Item>) {
            auto it = std::find(items_.begin(), items_.end(), out);
            items_.erase(it);
        } else {
            items_.erase(items_.begin() + std::ptrdiff_t(i));
        }
        return out;
    }
    std::optional<Item> tryDraw() {
        if (items_.empty() && (policy_ == Refill::Manual || model_.empty())) return std::nullopt;
        return draw();
    }
    // Takes the first entry (for a bag filled shuffled); nullopt when empty. Never refills.
    std::optional<Item> takeFirst() {
        if (items_.empty()) return std::nullopt;
        Item out = items_.front();
        items_.erase(items_.begin());
        return out;
    }
    // Removes the first entry equal to item; false when there is none.
    bool remove(const Item& item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }

    const std::vector<Item>& items() const { return items_; }  // still in the bag, in order
    size_t remaining() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<Item> model_;
    std::vector<Item> items_;
    Refill policy_ = Refill::OnDraw;
};

}  // namespace qx
