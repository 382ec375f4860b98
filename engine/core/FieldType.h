// engine/core/FieldType.h — what the scene loader needs to know about a field's type to set
// it from data: its kind, and for arrays, records, references and assets how to reach into it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
struct Template;

enum class FieldKind {
    Int,
    Real,
    Bool,
    Text,
    Vector,
    Color,
    Array,
    Record,
    ObjectRef,
    TransformRef,
    ComponentRef,
    Asset
};

struct FieldType;

/// One settable field: its name in the data and how to find it inside its owner.
struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::function<void*(void* owner)> locate;
};

/// A value record's fields (also a component's own fields), in declared order.
struct RecordType {
    std::string name;
    std::vector<FieldInfo> fields;
    const FieldInfo* find(std::string_view fieldName) const;
};

/// Shared assets (templates, clips, controllers) are held by shared pointers to const data.
template <class T>
struct AssetTraits;  // each asset type gives `static constexpr std::string_view kind`
template <>
struct AssetTraits<Template> { static constexpr std::string_view kind = "template"; };
using TemplateRef = std::shared_ptr<const Template>;

struct FieldType {
    FieldKind kind;
    std::string typeName;                                                       ///< for error messages: "int", "Animator", ...
    const FieldType* element = nullptr;                                         ///< Array
    const RecordType* record = nullptr;                                         ///< Record
    std::size_t (*size)(const void* slot) = nullptr;                            ///< Array
    void (*resize)(void* slot, std::size_t n) = nullptr;                        ///< Array
    void* (*at)(void* slot, std::size_t i) = nullptr;                           ///< Array
    bool (*bindObject)(void* slot, GameObject* target) = nullptr;               ///< references; false: no such component
    std::string_view assetKind;                                                 ///< Asset
    void (*setAsset)(void* slot, std::shared_ptr<const void> asset) = nullptr;  ///< Asset
};

template <class T>
const FieldType& fieldTypeOf();
template <class T>
class Binding;

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type { using element = E; };
template <class T>
struct IsRef : std::false_type {};
template <class E>
struct IsRef<Ref<E>> : std::true_type { using target = E; };
template <class T>
struct IsAsset : std::false_type {};
template <class E>
struct IsAsset<std::shared_ptr<const E>> : std::true_type { using asset = E; };

template <class T>
concept Record = !std::is_base_of_v<Component, T> && requires(Binding<T> & b) { T::bind(b); };

GameObject* objectOf(Transform* t);
Transform* transformOf(GameObject* o);
template <class C>
C* findComponent(GameObject* o);

template <class T>
FieldType makeFieldType();
template <class R>
const RecordType& recordTypeOf();

}  // namespace detail

template <class T>
const FieldType& fieldTypeOf() {
    static const FieldType type = detail::makeFieldType<T>();
    return type;
}

}  // namespace engine
