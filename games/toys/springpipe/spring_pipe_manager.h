#pragma once
// The stretchy pipe: a finger that lands on it (collider tagged "pipe") and
// drags down stretches it, dragging back up lets it relax. The stretch is
// the weight of the pipe mesh's first blend shape (0 relaxed, 100 fully
// stretched); it eases slowly towards twice the pixels pulled and changes
// only while the finger moves. A creak sounds at every whole step of change,
// as loud as the finger is far from where it grabbed.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace tb {

class springPipeManager : public Behaviour {
public:
    Vec3 startPosition;              // the touch's screen position at the grab (z 0)
    bool isSwiping = false;          // a grab is under way
    float swipeSpeed = 2.0f;         // stretch aimed at per pixel pulled down
    Handle<AudioSource> gameAudio;
    AudioClipPtr soundplay;          // the creak
    float deltaY = 0.0f;             // vertical pixels from the grab point to the finger
    int previousvalue = 0;           // whole-number stretch before and now
    int updatedvalue = 0;
    Handle<Camera> springPipeCam;

    // How the stretched pipe shows: its renderer (on this object), the
    // collider that follows its length, the cap at its lower end and the
    // puffs that go with a creak.
    Handle<MeshRenderer> pipeRenderer;
    Handle<BoxCollider> pipeCollider;
    Handle<SceneObject> bottomCap;
    Handle<ParticleSystem> creakPuff;
    float relaxedLength = 1.0f;      // world length of the pipe at rest
    float stretchedLength = 2.0f;    // and fully stretched

    static void reflect(Reflection<springPipeManager>& r);

    void start() override;
    void update() override;

    // The stretch, 0..100.
    float stretch() const;

private:
    void setStretch(float weight);
    void grab(Vec2 at);
    void pull(Vec2 at);
};

}  // namespace tb
