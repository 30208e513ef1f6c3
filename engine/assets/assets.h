#pragma once
// The asset registry: every mesh, texture, sprite, material and sound of the
// app by name. Each name has a generator; the asset is made on first use and
// the same instance is handed out afterwards. Games define their own names
// in their asset files; the engine's built-in names are listed below.
//
// An unknown name never fails: it gives a visible placeholder (a magenta
// checker texture or sprite, a cube, a magenta material, a silent sound) and
// one log line.
//
// Designers can replace pictures without code: with an override folder set
// (setOverrideFolder, or the TOYBOX_ASSETS environment variable at start),
// a file <folder>/<name>.png replaces the texture or sprite of that name.
// The picture keeps the generated texture's sampling settings, and a sprite
// keeps its generated pivot, world size and nine-slice borders (scaled to
// the file's pixels). Only bare file names can be replaced: a name with a
// path separator, "..", a leading dot or a control character is never
// looked up on disk.
//
// Built-in names:
//   meshes    cube, rounded-cube, sphere, cylinder, capsule, cone, torus,
//             plane, quad, and every outline name (outlines.h) extruded 0.2 deep
//   textures  white, checker, noise, circle, ring, glow, rounded-rect, and
//             every outline name filled white (256 px); sprites of the same names
//   materials default (lit), unlit, transparent, additive
//   sounds    pop, click, squelch, hum, scrape, whoosh, crunch, tick, chime
//
// Making ahead of use: a game's asset file registers its define function
// at load time (defineAtStart), the app runs every such function while the
// splash shows (runStartDefinitions) and then makes what they defined, one
// asset at a time in the order defined, on a worker thread (startWarming),
// so a game's first launch finds its pictures, meshes and sounds made.
// A generator must be plain CPU work on its own inputs and other assets (no
// scene, no game state, no graphics calls: a texture is uploaded by the
// renderer when first drawn), since any of them may run on the worker.
//
// Lookups and definitions may come from any thread: the maps are guarded
// and generators run outside the guard. Two threads asking for the same
// new name at once may both make it; the first made is kept and handed to
// both.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace tb {

class Assets {
public:
    using MeshGenerator = std::function<Mesh()>;
    using TextureGenerator = std::function<Texture()>;
    using SpriteGenerator = std::function<Sprite()>;
    using MaterialGenerator = std::function<Material()>;
    using SoundGenerator = std::function<AudioClipPtr()>;

    // With the built-in generators and the override folder of TOYBOX_ASSETS.
    Assets();
    // Stops the worker (waiting for the asset it is making).
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    std::shared_ptr<Mesh> mesh(const std::string& name);
    std::shared_ptr<Texture> texture(const std::string& name);
    // A sprite generator of that name, else the whole texture of that name.
    std::shared_ptr<Sprite> sprite(const std::string& name);
    std::shared_ptr<Material> material(const std::string& name);
    AudioClipPtr sound(const std::string& name);

    // Registers (or replaces) a generator; an instance already made under
    // that name is dropped from the cache, so the next request regenerates.
    void defineMesh(const std::string& name, MeshGenerator generator);
    void defineTexture(const std::string& name, TextureGenerator generator);
    void defineSprite(const std::string& name, SpriteGenerator generator);
    // A texture and the sprite of the whole of it under one name, the sprite
    // at that scale (a game's board, background or piece picture).
    void defineTextureSprite(const std::string& name, TextureGenerator generator, float pixelsPerUnit);
    void defineMaterial(const std::string& name, MaterialGenerator generator);
    void defineSound(const std::string& name, SoundGenerator generator);

    // Empty: no overrides. Changing it drops the cached textures and sprites
    // (instances already handed out stay valid).
    void setOverrideFolder(std::filesystem::path folder);
    const std::filesystem::path& overrideFolder() const { return overrideFolder_; }
    // True when `name` may be replaced by <folder>/<name>.png.
    static bool isOverrideName(std::string_view name);

    // Drops every cached instance (generators stay).
    void clearCache();

    // ---- Making ahead of use

    // Registers a function that defines a group of assets (a game's), to be
    // run by runStartDefinitions. Meant for a namespace-scope initialiser in
    // the group's source file; returns true so it can initialise a constant.
    static bool defineAtStart(void (*defineGroup)());
    // Runs, on the main thread, the functions registered with defineAtStart
    // that have not run yet; what they define joins the warming list.
    void runStartDefinitions();
    // Makes the next asset of the warming list that is still defined and not
    // made yet, on the calling thread; false when none is left.
    bool warmOne();
    // How many assets of the warming list are left to look at.
    std::size_t warmingLeft() const;
    // Starts a worker thread that runs warmOne while the list has work,
    // waiting for more when it has none, until stopWarming (a second call
    // while it runs does nothing). False when no thread can be started
    // here: then the caller warms with warmOne in idle frames.
    bool startWarming();
    // A paused worker finishes the asset it is making and waits.
    void pauseWarming(bool paused);
    // Stops the worker, waiting for the asset it is making; the list stays,
    // so startWarming goes on from there.
    void stopWarming();

private:
    enum class KindId : std::uint8_t { Mesh, Texture, Sprite, Material, Sound };

    template <class G>
    struct Definition {
        G generator;
        std::uint64_t revision = 0;   // tells a redefinition made while an instance was being made
    };
    template <class T, class G>
    struct Kind {
        std::unordered_map<std::string, Definition<G>> generators;
        std::unordered_map<std::string, std::shared_ptr<T>> cache;
    };

    void defineBuiltins();
    template <class T, class G>
    void define(Kind<T, G>& kind, KindId id, const std::string& name, G generator);
    template <class T, class G, class Make>
    std::shared_ptr<T> cachedOrMade(Kind<T, G>& kind, std::string_view kindName, const std::string& name,
                                    const std::shared_ptr<T>& placeholder, const Make& make);
    std::unique_ptr<Texture> loadOverride(const std::filesystem::path& folder, const std::string& name);
    std::shared_ptr<Texture> makeTexture(const std::string& name, const TextureGenerator* generator,
                                         const std::filesystem::path& folder);
    std::shared_ptr<Sprite> makeSprite(const std::string& name, const SpriteGenerator* generator,
                                       const std::filesystem::path& folder);
    bool isMade(KindId id, const std::string& name) const;   // under mutex_
    void warmUntilStopped();
    static void reportUnknown(std::string_view kind, const std::string& name);

    mutable std::mutex mutex_;   // guards everything below but the worker handle
    Kind<Mesh, MeshGenerator> meshes_;
    Kind<Texture, TextureGenerator> textures_;
    Kind<Sprite, SpriteGenerator> sprites_;
    Kind<Material, MaterialGenerator> materials_;
    Kind<const AudioClip, SoundGenerator> sounds_;
    std::uint64_t revision_ = 0;   // counts definitions
    std::uint64_t epoch_ = 0;      // counts cache clears: an instance begun before one is not cached
    std::filesystem::path overrideFolder_;
    std::unordered_set<std::string> refusedOverrideNames_;

    std::size_t startDefinitionsRun_ = 0;
    bool listingWarm_ = false;     // definitions join the warming list
    std::vector<std::pair<KindId, std::string>> warmList_;
    std::size_t warmNext_ = 0;
    bool warmPaused_ = false;
    bool warmStop_ = false;
    std::condition_variable warmResumed_;
    std::mutex workerMutex_;       // guards worker_ (start and stop)
    std::thread worker_;
};

// The app's registry, made on first use.
Assets& assets();

}  // namespace tb
