#include "game/progress/AjustesControles.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/KeepClear.h"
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

constexpr int kAchiques = 12;      // steps of shrinking a group that has no room
constexpr float kAchique = 0.92f;  // each one 8 % smaller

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

}  // namespace

void AjustesControles::start() {
    if (CargarAlInicio) Load();
    mantenerALaVista();
}

// Edit step: the sliders' values go straight onto the groups, z flattened to the canvas.
// Then the groups are kept in view: while editing every frame, else when the screen changes
// (turned, resized) and the frame after, once the rest of the layout has followed it.
void AjustesControles::update() {
    if (editar) {
        colocar(Joy, {valor(JoyX), valor(JoyY), 0}, valor(JoyScale));
        colocar(Btns, {valor(BtnsX), valor(BtnsY), 0}, valor(BtnsScale));
    }
    if (runtime().canvas.size() != pantallaVista_) revisiones_ = 2;
    if (editar || revisiones_ > 0) mantenerALaVista();
    if (revisiones_ > 0) --revisiones_;
}

// The stick keeps its place first and the buttons give way; buttons with nowhere to go push
// the stick instead. A group too big for any free place on this screen is made smaller
// until it fits (or stops shrinking: its buttons keep a thumb's size).
void AjustesControles::mantenerALaVista() {
    pantallaVista_ = runtime().canvas.size();
    engine::Transform* joy = Joy.get();
    engine::Transform* btns = Btns.get();
    const std::vector<engine::CanvasRect> fijos = engine::pressableBoxesOutside(scene(), {joy, btns});
    auto despejar = [&](engine::Transform* grupo, engine::Transform* otro) {
        if (!grupo) return;
        std::vector<engine::CanvasRect> otros = fijos;
        if (otro)
            if (const auto caja = engine::groupBox(*otro)) otros.push_back(*caja);
        for (int vez = 0; vez < kAchiques && !engine::keepClear(*grupo, otros, pantallaVista_); ++vez)
            grupo->setLocalScale(grupo->localScale() * kAchique);
    };
    despejar(joy, nullptr);
    despejar(btns, joy);
    despejar(joy, btns);
}

void AjustesControles::Load() {
    // A file that cannot be read (values that are no numbers included) leaves the scene's layout.
    if (const auto d = fetchIn<DataControles>(runtime(), controlLayoutFile(runtime().dataFolder))) {
        aplicar(*d);
        mantenerALaVista();  // a layout kept on another screen, or a damaged one, comes back in view
    }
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

}  // namespace game
