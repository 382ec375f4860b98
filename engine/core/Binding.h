// engine/core/Binding.h — the one table per class that names its scene fields and message
// handlers:
//
//     void IA_Peleador::bind(Binding<IA_Peleador>& b) {
//         b.field("Vida", &IA_Peleador::Vida)
//          .handler<&IA_Peleador::Dano1>(msg::Dano1);
//     }
//
// Value records use the same table with fields only.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace detail {

// Left undefined, so a handler of another shape, such as one that returns a value, is const or
// takes two arguments, stops the build.
template <class M>
struct MemberFn;
// decay drops const and the reference: a handler taking const std::string& has Arg std::string,
// the form compared with the message's type.
template <class C, class A>
struct MemberFn<void (C::*)(A)> {
    using Class = C;
    using Arg = std::decay_t<A>;
};
template <class C>
struct MemberFn<void (C::*)()> {
    using Class = C;
    using Arg = void;
};

// One plain function is generated per class and handler, so a slot needs only its address. The
// cast is unchecked, so self must really be a T, and std::get does not convert, so arg must hold
// exactly the type the handler takes.
template <class T, auto M>
void callHandler(Component& self, const MessageArg& arg) {
    auto& obj = static_cast<T&>(self);
    using Arg = typename MemberFn<decltype(M)>::Arg;
    if constexpr (std::is_void_v<Arg>) {
        (void)arg;
        (obj.*M)();
    } else {
        (obj.*M)(std::get<Arg>(arg));
    }
}

}  // namespace detail

// Fills a type description while bind runs: handlers and fields for a component, fields alone for
// a record. It keeps pointers to the description it was given, which must outlive it, and returns
// itself from each call so that calls chain.
template <class T>
class Binding {
public:
    static constexpr bool kIsComponent = std::is_base_of_v<Component, T>;

    explicit Binding(ComponentType& type) requires kIsComponent : type_(&type), record_(&type.fields) {}
    explicit Binding(RecordType& record) : record_(&record) {}

    /// A field the scene may set, by its name in the data.
    template <class C, class F>
    Binding& field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field must belong to the bound class");
        FieldInfo info;
        info.name = std::move(name);
        info.type = &fieldTypeOf<F>();
        // The owner must be passed as a Component* for a component and as a T* for a record. A
        // cast from void* does not adjust the address, so with multiple inheritance the wrong
        // pointer type could land beside the member.
        info.locate = [member](void* owner) -> void* {
            if constexpr (kIsComponent) return &(static_cast<T*>(static_cast<Component*>(owner))->*member);
            else return &(static_cast<T*>(owner)->*member);
        };
        // Tested before the entry is added, so a second field of the same name, even for another
        // member, throws and leaves the first in place.
        if (record_->find(info.name)) throw std::logic_error(record_->name + ": field " + info.name + " bound twice");
        record_->fields.push_back(std::move(info));
        return *this;
    }

    /// A message handler checked against the message's declared argument type.
    template <auto M, class Arg>
    Binding& handler(const Message<Arg>& message) {
        using Fn = detail::MemberFn<decltype(M)>;
        static_assert(std::is_same_v<typename Fn::Arg, Arg>, "handler's parameter differs from the message's argument type");
        return addHandler<M>(message.id);
    }

    /// A handler reached only by name (delayed and repeating calls, buttons).
    template <auto M>
    Binding& handler(std::string_view name) { return addHandler<M>(internMessage(name)); }

private:
    template <auto M>
    Binding& addHandler(MessageId id) {
        static_assert(kIsComponent, "only components handle messages");
        using Fn = detail::MemberFn<decltype(M)>;
        // M may come from a base class of T; callHandler still casts to T itself.
        static_assert(std::is_base_of_v<typename Fn::Class, T>, "handler must belong to the bound class");
        type_->addHandler(id, HandlerSlot{ArgKindOf<typename Fn::Arg>::value, &detail::callHandler<T, M>});
        return *this;
    }

    ComponentType* type_ = nullptr;
    RecordType* record_;
};

