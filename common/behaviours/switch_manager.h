#pragma once
// A pair of light switches. The white one swaps its on and off looks, lights
// or darkens its lamp and shows the dark panel while it is off; the black one
// swaps its looks and lights or darkens its own lamp. Both click. TouchSwitch
// reaches the switches through `instance`.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class SwitchManager : public Behaviour {
public:
    // The switches of the running scene; none without one.
    inline static Handle<SwitchManager> instance;

    // Scene values. Any of them may be missing: what is missing is left out.
    Handle<SceneObject> Lightobject;     // lit by the white switch
    Handle<SceneObject> Lightobject2;    // lit by the black switch
    Handle<SceneObject> whiteonbutton;   // the white switch's "on" look
    Handle<SceneObject> whiteoffbutoff;  // the white switch's "off" look
    Handle<AudioSource> switchsound;     // the click
    Handle<SceneObject> buttonblckon;    // the black switch's "on" look
    Handle<SceneObject> buttonblckoff;   // the black switch's "off" look
    Handle<SceneObject> offpanel;        // shown while the white switch is off

    static void reflect(Reflection<SwitchManager>& r);

    void awake() override;
    void onDestroy() override;

    // Toggles the white switch; the state is read from whether its "on" look
    // is active in the scene.
    void Buttonwhiteclicked();
    // Toggles the black switch; the state is read from its own "on" look.
    void buttonblack();

private:
    void click();
};

}  // namespace tb
