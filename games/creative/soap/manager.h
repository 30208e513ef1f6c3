#pragma once
// The soap cutting game: a bar of six layers of small pieces. The knife
// (pushed and pulled by `move`) cuts the pieces of the current layer; when
// every piece of it is cut the knife drops to the next layer, and after the
// sixth the count goes up and, a moment later, the next of five soaps
// replaces the old one. Buttons choose a soap.
//
// A soap template has the layers 0 (top) to 5 as its first six children,
// each layer's children being its pieces; a piece can be cut while its tag
// is "soap".
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

namespace tb {

class manager : public Behaviour {
public:
    inline static Handle<manager> instance;

    static constexpr int kSoaps = 5;
    static constexpr int kLayers = 6;
    static constexpr float kLayerDrop = 0.15f;
    static constexpr float kFinishedPause = 2.5f;
    static constexpr float kReplaceDelay = 0.5f;

    std::vector<Template> soaps;
    Handle<SceneObject> knifeparent;
    Handle<Transform> knifeparenttransform;
    Handle<SceneObject> activeSoap;
    int soap_layer = 0;
    int count_layer_elements = 0;
    int total_layer_elements = 0;
    Handle<Text> countertext;
    int counter = 0;
    Handle<SceneObject> generatedSoap;
    Handle<Transform> MainParent;
    std::vector<Handle<SceneObject>> selected;
    int soapno = 0;
    Handle<SceneObject> img;
    bool finished = false;
    Handle<SceneObject> celebration;  // confetti when a soap is finished
    Handle<AudioSource> doneSound;
    Handle<SceneObject> hint;         // how to push the knife, until the first cut

    Vec2 view{24.0f, 46.0f};  // degrees the camera keeps in view across and up and down

    static void reflect(Reflection<manager>& r);

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Bound to the soap buttons.
    void selectionbutton(int index);
    void startroutine();
    void dsftn();
    Routine delayrestart();
    void finishedtruee();

    // One more piece of the current layer is cut: moves on to the next
    // layer, or finishes the soap, when it was the layer's last.
    void pieceCut();

private:
    void layOut(int soap);
    void showSelected(int index);
    void tagLayer(int layer);
    SceneObject* layer(int index) const;
};

}  // namespace tb
