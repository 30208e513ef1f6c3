#pragma once
// The mist wiping game: a picture (`frame`) lies behind a misted pane (this
// object's sprite, with a 2D collider covering it). Every finger on the pane
// wipes the mist along its path; when no pixel of mist is left the reward
// shows and, 3.5 seconds later, the next of the ten pictures comes behind
// fresh mist. Picture buttons choose a picture, the restart button brings
// the mist back over the current one.
//
// The working mist is a pixel canvas made from the sprite `Moist`; its
// visible pixels are counted as they change, so the completion test costs
// nothing per frame and each frame uploads only the rectangle it wiped. The
// working pixels are the canvas's own; `m_Colors` reads them back.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/pixel_canvas/pixel_canvas.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/creative/mist/mist_wipe.h"

namespace tb {

class RemoveMoist : public Behaviour {
public:
    inline static Handle<RemoveMoist> instance;

    static constexpr int kPictures = 10;
    static constexpr float kNextPictureDelay = 3.5f;

    std::unique_ptr<PixelCanvas> m_Texture;     // the working mist
    RaycastHit2D hit;                           // the last hit of a finger on the pane
    Handle<SpriteRenderer> spriteRend;          // this object's renderer
    Color32 zeroAlpha{0, 0, 0, 0};              // what a wiped pixel becomes
    int erSize = 40;                            // wiping radius, texture pixels
    PixelPoint lastPos;                         // the first finger's pixel at the last frame
    bool Drawing = false;                       // a stroke is under way
    std::shared_ptr<Sprite> Moist;              // the mist picture
    Handle<AudioSource> sound;                  // the wiping sound; its object is active while wiping
    bool again = true;                          // the completion may still fire for this picture
    Handle<SceneObject> effects;                // the celebration
    Handle<SpriteRenderer> frame;               // the picture behind the mist
    std::vector<std::shared_ptr<Sprite>> frames;
    std::vector<Handle<SceneObject>> selected;  // one highlight per picture button
    int framnum = 0;
    Handle<SceneObject> img;                    // the reward
    Handle<SceneObject> restrtbtn;
    bool finished = false;                      // while true, touches wipe nothing
    Handle<ParticleSystem> drops;               // droplets shed where a finger wipes
    Handle<AudioSource> clearSound;             // the chime of a cleared pane
    Vec2 view{6.0f, 10.0f};                     // the world area the camera keeps on screen

    static void reflect(Reflection<RemoveMoist>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Bound to the picture buttons: picture `index` behind fresh mist.
    void framesbutton(int index);
    // Bound to the restart button: fresh mist over the same picture.
    void RestartFunctionBtn();
    // 3.5 seconds after a completion: the next picture behind fresh mist.
    void RestartFunctionality();
    void finishedtruee();
    void mistftn();
    void UpdateTexture();
    bool CheckAllPixelsClear();

    // Pixels of mist still visible.
    std::int64_t remainingPixels() const { return remaining_; }

private:
    struct Stroke {
        int fingerId = 0;
        PixelPoint last;
    };

    void showPicture(int index);
    void freshMist();
    PixelPoint pixelUnder(Vec2 world) const;
    void wipe(int fingerId, Vec2 world);
    void endStrokesNotIn(const std::vector<int>& fingers);

    std::vector<Stroke> strokes_;
    std::int64_t remaining_ = 0;
};

}  // namespace tb
