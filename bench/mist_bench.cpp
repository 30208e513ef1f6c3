// Mist wiping: frames of the whole mist game with four fingers rubbing a
// 1080x1920 pane (the wiping, the count of cleared pixels, the upload of
// the wiped rectangle and everything else the frame runs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/creative/mist/remove_moist.h"
#include "games/creative/mist/template.h"

namespace tb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_MistWipeFrame(benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(mistRemovalTemplate("Mist"), {}, {});
    scene.frame(kFrame);
    RemoveMoist* game = RemoveMoist::instance.get();
    auto picture = std::make_shared<Texture>(1080, 1920, Color32{235, 240, 245, 240});
    auto mist = Sprite::fromTexture(picture, 1080.0f / 5.2f);
    game->Moist = mist;
    game->RestartFunctionBtn();
    game->finished = false;
    const Camera* camera = Camera::main(scene);
    const Vec3 centre = camera->worldToScreenPoint(game->transform().position());
    int frame = 0;
    for (auto _ : state) {
        for (int f = 0; f < fingers; ++f) {
            // Each finger circles its own spot, about 40 pixels a frame.
            const float a = static_cast<float>(frame) * 0.12f + static_cast<float>(f) * 1.7f;
            const Vec2 at{centre.x + (150.0f + 60.0f * f) * std::cos(a), centre.y + (220.0f + 50.0f * f) * std::sin(a)};
            scene.input().setFinger(f, frame == 0 ? TouchPhase::Began : TouchPhase::Moved, at);
        }
        scene.frame(kFrame);
        game->m_Texture->texture()->markUploaded();
        ++frame;
        // Fresh mist now and then, so the fingers always have mist to wipe.
        if (frame % 240 == 0) {
            state.PauseTiming();
            game->RestartFunctionBtn();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MistWipeFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tb
