// The street fighters' templates show every blow they take: the blow is heard, the figure
// flashes, the health bar comes up over the head, and a heavy blow shakes the view; the
// player's fighter is the one the view keeps in sight.
#include "engine/anim/Animator.h"
#include "engine/core/Send.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Figure.h"
#include "engine/render/HealthBar.h"
#include "game/contract/Names.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>

// Ten worlds are built, one for each pairing of the five templates with a light and a heavy blow.
// Because each world is new, the bar has had no earlier hit to show, and the play count of 1
// checked below belongs to this blow alone.
TEST(PeleadorFeedback, EveryTemplateFlashesAndShowsItsHealthWhenHit) {
    struct Row {
        std::int32_t dano;
        bool heavy;
    };
    for (int i = 1; i <= 5; ++i)
        for (const Row r : {Row{8, false}, Row{15, true}}) {
            testing_support::GameWorld w;
            auto& suelo = w.scene().createObject("Suelo");
            // The box is 1 m thick and centred at -0.5, so its top lies at height 0, where the
            // fighter is spawned.
            suelo.addComponent<engine::BoxCollider>()->size = {40, 1, 40};
            suelo.transform().setPosition({0, -0.5f, 0});
            const std::string path = "templates/Peleador0" + std::to_string(i) + ".json";
            engine::GameObject& p = w.spawn(path, {0, 0, 3});
            w.runFor(0.1f);
            auto* figure = p.getComponent<engine::Figure>();
            auto* bar = p.getComponent<engine::HealthBar>();
            ASSERT_TRUE(figure && bar) << path;
            EXPECT_FALSE(bar->shown()) << path << ": no bar before a hit";
            if (r.heavy) engine::send(p, game::msg::Dano2, r.dano);
            else engine::send(p, game::msg::Dano1, r.dano);
            // Only two sixtieths of a second pass, so the flash, the bar and the sound must all
            // follow the blow almost at once.
            w.runFor(2.0f / 60);
            SCOPED_TRACE(path + (r.heavy ? " heavy" : " light"));
            EXPECT_GT(figure->flash(), 0.5f);
            // One comparison checks both ways: the shake must be above 0 after Dano2 and must not
            // be after Dano1.
            EXPECT_EQ(figure->shake() > 0, r.heavy);
            EXPECT_TRUE(bar->shown());
            EXPECT_EQ(p.getComponent<engine::Animator>()->voice().playCount(), 1) << "the blow is heard";
            EXPECT_NE(p.getComponent<engine::Animator>()->voice().clip->path.find(r.heavy ? "punch_heavy" : "punch_light"),
                      std::string::npos);
            EXPECT_LT(bar->fraction(), 1.0f);
            EXPECT_FALSE(figure->keepInSight);
        }
}

TEST(PeleadorFeedback, ThePlayersFightersAreKeptInSight) {
    testing_support::GameWorld w;
    for (int i = 1; i <= 3; ++i) {
        // The test steps no frames itself, so the flag has to be set as soon as the template is
        // spawned.
        engine::GameObject& j = w.spawn("templates/Jugador0" + std::to_string(i) + ".json", {static_cast<float>(i) * 2, 0, 0});
        EXPECT_TRUE(j.getComponent<engine::Figure>()->keepInSight) << i;
    }
}
