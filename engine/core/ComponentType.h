// engine/core/ComponentType.h — what the engine knows of a component class: its name, how to
// make one, its scene fields and its message handlers, all from the class's one bind() table.
#pragma once

#include "engine/core/FieldType.h"
#include "engine/core/Message.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Collider;

struct HandlerSlot {
    ArgKind kind = ArgKind::None;
    void (*call)(Component& self, const MessageArg& arg) = nullptr;
    explicit operator bool() const { return call != nullptr; }
};

class ComponentType {
public:
    std::string name;
    /// Set by the first registry to name the class; every registry must use the same name.
    bool named = false;
    std::function<std::unique_ptr<Component>()> create;
    RecordType fields;
    /// Whether the class may answer each trigger handler (TriggerPhase order: enter, stay,
    /// exit): false only when it surely keeps Component's empty one, so the stays of a crowd
    /// skip a class that answers only enters and exits.
    std::array<bool, 3> hearsTrigger{true, true, true};
    /// Whether it may answer any of the three.
    bool hearsTriggers() const { return hearsTrigger[0] || hearsTrigger[1] || hearsTrigger[2]; }

    const HandlerSlot* handler(MessageId id) const {
        return id < handlers_.size() && handlers_[id] ? &handlers_[id] : nullptr;
    }
    /// Refuses a name bound twice with different argument types.
    void addHandler(MessageId id, HandlerSlot slot);
    const std::vector<MessageId>& handlerNames() const { return order_; }

private:
    std::vector<HandlerSlot> handlers_;  // indexed by message id
    std::vector<MessageId> order_;
};

namespace detail {
std::string readableTypeName(const std::type_info& info);

/// True unless T surely inherits Component's own handler `H` (0 enter, 1 stay, 2 exit). An
/// override the check cannot see (a private one) counts as one.
template <class T, int H>
constexpr bool mayHearTrigger() {
    using Plain = void (Component::*)(Collider&);
    if constexpr (H == 0 && requires { &T::onTriggerEnter; })
        return !std::is_same_v<decltype(&T::onTriggerEnter), Plain>;
    else if constexpr (H == 1 && requires { &T::onTriggerStay; })
        return !std::is_same_v<decltype(&T::onTriggerStay), Plain>;
    else if constexpr (H == 2 && requires { &T::onTriggerExit; })
        return !std::is_same_v<decltype(&T::onTriggerExit), Plain>;
    else
        return true;
}

}  // namespace detail

template <class T>
class Binding;

/// Built once per class from T::bind (if it has one). The registry gives it its scene name.
template <class T>
ComponentType& componentType() {
    static ComponentType& type = []() -> ComponentType& {
        static ComponentType t;
        t.name = detail::readableTypeName(typeid(T));
        if constexpr (std::is_default_constructible_v<T>) t.create = [] { return std::make_unique<T>(); };
        t.fields.name = t.name;
        t.hearsTrigger = {detail::mayHearTrigger<T, 0>(), detail::mayHearTrigger<T, 1>(), detail::mayHearTrigger<T, 2>()};
        if constexpr (requires(Binding<T> & b) { T::bind(b); }) {
            Binding<T> b(t);
            T::bind(b);
        }
        return t;
    }();
    return type;
}

/// Component classes by the names scenes use. Each runtime has its own, filled before it
/// starts and frozen from its first frame or scene load on.
class ComponentRegistry {
public:
    /// Registers T under `name`; adding it again under the same name changes nothing, while a
    /// second name for one class is refused, in this registry or any other (scenes would see
    /// two types sharing one table), and so is any registration once frozen.
    template <class T>
    ComponentRegistry& add(std::string name) {
        refuseWhenFrozen(name);
        ComponentType& t = componentType<T>();
        refuseSecondName(t, name);
        t.name = name;
        t.fields.name = name;
        t.named = true;
        types_[std::move(name)] = &t;
        return *this;
    }
    /// No registration after this.
    void freeze() { frozen_ = true; }
    bool frozen() const { return frozen_; }
    const ComponentType* find(std::string_view name) const {
        auto it = types_.find(std::string(name));
        return it == types_.end() ? nullptr : it->second;
    }

private:
    void refuseWhenFrozen(const std::string& name) const;
    void refuseSecondName(const ComponentType& type, const std::string& name) const;

    std::map<std::string, const ComponentType*> types_;
    bool frozen_ = false;
};

}  // namespace engine
