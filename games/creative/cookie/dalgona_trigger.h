#pragma once
// The needle's trigger: an outline piece (tag "mask") it meets is cut (its
// collider off, its groove shown, a puff of crumbs and a scratch), and the
// 31st cut frees the shape; meeting the inside (tag "shape") breaks the
// cookie. Nothing more counts once the cookie is finished or broken.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class Collider2D;

class DalgonaTrigger : public Behaviour {
public:
    Handle<SceneObject> pts;   // the cut effect
    Handle<SceneObject> pts2;  // the break effect
    Handle<AudioSource> cutSound;
    Handle<AudioSource> breakSound;

    static void reflect(Reflection<DalgonaTrigger>& r);

    void onTriggerEnter2D(Collider2D& other) override;

private:
    void cut(Collider2D& piece);
    void breakCookie(SceneObject& inside);
};

// Cuts or restores one outline piece: its collider off and groove shown, or back.
void setPieceCut(SceneObject& piece, bool cut);

}  // namespace tb
