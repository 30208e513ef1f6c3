#pragma once
// What a game may ask of the app that hosts it, without knowing the hub:
// the start-up interstitial credit and the short input block that goes with
// it, the control bar, toasts, the store link, analytics and rewarded
// videos. The hub implements it and puts itself in the scene's services;
// a game run on its own (a test, a benchmark) finds none and every helper
// below does nothing.
#include <string>

namespace tb {

class Behaviour;
class Scene;

class GameHost {
public:
    virtual ~GameHost() = default;

    // The pacing counter shared with the games; some games lower it by one
    // when they start.
    virtual int interstitialCredit() const = 0;
    virtual void spendInterstitialCredit() = 0;

    // Shows or hides the in-game bar (back, next, random, sound).
    virtual void showControlBar(bool shown) = 0;
    // A long platform toast.
    virtual void toast(const std::string& text) = 0;
    // The app's own store page, also the link a game shares.
    virtual std::string storeLink() const = 0;
    // Logs one analytics event by name.
    virtual void logEvent(const std::string& name) = 0;
    // Asks for the general rewarded video. The game raises its own pending
    // flag first; the ad layer calls the game's reward method on payout.
    // Without a connection this shows the connect toast and returns false.
    virtual bool showRewardedVideo() = 0;
};

// The host of the scene the behaviour runs in; nullptr when there is none.
GameHost* gameHost(const Scene& scene);

// Logs an analytics event through the scene's analytics sink (present also
// when no host is).
void logGameEvent(const Scene& scene, const std::string& name);

// Seconds a game ignores touches after it starts, while the credit is at or
// below `blockAtOrBelow`: the interstitial that may show at a launch would
// otherwise catch the player's taps.
inline constexpr float kStartBlockSeconds = 2.1f;

enum class BlockWhile { CreditZero, CreditZeroOrBelow };

// True when the game must ignore input at start; then `releaseMethod` (a
// reflected method of `game` that lifts the block) is scheduled after the
// block. `spendCredit` lowers the credit by one first.
bool startInputBlock(Behaviour& game, const char* releaseMethod, BlockWhile rule, bool spendCredit = false);

}  // namespace tb
