#pragma once
// The pencil in the sharpener. Circling a finger around the sharpener turns
// the pencil; turning it the sharpening way sheds curled shavings with a
// scraping sound and shortens it. Fully sharpened it slides out, the count
// goes up and a new pencil of random colour slides in.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "games/toys/gestures/swipeable.h"

namespace tb {

class Pencil : public Behaviour {
public:
    static constexpr float kNewLength = 4.0f, kShortestLength = 0.6f;
    static constexpr float kBodyPerLength = 1.6f;  // world units of pencil body per unit of length scale

    Handle<SceneObject> swipetxt;           // the hint, hidden at the first drag
    Handle<Transform> pencil;               // the body; its local z scale is the length
    Handle<Transform> pencil_parent;        // the holder that turns and slides
    Handle<Transform> pencilEnd;            // the ferrule and eraser, kept at the body's back end
    float length = kNewLength;
    std::vector<AudioClipPtr> sounds;       // scraping sounds
    Handle<Transform> Sphere;               // the axis marker: forward turns, up is angle zero
    float RotationModifier = 1.0f;          // pencil degrees per degree of finger travel
    float deltaT = 0.0f;                    // the finger's angle around the axis
    Touchee oldT;                           // the previous touch record
    bool hasOldT = false;
    float oldDeltaT = 0.0f;
    float corner = 0.0f;                    // degrees travelled since the previous drag event
    float maxG = 720.0f;                    // degrees of turning that sharpen a pencil
    float currentEndorsement = 0.0f;        // degrees turned on this pencil
    bool pencilInserted = false;            // a pencil sits in the sharpener and can be turned
    float cornerTemp = 0.0f;                // degrees since the last shaving
    float thresholdTemp = 10.0f;            // degrees per shaving
    Handle<Text> points;                    // shows SharpPencils
    int SharpPencils = 0;
    float lengthNormalized = 1.0f;
    Handle<Transform> PencilInSharpener;    // where a pencil sits while sharpened
    Handle<Transform> Penciloutofthesharpener;  // where a finished pencil slides to
    float Insertionspeed = 0.2f;            // slide-in distance per frame
    float speedExit = 0.1f;                 // half the slide-out distance per frame
    Vec2 touchStartPos, touchEndPos;
    float minSwipeDistance = 50.0f;
    float swipeDistance = 0.0f;
    Vec2 swipeDirection;                    // of the last swipe long enough to count
    Handle<AudioSource> channels;           // plays the scraping
    Template pencilpart;                    // a shaving; its first child is tinted with the pencil's colour
    Handle<Transform> sharpparent;          // parent of the shavings
    std::vector<Color> allcolors;
    std::shared_ptr<Material> pencilmaterial;
    Color pencilColor = Color::white();     // the colour the material and the shavings wear now
    bool pencilout = false, pencilin = false, check = false;
    Handle<AudioSource> doneSound;          // the chime of a finished pencil
    Handle<SceneObject> doneEffect;         // sparkles at the sharpener when a pencil is done

    static void reflect(Reflection<Pencil>& r);

    void start() override;
    void update() override;

    void Touchftn(const Touchee& touch);
    void mainfunctionality(const Touchee& touch);
    void PencilMass();
    void Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume, int channel, bool waitForComplete);
    void BrickPencil();
    void PencilRemoved();
    void Temp(float angle);
    void CheckSwipe();

private:
    void takeColour();
    float angleAround(Vec3 worldPoint) const;
    Vec3 fromAxis(Vec3 worldPoint) const;
    bool moveTowards(Transform& moving, const Transform& target, float step);
};

}  // namespace tb
