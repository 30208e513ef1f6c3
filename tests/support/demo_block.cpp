/*
 * Makes a block of the demo react to being hit and touched: hard impacts are counted and click,
 * and a touch throws it up with a random spin.
 */
#include "tests/support/demo_block.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {

void DemoBlock::reflect(Reflection<DemoBlock>& r) {
    r.field("hopSpeed", &DemoBlock::hopSpeed);
    r.field("knockSpeed", &DemoBlock::knockSpeed);
    r.field("knocks", &DemoBlock::knocks);
    r.method("hop", &DemoBlock::hop);
}

void DemoBlock::onCollisionEnter(const Collision& collision) {
    // Louder with speed: an impact at 3 units per second plays at volume 0.5, and from 6 on at
    // full volume. The knock is counted even if the object has no AudioSource.
    const float speed = length(collision.relativeVelocity);
    if (speed < knockSpeed) return;
    ++knocks;
    if (AudioSource* source = object().get<AudioSource>())
        source->playOneShot(assets().sound("click"), clamp01(speed / 6.0f));
}

void DemoBlock::onPointerDown() { hop(); }

void DemoBlock::hop() {
    Rigidbody* body = object().get<Rigidbody>();
    if (!body) return;
    body->setVelocity({random().range(-1.0f, 1.0f), hopSpeed, 0.0f});
    body->setAngularVelocity({random().range(-4.0f, 4.0f), random().range(-4.0f, 4.0f), random().range(-4.0f, 4.0f)});
}

}  // namespace tb
