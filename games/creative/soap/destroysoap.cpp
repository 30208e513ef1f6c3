#include "games/creative/soap/destroysoap.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/soap/manager.h"

namespace tb {
namespace {

constexpr float kCurlSeconds = 0.45f;

// The cut piece lifts off the bar, curls over backwards and shrinks away.
void peelOff(SceneObject& piece) {
    if (Collider* box = piece.get<Collider>()) box->setEnabled(false);
    Transform& t = piece.transform();
    const Handle<SceneObject> handle = &piece;
    tweenMove(t, t.position() + Vec3{random().range(-0.15f, 0.15f), 0.3f, random().range(-0.2f, 0.2f)}, kCurlSeconds)
        .ease(Ease::OutQuad);
    tweenRotateEuler(t, t.eulerAngles() + Vec3{random().range(-200.0f, -120.0f), random().range(-40.0f, 40.0f), 0.0f},
                     kCurlSeconds);
    const Vec3 size = t.localScale();
    tweenScale(t, {size.x * 0.6f, size.y * 0.5f, 0.0f}, kCurlSeconds)
        .ease(Ease::InQuad)
        .onComplete([handle] { setActive(handle, false); });
}

}  // namespace

void destroysoap::reflect(Reflection<destroysoap>& r) {
    r.field("shavings", &destroysoap::shavings);
    r.field("cutSound", &destroysoap::cutSound);
}

void destroysoap::onTriggerEnter(Collider& other) { cut(other.object()); }

// A piece inside the trigger when its layer becomes the current one never
// enters it again; counting what stays inside keeps such a soap finishable.
void destroysoap::onTriggerStay(Collider& other) { cut(other.object()); }

bool destroysoap::cut(SceneObject& piece) {
    if (!piece.compareTag("soap")) return false;
    manager* game = manager::instance.get();
    if (!game) return false;
    piece.setTag("notag");
    if (ParticleSystem* bits = shavings.get()) {
        if (const MeshRenderer* look = piece.get<MeshRenderer>(); look && look->sharedMaterial)
            bits->startColor = look->sharedMaterial->color;
        bits->transform().setPosition(piece.transform().position());
        bits->emit(8);
    }
    if (AudioSource* scrape = cutSound.get()) {
        scrape->pitch = random().range(0.85f, 1.15f);
        scrape->play();
    }
    peelOff(piece);
    game->pieceCut();
    return true;
}

}  // namespace tb
