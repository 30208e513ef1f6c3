#pragma once
// The press head: while the press button is held it comes down towards
// y = 30 with a machine sound, flattens the toy inside its trigger volume,
// spreads the squashed layers from y = 35 and, at y = 31, crushes the toy
// and brings the next one a moment later. The toy buttons pick a toy.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"

namespace tb {

class hydralicPress : public Behaviour {
public:
    inline static Handle<hydralicPress> instance;
    inline static int toyGeneratednumber = 0;  // the toy in play

    bool comeDown = false;      // the head is moving down
    bool startLayering = false; // the layers were switched on in this press
    bool stopFinish = false;    // the end of this press was handled
    std::vector<Handle<SceneObject>> allLayers;  // squashed layers, each with a MeshRenderer and a layerScript
    std::vector<Template> toys;                  // the nine toys
    Handle<SceneObject> generatedToy;            // the toy under the press
    Handle<SceneObject> startSound, machinesound, endsound;
    Handle<SceneObject> mainGameParent;          // parent of the spawned toy
    std::vector<Handle<SceneObject>> selected;   // one highlight per toy button
    Handle<SceneObject> crushEffect;             // the burst of bits played at the crush

    // The flattest a toy gets: a squashed toy keeps a sliver of height, so
    // neither the picture nor the physics shape ever turns inside out.
    static constexpr float kFlattestScale = 0.04f;
    static constexpr int kToyCount = 9;
    static constexpr float kTopY = 75.0f, kBottomY = 30.0f, kLayerY = 35.0f, kFinishY = 31.0f;

    static void reflect(Reflection<hydralicPress>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerStay(Collider& other) override;

    // 1 while the press button is held, 0 when it is let go.
    void btnPressed(int truefalse);
    void toysbutton(int index);
    void startmachine();
    void layerss();
    void restartgame();
    void destroytoy();

private:
    void layOutToy();
    void resetPress();
    void switchOnLayers();
    void finishPress();
    void logToy() const;
};

}  // namespace tb
