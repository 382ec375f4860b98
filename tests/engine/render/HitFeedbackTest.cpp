// What a player sees when blows land and when something stands in the way, worked out without
// a window: a figure hit flashes white with a spark, a heavy hit shakes the view (never the
// camera), a fighter's health bar shows for a while after a loss (a boss's always, with its
// name), a weapon lying loose carries a ring, and whatever stands between the camera and the
// kept figure is drawn see-through while it is in the way.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Binding.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Figure.h"
#include "engine/render/GroundRing.h"
#include "engine/render/HealthBar.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

/// A fighter's health as game code keeps it: a field of its own, and one inside a record.
struct Estado {
    float Vida = 0;
    static void bind(Binding<Estado>& b) { b.field("Vida", &Estado::Vida); }
};
struct Luchador : Component {
    float Vida = 80;
    Estado EstadoIA{200};
    static void bind(Binding<Luchador>& b) { b.field("Vida", &Luchador::Vida).field("EstadoIA", &Luchador::EstadoIA); }
};

const char* kHurt = R"({
  "triggers": ["Dano1", "Dano2"],
  "default": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Dano1", "length": 0.35},
    {"name": "Dano2", "length": 0.9}
  ],
  "transitions": [
    {"from": "*", "to": "Dano1", "trigger": "Dano1"},
    {"from": "*", "to": "Dano2", "trigger": "Dano2"},
    {"from": "Dano1", "to": "Idle", "atEnd": true},
    {"from": "Dano2", "to": "Idle", "atEnd": true}
  ]
})";

struct Street : ::testing::Test {
    Runtime rt;
    RenderList list;
    QualityLevel quality;
    GameObject* cam = nullptr;

    void SetUp() override {
        cam = &rt.scene().createObject("Camara");
        cam->transform().setPosition({0, 6.5f, -9});
        cam->transform().setRotation(eulerDegrees(24, 0, 0));
        cam->addComponent<Camera>()->rendering = true;
    }
    /// A fighter with a controller, flashing on both hurts and shaking on the heavy one.
    Figure& fighter(const char* name, Vec3 at, bool kept = false) {
        GameObject& o = rt.scene().createObject(name);
        o.transform().setPosition(at);
        auto* a = o.addComponent<Animator>();
        std::string error;
        a->controller = AnimatorController::parse(kHurt, "hurt.json", error);
        auto* f = o.addComponent<Figure>();
        f->animator = a;
        f->flashOn = {"Dano1", "Dano2"};
        f->shakeOn = {"Dano2"};
        f->keepInSight = kept;
        return *f;
    }
    static void hurt(Figure& f, const char* how) { f.gameObject().getComponent<Animator>()->setTrigger(how); }
    void frames(int n) { rt.run(n, kFrame); }
    void gather() { list.gather(rt.scene(), 16.0f / 9.0f, quality); }
    std::size_t translucentCount() const {
        std::size_t n = 0;
        for (const auto& l : list.translucent) n += l.size();
        return n;
    }
    /// The brightest body part drawn, as (r + g + b) / 3.
    float brightest() const {
        float best = 0;
        for (const Instance& i : list.visible[static_cast<int>(Shape::Box)])
            best = std::max(best, (i.color.r + i.color.g + i.color.b) / 3);
        return best;
    }
};

}  // namespace

TEST_F(Street, AHitFlashesTheFigureWhiteWithASparkThenItFades) {
    Figure& f = fighter("Peleador", {0, 0, 3});
    f.skin = f.top = f.bottom = f.shoes = f.hair = {0.2f, 0.2f, 0.2f, 1};
    frames(2);
    gather();
    const float calm = brightest();
    EXPECT_TRUE(list.visible[static_cast<int>(Shape::Sphere)].empty()) << "no spark before a hit";
    hurt(f, "Dano1");
    frames(1);
    gather();
    EXPECT_GT(brightest(), 0.8f) << "white at the hit";
    EXPECT_FALSE(list.visible[static_cast<int>(Shape::Sphere)].empty()) << "a spark at the chest";
    frames(15);  // a quarter of a second
    gather();
    EXPECT_FLOAT_EQ(f.flash(), 0);
    EXPECT_NEAR(brightest(), calm, 1e-4f);
    EXPECT_TRUE(list.visible[static_cast<int>(Shape::Sphere)].empty());
}

