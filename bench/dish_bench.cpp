// Dish scrubbing: frames of the whole dish game with 4,000 dirt particles
// on the dish while the sponge circles over it taking dirt off.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/scene.h"
#include "games/creative/dishes/dish_wash_manager.h"
#include "games/creative/dishes/template.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDirt = 4000;

void refill(DishWashManager& game) {
    for (ParticleSystem* dirt : {game.myParticleSys1.get(), game.myParticleSys2.get()}) {
        dirt->clear();
        dirt->emit(kDirt / 2);
    }
}

void BM_DishScrubFrame(benchmark::State& state) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(dishWashingTemplate("Dishes"), {}, {});
    for (int i = 0; i < 150; ++i) scene.frame(kFrame);  // the dish has arrived and settled
    DishWashManager& game = *DishWashManager::instance;
    refill(game);
    Transform& sponge = game.Spong->transform();
    int frame = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(frame) * 0.05f;
        sponge.setPosition({0.8f * std::cos(a), sponge.position().y, 0.8f * std::sin(a)});
        scene.frame(kFrame);
        ++frame;
        if (game.dirtLeft() < kDirt * 3 / 4) {
            state.PauseTiming();
            refill(game);
            state.ResumeTiming();
        }
    }
    state.counters["dirt"] = game.dirtLeft();
}
BENCHMARK(BM_DishScrubFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb
