// A figure's boxes are laid out only when something asks for them, and then they are exactly
// the boxes of its last pose, in the looks it had at that pose.
#include "engine/core/Runtime.h"
#include "engine/render/Figure.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

Figure& walker(Runtime& rt, const char* name) {
    GameObject& o = rt.scene().createObject(name);
    auto* f = o.addComponent<Figure>();
    f->state = "Caminar";
    return *f;
}

bool sameBoxes(const FigureBody& a, const FigureBody& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i) {
        const BodyPart& p = a.parts[i];
        const BodyPart& q = b.parts[i];
        if (std::memcmp(&p.placement, &q.placement, sizeof p.placement) != 0 || p.size != q.size || p.color != q.color)
            return false;
    }
    return std::memcmp(&a.rightHand, &b.rightHand, sizeof a.rightHand) == 0;
}

TEST(FigureLayout, BoxesAskedForLateAreTheBoxesOfTheLastPose) {
    Runtime rt;
    Figure& watched = walker(rt, "Visto");   // read every frame, as a window draws it
    Figure& unseen = walker(rt, "Sin ver");  // read once at the end, as after a headless run
    for (int frame = 0; frame < 45; ++frame) {
        rt.frame(1.0f / 60);
        ASSERT_GE(watched.body().count, 14);
    }
    EXPECT_TRUE(sameBoxes(unseen.body(), watched.body()));
}

TEST(FigureLayout, LooksChangedAfterAPoseShowAtTheNextOne) {
    Runtime rt;
    Figure& f = walker(rt, "Peleador");
    rt.frame(1.0f / 60);
    const Vec4 before = f.top;
    f.top = {1, 0, 1, 1};
    const FigureBody& posed = f.body();
    bool showsOld = false, showsNew = false;
    for (int i = 0; i < posed.count; ++i) {
        showsOld = showsOld || posed.parts[i].color == before;
        showsNew = showsNew || posed.parts[i].color == f.top;
    }
    EXPECT_TRUE(showsOld);
    EXPECT_FALSE(showsNew) << "the boxes are those of the pose already made";
    rt.frame(1.0f / 60);
    bool nowNew = false;
    for (int i = 0; i < f.body().count; ++i) nowNew = nowNew || f.body().parts[i].color == f.top;
    EXPECT_TRUE(nowNew);
}

}  // namespace
