/*
 * Sets up a round and keeps its display. start() fits the camera, spawns the shooter once and lays
 * out the first targets; againstart() repeats the target part alone and leaves the shooter in
 * place. Other code reaches the object through the static instance. totalmarbles does not reach
 * the screen by itself, so a change to it must be followed by showCount().
 */
#include "games/toys/marbles/game_manager_marbles.h"

#include <string>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"

namespace tb {

void GameManagerMarbles::reflect(Reflection<GameManagerMarbles>& r) {
    r.field("ballTemplate", &GameManagerMarbles::ballTemplate);
    r.field("opponentsTemplate", &GameManagerMarbles::opponentsTemplate);
    r.field("ballSpawnPos", &GameManagerMarbles::ballSpawnPos);
    r.field("powerBar", &GameManagerMarbles::powerBar);
    r.field("asource", &GameManagerMarbles::asource);
    // Reflected as the clip's name, with an empty name for a null clip.
    r.property<GameManagerMarbles, std::string>("aclip",
                                                [](const GameManagerMarbles& g) { return g.aclip ? g.aclip->name() : ""; });
    r.field("totalmarbles", &GameManagerMarbles::totalmarbles);
    r.field("marbleStatus", &GameManagerMarbles::marbleStatus);
    r.field("greenmarbles", &GameManagerMarbles::greenmarbles);
    r.field("maingame", &GameManagerMarbles::maingame);
    r.field("sr", &GameManagerMarbles::sr);
    r.field("marblescamera", &GameManagerMarbles::marblescamera);
    r.field("clearedReward", &GameManagerMarbles::clearedReward);
    r.field("clearedSound", &GameManagerMarbles::clearedSound);
    r.method("againstart", &GameManagerMarbles::againstart);
}

void GameManagerMarbles::awake() { instance = this; }

void GameManagerMarbles::onDestroy() {
    // A newer manager may have taken over instance in awake(); clearing it then would drop the
    // live one.
    if (instance.get() == this) instance = Handle<GameManagerMarbles>{};
}

void GameManagerMarbles::start() {
    Camera* camera = marblescamera.get();
    const Screen& screen = scene().screen();
    // Half the view's height, from the board's half width: 4 units on a 1080 x 1920 screen gives 4
    // x 1920 / 1080 = 7.11, so the width fits exactly. The size checks avoid dividing by zero.
    if (camera && sr && screen.width > 0 && screen.height > 0)
        camera->orthographicSize = sr->worldBounds().extents.x * static_cast<float>(screen.height) /
                                   static_cast<float>(screen.width);
    SceneObject* parent = maingame ? &maingame->object() : nullptr;
    if (ballTemplate) scene().spawn(ballTemplate, ballSpawnPos, Quat{}, parent);
    layOutTargets();
}

void GameManagerMarbles::layOutTargets() {
    SceneObject* parent = maingame ? &maingame->object() : nullptr;
    if (opponentsTemplate)
        greenmarbles = scene().spawn(opponentsTemplate, parent ? parent->transform().position() : Vec3{}, Quat{}, parent);
    if (Image* bar = powerBar.get()) bar->fillAmount = 0.0f;
    totalmarbles = kTargets;
    showCount();
}

void GameManagerMarbles::againstart() { layOutTargets(); }

void GameManagerMarbles::celebrate() {
    setActive(clearedReward, false);  // a burst plays each time it is shown
    setActive(clearedReward, true);
    if (AudioSource* cheer = clearedSound.get()) cheer->play();
}

void GameManagerMarbles::showCount() {
    if (Text* status = marbleStatus.get()) status->text = std::to_string(totalmarbles);
}

}  // namespace tb
