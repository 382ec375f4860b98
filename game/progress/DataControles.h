// game/progress/DataControles.h — the on-screen control layout, in "AjustesControles.Data".
// Values are in the local space of the parents of the two control groups.
#pragma once

#include "game/progress/RecordBinding.h"

#include <array>

namespace game {

struct DataControles {
    float JoystickPosX = 0;   ///< local position x of the joystick group
    float JoystickPosY = 0;   ///< local position y of the joystick group
    float JoystickPosZ = 0;   ///< local position z of the joystick group
    float JoystickScale = 0;  ///< uniform local scale of the joystick group
    float BotonesPosX = 0;    ///< local position x of the buttons group
    float BotonesPosY = 0;    ///< local position y of the buttons group
    float BotonesPosZ = 0;    ///< local position z of the buttons group
    float BotonesScale = 0;   ///< uniform local scale of the buttons group

    static constexpr std::string_view className = "DataControles";
    static constexpr auto fields = std::to_array<Field<DataControles>>({
        {"JoystickPosX", &DataControles::JoystickPosX},
        {"JoystickPosY", &DataControles::JoystickPosY},
        {"JoystickPosZ", &DataControles::JoystickPosZ},
        {"JoystickScale", &DataControles::JoystickScale},
        {"BotonesPosX", &DataControles::BotonesPosX},
        {"BotonesPosY", &DataControles::BotonesPosY},
        {"BotonesPosZ", &DataControles::BotonesPosZ},
        {"BotonesScale", &DataControles::BotonesScale},
    });

    bool operator==(const DataControles&) const = default;
    static void bind(engine::Binding<DataControles>& b) { bindFromLayout(b); }
};

}  // namespace game
