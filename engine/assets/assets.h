#pragma once
// The asset registry: every mesh, texture, sprite, material and sound of the
// app by name. Each name has a generator; the asset is made on first use and
// the same instance is handed out afterwards. Games define their own names
// in their template code; the engine's built-in names are listed below.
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
// The registry belongs to the main loop (no locking).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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

private:
    template <class T, class G>
    struct Kind {
        std::unordered_map<std::string, G> generators;
        std::unordered_map<std::string, std::shared_ptr<T>> cache;
    };

    void defineBuiltins();
    std::unique_ptr<Texture> loadOverride(const std::string& name);
    std::shared_ptr<Texture> makeTexture(const std::string& name);
    std::shared_ptr<Sprite> makeSprite(const std::string& name);
    bool beginMaking(const std::string& key);
    void endMaking(const std::string& key);
    static void reportUnknown(std::string_view kind, const std::string& name);

    Kind<Mesh, MeshGenerator> meshes_;
    Kind<Texture, TextureGenerator> textures_;
    Kind<Sprite, SpriteGenerator> sprites_;
    Kind<Material, MaterialGenerator> materials_;
    Kind<const AudioClip, SoundGenerator> sounds_;
    std::filesystem::path overrideFolder_;
    std::unordered_set<std::string> refusedOverrideNames_;
    std::unordered_set<std::string> making_;   // "kind:name" being generated (catches a generator asking for itself)
};

// The app's registry, made on first use.
Assets& assets();

}  // namespace tb
