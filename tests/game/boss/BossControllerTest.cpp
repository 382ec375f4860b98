// The bosses' animation controller: every state the code tests, every trigger it fires and the
// boolean it sets are there, and each trigger fired from standing leads to its own state.
#include "BossFixture.h"

#include <algorithm>

namespace boss_test {
namespace {

const std::vector<std::string> kEstados = {"Dano1", "Dano2", "Golpe1", "Golpe2", "Golpe3",
                                           "GolpeEspecial", "Esquivar", "Muerto", "Revivir", "RecojerArma"};
// Each name here must also be a state name, since the standing test compares the state reached
// with the trigger itself. Revivir and RecojerArma have no trigger in this list, so only their
// presence as states is checked.
const std::vector<std::string> kTriggers = {"Golpe1", "Golpe2", "Golpe3", "GolpeEspecial",
                                            "Esquivar", "Dano1", "Dano2", "Muerto"};

bool tiene(const std::vector<std::string>& lista, const std::string& nombre) {
    return std::find(lista.begin(), lista.end(), nombre) != lista.end();
}

class BossController : public BossTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BossController, NamesEveryStateTriggerAndBoolean) {
    IA_Gefe01& b = jefe({0, 0, 0}, 0, GetParam());
    const engine::AnimatorController* c = anim(b).controller.get();
    // Stops here on a missing controller, because the loops below dereference it.
    ASSERT_NE(c, nullptr);
    std::vector<std::string> estados;
    for (const auto& s : c->states) estados.push_back(s.name);
    for (const std::string& s : kEstados) EXPECT_TRUE(tiene(estados, s)) << "state " << s;
    for (const std::string& t : kTriggers) EXPECT_TRUE(tiene(c->triggers, t)) << "trigger " << t;
    EXPECT_TRUE(tiene(c->booleans, std::string(anim::Caminar)));
}

TEST_P(BossController, EachTriggerFromStandingPlaysItsState) {
    suelo();
    for (const std::string& t : kTriggers) {
        // A new boss for each trigger, so a state such as Muerto left by one cannot block the
        // next.
        IA_Gefe01& b = jefe({0, 0, 0}, 0, GetParam());
        frame();
        ASSERT_EQ(anim(b).currentStateName(), "Idle");
        anim(b).setTrigger(t);
        // One frame must be enough to leave Idle for the new state.
        frame();
        EXPECT_EQ(anim(b).currentStateName(), t) << "trigger " << t;
        scene().destroy(b.gameObject());
        frame();
    }
}

// The parameter is a path, whose slash and dot gtest does not allow in test names, so the index
// picks the name. A third template would also be called Gefe02, and gtest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Bosses, BossController, ::testing::Values("templates/Gefe01.json", "templates/Gefe02.json"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Gefe01" : "Gefe02"); });

}  // namespace
}  // namespace boss_test
