#pragma once
// The slime's touch controller: every finger on the sheet pushes the points
// under it along its motion and into the sheet, the squelch plays while the
// slime is pressed, and the springs stay active for `pressTime` seconds of
// physics steps after the release.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/json_codec.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "games/creative/slime/screen_manager.h"

namespace tb {

// Where one finger was on the sheet last frame.
struct FingerPosition {
    int fingerId = -1;
    Vec3 position;
};

template <>
struct JsonCodec<FingerPosition> {
    static Json write(const FingerPosition& f, const ReflectContext& ctx) {
        return {{"fingerId", f.fingerId}, {"position", JsonCodec<Vec3>::write(f.position, ctx)}};
    }
    static bool read(const Json& j, FingerPosition& out, const ReflectContext& ctx) {
        FingerPosition f;
        if (!j.is_object() || !j.contains("fingerId") || !j.contains("position") ||
            !JsonCodec<int>::read(j["fingerId"], f.fingerId, ctx) ||
            !JsonCodec<Vec3>::read(j["position"], f.position, ctx))
            return false;
        out = f;
        return true;
    }
};

class SlimeManager : public Behaviour {
public:
    // A finger is down on the slime. Kept across spawns of the game.
    inline static bool touchCheck = false;
    // Seconds of spring activity left after the release. Kept across spawns.
    inline static float releaseTime = 0.0f;

    float instantForce = 2.0f;          // touch strength; the sheet gets instantForce x -0.5
    float middleToCornerForce = 0.5f;   // reach: a squared local distance from the finger
    Handle<ScreenManager> slimeScreenInstance;
    Color startingColor{1.0f, 1.0f, 1.0f, 0.0f};  // the colour touched points move towards
    bool soundCheck = false;            // true: the squelch never plays
    float pressTime = 10.0f;            // seconds of spring activity after release
    bool slimeActiveCheck = false;      // the current press began outside the interface
    Handle<AudioSource> slimeSource;
    // Last world position of each finger on the sheet, by finger id.
    std::vector<FingerPosition> previousPositions;

    static void reflect(Reflection<SlimeManager>& r);

    // White slime of kind 0, rest factor 0.95 and damping 0.05.
    void start() override;
    void update() override;

private:
    void pushSheet(ScreenManager& sheet);
    FingerPosition* previousOf(int fingerId);
    void forget(int fingerId);

    std::vector<ScreenForce> pushes_;  // this frame's fingers, kept to reuse its storage
};

}  // namespace tb
