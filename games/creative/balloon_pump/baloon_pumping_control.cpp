/*
 * Lets a finger work a pump handle that inflates a balloon until it bursts. update() compares the
 * handle's height with the last one seen: rising grows the balloon, falling shrinks it, and a slow
 * leak pulls it back towards its rest size all the while. Once the balloon reaches the burst
 * scale, burstBalloon() destroys it, shows the effect and schedules againStart(), which spawns the
 * next one through newBalloon(). Between the two the balloon handle is empty and update() does
 * nothing.
 */
#include "games/creative/balloon_pump/baloon_pumping_control.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

Vec3 towardsRest(Vec3 scale, float fraction) {
    const float r = BaloonPumpingControl::kRestScale;
    // Closes a fraction of the remaining gap, so shrinking slows down near the rest size. The
    // clamp stops a long frame from overshooting it.
    return lerp(scale, Vec3{r, r, r}, clamp01(fraction));
}

}  // namespace

void BaloonPumpingControl::reflect(Reflection<BaloonPumpingControl>& r) {
    using B = BaloonPumpingControl;
    r.field("speed", &B::speed);
    r.property<B, Vec2>("touch", [](const B& b) { return b.touch.position; });
    r.field("baloon", &B::baloon);
    r.field("allBalloons", &B::allBalloons);
    r.property<B, std::vector<Vec2>>("animCurve", [](const B& b) {
        std::vector<Vec2> keys;
        for (const Keyframe& k : b.animCurve.keys()) keys.push_back({k.time, k.value});
        return keys;
    });
    r.field("currentXPosition", &B::currentXPosition);
    r.field("inflate", &B::inflate);
    r.field("deflate", &B::deflate);
    r.field("popup", &B::popup);
    r.field("burstparticle", &B::burstparticle);
    r.field("burstColor", &B::burstColor);
    r.field("burst", &B::burst);
    r.field("tutorial", &B::tutorial);
    r.field("main", &B::main);
    r.field("allcolors", &B::allcolors);
    r.property<B, std::string>("baloonmaterail",
                               [](const B& b) { return b.baloonmaterail ? b.baloonmaterail->name : std::string(); });
    r.field("airpuff", &B::airpuff);
    r.method("againStart", &B::againStart);
    r.method("IsPointerOverUIObject", &B::IsPointerOverUIObject);
}

void BaloonPumpingControl::start() { newBalloon(true); }

void BaloonPumpingControl::againStart() { newBalloon(false); }

// Used for the first balloon and each later one; only the first brings up the tutorial. An empty
// colour or shape list skips that part.
void BaloonPumpingControl::newBalloon(bool first) {
    if (!allcolors.empty()) {
        const Color colour = allcolors[static_cast<std::size_t>(random().range(0, static_cast<int>(allcolors.size())))];
        // Recolours the shared material, while burstColor keeps a copy for the shreds after the
        // balloon is gone.
        if (baloonmaterail) baloonmaterail->color = colour;
        burstColor = colour;
    }
    if (!allBalloons.empty()) {
        const Template& shape = allBalloons[static_cast<std::size_t>(random().range(0, static_cast<int>(allBalloons.size())))];
        SceneObject& balloon = main ? scene().spawn(shape, *main) : scene().spawn(shape);
        balloon.transform().setLocalScale({kRestScale, kRestScale, kRestScale});
        baloon = balloon;
    }
    // Holds the handle's height, the y value, despite its name; update() measures the pump
    // direction against it.
    currentXPosition = transform().position().y;
    stop(inflate);
    stop(deflate);
    stop(popup);
    burst = false;
    if (first) setActive(tutorial, true);
}

