// The world hash: the same world gives the same hash; a move of a centimetre, a renamed object
// or a hasher's reading changes it; a tenth of a millimetre does not.
#include "engine/core/Runtime.h"
#include "engine/core/StateHash.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
int reading = 0;
}

TEST(StateHash, FollowsWhatStandsWhereToTheMillimetre) {
    Runtime rt;
    GameObject& o = rt.scene().createObject("Caja");
    o.transform().setPosition({1, 0, 2});
    const std::string at = hashWorld(rt);
    EXPECT_EQ(at.size(), 16u);
    EXPECT_EQ(hashWorld(rt), at);
    o.transform().setPosition({1, 0, 2.0001f});
    EXPECT_EQ(hashWorld(rt), at);
    o.transform().setPosition({1, 0, 2.01f});
    EXPECT_NE(hashWorld(rt), at);
    o.transform().setPosition({1, 0, 2});
    o.name = "Barril";
    EXPECT_NE(hashWorld(rt), at);
    o.name = "Caja";
    o.setActive(false);
    EXPECT_NE(hashWorld(rt), at) << "a hidden object is not counted";
    o.setActive(true);
    rt.frame(1.0f / 60);
    EXPECT_NE(hashWorld(rt), at) << "the clock is part of the state";
}

TEST(StateHash, HashersAddTheirReadingsAndOneNameReplacesTheLast) {
    Runtime rt;
    rt.hashers.add("test.reading", [](Runtime&, StateHash& h) { h.add(reading); });
    reading = 1;
    const std::string one = hashWorld(rt);
    reading = 2;
    EXPECT_NE(hashWorld(rt), one);
    rt.hashers.add("test.reading", [](Runtime&, StateHash&) {});
    const std::string none = hashWorld(rt);
    reading = 3;
    EXPECT_EQ(hashWorld(rt), none);
}
