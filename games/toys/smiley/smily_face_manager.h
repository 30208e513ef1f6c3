#pragma once
// Three squishy smiley buttons. A finger pressing one (or sliding onto it)
// pops it out with a squeak and a random pop, with a new random face;
// lifting any finger sends all three back in, and presses are ignored for
// a moment after.
//
// A face object is tagged (and named) "smily1", "smily2" or "smily3" while
// it can be pressed and "noname" while it is out; its first child shows
// the face picture; its animator has the bool parameters "comeout" and
// "comeback"; its mesh's first blend shape weight is 0 while it rests.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"

namespace tb {

class SmilyFaceManager : public Behaviour {
public:
    std::vector<Handle<SceneObject>> smileys;
    std::vector<std::shared_ptr<Texture>> smileysTextures;
    Handle<AudioSource> pressingSource;
    AudioClipPtr pressingClip;           // the squeak
    Handle<AudioSource> popingsource;
    std::vector<AudioClipPtr> popingClips;
    Handle<SceneObject> first;
    Handle<SceneObject> second;
    Handle<SceneObject> third;
    Touch touch;                          // the touch being looked at
    bool active = false;                  // presses are blocked for a moment after a release

    static void reflect(Reflection<SmilyFaceManager>& r);

    void start() override;
    void update() override;

    // Pops `face` out if it rests and can be pressed.
    void press(SceneObject& face);
    // Ends the short block after a release.
    void unblockPresses();

private:
    void giveRandomFace(SceneObject& face);
    void sendBack(SceneObject* face);
};

}  // namespace tb