void BaloonPumpingControl::update() {
    SceneObject* balloon = baloon.get();
    if (!balloon) return;
    Transform& look = balloon->transform();
    // Checked before any input, so a balloon that grows past the limit in one frame bursts at the
    // start of the next.
    if (look.localScale().x >= kBurstScale) {
        burstBalloon(*balloon);
        return;
    }

    Input& in = input();
    if (in.touchCount() > 0) {
        touch = in.getTouch(0);
        // A finger that lands on the interface is ignored until another touch begins, even if it
        // slides off. -1 stands for no ignored finger.
        if (touch.phase == TouchPhase::Began)
            ignoredFinger_ = IsPointerOverUIObject() ? touch.fingerId : -1;
        const bool ignored = touch.fingerId == ignoredFinger_ || IsPointerOverUIObject();
        if (!burst && !ignored) {
            if (touch.phase == TouchPhase::Moved) {
                // The handle is moved only at the end of this block, so the height read here is
                // the result of the previous move and the balloon follows one move later.
                const float y = transform().position().y;
                if (y > currentXPosition) {
                    currentXPosition = y;
                    if (look.localScale().x < kFullScale) {
                        // The curve is read at a tiny time, 0.0016 for a 0.016 second frame, so
                        // its value right at the start sets how much each upward move adds.
                        const float s = animCurve.evaluate(deltaTime() * 0.1f);
                        look.setLocalScale(look.localScale() + Vec3{s, s, s});
                        if (ParticleSystem* puff = airpuff.get()) puff->emit(1);
                    }
                    play(inflate);
                    stop(deflate);
                    stop(popup);
                } else if (y < currentXPosition) {
                    currentXPosition = y;
                    look.setLocalScale(towardsRest(look.localScale(), deltaTime() * 0.1f));
                    play(deflate);
                    stop(inflate);
                    stop(popup);
                }
                Vec3 handle = transform().position();
                // At either limit the height stops changing, so pushing further neither inflates
                // nor deflates.
                handle.y = std::clamp(handle.y + touch.deltaPosition.y * speed, kLowest, kHighest);
                transform().setPosition(handle);
            } else if (look.localScale().x > kRestScale) {
                look.setLocalScale(towardsRest(look.localScale(), deltaTime() * 0.2f));
                play(deflate);
            }
        }
    }
    // The leak runs with or without a finger, also after a growth step in the same frame, so
    // pumping has to outpace it.
    if (look.localScale().x > kRestScale) look.setLocalScale(towardsRest(look.localScale(), deltaTime() * 0.2f));
}

void BaloonPumpingControl::burstBalloon(SceneObject& balloon) {
    burst = true;
    // Read before the balloon is destroyed, as the effect still needs the place.
    const Vec3 centre = balloon.transform().position() + Vec3{0.0f, 4.5f, -1.0f};
    scene().destroy(balloon);
    // The empty handle makes update() return early until the next balloon is spawned.
    baloon.reset();
    stop(inflate);
    stop(deflate);
    play(popup);
    if (burstparticle) {
        SceneObject& effect = scene().spawn(burstparticle, centre, Quat{}, main.get());
        for (ParticleSystem* p : effect.getAllInChildren<ParticleSystem>(true))
            if (p->object().name() == "Shreds") {
                // The shreds came out with the template's colour: send them again in the balloon's.
                p->startColor = {burstColor, lerp(burstColor, Color::white(), 0.3f)};
                // Has to be taken before clear(), which leaves no particles to count.
                const int count = p->particleCount();
                p->clear();
                p->emit(count);
            }
    }
    setActive(tutorial, false);
    // Leaves half a second for the burst before the next balloon appears.
    invoke("againStart", 0.5f);
}

// Looks at the first finger only, the same one update() follows, and answers false when there is
// none.
bool BaloonPumpingControl::IsPointerOverUIObject() {
    Input& in = input();
    if (in.touchCount() == 0) return false;
    return isPointerOverUi(scene(), in.getTouch(0).fingerId);
}

// A sound is switched on and off through its object, so update() can ask for it again on each move
// without starting it over.
void BaloonPumpingControl::play(const Handle<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->object().setActive(true);
}

void BaloonPumpingControl::stop(const Handle<AudioSource>& sound) {
    if (AudioSource* s = sound.get()) s->object().setActive(false);
}

}  // namespace tb
