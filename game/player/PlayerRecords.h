// game/player/PlayerRecords.h — the value records the player's fighter keeps inline, beside
// `Movilidad` (game/fighters), which it shares with the boss. Every field is set per object in
// the template; several are also working state that the controller updates as play goes on.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Binding.h"
#include "engine/core/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"
#include "game/fighters/Movilidad.h"

#include <cstdint>
#include <vector>

namespace game {

/// The fighter's scene references.
struct PlayerVar {
    engine::Ref<engine::Animator> Animador;         ///< every state test, trigger and boolean goes here
    engine::Ref<engine::RigidBody> Rb;              ///< takes the attack steps and the knock-back
    engine::Ref<engine::Camera> Ojos;               ///< the eyes: the ray through its centre picks every target
    engine::Ref<engine::Transform> JugadorRotador;  ///< kept for the scenes; nothing reads it
    engine::RaycastHit hit;                         ///< latest eyes ray; written each frame, so not a scene field
    engine::Ref<engine::Meter> MedidorVida;         ///< found at creation
    engine::Ref<engine::Meter> MedidorEspecial;     ///< found at creation
    engine::Ref<engine::Label> ContadorVida;        ///< found at creation

    static void bind(engine::Binding<PlayerVar>& b);
};

/// The fighter's status.
struct EstatusJugador {
    std::int32_t Vida = 0;          ///< health points; 100 is the ceiling, 0 or less is dead
    std::int32_t DanoN = 0;         ///< damage of bare-hand hits 1 and 2
    std::int32_t DanoF = 0;         ///< damage of bare-hand hit 3
    std::int32_t FuerzaEmpuje = 0;  ///< swing step and knock-back taken, N per m of offset
    std::int32_t Vidas = 0;         ///< lives shown on the lives label

    static void bind(engine::Binding<EstatusJugador>& b);
};

/// Bare-hand combo state and tuning. Its waits serve the weapon combo.
struct DatosCombos {
    std::int32_t Combo = 0;                    ///< hits already thrown in the chain, 0 to 2
    float tiempoCombo = 0;                     ///< seconds since the last accepted swing
    std::vector<float> tiempoParaMandarGolpe;  ///< weapon swing start to hit test, s (0, 1 read)
    std::vector<float> tiempoPorLosCombos;     ///< least clock before bare hits 2 and 3, s (1, 2 read)
    float RangoGolpear = 0;                    ///< bare-hand reach, m; the ray must be shorter
    float tiempoInvulnerable = 0;              ///< invulnerability left, s

    static void bind(engine::Binding<DatosCombos>& b);
};

/// Weapon combo tuning. Its waits serve the bare-hand combo.
struct DatosCombosArmas {
    float DanoN = 0;                           ///< weapon hits 1 and 2, copied from the weapon
    float DanoF = 0;                           ///< weapon hit 3, copied from the weapon
    std::vector<float> tiempoParaMandarGolpe;  ///< bare-hand swing start to hit test, s (0, 1 read)
    std::vector<float> tiempoPorLosCombos;     ///< least clock before weapon hits 2 and 3, s (1, 2 read)
    float RangoGolpear = 0;                    ///< weapon reach, and the reach of the "PreGolpe" warning, m

    static void bind(engine::Binding<DatosCombosArmas>& b);
};

/// The special attack.
struct DatosGolpeEspecial {
    float CargaDePoder = 0;           ///< special charge, 0 to 100; a special costs 25
    std::int32_t DanoEspecial = 0;    ///< damage of the special
    std::int32_t EmpujeEspecial = 0;  ///< strength of the special's forward step
    float tiempoParaMandarGolpe = 0;  ///< special start to hit test, s
    float RangoEspecial = 0;          ///< reach, m; the ray may be exactly this long

    static void bind(engine::Binding<DatosGolpeEspecial>& b);
};

}  // namespace game
