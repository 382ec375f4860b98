// The typewriter: letters appear one per SmooftSpeed of game time, counted in 16-bit units.
#include "engine/ui/Label.h"
#include "game/levels/LevelWorld.h"
#include "game/menus/DinamicText.h"

namespace menus_test {
namespace {

// Drives the typewriter through a label it writes into and compares the label's text after set
// stretches of game time. The fixture puts both on one object, links them and runs a frame before
// a test begins. Sending a text shows its first letter during the send itself; the rest come only
// as frames run, so each test alternates sending, advancing and checking.
class Maquina : public ::testing::Test {
protected:
    levels_test::LevelWorld w;
    game::DinamicText* texto = nullptr;
    engine::Label* label = nullptr;

    Maquina() {
        engine::GameObject& o = w.objeto("Misiones");
        label = o.addComponent<engine::Label>();
        // Old text lets a test tell an emptied label from one never written to.
        label->text = "viejo";
        texto = o.addComponent<game::DinamicText>();
        texto->TM = label;
        texto->SmooftSpeed = 0.25f;
        w.frame();
    }
    void escribir(const std::string& t) { engine::send(texto->gameObject(), game::msg::Escribir, t); }
    // Steps of 1/64 s are exact in binary, so waits end on a known frame: 0.25 s is 16 frames.
    void avanzar(float s) { w.rt.run(static_cast<int>(s * 64 + 0.5f), 1.0f / 64); }
};

TEST_F(Maquina, TheFirstLetterShowsAtOnceAndEachNextAfterTheWait) {
    escribir("Hola");
    EXPECT_EQ(texto->Palabra, "Hola");
    EXPECT_EQ(label->text, "H");
    // Waits add up from the send: still "H" at 0.125 s, then "Ho" at 0.25, "Hol" at 0.5 and "Hola"
    // at 0.75.
    const std::vector<std::pair<float, std::string>> tabla{{0.125f, "H"}, {0.125f, "Ho"}, {0.25f, "Hol"}, {0.25f, "Hola"}, {1, "Hola"}};
    for (const auto& [paso, esperado] : tabla) {
        avanzar(paso);
        EXPECT_EQ(label->text, esperado);
    }
}

TEST_F(Maquina, SpanishLettersTakeOneStepAndOthersOutsideTheBasicPlaneTwo) {
    escribir("¡Año");
    EXPECT_EQ(label->text, "¡");
    avanzar(0.25f);
    EXPECT_EQ(label->text, "¡A");
    avanzar(0.25f);
    EXPECT_EQ(label->text, "¡Añ");
    avanzar(0.25f);
    EXPECT_EQ(label->text, "¡Año");

    // The emoji is two 16-bit units, so "b" is the fourth unit and comes after three waits.
    escribir("a\U0001F44Ab");
    EXPECT_EQ(label->text, "a");
    avanzar(0.25f);
    EXPECT_EQ(label->text, "a") << "the first half of the pair draws nothing";
    avanzar(0.25f);
    EXPECT_EQ(label->text, "a\U0001F44A");
    avanzar(0.25f);
    EXPECT_EQ(label->text, "a\U0001F44Ab");
}

TEST_F(Maquina, AnEmptyTextEmptiesTheLabel) {
    escribir("");
    EXPECT_EQ(label->text, "");
    avanzar(1);
    EXPECT_EQ(label->text, "");
}

TEST_F(Maquina, ANewTextDoesNotStopTheOldOneAndTheLastWriterShows) {
    escribir("abcdef");
    avanzar(0.25f);
    escribir("XY");
    EXPECT_EQ(label->text, "X");
    // At 0.5 s the old text writes "abc" and the new one then overwrites it with "XY".
    avanzar(0.25f);
    EXPECT_EQ(label->text, "XY") << "the new one writes after the old in each frame";
    avanzar(0.25f);
    EXPECT_EQ(label->text, "abcd") << "the old one keeps going";
}

TEST_F(Maquina, WithNoWaitTheTextGrowsOneLetterPerFrameAndTimeZeroStopsIt) {
    texto->SmooftSpeed = 0;
    escribir("abc");
    EXPECT_EQ(label->text, "a");
    w.frame();
    EXPECT_EQ(label->text, "ab");
    w.rt.time.timeScale = 0;
    // Only waits that start from now on use this value; the one before "c" began at zero.
    texto->SmooftSpeed = 0.1f;
    w.frame(10);
    EXPECT_EQ(label->text, "abc") << "the zero wait already ran out before time stopped";
    escribir("xyz");
    w.frame(10);
    EXPECT_EQ(label->text, "x") << "no wait runs out while time is stopped";
}

}  // namespace
}  // namespace menus_test
