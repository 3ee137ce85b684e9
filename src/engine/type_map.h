// One object per type, made on first use: per-app services and module state without globals.
#pragma once
#include <map>
#include <memory>
#include <typeindex>

namespace engine {

class TypeMap {
public:
    template <class T>
    T& get() {
        auto it = items_.find(typeid(T));
        if (it == items_.end()) it = items_.emplace(typeid(T), std::shared_ptr<void>(std::make_shared<T>())).first;
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    bool has() const {
        return items_.count(typeid(T)) > 0;
    }
    void clear() { items_.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> items_;
};

}  // namespace engine
