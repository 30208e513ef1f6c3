/*
 * Holds one process-wide table of sky gradients keyed by name; lookups hand back a copy, so
 * registering a name again leaves skies already fetched unchanged.
 */
#include "engine/render/sky.h"

#include <map>

namespace tb {
namespace {

std::map<std::string, Sky, std::less<>>& skies() {
    // Built on first use, so registering during static initialisation works; std::less<> lets find
    // take a string_view without building a string.
    static std::map<std::string, Sky, std::less<>> all{
        {"default", Sky{{0.80f, 0.86f, 0.93f, 1.0f}, {0.86f, 0.92f, 0.98f, 1.0f}, {0.42f, 0.64f, 0.90f, 1.0f}, 0.0f}},
        {"night", Sky{{0.03f, 0.04f, 0.10f, 1.0f}, {0.09f, 0.12f, 0.26f, 1.0f}, {0.02f, 0.03f, 0.12f, 1.0f}, 0.5f}},
    };
    return all;
}

}  // namespace

std::optional<Sky> findSky(std::string_view name) {
    auto& all = skies();
    auto it = all.find(name);
    if (it == all.end()) return std::nullopt;
    return it->second;
}

void registerSky(std::string name, const Sky& sky) { skies()[std::move(name)] = sky; }

}  // namespace tb
