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

// A group's place in the layout: its local position and one scale for all three axes.
void colocar(const engine::Ref<engine::Transform>& grupo, Vec3 posicion, float escala) {
    if (engine::Transform* t = grupo.get()) {
        t->setLocalPosition(posicion);
        t->setLocalScale(Vec3{escala});
    }
}

// Only the x of the scale is kept: the layout knows uniform scales alone.
void leer(const engine::Ref<engine::Transform>& grupo, float& x, float& y, float& z, float& escala) {
    if (engine::Transform* t = grupo.get()) {
        const Vec3 p = t->localPosition();
        x = p.x;
        y = p.y;
        z = p.z;
        escala = t->localScale().x;
    }
}

} // namespace

void AjustesControles::start() {
    if (CargarAlInicio) Load();
}

// Edit step: the sliders' values go straight onto the groups, z flattened to the canvas.
void AjustesControles::update() {
    if (!editar) return;
    colocar(Joy, {valor(JoyX), valor(JoyY), 0}, valor(JoyScale));
    colocar(Btns, {valor(BtnsX), valor(BtnsY), 0}, valor(BtnsScale));
}

void AjustesControles::Load() {
    // A file that cannot be read (values that are no numbers included) leaves the scene's layout.
    if (const auto d = fetchIn<DataControles>(runtime(), controlLayoutFile(runtime().dataFolder))) aplicar(*d);
}

void AjustesControles::aplicar(const DataControles& d) {
    colocar(Joy, {d.JoystickPosX, d.JoystickPosY, d.JoystickPosZ}, d.JoystickScale);
    colocar(Btns, {d.BotonesPosX, d.BotonesPosY, d.BotonesPosZ}, d.BotonesScale);
}

void AjustesControles::Save() {
    DataControles d;
    leer(Joy, d.JoystickPosX, d.JoystickPosY, d.JoystickPosZ, d.JoystickScale);
    leer(Btns, d.BotonesPosX, d.BotonesPosY, d.BotonesPosZ, d.BotonesScale);
    storeIn(runtime(), d, controlLayoutFile(runtime().dataFolder));
}

void AjustesControles::Editar(bool Editar) { editar = Editar; }

void AjustesControles::ChangeScene(std::string SceneName) { runtime().loadScene(std::move(SceneName)); }

} // namespace game
