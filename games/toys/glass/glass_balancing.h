#pragma once
// GlassBalancing: the stacking toy's manager. A cycle makes numberOfGlass
// hidden glass copies, one a frame, then brings them into play one at a
// time at the spawn point; each new glass waits there until the player has
// taken the previous one well below it (3.25 units). The player grabs a
// glass, drags it (its velocity follows the finger, gravity off) and lets it
// go to drop. After numberOfGlass - 1 glasses the cycle starts over by
// itself 1.5 s later; the restart button does it at once.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"
#include "engine/render/mesh.h"
#include "games/toys/gestures/touchable_glass.h"

namespace tb {

class Glass;

class GlassBalancing : public Behaviour {
public:
    // How far below the spawn point the newest glass must be before the next one shows.
    static constexpr float kNextGlassDrop = 3.25f;
    // Seconds from the last glass of a cycle to the restart.
    static constexpr float kCycleEndDelay = 1.5f;

    Handle<Glass> selectedStone;  // the glass held; none when nothing is held (or it was destroyed)
    float dragPower = 2.0f;
    int numberOfGlass = 10;
    int glassMass = 0;  // glasses brought into play in this cycle
    std::vector<Handle<SceneObject>> glasses;
    Handle<Transform> glassPosition;
    Handle<Transform> glassMainObject;
    std::vector<std::shared_ptr<Mesh>> glassMeshes;
    std::vector<std::shared_ptr<Mesh>> glassColliders;
    Template glassTemplate;
    Vec3 touchOffset;
    int oldRandomglass = -1;
    bool initialDrag = false;
    bool once = false;
    Handle<AudioSource> takeSound;  // a soft tick when a glass is taken
    Handle<SceneObject> cycleReward;  // confetti above the stack, played when a cycle is complete
    Handle<AudioSource> rewardSound;

    static void reflect(Reflection<GlassBalancing>& r);

    // Starts the first cycle.
    void start() override;
    // Brings the next glass once the newest is well below the spawn point;
    // schedules the restart once the last of the cycle is shown.
    void update() override;

    void EnterStone();
    void TakeStone(Glass& bottle);
    void OnBeginDrag(const TOUCH& tocco);
    void OnKeep(const TOUCH& tocco);
    void LeaveStone();
    void Resetit();

private:
    Routine setUpCycle();
    // Binds the glass's press, begin drag, keep and release to the handlers.
    void wire(Glass& glass);
    bool isHeld(const TOUCH& tocco) const;

    RoutineHandle setUp_;
};

}  // namespace tb
