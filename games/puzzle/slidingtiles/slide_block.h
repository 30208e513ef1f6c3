#pragma once
// One tile of the tray: a 2D body the fingers push about. It knocks when it
// hits something hard enough, louder the harder; it hisses when it has slid
// steadily along something for a while; and its number label follows it,
// upright, just in front of it.
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/physics2d/rigidbody2d.h"

namespace tb {

class SlideBlock : public Behaviour {
public:
    Handle<Rigidbody2D> RigidBody;
    Handle<SceneObject> ParentObject;            // the followed transform's object
    Handle<SceneObject> ParentObjectTransform;   // the follower: the block's label
    AudioClipPtr BlockSound;                     // the knock
    AudioClipPtr SliderSound;                    // the slide
    float slideTime = 0.0f;                      // seconds of steady sliding contact
    float SliderThreshOld = 0.35f;               // sliding seconds before the slide sounds
    float ThresholdNoise = 1.2f;                 // impact speed below which a touch is silent
    Template knockEffect;                        // a puff where a knock sounds (optional)

    static void reflect(Reflection<SlideBlock>& r) {
        r.field("RigidBody", &SlideBlock::RigidBody);
        r.field("ParentObject", &SlideBlock::ParentObject);
        r.field("ParentObjectTransform", &SlideBlock::ParentObjectTransform);
        r.field("slideTime", &SlideBlock::slideTime);
        r.field("SliderThreshOld", &SlideBlock::SliderThreshOld);
        r.field("ThresholdNoise", &SlideBlock::ThresholdNoise);
        r.field("knockEffect", &SlideBlock::knockEffect);
    }

    void start() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onCollisionStay2D(const Collision2D& collision) override;
    void onCollisionExit2D(const Collision2D& collision) override;

private:
    void followWithLabel();
};

}  // namespace tb