namespace detail {

template <class R>
const RecordType& recordTypeOf() {
    // Built on the first call and shared afterwards. The binding points at t only until the lambda
    // ends, and the locators it adds hold member pointers, not addresses inside t, so the finished
    // table can be moved out.
    static const RecordType type = [] {
        RecordType t;
        t.name = readableTypeName(typeid(R));
        Binding<R> b(t);
        R::bind(b);
        return t;
    }();
    return type;
}

template <class C>
C* findComponent(GameObject* o) { return o ? o->getComponent<C>() : nullptr; }

template <class T>
FieldType makeFieldType() {
    // Value-initialised, because each branch fills only the members its kind uses. The type tests
    // are exact: a double does not count as a real.
    FieldType f{};
    if constexpr (std::is_same_v<T, std::int32_t>) {
        f.kind = FieldKind::Int;
        f.typeName = "int";
    } else if constexpr (std::is_same_v<T, float>) {
        f.kind = FieldKind::Real;
        f.typeName = "real";
    } else if constexpr (std::is_same_v<T, bool>) {
        f.kind = FieldKind::Bool;
        f.typeName = "bool";
    } else if constexpr (std::is_same_v<T, std::string>) {
        f.kind = FieldKind::Text;
        f.typeName = "text";
    } else if constexpr (std::is_same_v<T, Vec3>) {
        f.kind = FieldKind::Vector;
        f.typeName = "vector";
    } else if constexpr (std::is_same_v<T, Vec4>) {
        f.kind = FieldKind::Color;
        f.typeName = "colour";
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::element;
        f.kind = FieldKind::Array;
        f.element = &fieldTypeOf<E>();
        f.typeName = "array of " + f.element->typeName;
        f.size = [](const void* s) { return static_cast<const T*>(s)->size(); };
        f.resize = [](void* s, std::size_t n) { static_cast<T*>(s)->resize(n); };
        // The index is not checked, and a pointer from here holds only until a resize moves the
        // elements, so the array is sized first.
        f.at = [](void* s, std::size_t i) -> void* { return &(*static_cast<T*>(s))[i]; };
    } else if constexpr (IsRef<T>::value) {
        using E = typename IsRef<T>::target;
        if constexpr (std::is_same_v<E, GameObject>) {
            f.kind = FieldKind::ObjectRef;
            f.typeName = "object";
            f.bindObject = [](void* s, GameObject* o) { static_cast<T*>(s)->reset(o); return true; };
        } else if constexpr (std::is_same_v<E, Transform>) {
            f.kind = FieldKind::TransformRef;
            f.typeName = "transform";
            f.bindObject = [](void* s, GameObject* o) { static_cast<T*>(s)->reset(o ? &o->transform() : nullptr); return true; };
        } else {
            static_assert(std::is_base_of_v<Component, E>, "references point at objects, transforms or components");
            f.kind = FieldKind::ComponentRef;
            f.typeName = readableTypeName(typeid(E));
            // The reference is overwritten either way: an object without the component leaves it
            // null and returns false, while no object at all leaves it null and returns true.
            f.bindObject = [](void* s, GameObject* o) {
                E* c = findComponent<E>(o);
                static_cast<T*>(s)->reset(c);
                return o == nullptr || c != nullptr;
            };
        }
    } else if constexpr (IsAsset<T>::value) {
        using A = typename IsAsset<T>::asset;
        f.kind = FieldKind::Asset;
        f.assetKind = AssetTraits<A>::kind;
        f.typeName = std::string(AssetTraits<A>::kind);
        // The cast is unchecked, so the asset must have come from a loader that made an A.
        f.setAsset = [](void* s, std::shared_ptr<const void> a) { *static_cast<T*>(s) = std::static_pointer_cast<const A>(a); };
    } else {
        static_assert(Record<T>, "a field's type must be a value, an array, a reference, an asset or a record with bind()");
        f.kind = FieldKind::Record;
        f.record = &recordTypeOf<T>();
        f.typeName = f.record->name;
    }
    return f;
}

}  // namespace detail
}  // namespace engine
