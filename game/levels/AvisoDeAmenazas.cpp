/*
 * Each frame this turns the living enemies around the player into a packed row of reusable edge
 * marks. The update refreshes its cached references every tenth frame, captures the camera and
 * player once, gathers the threats and hands them one by one to the placement code. That code
 * projects a threat, decides whether it needs a mark, and keeps the mark clear of those already
 * placed. Slots must be filled in rising order, because the overlap test reads the positions
 * recorded for lower slots in the same frame. Slots left over at the end are hidden, not
 * destroyed.
 */
#include "game/levels/AvisoDeAmenazas.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/boss/IA_Gefe01.h"
#include "game/contract/Names.h"
#include "game/opponents/IA_Peleador.h"

#include <algorithm>
#include <cmath>

namespace game {

void AvisoDeAmenazas::bind(engine::Binding<AvisoDeAmenazas>& b) {
    b.field("Vista", &AvisoDeAmenazas::Vista)
        .field("Color", &AvisoDeAmenazas::Color)
        .field("ColorLejos", &AvisoDeAmenazas::ColorLejos)
        .field("Tamano", &AvisoDeAmenazas::Tamano)
        .field("Margen", &AvisoDeAmenazas::Margen)
        .field("Controles", &AvisoDeAmenazas::Controles)
        .field("Pulgares", &AvisoDeAmenazas::Pulgares)
        .field("PulgaresAncho", &AvisoDeAmenazas::PulgaresAncho)
        .field("Cerca", &AvisoDeAmenazas::Cerca)
        .field("RelojAviso", &AvisoDeAmenazas::RelojAviso);
}

namespace {
using engine::Vec2;
using engine::Vec3;

constexpr float kPecho = 1.1f;  // m above the feet: where a mark points

bool golpeando(const engine::Animator* a) {
    return a && (a->isInState(anim::Golpe1) || a->isInState(anim::Golpe2) || a->isInState(anim::Golpe3) ||
                 a->isInState(anim::GolpeEspecial));
}

// Drops the height, so a step or a jump does not change who counts as near.
float sobreElSuelo(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace

// The view and the fighter as this frame has them, worked out once for every mark.
struct AvisoDeAmenazas::Mirada {
    Vec3 ojo{0};
    engine::Quat haciaVista{1, 0, 0, 0};  // world to the view's axes
    float tanMedia = 1, aspecto = 1, cerca = 0.1f;
    Vec3 jugador{0}, frente{0, 0, 1};

    // Where `p` falls on the screen, -1 to 1 on each axis (y up); `delante` false when it is
    // behind the camera, which looks down the street: then it is far below the bottom edge,
    // to the side it stands on.
    Vec2 proyectar(Vec3 p, bool& delante) const {
        // In view axes z is the depth ahead of the camera, x the side and y the height.
        const Vec3 q = haciaVista * (p - ojo);
        delante = q.z > cerca;
        // The floor of 0.01 keeps the divisions below from blowing up for a point level with the
        // camera.
        const float z = std::max(std::abs(q.z), 0.01f);
        // With tanMedia 0.5 and aspecto 2, a point at (5, 1, 10) lands at x 5 / 10 = 0.5 and y 1 /
        // 5 = 0.2.
        Vec2 s{q.x / (z * tanMedia * aspecto), q.y / (z * tanMedia)};
        // The extra 0.01 keeps the vector from being zero, which could not be normalised.
        if (!delante) s = glm::normalize(Vec2{q.x, -std::abs(q.z) - std::abs(q.y) - 0.01f}) * 1e3f;
        return s;
    }
};

bool AvisoDeAmenazas::aPuntoDeGolpear(const engine::GameObject& enemigo, Vec3 jugador) const {
    if (sobreElSuelo(enemigo.transform().position(), jugador) > Cerca) return false;
    // Either sign is enough: the swing clock has reached the warning time, or a blow is already
    // playing. The clock counts only while the fighter has an enemy fixed.
    if (const auto* p = enemigo.getComponent<IA_Peleador>())
        return !p->murio && p->EnemigoFijado && (p->tiempoCombo >= RelojAviso || golpeando(p->Anim.get()));
    if (const auto* g = enemigo.getComponent<IA_Gefe01>()) return !g->murio && (g->combatir || golpeando(g->Animador.get()));
    return false;
}

std::vector<AvisoDeAmenazas::Amenaza> AvisoDeAmenazas::buscar(Vec3 jugador) const {
    std::vector<Amenaza> out;
    for (const engine::Ref<engine::GameObject>& r : enemigos_) {
        const engine::GameObject* e = r.get();
        // The cached list can be several frames old, so an enemy may have gone or been switched
        // off since the search.
        if (!e || e->destroyed() || !e->activeInHierarchy()) continue;
        const auto* p = e->getComponent<IA_Peleador>();
        const auto* g = e->getComponent<IA_Gefe01>();
        if ((!p && !g) || (p && p->murio) || (g && g->murio)) continue;  // crates and doors are no threat
        out.push_back({e->transform().position() + Vec3{0, kPecho, 0}, aPuntoDeGolpear(*e, jugador)});
    }
    return out;
}

namespace {
constexpr int kFramesEntreBusquedas = 10;
}  // namespace

float AvisoDeAmenazas::tamano() const { return Tamano * runtime().canvas.physicalFactor(); }
float AvisoDeAmenazas::margen() const { return Margen * runtime().canvas.physicalFactor(); }

void AvisoDeAmenazas::update() {
    if (!jugador_) jugador_ = scene().findWithTag(tags::Player);
    // The counter starts at 0, so the first update searches at once; after that it counts down
    // from 10 and searches on every tenth update.
    if (--hastaBuscar_ <= 0) {
        hastaBuscar_ = kFramesEntreBusquedas;
        enemigos_.clear();
        for (engine::GameObject* e : scene().findAllWithTag(tags::Fighter)) enemigos_.emplace_back(e);
        medirControles();
    }
    const engine::GameObject* jugador = jugador_.get();
    // Only the local pointer is cleared: n stays 0, the loop at the end hides every mark, and the
    // kept reference works again if the player is reactivated.
    if (jugador && (jugador->destroyed() || !jugador->activeInHierarchy())) jugador = nullptr;
    std::size_t n = 0;
    if (jugador && Vista) {
        const engine::Transform& vista = Vista->transform();
        const Vec2 size = runtime().canvas.size();
        Mirada m;
        m.ojo = vista.position();
        m.haciaVista = glm::inverse(vista.rotation());
        m.aspecto = size.x / std::max(size.y, 1.0f);
        // Half the vertical angle gives the half height of the view at depth 1: 90 degrees gives
        // tan 45 = 1.
        m.tanMedia = std::tan(glm::radians(Vista->verticalFieldOfView(m.aspecto)) * 0.5f);
        m.cerca = Vista->nearClip;
        m.jugador = jugador->transform().position();
        m.frente = jugador->transform().forward();
        for (const Amenaza& a : buscar(m.jugador)) {
            const std::size_t before = n;
            marcar(n, a, m);
            // A slot is used up only if its mark ended up active. A threat that needs none leaves
            // n alone, so the next threat takes the same slot and the shown marks stay packed from
            // 0.
            if (marcas_.size() > before && marcas_[before] && marcas_[before]->activeSelf()) ++n;
        }
    }
    // Marks shown in an earlier frame but not needed now are switched off and kept for reuse.
    for (std::size_t i = n; i < marcas_.size(); ++i)
        if (marcas_[i] && marcas_[i]->activeSelf()) marcas_[i]->setActive(false);
    shown_ = static_cast<int>(n);
}

// Mark `i` for threat `a`, shown only when it needs one: out of sight, or at the back and swinging.
void AvisoDeAmenazas::marcar(std::size_t i, const Amenaza& a, const Mirada& m) {
    const Vec2 size = runtime().canvas.size();
    bool delante = true;
    const Vec2 s = m.proyectar(a.pecho, delante);
    // With the default 0.18 the strip's top is at -0.64, and with a width of 0.3 the corners begin
    // at |x| = 0.4.
    const float suelo = Pulgares * 2 - 1;      // the top of the thumbs' corners, in -1..1
    const float lado = 1 - PulgaresAncho * 2;  // where a corner begins, |x| in -1..1
    const Vec2 enCanvas = (s * 0.5f + 0.5f) * size;
    const engine::CanvasRect* pulgar = bajoUnPulgar(enCanvas);
    // Measured control rectangles take over completely when there are some; the strip and corner
    // shares serve only when none was measured.
    const bool bajoPulgares = pulgares_.empty() ? s.y < suelo && std::abs(s.x) > lado : pulgar != nullptr;
    const bool fuera = !delante || std::abs(s.x) > 1 || std::abs(s.y) > 1 || bajoPulgares;
    const Vec3 f = m.frente;
    const Vec3 hacia = a.pecho - m.jugador;
    // The sign of the dot product on the ground plane: negative means the enemy is behind the way
    // the fighter faces, whatever the camera sees.
    const bool detras = f.x * hacia.x + f.z * hacia.z < 0;
    // An enemy in plain view needs a mark only when it is both behind the back and about to
    // strike. Hiding the slot here is what tells the update not to count it.
    if (!fuera && !(detras && a.golpea)) {
        if (i < marcas_.size() && marcas_[i]) marcas_[i]->setActive(false);
        return;
    }
    // From the centre toward the enemy until the inset edge: the mark sits on that side.
    const Vec2 half = size * 0.5f - Vec2{margen()};
    Vec2 at = (s * 0.5f + 0.5f) * size;
    if (fuera) {
        const Vec2 d = s;
        // Scales the direction until its larger axis reaches 1: (2, 0.5) gives k = min(0.5, 2) =
        // 0.5 and so (1, 0.25), on the right edge. The 1e9 stands in for an axis near zero, so the
        // other one decides.
        const float k = std::min(std::abs(d.x) > 1e-6f ? 1 / std::abs(d.x) : 1e9f, std::abs(d.y) > 1e-6f ? 1 / std::abs(d.y) : 1e9f);
        at = size * 0.5f + Vec2{d.x * k * half.x, d.y * k * half.y};
        // In view but under the thumbs: just over their strip, straight above the enemy.
        if (delante && std::abs(d.x) <= 1 && d.y >= -1 && bajoPulgares) {
            const float encima = pulgar ? pulgar->centre.y + pulgar->size.y * 0.5f : Pulgares * size.y;
            // Half a side above the top, so the mark's lower edge just meets the covered area.
            at = {enCanvas.x, encima + tamano() * 0.5f};
        }
    } else {
        at.y += tamano();  // over the head of the one about to swing
    }
    // The raised positions above can pass the inset edge, so all placements are clamped before the
    // overlap test.
    at = glm::clamp(at, Vec2{margen()}, size - Vec2{margen()});
    at = apartar(at, i, size);
    engine::GameObject& marcaI = marca(i);
    marcaI.transform().setPosition({at.x, at.y, 0});
    // Cuts off positions left from an earlier frame beyond this slot; the lower ones were written
    // in this frame.
    puestas_.resize(i + 1);
    puestas_[i] = at;
    // The factor runs between 0.5 and 1 at 14 radians a second, a little over two beats a second,
    // so a beating mark never outgrows the side used for spacing.
    const float latido = a.golpea ? 0.75f + 0.25f * std::sin(static_cast<float>(runtime().time.time) * 14) : 1.0f;
    if (auto* panel = marcaI.getComponent<engine::Panel>()) {
        panel->color = a.golpea ? Color : ColorLejos;
        panel->size = {tamano() * latido, tamano() * latido, 0};
    }
    if (!marcaI.activeSelf()) marcaI.setActive(true);
}

void AvisoDeAmenazas::medirControles() {
    pulgares_.clear();
    for (const engine::Ref<engine::Transform>& grupo : Controles) {
        const engine::Transform* g = grupo.get();
        if (!g || !g->gameObject().activeInHierarchy()) continue;
        // The bounds start inside out so that the first widget sets both corners. A group with no
        // visible widget keeps lo above hi and adds no rectangle.
        Vec2 lo{1e9f}, hi{-1e9f};
        std::vector<const engine::Transform*> pila{g};
        while (!pila.empty()) {
            const engine::Transform* t = pila.back();
            pila.pop_back();
            // Skipping here also skips the children, which are pushed only further down.
            if (!t->gameObject().activeInHierarchy()) continue;
            for (const engine::Widget* w : t->gameObject().getComponents<engine::Widget>()) {
                const engine::CanvasRect r = w->rect();
                // A widget without area would still stretch the bounds to its centre.
                if (r.size.x <= 0 || r.size.y <= 0) continue;
                lo = glm::min(lo, r.centre - r.size * 0.5f);
                hi = glm::max(hi, r.centre + r.size * 0.5f);
            }
            for (const engine::Transform* c : t->children()) pila.push_back(c);
        }
        if (lo.x <= hi.x) pulgares_.push_back({(lo + hi) * 0.5f, hi - lo, Vec2{1}});
    }
}

const engine::CanvasRect* AvisoDeAmenazas::bajoUnPulgar(Vec2 p) const {
    for (const engine::CanvasRect& r : pulgares_)
        if (std::abs(p.x - r.centre.x) <= r.size.x * 0.5f && std::abs(p.y - r.centre.y) <= r.size.y * 0.5f) return &r;
    return nullptr;
}

// Two enemies in one direction get two marks side by side along the edge, not one over the other.
Vec2 AvisoDeAmenazas::apartar(Vec2 at, std::size_t i, Vec2 size) const {
    // Along the top or bottom edge a mark moves sideways; elsewhere it moves up or down. The 1
    // unit of slack absorbs rounding after the clamp.
    const bool arribaOAbajo = at.y <= margen() + 1 || at.y >= size.y - margen() - 1;
    // The tries are capped because the clamp can hold a mark in a full corner; after 16 an overlap
    // is accepted.
    for (int intento = 0; intento < 16; ++intento) {
        bool choca = false;
        // Two squares overlap when their centres are closer than one side on both axes; only lower
        // slots are compared.
        for (std::size_t j = 0; j < i && j < puestas_.size() && !choca; ++j)
            choca = std::abs(puestas_[j].x - at.x) < tamano() && std::abs(puestas_[j].y - at.y) < tamano();
        if (!choca) break;
        if (arribaOAbajo) at.x += tamano() * 1.1f;
        else at.y += at.y < size.y * 0.5f ? tamano() * 1.1f : -tamano() * 1.1f;  // toward the middle
        at = glm::clamp(at, Vec2{margen()}, size - Vec2{margen()});
    }
    return at;
}

engine::GameObject& AvisoDeAmenazas::marca(std::size_t i) {
    // Appends until slot i exists. A slot whose object is gone is refilled in place, so the other
    // marks keep their indices.
    while (marcas_.size() <= i || !marcas_[i]) {
        engine::GameObject& o = scene().createObject("Amenaza", &transform());
        o.layer = gameObject().layer;
        o.addComponent<engine::Panel>()->size = {tamano(), tamano(), 0};
        engine::GameObject& signo = scene().createObject("Signo", &o.transform());
        signo.layer = gameObject().layer;
        auto* label = signo.addComponent<engine::Label>();
        label->text = "!";
        label->fontSize = tamano() * 0.8f;
        label->alignment = "center";
        if (i < marcas_.size()) marcas_[i] = &o;
        else marcas_.emplace_back(&o);
    }
    return *marcas_[i];
}

}  // namespace game
