/*
 * Decides what the needle's contacts mean. onTriggerEnter2D sorts them by tag into a cut or a
 * break, and both report to the DalgonaManager instance, which schedules the next lay-out. Setting
 * iscompleted at the end of a cookie makes later contacts return at once, until a lay-out clears
 * it.
 */
#include "games/creative/cookie/dalgona_trigger.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/creative/cookie/dalgona_manager.h"

namespace tb {
namespace {

void restart(const Handle<SceneObject>& effect) {
    setActive(effect, false);
    setActive(effect, true);
}

}  // namespace

// With its collider off, a cut piece cannot be met and counted twice. Only the groove's renderer
// is switched, so its object stays active.
void setPieceCut(SceneObject& piece, bool cut) {
    if (Collider2D* outline = piece.get<Collider2D>()) outline->setEnabled(!cut);
    if (SpriteRenderer* groove = piece.getInChildren<SpriteRenderer>(true)) groove->setEnabled(cut);
}

void DalgonaTrigger::reflect(Reflection<DalgonaTrigger>& r) {
    r.field("pts", &DalgonaTrigger::pts);
    r.field("pts2", &DalgonaTrigger::pts2);
    r.field("cutSound", &DalgonaTrigger::cutSound);
    r.field("breakSound", &DalgonaTrigger::breakSound);
}

void DalgonaTrigger::onTriggerEnter2D(Collider2D& other) {
    if (DalgonaManager::iscompleted || !DalgonaManager::instance) return;
    SceneObject& touched = other.object();
    if (touched.compareTag("mask")) cut(other);
    else if (touched.compareTag("shape")) breakCookie(touched);
}

void DalgonaTrigger::cut(Collider2D& piece) {
    DalgonaManager& game = *DalgonaManager::instance;
    setPieceCut(piece.object(), true);
    restart(pts);
    if (AudioSource* scratch = cutSound.get()) {
        scratch->pitch = random().range(0.85f, 1.2f);
        scratch->play();
    }
    game.cutcounter += 1;
    // The 30th cut still returns here; the 31st goes on to finish the cookie.
    if (game.cutcounter < DalgonaManager::kCutsToFree) return;
    game.Completed();
    setActive(game.DetectTouchController, false);
    game.cutcounter = 0;
    game.counter += 1;
    game.DisplayScore();
    DalgonaManager::iscompleted = true;
}

void DalgonaTrigger::breakCookie(SceneObject& inside) {
    DalgonaManager& game = *DalgonaManager::instance;
    setActive(game.Dalgona, false);
    // Hidden separately from the cookie, so layOut has to switch it on again as well as Dalgona.
    inside.setActive(false);
    restart(pts2);
    if (AudioSource* crack = breakSound.get()) crack->play();
    game.Afterfaiuler();
    game.cutcounter = 0;
    setActive(game.DetectTouchController, false);
    DalgonaManager::iscompleted = true;
}

}  // namespace tb
