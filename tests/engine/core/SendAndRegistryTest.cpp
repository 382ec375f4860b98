// What send accepts at compile time, and the registry's one name per class.
#include "engine/core/Binding.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// Checks message passing and class registration. The messages below fix a payload type each, and
// compile-time assertions try them against values of other types, so a wrong pairing stops the
// build. At run time a listener records what its bound handlers receive, and a standalone registry
// is given the same class under one name and then another.
const Message<std::int32_t> Golpe{"Golpe"};
const Message<float> Empuje{"Empuje"};
const Message<std::string> Texto{"Texto"};
const Message<Vec3> Punto{"Punto"};
const Message<void> Nada{"Nada"};

// True when send(o, m, v) compiles for these types. Because the call stands inside a requires
// expression, a refused pairing yields false and not a build error, so refusals can be asserted
// too.
template <class A, class V>
constexpr bool sendable = requires(GameObject& o, const Message<A>& m, V v) { send(o, m, v); };

// A value reaches the handlers of its own kind, and numbers cross between whole and real.
static_assert(sendable<std::int32_t, std::int32_t> && sendable<std::int32_t, float>);
static_assert(sendable<float, float> && sendable<float, std::int32_t>);
static_assert(sendable<std::string, std::string> && sendable<std::string, const char*> && sendable<std::string, std::string_view>);
static_assert(sendable<Vec3, Vec3> && sendable<bool, bool>);
// Everything else is refused before the game ever runs.
static_assert(!sendable<std::int32_t, bool> && !sendable<std::int32_t, std::string> && !sendable<std::int32_t, Vec3>);
// bool is kept apart from the numbers: it does not stand in for a whole number, nor a whole number
// for it.
static_assert(!sendable<float, const char*> && !sendable<bool, std::int32_t> && !sendable<Vec3, float>);
static_assert(!sendable<std::string, std::int32_t> && !sendable<void, std::int32_t>);
// Being a number is not enough: double and long long are refused, and only the 32-bit kinds cross.
static_assert(!sendable<std::int32_t, double> && !sendable<std::int32_t, long long>);

struct Oyente : Component {
    std::string said;
    float pushed = 0;
    void onTexto(std::string t) { said = std::move(t); }
    void onEmpuje(float f) { pushed = f; }
    // handler returns the binding, so calls can be chained.
    static void bind(Binding<Oyente>& b) { b.handler<&Oyente::onTexto>(Texto).handler<&Oyente::onEmpuje>(Empuje); }
};

struct Unico : Component {};

}  // namespace

TEST(Send, TextsAndWholeNumbersArriveAsTheirHandlersTakeThem) {
    Runtime rt;
    GameObject& o = rt.scene().createObject("O");
    auto* l = o.addComponent<Oyente>();
    EXPECT_EQ(send(o, Texto, "hola"), 1);
    EXPECT_EQ(l->said, "hola");
    // The whole number 3 is sent to a message that carries a float, and the handler gets 3.0.
    EXPECT_EQ(send(o, Empuje, 3), 1);
    EXPECT_FLOAT_EQ(l->pushed, 3.0f);
}

TEST(ComponentRegistry, AddingAClassAgainUnderItsNameIsHarmlessAndASecondNameIsRefused) {
    ComponentRegistry registry;
    registry.add<Unico>("Unico").add<Unico>("Unico");
    EXPECT_EQ(registry.find("Unico"), &componentType<Unico>());
    EXPECT_THROW(registry.add<Unico>("Otro"), std::logic_error);
    // The refused second name must leave no entry behind, so the throw has to come before anything
    // is stored.
    EXPECT_EQ(registry.find("Otro"), nullptr);
}
