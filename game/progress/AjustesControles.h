// game/progress/AjustesControles.h — the layout of the on-screen controls: in the settings an
// editor whose six sliders move and scale the joystick group and the buttons group, stored in
// "AjustesControles.Data"; in every level the same component with CargarAlInicio applies the
// stored layout to the level's own groups at creation.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "game/progress/DataControles.h"

#include <string>

namespace game {

class AjustesControles : public engine::Component {
public:
    engine::Ref<engine::Slider> JoyX;      ///< joystick group's local x while editing
    engine::Ref<engine::Slider> JoyY;      ///< joystick group's local y while editing
    engine::Ref<engine::Slider> JoyScale;  ///< joystick group's uniform scale while editing
    engine::Ref<engine::Slider> BtnsX;
    engine::Ref<engine::Slider> BtnsY;
    engine::Ref<engine::Slider> BtnsScale;
    engine::Ref<engine::Transform> Joy;   ///< the joystick group
    engine::Ref<engine::Transform> Btns;  ///< the buttons group
    bool editar = false;                  ///< the sliders drive the groups every frame
    bool CargarAlInicio = false;          ///< apply the stored layout at creation

    void Load();
    void Save();
    void Editar(bool Editar);
    void ChangeScene(std::string SceneName);

    static void bind(engine::Binding<AjustesControles>& b);

private:
    void start() override;
    void update() override;
    void aplicar(const DataControles& d);
    /// Keeps both groups whole on the screen, apart, and off every other control.
    void mantenerALaVista();

    engine::Vec2 pantallaVista_{0};  // the canvas size the groups were last kept on
    int revisiones_ = 0;             // frames left to look again after the screen changed
};

}  // namespace game
