// game/levels/AvisoDeAmenazas.h — marks at the edge of the screen for the enemies the player
// cannot see: one for every enemy off screen (or under the thumbs, in a bottom corner), at
// the edge toward it, and one over every enemy behind the fighter's back that is about to
// swing. A mark burns brighter and beats while its enemy is about to swing. Marks are canvas
// widgets made at the first need under this object, so the HUD and the pause and game-over
// panels that come after it in the scene draw over them.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace game {

class AvisoDeAmenazas : public engine::Component {
public:
    engine::Ref<engine::Camera> Vista;               ///< the view the player sees
    engine::Vec4 Color{1, 0.23f, 0.19f, 0.85f};      ///< a mark about to be hit
    engine::Vec4 ColorLejos{1, 0.62f, 0.2f, 0.55f};  ///< a mark of an enemy only out of sight
    float Tamano = 46;                               ///< mark side, canvas units on the reference screen
    float Margen = 40;                               ///< from the screen's edge to a mark's centre, likewise
    /// The on-screen control groups (joystick, buttons): an enemy behind one is hidden by a thumb.
    std::vector<engine::Ref<engine::Transform>> Controles;
    /// Without shown controls: the share of the screen's height at the bottom, and of its width
    /// at each bottom corner, the thumbs cover.
    float Pulgares = 0.18f;
    float PulgaresAncho = 0.3f;
    float Cerca = 3.5f;       ///< an enemy behind the back counts within this, m
    float RelojAviso = 2.3f;  ///< a street fighter's swing clock from which it is about to swing, s

    /// Marks shown this frame (tests and the bot's trace read them).
    int shown() const { return shown_; }

    static void bind(engine::Binding<AvisoDeAmenazas>& b);

private:
    void update() override;

    struct Amenaza {
        engine::Vec3 pecho;
        bool golpea;
    };
    struct Mirada;
    std::vector<Amenaza> buscar(engine::Vec3 jugador) const;
    bool aPuntoDeGolpear(const engine::GameObject& enemigo, engine::Vec3 jugador) const;
    void marcar(std::size_t i, const Amenaza& a, const Mirada& m);
    /// The canvas rectangles the shown controls take, each the bounds of its group's widgets.
    void medirControles();
    /// The rectangle of a thumb over canvas point `p`, if one is.
    const engine::CanvasRect* bajoUnPulgar(engine::Vec2 p) const;
    engine::Vec2 apartar(engine::Vec2 at, std::size_t i, engine::Vec2 size) const;
    // Marks keep their size in the hand, like the touch controls, on every screen.
    float tamano() const;
    float margen() const;
    engine::GameObject& marca(std::size_t i);

    std::vector<engine::Ref<engine::GameObject>> marcas_;
    // Searching the whole scene every frame costs more than the marks: the player is kept
    // until it goes, the enemies (and the controls' places) are looked for again every few
    // frames (waves come in between).
    engine::Ref<engine::GameObject> jugador_;
    std::vector<engine::Ref<engine::GameObject>> enemigos_;
    int hastaBuscar_ = 0;
    std::vector<engine::Vec2> puestas_;         // where this frame's marks went, by mark
    std::vector<engine::CanvasRect> pulgares_;  // the control rectangles, measured with each search
    int shown_ = 0;
};

}  // namespace game
