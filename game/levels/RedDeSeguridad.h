// game/levels/RedDeSeguridad.h — the net under the street: anything with a rigid body that
// falls below `AlturaMinima` (through a gap, or pushed over a wall) is put back on the street,
// at the nearest point of the playable area, standing still. Walls keep fighters in; this is
// the last guard against an endless fall, which would leave the fighter alive out of reach.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace game {

class RedDeSeguridad : public engine::Component {
public:
    float AlturaMinima = -5;          ///< m; below this a body counts as fallen
    engine::Vec3 ZonaMin{-5, 0, -5};  ///< the playable area's low corner (x, z), m
    engine::Vec3 ZonaMax{5, 0, 5};    ///< its high corner (x, z), m
    float AlturaRegreso = 0.5f;       ///< height a fallen body is put back at, m

    static void bind(engine::Binding<RedDeSeguridad>& b);

private:
    void start() override;
    void Revisar();
};

}  // namespace game
