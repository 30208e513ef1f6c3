#pragma once
// The shape-sorter board: the first finger picks a shape up, carries it
// over the board's plane and lets it go; a shape dropped anywhere but its
// own hole glides back to where it was picked. When all nine are in, a
// celebration plays and the shapes are laid out again in a new order.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"

namespace tb {

class BoardShapes : public Behaviour {
public:
    inline static Handle<BoardShapes> instance;
    static constexpr int kShapeCount = 9;

    Handle<Transform> toDrag;              // the shape under the finger
    Vec3 startingposition;                 // where the picked shape was
    Quat startingrotation;
    Handle<SceneObject> selectedShape;     // the last picked shape
    int completed = 0;                     // shapes fitted since the last lay-out
    bool present = false;                  // a released shape glides back; touches wait
    Handle<Camera> mycamera;
    AudioClipPtr Dropclip, selectclip;
    Handle<AudioSource> GameSoundsource;
    Handle<Transform> MainGameObj;         // parent of the spawned shapes
    std::vector<Handle<Transform>> objectsStartingPositions;
    std::vector<Template> shapeObjects;    // box, cylinder, diamond, flower, heart, hexagon, star, sun, triangle
    std::vector<Handle<SceneObject>> fixedshapes;  // the fitted pictures in the holes
    Handle<SceneObject> winparticles;
    Handle<SceneObject> one, two, three, four, five, six, seven, eight, nine;

    static void reflect(Reflection<BoardShapes>& r);

    void awake() override;
    void start() override;
    void update() override;

    void RestartButtons();
    void dieall();
    void makePresentfalse();

    // The shape tags the finger can pick up.
    static bool isShapeTag(const std::string& tag);
    // The spawned shapes, one to nine.
    std::vector<Handle<SceneObject>*> spawned();

private:
    void layOut();
    void pick(const Vec2& screenPoint);
    void drag(const Vec2& screenPoint);
    void release();
    static void setGravity(Transform& shape, bool on);
};

}  // namespace tb
