/*
 * Turns the argument list into Options, stopping at the first problem and describing it in
 * ParsedOptions::error. Flags are read left to right, a repeated one overwriting the earlier
 * value, and values are checked as they are read. The one rule between flags is checked after the
 * loop. Options may be partly filled when there is an error, so callers look at the error first.
 */
#include "app/options.h"

#include <charconv>
#include <limits>

namespace tb {
namespace {

// Accepts the text only if the whole of it is a number that fits T. Comparing ptr with end rejects
// "12px", and a value too large for T fails through ec. from_chars skips no leading spaces and
// takes no plus sign, and for an unsigned T it refuses a minus.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool parseScreen(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "1080x1920" gives 1080 and 1920. In "1x2x3" the second part is
    // "2x3", which parseNumber refuses.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0;
    int h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    // Written only once both numbers have passed, so a bad size leaves the caller's defaults
    // alone.
    width = w;
    height = h;
    return true;
}

}  // namespace

// The defaults quoted here are plain text. The screen size lives in Options and the 60 frames in
// App::runHeadless, so a change there needs one here.
const char* usageText() {
    return "usage: toybox [flags]\n"
           "  --headless          run without a window (no display needed)\n"
           "  --driver            with --headless: read JSON commands on standard input,\n"
           "                      answer each with one JSON line on standard output\n"
           "  --frames N          stop after N frames (headless without --driver: default 60)\n"
           "  --data-dir DIR      folder of the settings store and saved files\n"
           "                      (default: the user's data folder)\n"
           "  --seed N            seed of the random generator (default: fixed when headless,\n"
           "                      from the clock in a window)\n"
           "  --screen WxH        screen size in pixels when headless (default 1080x1920)\n"
           "  --services FILE     JSON file that sets the simulated device and online services\n"
           "  --help              this text\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Captures the loop index by reference and moves it on, so the value is not read again as
        // a flag. When the flag is the last argument it sets the error and returns false, and the
        // caller leaves the loop.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--driver") {
            o.driver = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--data-dir") {
            if (!value(v)) break;
            if (v.empty()) {
                parsed.error = "--data-dir needs a folder";
                break;
            }
            o.dataDir = v;
        } else if (flag == "--seed") {
            if (!value(v)) break;
            std::uint64_t seed = 0;
            if (!parseNumber(v, seed)) {
                parsed.error = "--seed needs a whole number, not '" + v + "'";
                break;
            }
            // Storing into an optional keeps a given 0 apart from no seed at all.
            o.seed = seed;
        } else if (flag == "--screen") {
            if (!value(v)) break;
            if (!parseScreen(v, o.screenWidth, o.screenHeight)) {
                parsed.error = "--screen needs WIDTHxHEIGHT (16 to 16384 pixels), not '" + v + "'";
                break;
            }
        } else if (flag == "--services") {
            if (!value(v)) break;
            o.servicesFile = v;
        } else if (flag == "--frames") {
            if (!value(v)) break;
            int frames = 0;
            // Zero is a valid count and means no frames, unlike leaving the flag out.
            if (!parseNumber(v, frames) || frames < 0) {
                parsed.error = "--frames needs a count of 0 or more, not '" + v + "'";
                break;
            }
            o.frames = frames;
        } else {
            parsed.error = "unknown flag '" + flag + "'";
            break;
        }
    }
    // Checked after the loop so that --driver may come before --headless. An earlier error is kept
    // and not replaced by this one.
    if (parsed.error.empty() && o.driver && !o.headless) parsed.error = "--driver needs --headless";
    return parsed;
}

}  // namespace tb
