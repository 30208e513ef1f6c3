/*
 * Assembles the bubble game and its burst effect in code. bubbleBurstingTemplate registers the
 * assets, adds the camera and the walled rink, gives the manager the effect, sound and rink it
 * works with, and then scatters twelve bubbles over a grid. The bubbles are physics bodies with
 * random size, lift, sway and pulse, so that they don't move in step. This code only sets starting
 * values; the components it adds do the work once the game runs.
 */
#include "games/throwing/bubbles/template.h"

#include <string>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "games/throwing/bubbles/bubble_assets.h"
#include "games/throwing/bubbles/bubble_brust.h"
#include "games/throwing/bubbles/bubble_brust_manager.h"
#include "games/throwing/bubbles/bubble_drift.h"

namespace tb {
namespace {

// The grid is centred on the rink: columns at x = -2, 0 and 2, rows at y = -3.9, -1.3, 1.3 and
// 3.9.
constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr float kColumnSpacing = 2.0f;
constexpr float kRowSpacing = 2.6f;

// The rink's outline in its own plane: up both sides well past its top (so a
// bubble stays on screen until it has left over the top) and across below
// where bubbles come back.
std::vector<Vec2> rinkWalls(Vec2 rinkSize) {
    const float side = rinkSize.x * 0.5f;
    const float top = rinkSize.y * 0.5f + 5.0f;
    const float bottom = -rinkSize.y * 0.5f - 2.0f;
    // An open chain of three segments: the side left out, across the top, is the bubbles' way out.
    // A rink of 6 by 14 gives sides at -3 and 3, a top at 12 and a bottom at -9.
    return {{-side, top}, {-side, bottom}, {side, bottom}, {side, top}};
}


SpriteRenderer& addRink(SceneObject& root) {
    SpriteRenderer& picture = addSpriteChild(root, "Rink", "bubbles-rink", {0.0f, 0.0f, 0.5f}, -10);
    EdgeCollider2D& walls = picture.object().add<EdgeCollider2D>(rinkWalls(picture.size()));
    walls.material = {0.0f, 0.3f};
    return picture;
}

void addBubble(SceneObject& root, int number, Vec2 at) {
    Random& rng = random();
    SceneObject& bubble = root.addChild("Bubble " + std::to_string(number));
    const float size = rng.range(0.65f, 1.15f);
    bubble.transform().setLocalPosition({at.x, at.y, 0.0f});
    bubble.transform().setLocalScale({size, size, 1.0f});

    SpriteRenderer& look = bubble.add<SpriteRenderer>(assets().sprite("bubbles-bubble"));
    // Only 12 percent of the way from white to a random pure hue, so the picture's own colours
    // still show; pure red gives 1, 0.88, 0.88.
    look.color = lerp(Color::white(), fromHSV(rng.value(), 1.0f, 1.0f), 0.12f);

    // Radius 0.5 fits the sprite, which is 1 unit across; the object's scale sizes both.
    CircleCollider2D& outline = bubble.add<CircleCollider2D>(0.5f);
    outline.material = {0.05f, 0.4f};
    Rigidbody2D& body = bubble.add<Rigidbody2D>();
    // Mass grows with the area: 0.42 for the smallest bubble, 1.32 for the largest.
    body.mass = size * size;
    body.gravityScale = -rng.range(0.06f, 0.11f);  // rises, slowly against the drag
    body.drag = 1.2f;
    body.freezeRotation = true;                    // the highlight stays at the top left

    BubbleDrift& drift = bubble.add<BubbleDrift>();
    drift.Sway = rng.range(0.2f, 0.45f);
    drift.SwayPeriod = rng.range(3.0f, 6.0f);
    drift.SwayPhase = rng.range(0.0f, 2.0f * kPi);

    bubble.add<BubbleBrust>().AnimationSpeed = rng.range(1.5f, 3.5f);
}

}  // namespace

Template bubbleBurstEffectTemplate() {
    return Template("Bubble Burst", [](SceneObject& root) {
        defineBubbleAssets();
        // Longer than the longest particle lifetime below, 0.65 seconds, so the object goes after
        // its particles have ended.
        root.add<DestroyitAfterInterval>().Interval = 1.0f;

        ParticleSystem& ring = addParticleBurst(root, "Ring", "bubbles-ring", 1, 20);
        ring.shape = ParticleShape::Point;
        ring.startSpeed = 0.0f;
        ring.startLifetime = 0.28f;
        ring.startSize = 0.9f;
        ring.startColor = Color{0.92f, 0.97f, 1.0f, 0.85f};
        // With the start size of 0.9 the ring widens from 0.63 to 1.35.
        ring.sizeOverLifetime = Curve::linear(0.7f, 1.5f);
        ring.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});

        ParticleSystem& droplets = addParticleBurst(root, "Droplets", "bubbles-droplet", 16, 21);
        droplets.shape = ParticleShape::Circle;
        droplets.radius = 0.3f;
        droplets.startSpeed = {1.2f, 3.2f};
        droplets.startLifetime = {0.35f, 0.65f};
        droplets.startSize = {0.06f, 0.15f};
        droplets.startColor = {Color{0.80f, 0.96f, 1.0f, 1.0f}, Color{1.0f, 0.85f, 0.97f, 1.0f}};
        droplets.gravityModifier = 0.35f;
        droplets.sizeOverLifetime = Curve::linear(1.0f, 0.3f);
        droplets.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});

        ParticleSystem& glints = addParticleBurst(root, "Sparkles", "bubbles-sparkle", 8, 22);
        glints.shape = ParticleShape::Circle;
        glints.radius = 0.35f;
        glints.startSpeed = {0.4f, 1.4f};
        glints.startLifetime = {0.3f, 0.55f};
        glints.startSize = {0.12f, 0.26f};
        // A four-pointed glint looks the same after a quarter turn, so 0 to 90 degrees covers the
        // orientations it can show.
        glints.startRotation = {0.0f, 90.0f};
        glints.startColor = {Color{1.0f, 0.97f, 0.75f, 1.0f}, Color{0.85f, 0.80f, 1.0f, 1.0f}};
        // Glints have no colour fade; they end by shrinking to nothing.
        glints.sizeOverLifetime = Curve{{{0.0f, 0.4f}, {0.3f, 1.0f}, {1.0f, 0.0f}}};
    });
}

Template bubbleBurstingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineBubbleAssets();
        Camera::addOrthographicMain(root, kRinkTopColor);
        SpriteRenderer& rink = addRink(root);

        AudioSource& pop = addSound(root, "bubbles-pop");
        BubbleBrustManager& manager = root.add<BubbleBrustManager>();
        manager.pts = bubbleBurstEffectTemplate();
        manager.BubblebrustSound = pop;
        manager.rink = rink;

        // A jittered grid, so the bubbles start spread over the rink without touching.
        Random& rng = random();
        int number = 1;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 cell{(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kColumnSpacing,
                                (static_cast<float>(row) - (kRows - 1) * 0.5f) * kRowSpacing};
                // Neighbours in a row stay at least 2 - 0.7 = 1.3 apart between centres and those
                // in a column 2.6 - 1 = 1.6, both more than the largest bubble's 1.15. The
                // outermost edge reaches 2 + 0.35 + 0.575 = 2.925, inside a wall at 3.
                addBubble(root, number++, cell + Vec2{rng.range(-0.35f, 0.35f), rng.range(-0.5f, 0.5f)});
            }
        }
    });
}

}  // namespace tb
