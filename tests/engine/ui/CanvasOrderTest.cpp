// The canvas lies in hierarchy order, whatever order its objects were made in: children over
// their parent, later siblings over earlier ones, and an object made at run time under a parent
// among that parent's children. Presses go to the topmost widget in that order.
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class CanvasOrder : public ::testing::Test {
protected:
    GameObject& objeto(const char* name, GameObject* parent = nullptr) {
        return rt.scene().createObject(name, parent ? &parent->transform() : nullptr);
    }
    /// A 200 × 100 button at the middle of the canvas, so all of them overlap.
    GameObject& boton(const char* name, GameObject* parent = nullptr) {
        GameObject& o = objeto(name, parent);
        o.addComponent<Button>()->size = {200, 100, 0};
        return o;
    }
    std::vector<std::string> orden() {
        std::vector<std::string> names;
        for (GameObject* o : canvasOrder(rt.scene())) names.push_back(o->name);
        return names;
    }
    GameObject* encima() { return PointerRouter::hit(rt.scene(), kMedio); }

    static constexpr Vec2 kMedio{0, 0};
    Runtime rt;
};

}  // namespace

TEST_F(CanvasOrder, RootsInCreationOrderEachFollowedByItsChildrenInSiblingOrder) {
    GameObject& hud = objeto("HUD");
    objeto("Salud", &hud);
    GameObject& panel = objeto("Panel");
    objeto("Titulo", &panel);
    GameObject& retrato = objeto("Retrato", &hud);  // made last, but belongs to the HUD
    objeto("Ojo", &retrato);
    objeto("Dinero", &hud);
    EXPECT_EQ(orden(), (std::vector<std::string>{"HUD", "Salud", "Retrato", "Ojo", "Dinero", "Panel", "Titulo"}));
}

TEST_F(CanvasOrder, HiddenAndDestroyedSubtreesAreLeftOutWhole) {
    GameObject& hud = objeto("HUD");
    GameObject& oculto = objeto("Oculto", &hud);
    objeto("HijoDeOculto", &oculto);
    objeto("Visible", &hud);
    GameObject& ido = objeto("Ido");
    objeto("HijoDeIdo", &ido);
    oculto.setActive(false);
    rt.scene().destroy(ido);
    EXPECT_EQ(orden(), (std::vector<std::string>{"HUD", "Visible"}));
}

TEST_F(CanvasOrder, ReparentingMovesAnObjectToTheEndOfItsNewParent) {
    GameObject& a = objeto("A");
    GameObject& b = objeto("B");
    GameObject& hijo = objeto("Hijo", &a);
    objeto("Otro", &b);
    hijo.transform().setParent(&b.transform());
    EXPECT_EQ(orden(), (std::vector<std::string>{"A", "B", "Otro", "Hijo"}));
}

// The game-over panel comes after the HUD in the scene; a portrait spawned into the HUD once
// the level runs must not take the panel's presses (nor be drawn over it).
TEST_F(CanvasOrder, AWidgetMadeAtRunTimeUnderAnEarlierParentStaysUnderLaterPanels) {
    GameObject& hud = objeto("HUD");
    boton("Pausa", &hud);
    GameObject& panel = boton("PanelFinDelJuego");
    rt.run(1);
    boton("Retrato", &hud);
    rt.run(1);
    EXPECT_EQ(encima(), &panel);
    panel.setActive(false);
    EXPECT_EQ(encima()->name, "Retrato") << "the later sibling of the pause button lies over it";
}

TEST_F(CanvasOrder, AChildLiesOverItsParentEvenWhenTheParentWasMadeLater) {
    GameObject& grupo = objeto("Grupo");
    GameObject& hijo = boton("Hijo");
    GameObject& padre = boton("Padre", &grupo);
    hijo.transform().setParent(&padre.transform());
    EXPECT_EQ(encima(), &hijo);
}
