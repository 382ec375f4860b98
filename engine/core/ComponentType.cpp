/*
 * Builds and guards the tables that describe component classes. Handlers sit in a vector indexed
 * by message id, so lookup needs no search, while a second list keeps the order they were bound
 * in; conflicting or late registrations throw.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

void ComponentType::addHandler(MessageId id, HandlerSlot slot) {
    // Id 7 in a table of 3 grows it to 8; the slots between stay empty and test false.
    if (id >= handlers_.size()) handlers_.resize(id + 1);
    HandlerSlot& existing = handlers_[id];
    if (existing && existing.kind != slot.kind)
        throw std::logic_error(name + ": handler " + messageName(id) + " registered with " +
                               std::string(argKindName(existing.kind)) + " and " + std::string(argKindName(slot.kind)));
    // Binding a name again with the same argument kind replaces the call but keeps its place in
    // the order.
    if (!existing) order_.push_back(id);
    existing = slot;
}

void ComponentRegistry::refuseWhenFrozen(const std::string& name) const {
    if (frozen_)
        throw std::logic_error("component class " + name +
                               " registered after its runtime started: register every class before the first frame");
}

void ComponentRegistry::refuseSecondName(const ComponentType& type, const std::string& name) const {
    // A class has one table for all registries; until `named` is set, its name is only the one
    // derived from typeid and may be replaced.
    if (type.named && type.name != name)
        throw std::logic_error("component class " + type.name + " registered again as " + name);
}

const FieldInfo* RecordType::find(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

namespace detail {
std::string readableTypeName(const std::type_info& info) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free; on failure the raw name is
    // used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : info.name();
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}
}  // namespace detail

}  // namespace engine
