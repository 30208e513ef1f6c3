/*
 * Keeps the turn and the score of the toss on top of FlickThrower, whose hooks it overrides to
 * make, aim and release a ball. ballready gates new balls: aiming closes it, and a timer reopens
 * it 3 seconds after a release or timeout. The balls report zone changes to recount(), which
 * rebuilds its tally from ballslist instead of adding and subtracting. A filled board raises
 * value, starts the celebration and leaves the clearing to the ball that completed it.
 */
#include "games/toys/tictac/tictac_ball_manager.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/tictac/tictac_ballscript.h"

namespace tb {
namespace {

std::string materialName(const std::shared_ptr<Material>& m) { return m ? m->name : ""; }

}  // namespace

// The steep power slope, the shot point taken four times from the aim, and
// the ball thrown at power / 1.7; the waiting ball rests on its stand.
tictacBallManager::tictacBallManager() : FlickThrower(FlickStyle{5.0f, 4.0f, 1.0f / 1.7f, false}) {}

void tictacBallManager::reflect(Reflection<tictacBallManager>& r) {
    r.field("scoretxt", &tictacBallManager::scoretxt);
    r.field("value", &tictacBallManager::value);
    reflectShot(r, "ballBody");
    r.field("ballready", &tictacBallManager::ballready);
    r.field("ballthrow", &tictacBallManager::ballthrow);
    r.field("ballontable", &tictacBallManager::ballontable);
    r.field("spawningpoint", &tictacBallManager::spawningpoint);
    r.property<tictacBallManager, std::string>("redmaterial",
                                               [](const tictacBallManager& m) { return materialName(m.redmaterial); });
    r.property<tictacBallManager, std::string>("bluematerial",
                                               [](const tictacBallManager& m) { return materialName(m.bluematerial); });
    r.field("mat", &tictacBallManager::mat);
    r.field("count", &tictacBallManager::count);
    r.field("maingame", &tictacBallManager::maingame);
    r.field("ballslist", &tictacBallManager::ballslist);
    r.field("cellEffect", &tictacBallManager::cellEffect);
    r.field("cellSound", &tictacBallManager::cellSound);
    r.field("boardEffect", &tictacBallManager::boardEffect);
    r.field("boardSound", &tictacBallManager::boardSound);
    r.field("winPanel", &tictacBallManager::winPanel);
    r.method("bm", &tictacBallManager::bm);
    r.method("ballreadytrue", &tictacBallManager::ballreadytrue);
    r.method("ball", &tictacBallManager::ball);
    r.method("diedball", &tictacBallManager::diedball);
    r.method("hideWinPanel", &tictacBallManager::hideWinPanel);
}

void tictacBallManager::awake() { instance = this; }

void tictacBallManager::start() {
    mat = true;
    ballready = true;
    instance = this;
    value = 0;
    showScore();
    touchPos.x = -1.0f;
    count = 0;
}

void tictacBallManager::onDestroy() {
    // Cleared just when it still points here, so a manager that has since taken over keeps its
    // place.
    if (instance.get() == this) instance.reset();
}

// Returns null and leaves the colour turn untouched when the template or spawn point is absent.
// Otherwise the ball joins ballslist, without which recount() would not see it, and the turn
// flips: blue, red, blue.
SceneObject* tictacBallManager::makeBall() {
    const SceneObject* spawn = spawningpoint.get();
    if (!ballTemplate || !spawn) return nullptr;
    SceneObject& made = scene().spawn(ballTemplate, spawn->transform().position(), Quat{}, maingame.get());
    if (MeshRenderer* look = made.getInChildren<MeshRenderer>())
        look->sharedMaterial = mat ? bluematerial : redmaterial;
    mat = !mat;
    ballslist.push_back(made);
    return &made;
}

void tictacBallManager::whileAiming() {
    // bm() acts on whichever ball is newest when it fires. At 2 seconds it comes before the
    // 3-second wait after release ends, so that is normally still the thrown ball.
    invoke("bm", kRestCheckDelay);
    if (AudioSource* sound = ballthrow.get()) sound->play();
    ballready = false;
}

void tictacBallManager::afterRelease() { invoke("ballreadytrue", kNextBallDelay); }

void tictacBallManager::afterTimeout() { invoke("ballreadytrue", kNextBallDelay); }

void tictacBallManager::bm() {
    if (tictacBallscript* newest = tictacBallscript::instance.get()) newest->ballmovemnt = true;
}

void tictacBallManager::ballreadytrue() { ballready = true; }

void tictacBallManager::ball() {
    dropBall(true);
    invoke("ballreadytrue", kNextBallDelay);
}

// Unlike ball(), this opens the gate at once instead of after 3 seconds.
void tictacBallManager::diedball() {
    dropBall(true);
    ballready = true;
}

void tictacBallManager::hideWinPanel() { setActive(winPanel, false); }

void tictacBallManager::showScore() {
    if (Text* label = scoretxt.get()) label->text = std::to_string(value);
}

// Tallies balls, not distinct cells: two in one cell count as two, and one ball touching two zones
// counts once. A ball leaving a zone updates count but cannot fill the board.
void tictacBallManager::recount(SceneObject& entered, bool afterEntry) {
    std::vector<tictacBallscript*> lying;
    for (const auto& handle : ballslist) {
        SceneObject* o = handle.get();
        // A ball marked for destruction may still resolve through its handle, so pending ones are
        // skipped.
        tictacBallscript* b = o && !o->destroyPending() ? o->get<tictacBallscript>() : nullptr;
        if (b && b->cellsInside() > 0 && !b->counted()) lying.push_back(b);
    }
    count = static_cast<int>(lying.size());
    if (!afterEntry || count < kCells) return;
    // Marked balls stay in the cells until the clearing, so without this the next entry would fill
    // the board again; with it, a tenth ball starts at 1.
    for (tictacBallscript* b : lying) b->markCounted();
    count = 0;
    value += 1;
    showScore();
    if (ParticleSystem* confetti = boardEffect.get()) confetti->play();
    if (AudioSource* cheer = boardSound.get()) cheer->play();
    setActive(winPanel, true);
    invoke("hideWinPanel", kWinPanelTime);
    if (tictacBallscript* last = entered.get<tictacBallscript>())
        last->invoke("objclearftn", tictacBallscript::kClearDelay);
}

}  // namespace tb
