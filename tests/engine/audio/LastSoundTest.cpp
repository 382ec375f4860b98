// A source marked playOnDestroy is heard as its object goes in play (a coin taken), on a voice
// that outlives it, and stays silent when the whole scene ends.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "support/Speakers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
std::shared_ptr<const engine::AudioClip> clip() {
    auto c = std::make_shared<engine::AudioClip>();
    c->path = "sounds/coin.wav";
    return c;
}
} // namespace

TEST(LastSound, PlaysWhenItsObjectIsDestroyedInPlayOnly) {
    struct Row { bool playOnDestroy; bool sceneEnds; int heard; };
    for (const Row r : {Row{true, false, 1}, Row{true, true, 0}, Row{false, false, 0}}) {
        testing_support::Speakers speakers;
        const int before = engine::AudioSource::farewell().playCount();
        {
            engine::Runtime rt;
            engine::GameObject& moneda = rt.scene().createObject("Moneda");
            auto* s = moneda.addComponent<engine::AudioSource>();
            s->clip = clip();
            s->playOnDestroy = r.playOnDestroy;
            rt.run(2);
            if (!r.sceneEnds) {
                rt.scene().destroy(moneda);
                rt.run(1);
            }
        }
        EXPECT_EQ(engine::AudioSource::farewell().playCount() - before, r.heard)
            << r.playOnDestroy << " " << r.sceneEnds;
        EXPECT_EQ(speakers.played.size(), static_cast<std::size_t>(r.heard));
    }
}
