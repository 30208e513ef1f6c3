#include "games/toys/stoneskipping/stone_skipping_manager.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "games/toys/stoneskipping/stonescript.h"

namespace tb {

// The steep power slope, the shot point taken four times from the aim, and
// the stone thrown at power × 1.5, held still in the hand until it leaves.
StoneSkipping_manager::StoneSkipping_manager() : FlickThrower(FlickStyle{5.0f, 4.0f, 1.5f, true}) {}

void StoneSkipping_manager::reflect(Reflection<StoneSkipping_manager>& r) {
    reflectShot(r, "ballBody");
    r.field("ballready", &StoneSkipping_manager::ballready);
    r.field("maingame", &StoneSkipping_manager::maingame);
    r.field("WaterEffects", &StoneSkipping_manager::WaterEffects);
    r.field("duckobj", &StoneSkipping_manager::duckobj);
    r.field("objduck", &StoneSkipping_manager::objduck);
    r.field("scoretxt", &StoneSkipping_manager::scoretxt);
    r.field("scorevalue", &StoneSkipping_manager::scorevalue);
    r.field("duckpoints", &StoneSkipping_manager::duckpoints);
    r.field("ducksound", &StoneSkipping_manager::ducksound);
    r.field("watersplashsound", &StoneSkipping_manager::watersplashsound);
    r.field("watersplashsound1", &StoneSkipping_manager::watersplashsound1);
    r.field("stonthrow", &StoneSkipping_manager::stonthrow);
    r.field("colliderb", &StoneSkipping_manager::colliderb);
    r.field("rippleTemplate", &StoneSkipping_manager::rippleTemplate);
    r.method("ball", &StoneSkipping_manager::ball);
    r.method("diedball", &StoneSkipping_manager::diedball);
}

void StoneSkipping_manager::awake() { instance = this; }

void StoneSkipping_manager::start() {
    ballready = true;
    instance = this;
    touchPos.x = -1.0f;
    spawnDuck();
    scorevalue = 0;
    showScore();
}

void StoneSkipping_manager::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void StoneSkipping_manager::update() {
    if (!objduck.get()) spawnDuck();
    FlickThrower::update();
}

void StoneSkipping_manager::spawnDuck() {
    if (!duckobj) return;
    const Vec3 at{random().range(kDuckXMin, kDuckXMax), kDuckY, 0.0f};
    objduck = scene().spawn(duckobj, at, transform().rotation(), maingame.get());
}

SceneObject* StoneSkipping_manager::makeBall() {
    const Transform* point = shotPoint.get();
    if (!ballTemplate || !point) return nullptr;
    setActive(colliderb, true);
    SceneObject& stone = scene().spawn(ballTemplate, point->position(), transform().rotation(), maingame.get());
    stone.add<Stonescript>();
    return &stone;
}

void StoneSkipping_manager::whileAiming() {
    if (AudioSource* sound = stonthrow.get()) sound->play();
    ballready = false;
}

void StoneSkipping_manager::beforeShot() { setActive(colliderb, false); }

void StoneSkipping_manager::ball() { dropBall(true); }

void StoneSkipping_manager::diedball() {
    dropBall(true);
    ballready = true;
}

void StoneSkipping_manager::showScore() {
    if (Text* label = scoretxt.get()) label->text = std::to_string(scorevalue);
}

void StoneSkipping_manager::ripple(Vec3 at) {
    if (rippleTemplate) scene().spawn(rippleTemplate, {at.x, 0.01f, at.z}, Quat{}, maingame.get());
}

}  // namespace tb
