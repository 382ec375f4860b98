// By-name send to an object with three components, against a direct virtual call.
#include "engine/core/Binding.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

const Message<std::int32_t> Dano1{"Dano1"};

struct Hurtable {
    virtual ~Hurtable() = default;
    virtual void hurt(std::int32_t d) = 0;
};

struct Fighter : Component, Hurtable {
    std::int32_t Vida = 1 << 30;
    void Dano1Handler(std::int32_t d) { Vida -= d; }
    // Kept out of line: the send path cannot inline its handler either.
    [[gnu::noinline]] void hurt(std::int32_t d) override { Vida -= d; }
    static void bind(Binding<Fighter>& b) { b.handler<&Fighter::Dano1Handler>(Dano1); }
};
struct Bystander : Component {};

struct Setup {
    Runtime rt;
    GameObject& target = rt.scene().createObject("Peleador");
    Fighter* fighter;
    Setup() {
        target.addComponent<Bystander>();
        fighter = target.addComponent<Fighter>();
        target.addComponent<Bystander>();
    }
};

void BM_SendByName(benchmark::State& state) {
    Setup s;
    for (auto _ : state) benchmark::DoNotOptimize(send(s.target, Dano1, 1));
}
BENCHMARK(BM_SendByName);

void BM_SendRealToIntegerHandler(benchmark::State& state) {
    Setup s;
    for (auto _ : state) benchmark::DoNotOptimize(send(s.target, Dano1, 1.5f));
}
BENCHMARK(BM_SendRealToIntegerHandler);

void BM_DirectVirtualCall(benchmark::State& state) {
    Setup s;
    Hurtable* h = s.fighter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);  // a fresh pointer each time: no devirtualised loop
        h->hurt(1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectVirtualCall);

}  // namespace

BENCHMARK_MAIN();
