#include "game/progress/AjustesControles.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/contract/Names.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"


namespace game {

using engine::Vec3;

void AjustesControles::bind(engine::Binding<AjustesControles>& b) {
    b.field("JoyX", &AjustesControles::JoyX)
     .field("JoyY", &AjustesControles::JoyY)
     .field("JoyScale", &AjustesControles::JoyScale)
     .field("BtnsX", &AjustesControles::BtnsX)
     .field("BtnsY", &AjustesControles::BtnsY)
     .field("BtnsScale", &AjustesControles::BtnsScale)
     .field("Joy", &AjustesControles::Joy)
     .field("Btns", &AjustesControles::Btns)
     .field("editar", &AjustesControles::editar)
     .field("CargarAlInicio", &AjustesControles::CargarAlInicio)
     .handler<&AjustesControles::Load>(msg::Load)
     .handler<&AjustesControles::Save>(msg::Save)
     .handler<&AjustesControles::Editar>(msg::Editar)
     .handler<&AjustesControles::ChangeScene>(msg::ChangeScene);
}

namespace {

float valor(const engine::Ref<engine::Slider>& s) { return s ? s->value : 0.0f; }

} // namespace

void AjustesControles::start() {
    if (CargarAlInicio) Load();
}

// Edit step: the sliders' values go straight onto the groups, z flattened to the canvas.
void AjustesControles::update() {
    if (!editar) return;
    if (engine::Transform* joy = Joy.get()) {
        joy->setLocalPosition({valor(JoyX), valor(JoyY), 0});
        joy->setLocalScale(Vec3{valor(JoyScale)});
    }
    if (engine::Transform* btns = Btns.get()) {
        btns->setLocalPosition({valor(BtnsX), valor(BtnsY), 0});
        btns->setLocalScale(Vec3{valor(BtnsScale)});
    }
}

void AjustesControles::Load() {
    // A file that cannot be read (values that are no numbers included) leaves the scene's layout.
    if (const auto d = fetch<DataControles>(controlLayoutFile())) aplicar(*d);
}

void AjustesControles::aplicar(const DataControles& d) {
    if (engine::Transform* joy = Joy.get()) {
        joy->setLocalPosition({d.JoystickPosX, d.JoystickPosY, d.JoystickPosZ});
        joy->setLocalScale(Vec3{d.JoystickScale});
    }
    if (engine::Transform* btns = Btns.get()) {
        btns->setLocalPosition({d.BotonesPosX, d.BotonesPosY, d.BotonesPosZ});
        btns->setLocalScale(Vec3{d.BotonesScale});
    }
}

// Only the x of each scale is kept: the layout knows uniform scales alone.
void AjustesControles::Save() {
    DataControles d;
    if (engine::Transform* joy = Joy.get()) {
        const Vec3 p = joy->localPosition();
        d.JoystickPosX = p.x;
        d.JoystickPosY = p.y;
        d.JoystickPosZ = p.z;
        d.JoystickScale = joy->localScale().x;
    }
    if (engine::Transform* btns = Btns.get()) {
        const Vec3 p = btns->localPosition();
        d.BotonesPosX = p.x;
        d.BotonesPosY = p.y;
        d.BotonesPosZ = p.z;
        d.BotonesScale = btns->localScale().x;
    }
    store(d, controlLayoutFile());
}

void AjustesControles::Editar(bool Editar) { editar = Editar; }

void AjustesControles::ChangeScene(std::string SceneName) { runtime().loadScene(std::move(SceneName)); }

} // namespace game
