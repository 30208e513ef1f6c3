/*
 * Fits a shape into its hole when a collider with the right tag enters the trigger. The shape is
 * destroyed and a ready-made picture shown in its place, while the count kept on BoardShapes
 * decides when the round is over. Sound and restart follow later as delayed calls by name.
 */
#include "games/creative/board_shapes/boardcollision.h"

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "games/creative/board_shapes/board_shapes.h"

namespace tb {

void boardcollision::onTriggerEnter(Collider& other) {
    if (other.object().tag() != shapename) return;
    SceneObject& shape = other.attachedRigidbody() ? other.attachedRigidbody()->object() : other.object();
    if (shape.destroyPending()) return;  // already dropped in this step
    BoardShapes* board = BoardShapes::instance.get();
    // The shape may still be under the finger, so the drag is ended before the shape is destroyed.
    if (board) board->toDrag.reset();
    invoke("Dropsound", 0.1f);
    scene().destroy(shape);
    if (object().childCount() > 0) object().child(0).setActive(true);
    if (ParticleSystem* sparkle = object().get<ParticleSystem>()) sparkle->emit(24);
    if (!board) return;
    ++board->completed;
    if (board->completed >= BoardShapes::kShapeCount) {
        // Cleared at once, so the count is not left at nine during the two seconds before the
        // restart.
        board->completed = 0;
        setActive(board->winparticles, true);
        invoke("restartgame", 2.0f);
    }
}

void boardcollision::Dropsound() {
    BoardShapes* board = BoardShapes::instance.get();
    if (!board || !board->Dropclip) return;
    if (AudioSource* source = board->GameSoundsource.get()) source->playOneShot(board->Dropclip, 1.0f);
}

void boardcollision::restartgame() {
    BoardShapes* board = BoardShapes::instance.get();
    if (!board) return;
    setActive(board->winparticles, false);
    board->RestartButtons();
}

}  // namespace tb
