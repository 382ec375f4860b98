// game/player/BeatEmUpPlayerV03.h — the player's fighter: stick and buttons, the eyes ray,
// the combo clock, three-hit combos bare-handed and armed, the special, hits taken, death and
// lives, and its side of picking up and dropping weapons.
//
// How its template is arranged (assets/templates/Jugador0N.json): the root object is the
// fighter (tag "Player"; rigid body turning only about y; capsule; animator; audio source;
// figure; this component). Its children are "Ojos" (the eye camera at chest height looking
// along the fighter's forward axis), "HandArma" (the hand anchor, kept outside the weapon
// sensor so a weapon taken in hand leaves it) and "Sensor" (the weapon sensor: a trigger
// sphere at the feet on the IgnoreRaycast layer, so no one's eyes ray stops at it, whose
// TriggerRelay hands its contacts to this component).
//
// The code runs in four files: this class's table, creation and per-frame loop in
// BeatEmUpPlayerV03.cpp, the swings in PlayerAttacks.cpp, hits taken, death and lives in
// PlayerDamage.cpp, the weapon exchange in PlayerWeapon.cpp.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Binding.h"
#include "game/player/PlayerRecords.h"
#include "game/player/Structuras.h"

#include <cstdint>
#include <string_view>

namespace game {

class BeatEmUpPlayerV03 : public Structuras {
public:
    bool Arma = false;  ///< a weapon is in hand
    PlayerVar playerVar;
    Movilidad movilidad;
    EstatusJugador Jugador;
    DatosCombos datosCombos;
    DatosCombosArmas datosCombosArmas;
    DatosGolpeEspecial datoGolpeEspecial;

private:
    bool Vivo = true;                           ///< alive; cleared by the death, set by a revive
    bool ArmaCerca = false;                     ///< a weapon that can be taken lies in the sensor
    engine::Ref<engine::Transform> ObjetoArma;  ///< the weapon in reach, then in hand

public:
    engine::AudioClipRef Audio;           ///< hurt sound
    engine::Ref<engine::AudioSource> AS;  ///< plays Audio on every hit taken

    // Hits taken. The boss strikes with real amounts; the message layer hands them over
    // rounded to the nearest whole point, halves away from zero (12.5 → 13, -20.5 → -21).
    void Dano1(std::int32_t Damage);  // light hit
    void Dano2(std::int32_t Damage);  // heavy hit

    // Read-only views for the HUD and the tests.
    bool vivo() const { return Vivo; }
    bool armaCerca() const { return ArmaCerca; }
    engine::Transform* objetoArma() const { return ObjetoArma.get(); }

    static void bind(engine::Binding<BeatEmUpPlayerV03>& b);

protected:
    engine::Sequence CombosDeGolpes();
    engine::Sequence CombosDeGolpesArmas();

private:
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void Mirar();
    void TiempoCombo();
    void Botones();
    bool Bloqueado() const;

    // Attacks.
    engine::Sequence GolpeEspecial();
    void AvisarGolpe();
    int EmpezarGolpe(const std::string_view (&triggers)[3], const std::vector<float>& umbrales, bool avisar);
    engine::GameObject* ObjetivoEnRango(float rango, bool inclusive) const;

    // Hits taken, death and lives.
    void Empujar(engine::Vec3 EnemyPos);
    void Empujar2(engine::Vec3 EnemyPos);
    void empujar(engine::Vec3 EnemyPos, float factor);
    engine::Sequence Muerto();
    void CargarVidas(std::int32_t VidasG);
    void CargarVidasExtra(std::int32_t VidasExtra);
    void RecargarVida(std::int32_t vida);
    void RecargarPoder(float Poder);
    bool GolpeIgnorado() const;

    // Weapons.
    engine::Sequence RecojerArma();
    void SoltarArma();
    void ArmaEnMano(bool EnMano);
    void DanoArmaN(float DanoN);
    void DanoArmaF(float DanoF);

    bool EnEstado(std::string_view estado) const;
    void Disparar(std::string_view trigger);
    /// Element `i` of a tuning array; 0 when the scene gave fewer, rather than reading past it.
    static float Valor(const std::vector<float>& valores, std::size_t i);
};

}  // namespace game
