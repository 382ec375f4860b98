/*
 * Draws, for a player in mid-swing, a line from just under the eyes to the swing's reach and a
 * ring at its end. The painter takes the range from the player's own data, choosing it by the
 * animator's state, and changes nothing on the player.
 */
#include "game/autoplay/ReachMarks.h"

#include "engine/core/Runtime.h"
#include "game/contract/Names.h"
#include "game/player/BeatEmUpPlayerV03.h"

namespace game::autoplay {
namespace {

constexpr engine::Vec4 kReachColor{1, 0.45f, 0.1f, 1};

/// The reach the current swing tests, or 0 outside a swing.
float swingReach(const BeatEmUpPlayerV03& p, const engine::Animator& a) {
    for (std::string_view s : {anim::Golpe1, anim::Golpe2, anim::Golpe3})
        if (a.isInState(s)) return p.datosCombos.RangoGolpear;
    for (std::string_view s : {anim::GolpeArma1, anim::GolpeArma2, anim::GolpeArma3})
        if (a.isInState(s)) return p.datosCombosArmas.RangoGolpear;
    if (a.isInState(anim::GolpeEspecial)) return p.datoGolpeEspecial.RangoEspecial;
    // Zero stands for no swing, and reach() draws nothing for it.
    return 0;
}

void reach(engine::Runtime& rt, engine::Overlay& ov) {
    for (engine::GameObject* o : rt.scene().findAllWithTag(tags::Player)) {
        const auto* p = o->getComponent<BeatEmUpPlayerV03>();
        const engine::Animator* a = p ? p->playerVar.Animador.get() : nullptr;
        const engine::Camera* eyes = p ? p->playerVar.Ojos.get() : nullptr;
        // Both are needed: the animator tells which swing is on, and the eyes give the line its
        // start and direction.
        if (!a || !eyes) continue;
        const float r = swingReach(*p, *a);
        if (r <= 0) continue;
        const engine::Transform& t = eyes->transform();
        const engine::Vec3 from = t.position() + engine::Vec3{0, -0.05f, 0};
        ov.lines.push_back({from, from + t.forward() * r, kReachColor});
        ov.rings.push_back({from + t.forward() * r, 0.12f, t.forward(), kReachColor});
    }
}

}  // namespace

void registerReachMarks(engine::Overlay& overlay) { overlay.addPainter("reach", reach); }

}  // namespace game::autoplay
