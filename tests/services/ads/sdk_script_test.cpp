// Reading the SDKs' script from JSON: defaults, every key, and bad input
// refused with a message that names the key.
#include <gtest/gtest.h>

#include "services/ads/sdk_script.h"

namespace tb {
namespace {

// Hands JSON to readSdkScript and checks either the script it returns or the text it leaves in the
// error argument. A good document yields a script whose omitted keys keep their defaults, and a
// bad one yields an empty result plus one exact message. The tests need no scene or SDK, since
// reading is a plain call from JSON to values.
TEST(SdkScriptTest, MissingSectionsKeepTheDefaultsAndGivenKeysReplaceThem) {
    std::string error;
    // Only "reachable" is given, so both the consent and ads sections are absent. This also shows
    // that the reader accepts other top-level keys beside those two.
    const auto defaults = readSdkScript(nlohmann::json::object({{"reachable", false}}), error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->consent.status, ConsentStatus::NotRequired);
    EXPECT_FALSE(defaults->consent.formAvailable);
    EXPECT_TRUE(defaults->ads.rewardedFills);
    EXPECT_EQ(defaults->ads.rewardedShow, VideoOutcome::Reward);

    // Nearly each value here differs from its default, so a key that was read but not stored would
    // show up below. The null for updateError must read as no error at all.
    const auto script = readSdkScript(nlohmann::json::parse(R"({
        "consent": {"status": "required", "formAvailable": true, "updateError": null,
                    "loadError": "no form", "showError": null, "delay": 1.5},
        "ads": {"rewarded": "nofill", "rewardedShow": "close", "native": "nofill", "videoSeconds": 8,
                "delay": 0, "adapters": {"a": "ready", "b": "notReady"}}})"),
                                      error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->consent.status, ConsentStatus::Required);
    EXPECT_TRUE(script->consent.formAvailable);
    EXPECT_EQ(script->consent.loadError, "no form");
    EXPECT_FALSE(script->consent.updateError);
    EXPECT_EQ(script->consent.delay, 1.5);
    EXPECT_FALSE(script->ads.rewardedFills);
    EXPECT_FALSE(script->ads.nativeFills);
    EXPECT_EQ(script->ads.rewardedShow, VideoOutcome::Close);
    EXPECT_EQ(script->ads.videoSeconds, 8.0);
    // An explicit 0 is the lowest delay allowed and must be kept as given.
    EXPECT_EQ(script->ads.delay, 0.0);
    // Comparing whole vectors checks the names, the states, the order and that nothing extra was
    // added.
    const std::vector<std::pair<std::string, AdapterState>> adapters{{"a", AdapterState::Ready},
                                                                     {"b", AdapterState::NotReady}};
    EXPECT_EQ(script->ads.adapters, adapters);
}

TEST(SdkScriptTest, BadInputIsRefusedNamingTheKey) {
    // Each entry breaks one rule only, and its message gives the dotted path of the key, such as
    // "consent.delay" for -1, which lies below the range of 0 to 60. A misspelt key is refused as
    // well, so a typo cannot quietly leave a default in force.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"consent": []})", R"("consent" must be an object)"},
        {R"({"consent": {"status": "maybe"}})",
         R"("consent.status" must be one of "unknown", "notRequired", "required", "obtained")"},
        {R"({"consent": {"formAvailable": 1}})", R"("consent.formAvailable" must be true or false)"},
        {R"({"consent": {"updateError": ""}})", R"("consent.updateError" must be null or the error's message)"},
        {R"({"consent": {"delay": -1}})", R"("consent.delay" must be a number of seconds from 0 to 60)"},
        {R"({"consent": {"stauts": "required"}})", R"("consent.stauts" is not a known key)"},
        {R"({"ads": {"rewarded": true}})", R"("ads.rewarded" must be one of "fill", "nofill")"},
        {R"({"ads": {"rewardedShow": "skip"}})", R"("ads.rewardedShow" must be one of "reward", "close", "fail")"},
        {R"({"ads": {"videoSeconds": 0.5}})", R"("ads.videoSeconds" must be a number of seconds from 1 to 120)"},
        {R"({"ads": {"adapters": {"a": true}}})",
         R"("ads.adapters" must be an object of adapter names and "ready" or "notReady")"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps an earlier message from passing for this one.
        std::string error;
        EXPECT_FALSE(readSdkScript(nlohmann::json::parse(c.json), error)) << c.json;
        // The full wording is compared, so a new allowed value or a changed range in the reader
        // needs its message changed here too.
        EXPECT_EQ(error, c.error) << c.json;
    }
}

}  // namespace
}  // namespace tb
