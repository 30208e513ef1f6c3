#pragma once
// Easing curves: how a tween's progress (0 at the start, 1 at the end) maps
// to the share of the change applied. Every curve gives exactly 0 at 0 and
// exactly 1 at 1; Back and Elastic overshoot in between.
namespace tb {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve every tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` is clamped to [0, 1].
float evaluateEase(Ease ease, float t);

}  // namespace tb
