/*
 * Animates a short burst from a single clock. start() moves the object to the board's effects
 * layer, when there is one, and gives each shard a random flight; update() then works out scales,
 * positions and alphas from age_. Only the age is accumulated, so the paths do not depend on the
 * frame rate. flights_ runs parallel to shards, index for index.
 */
#include "games/puzzle/blocks/block_break_effect.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/blocks/game_board_generator.h"

namespace tb {
namespace {

constexpr float kGravity = -14.0f;  // effect units per second squared

void setAlpha(Image& image, float alpha) { image.color.a = clamp01(alpha); }

}  // namespace

void BlockBreakEffect::reflect(Reflection<BlockBreakEffect>& r) {
    r.field("lifetime", &BlockBreakEffect::lifetime);
    r.field("flash", &BlockBreakEffect::flash);
    r.field("ring", &BlockBreakEffect::ring);
    r.field("shards", &BlockBreakEffect::shards);
}

void BlockBreakEffect::start() {
    if (GameBoardGenerator* board = GameBoardGenerator::Instance.get())
        if (SceneObject* layer = board->effectsLayer.get()) {
            // Brings the layout up to date first, because the move to the layer keeps the world
            // position.
            RectTransform::of(object()).syncChain();
            object().setParent(layer, true);
        }
    Random& rng = random();
    flights_.clear();
    for (std::size_t i = 0; i < shards.size(); ++i) {
        // The shards share the circle evenly, each off by up to 0.3 of a step: 6 shards sit 60
        // degrees apart, give or take 18.
        const float angle = (static_cast<float>(i) + rng.range(-0.3f, 0.3f)) * 2.0f * kPi / static_cast<float>(shards.size());
        const float speed = rng.range(3.0f, 5.5f);
        flights_.push_back({{std::cos(angle) * speed, std::sin(angle) * speed + 2.0f}, rng.range(-540.0f, 540.0f)});
    }
}

void BlockBreakEffect::update() {
    age_ += deltaTime();
    const float t = clamp01(age_ / lifetime);
    if (Image* f = flash.get()) {
        f->object().transform().setLocalScale(Vec3{1, 1, 1} * (1.0f + 0.35f * t));
        // Reaches zero at t = 0.4, which is 0.24 s into the default 0.6. Past that the value is
        // negative and setAlpha holds it at 0.
        setAlpha(*f, 0.95f * (1.0f - 2.5f * t));
    }
    if (Image* g = ring.get()) {
        g->object().transform().setLocalScale(Vec3{1, 1, 1} * (0.7f + 1.2f * t));
        setAlpha(*g, 0.8f * (1.0f - t));
    }
    for (std::size_t i = 0; i < shards.size() && i < flights_.size(); ++i) {
        Image* shard = shards[i].get();
        if (!shard) continue;
        const Flight& flight = flights_[i];
        RectTransform::of(shard->object()).anchoredPosition =
            flight.velocity * age_ + Vec2{0.0f, 0.5f * kGravity * age_ * age_};
        Transform& st = shard->object().transform();
        st.setLocalRotation(angleAxis(flight.spin * age_, {0, 0, 1}));
        st.setLocalScale(Vec3{1, 1, 1} * (1.0f - 0.6f * t));
        setAlpha(*shard, 1.0f - t * t);
    }
    // By t = 1 the flash, ring and shards have faded to alpha 0, so the removal does not show.
    if (age_ >= lifetime) scene().destroy(object());
}

}  // namespace tb
