/*
 * Turns the consent and ads parts of a JSON config into an SdkScript, or into one message about
 * the first thing found wrong. readSdkScript starts from the struct defaults and hands each
 * section that is present to readConsent or readAds, which wrap it in a SectionReader and name
 * each key with its range or permitted words. The error string is shared by the whole run: empty
 * means good so far, and once it is set the remaining reads do nothing. Unknown keys are checked
 * before the values, so within a section a misspelt key is reported ahead of a bad value.
 */
#include "services/ads/sdk_script.h"

#include <cmath>

namespace tb {
namespace {

using Json = nlohmann::json;

// Reads one section key by key; the first bad one is kept in `error`.
class SectionReader {
public:
    // Keeps references to the section and the caller's error string, so both must outlive the
    // reader. `error` must be empty on entry, or every read is skipped.
    SectionReader(const Json& section, std::string name, std::string& error)
        : section_(section), name_(std::move(name)), error_(error) {}

    bool ok() const { return error_.empty(); }

    // Fails on a key the section does not know (a misspelt one would be ignored silently).
    void onlyKeys(std::initializer_list<const char*> known) {
        // nlohmann::json keeps an object's keys sorted, so of several unknown keys the
        // alphabetically first is reported.
        for (auto it = section_.begin(); ok() && it != section_.end(); ++it) {
            bool found = false;
            for (const char* k : known) found = found || it.key() == k;
            if (!found) error_ = "\"" + name_ + "." + it.key() + "\" is not a known key";
        }
    }

    // One of `names`, mapped to `values` by position.
    template <class T>
    void choice(const char* key, std::initializer_list<std::pair<const char*, T>> options, T& out) {
        const Json* v = find(key);
        if (!v) return;
        std::string list;
        for (const auto& [text, value] : options) {
            if (v->is_string() && *v == text) {
                out = value;
                return;
            }
            // The list grows as options fail to match and is complete only when none does: "maybe"
            // for "rewarded" ends in: must be one of "fill", "nofill".
            list += (list.empty() ? "\"" : ", \"") + std::string(text) + "\"";
        }
        fail(key, "must be one of " + list);
    }

    void flag(const char* key, bool& out) {
        const Json* v = find(key);
        if (!v) return;
        if (!v->is_boolean()) return fail(key, "must be true or false");
        out = v->get<bool>();
    }

    void seconds(const char* key, int min, int max, double& out) {
        const Json* v = find(key);
        if (!v) return;
        // Both limits are allowed: with 0 to 60, 60 passes and 60.5 fails. NaN compares false with
        // either limit, so isfinite has to catch it.
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < min || v->get<double>() > max)
            return fail(key, "must be a number of seconds from " + std::to_string(min) + " to " + std::to_string(max));
        out = v->get<double>();
    }

    void error(const char* key, std::optional<std::string>& out) {
        const Json* v = find(key);
        if (!v) return;
        // null clears the message, while a missing key leaves `out` as it was.
        if (v->is_null()) return out.reset();
        if (!v->is_string() || v->get<std::string>().empty())
            return fail(key, "must be null or the error's message");
        out = v->get<std::string>();
    }

    void adapters(const char* key, std::vector<std::pair<std::string, AdapterState>>& out) {
        const Json* v = find(key);
        if (!v) return;
        if (!v->is_object()) return fail(key, "must be an object of adapter names and \"ready\" or \"notReady\"");
        // Gathered in a local list so that a bad entry leaves `out` untouched. The result replaces
        // the default list as a whole: {} means no adapters at all.
        std::vector<std::pair<std::string, AdapterState>> read;
        for (auto it = v->begin(); it != v->end(); ++it) {
            if (*it != "ready" && *it != "notReady")
                return fail(key, "must be an object of adapter names and \"ready\" or \"notReady\"");
            read.emplace_back(it.key(), *it == "ready" ? AdapterState::Ready : AdapterState::NotReady);
        }
        out = std::move(read);
    }

private:
    // Null stands for a missing key and for an earlier error alike. The second case keeps the
    // first message, since later reads then never reach fail().
    const Json* find(const char* key) {
        if (!ok()) return nullptr;
        auto it = section_.find(key);
        return it == section_.end() ? nullptr : &*it;
    }
    void fail(const char* key, const std::string& why) { error_ = "\"" + name_ + "." + key + "\" " + why; }

    const Json& section_;
    std::string name_;
    std::string& error_;
};

constexpr int kMaxDelay = 60;
constexpr int kMaxVideo = 120;

void readConsent(const Json& section, ConsentScript& out, std::string& error) {
    SectionReader r(section, "consent", error);
    r.onlyKeys({"status", "formAvailable", "updateError", "loadError", "showError", "delay"});
    r.choice<ConsentStatus>("status",
                            {{"unknown", ConsentStatus::Unknown},
                             {"notRequired", ConsentStatus::NotRequired},
                             {"required", ConsentStatus::Required},
                             {"obtained", ConsentStatus::Obtained}},
                            out.status);
    r.flag("formAvailable", out.formAvailable);
    r.error("updateError", out.updateError);
    r.error("loadError", out.loadError);
    r.error("showError", out.showError);
    r.seconds("delay", 0, kMaxDelay, out.delay);
}

void readAds(const Json& section, AdsScript& out, std::string& error) {
    SectionReader r(section, "ads", error);
    r.onlyKeys({"rewarded", "rewardedShow", "native", "videoSeconds", "delay", "adapters"});
    r.choice<bool>("rewarded", {{"fill", true}, {"nofill", false}}, out.rewardedFills);
    r.choice<VideoOutcome>("rewardedShow",
                           {{"reward", VideoOutcome::Reward}, {"close", VideoOutcome::Close}, {"fail", VideoOutcome::Fail}},
                           out.rewardedShow);
    r.choice<bool>("native", {{"fill", true}, {"nofill", false}}, out.nativeFills);
    r.seconds("videoSeconds", 1, kMaxVideo, out.videoSeconds);
    r.seconds("delay", 0, kMaxDelay, out.delay);
    r.adapters("adapters", out.adapters);
}

}  // namespace

std::optional<SdkScript> readSdkScript(const Json& config, std::string& error) {
    error.clear();
    SdkScript script;
    // Each section's message is spelled out whole: g++ 12 at -O3 misreads
    // a message built from the name as an impossible copy.
    auto section = [&](const char* name, const char* notAnObject) -> const Json* {
        // find gives end() on anything but an object, so a config that is an array, say, counts as
        // having no sections and yields the defaults.
        auto it = config.find(name);
        if (it == config.end()) return nullptr;
        if (!it->is_object()) error = notAnObject;
        return it->is_object() ? &*it : nullptr;
    };
    if (const Json* consent = section("consent", "\"consent\" must be an object"))
        readConsent(*consent, script.consent, error);
    // Skipped after a consent error, because section() sets `error` without looking and could
    // replace the first message.
    if (error.empty())
        if (const Json* ads = section("ads", "\"ads\" must be an object")) readAds(*ads, script.ads, error);
    // Fields read before the error are dropped with the script: the caller gets a complete one or
    // nothing.
    if (!error.empty()) return std::nullopt;
    return script;
}

}  // namespace tb
