// The patience game's pictures, made when the game is first launched: the
// atlas of every card face and the back, and the felt of the table.
#include <benchmark/benchmark.h>

#include "games/puzzle/klondike/klondike_assets.h"

namespace tb::bench {
namespace {

void BM_KlondikeCardAtlas(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(klondikeCardAtlas());
}
BENCHMARK(BM_KlondikeCardAtlas)->Unit(benchmark::kMillisecond);

void BM_KlondikeFelt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(klondikeFeltPicture());
}
BENCHMARK(BM_KlondikeFelt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb::bench