TEST_F(Street, EveryHitFlashesAgainAndOnlyTheHeavyOneShakesTheViewNotTheCamera) {
    struct Row {
        const char* hurt;
        bool shakes;
    };
    for (const Row r : {Row{"Dano1", false}, Row{"Dano2", true}}) {
        Figure& f = fighter("Peleador", {0, 0, 3});
        frames(1);
        hurt(f, r.hurt);
        frames(1);
        const Vec3 camera = cam->transform().position();
        gather();
        EXPECT_EQ(glm::length(list.shakeOffset) > 0.005f, r.shakes) << r.hurt;
        EXPECT_LE(glm::length(list.shakeOffset), RenderList::kShakeReach * 1.5f);
        EXPECT_EQ(cam->transform().position(), camera) << "the rig is never moved";
        EXPECT_NEAR(glm::distance(list.view.eye, camera), glm::length(list.shakeOffset), 1e-4f);
        frames(20);
        hurt(f, r.hurt);  // a flinch restarted by the next hit flashes again
        frames(1);
        EXPECT_GT(f.flash(), 0.5f) << r.hurt;
        frames(30);
        gather();
        EXPECT_FLOAT_EQ(glm::length(list.shakeOffset), 0) << "calm again";
        rt.scene().destroy(f.gameObject());
        frames(1);
    }
}

TEST_F(Street, WhatStandsBetweenTheCameraAndTheKeptFigureFadesWhileInTheWay) {
    fighter("Jugador", {0, 0, 2}, true);
    // On the line from the camera to the fighter's chest, and one well aside of it.
    MeshRenderer& toldo = *rt.scene().createObject("Toldo").addComponent<MeshRenderer>();
    toldo.transform().setPosition({0, 4, -3});
    toldo.size = {6, 0.4f, 1.5f};
    MeshRenderer& lejos = *rt.scene().createObject("Lejos").addComponent<MeshRenderer>();
    lejos.transform().setPosition({8, 4, -3});
    lejos.size = {3, 0.4f, 1.5f};
    Figure& delante = fighter("Peleador", {0, 0, 1});  // a fighter standing just before it
    frames(1);
    float alpha = 1;
    for (int i = 0; i < 10; ++i) {
        gather();
        ASSERT_EQ(list.translucent[static_cast<int>(Shape::Box)].size(), 1 + static_cast<std::size_t>(delante.body().count));
        const float now = list.translucent[static_cast<int>(Shape::Box)].front().color.a;
        EXPECT_LE(now, alpha) << "fading, frame by frame";
        alpha = now;
    }
    EXPECT_FLOAT_EQ(alpha, RenderList::kOccluderAlpha);
    const auto& solid = list.visible[static_cast<int>(Shape::Box)];
    EXPECT_TRUE(std::any_of(solid.begin(), solid.end(), [](const Instance& i) { return i.model[3].x == 8; }))
        << "what is not in the way stays solid";
    toldo.transform().setPosition({-9, 4, -3});
    delante.transform().setPosition({4, 0, 1});
    for (int i = 0; i < 10; ++i) gather();
    EXPECT_EQ(translucentCount(), 0u) << "solid again once out of the way";
}

TEST_F(Street, ASignOrPropHidingOnlyTheHeadTheLegsOrAShoulderFadesToo) {
    struct Prop {
        const char* name;
        Vec3 at, size;
    };
    // The camera stands at (0, 6.5, -9) looking down at a fighter 1.8 m tall at (0, 0, 2).
    const Prop props[] = {
        {"a flat sign over the head", {0, 3.86f, -3}, {1, 0.3f, 0}},
        {"a rail before the shins", {0, 1.3f, 0}, {1, 0.2f, 0.2f}},
        {"a pole before the right shoulder", {0.235f, 2.3f, 0}, {0.08f, 0.5f, 0.08f}},
    };
    fighter("Jugador", {0, 0, 2}, true);
    frames(1);
    for (const Prop& p : props) {
        MeshRenderer& m = *rt.scene().createObject(p.name).addComponent<MeshRenderer>();
        m.transform().setPosition(p.at);
        m.size = p.size;
        for (int i = 0; i < 10; ++i) gather();
        ASSERT_EQ(translucentCount(), 1u) << p.name;
        EXPECT_FLOAT_EQ(list.translucent[static_cast<int>(Shape::Box)].front().color.a, RenderList::kOccluderAlpha) << p.name;
        m.gameObject().transform().setPosition({-9, 4, -3});
        for (int i = 0; i < 10; ++i) gather();
        EXPECT_EQ(translucentCount(), 0u) << p.name << ": solid again once out of the way";
    }
}

TEST_F(Street, ANeonGlowBetweenTheCameraAndTheKeptFigureDimsAndOneAsideKeepsItsGlow) {
    fighter("Jugador", {0, 0, 2}, true);
    auto neon = [&](const char* name, Vec3 at) -> Light& {
        GameObject& o = rt.scene().createObject(name);
        o.transform().setPosition(at);
        auto* l = o.addComponent<Light>();
        l->range = 7;
        return *l;
    };
    neon("Letrero", {0, 3.5f, -3});
    neon("Lejos", {8, 3.5f, -3});
    frames(1);
    for (int i = 0; i < 10; ++i) gather();
    ASSERT_EQ(list.glowing.size(), 2u);
    for (const PointLight& p : list.glowing)
        EXPECT_FLOAT_EQ(p.halo, p.position.x == 0 ? RenderList::kOccluderAlpha : 1.0f) << p.position.x;
    for (const PointLight& p : list.lights) EXPECT_GT(glm::length(p.color), 0.5f) << "a dimmed halo still lights the street";
}

TEST_F(Street, AHealthBarShowsAfterALossForItsSecondsAndABossesAlwaysWithItsName) {
    rt.registry.add<Luchador>("Luchador");
    GameObject& o = rt.scene().createObject("Peleador");
    o.transform().setPosition({0, 0, 3});
    auto* l = o.addComponent<Luchador>();
    auto* bar = o.addComponent<HealthBar>();
    bar->source = "Luchador";
    frames(1);
    gather();
    EXPECT_TRUE(list.bars.empty()) << "unhurt: no bar";
    l->Vida = 60;
    frames(1);
    gather();
    ASSERT_EQ(list.bars.size(), 1u);
    EXPECT_FLOAT_EQ(list.bars[0].fraction, 0.75f);
    EXPECT_NEAR(list.bars[0].position.y, bar->height, 1e-5f);
    rt.run(static_cast<int>(bar->seconds * 60) + 2, kFrame);
    gather();
    EXPECT_TRUE(list.bars.empty()) << "gone a few seconds after the hit";

    GameObject& jefe = rt.scene().createObject("Jefe");
    jefe.transform().setPosition({1, 0, 4});
    jefe.addComponent<Luchador>();
    auto* boss = jefe.addComponent<HealthBar>();
    boss->field = "EstadoIA.Vida";  // a boss keeps its health in a record
    boss->always = true;
    boss->title = "El Jefe";
    frames(1);
    jefe.getComponent<Luchador>()->EstadoIA.Vida = 50;
    frames(1);
    gather();
    ASSERT_EQ(list.bars.size(), 1u);
    EXPECT_EQ(list.bars[0].title, "El Jefe");
    EXPECT_FLOAT_EQ(list.bars[0].fraction, 0.25f);
}

TEST_F(Street, ABarOnAnObjectWithoutTheFieldSaysSoOnce) {
    GameObject& o = rt.scene().createObject("Caja");
    o.transform().setPosition({0, 0, 3});
    auto* bar = o.addComponent<HealthBar>();
    bar->always = true;
    LogCapture log;
    frames(5);
    EXPECT_EQ(log.count("HealthBar on Caja: no number field 'Vida'"), 1);
}

TEST_F(Street, AWeaponLyingLooseCarriesARingAndInAHandNone) {
    GameObject& armas = rt.scene().createObject("Armas");  // the level's group of weapons
    GameObject& arma = rt.scene().createObject("Tubo", &armas.transform());
    arma.transform().setPosition({1, 0, 3});
    arma.addComponent<GroundRing>()->color = {1, 0.8f, 0.3f, 1};
    frames(1);
    gather();
    const auto& boxes = list.visible[static_cast<int>(Shape::Box)];
    ASSERT_GE(boxes.size(), 8u);
    EXPECT_TRUE(std::all_of(boxes.begin(), boxes.end(), [](const Instance& i) { return i.extra.x == 1; })) << "it glows";
    GameObject& jugador = rt.scene().createObject("Jugador");
    jugador.addComponent<Figure>();
    GameObject& mano = rt.scene().createObject("HandArma", &jugador.transform());
    mano.transform().setPosition({9, 0, -20});  // out of view: only the ring could show
    arma.transform().setParent(&mano.transform());
    gather();
    EXPECT_TRUE(list.visible[static_cast<int>(Shape::Box)].empty());
}

TEST_F(Street, AHeldWeaponPointsAlongTheSwingNotUp) {
    GameObject& o = rt.scene().createObject("Jugador");
    GameObject& hand = rt.scene().createObject("HandArma", &o.transform());
    auto* f = o.addComponent<Figure>();
    f->hand = &hand.transform();
    // Where each blow meets its target (held without an animator, a state runs a cycle a
    // second): the weapon lies out in front, not up behind the head.
    struct Row {
        const char* state;
        float at;
    };
    for (const Row r : {Row{"Idle", 0.3f}, Row{"GolpeArma1", 0.6f}, Row{"GolpeArma2", 0.6f}, Row{"GolpeArma3", 0.6f}}) {
        f->state = r.state;
        rt.run(static_cast<int>(std::lround(r.at * 60)), kFrame);
        const Vec3 along = hand.transform().forward();  // what the hand holds lies along its +z
        SCOPED_TRACE(std::string(r.state) + " at " + std::to_string(r.at));
        EXPECT_LT(along.y, 0.5f) << along.x << " " << along.y << " " << along.z;
        f->state = "Caminar";
        rt.run(1, kFrame);
    }
}
