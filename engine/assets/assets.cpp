/*
 * Hands out the app's assets by name, making each on first request. A lookup tries the cache, then
 * runs the name's generator under a guard against self-requests and caches the result; an unknown
 * name or a failed generator caches a shared placeholder instead, so the warning is not repeated
 * at each request. Textures and sprites also consult the override folder. The define functions
 * replace a generator and drop what was cached under its name.
 */
#include "engine/assets/assets.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <system_error>

#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/render/png.h"
#include "platform/log.h"

namespace tb {
namespace {

// One shared instance, built on first use. makeSprite() compares pointers with it to see that a
// texture could not be made, so it has to stay a single object.
std::shared_ptr<Texture> placeholderTexture() {
    static const std::shared_ptr<Texture> t = [] {
        auto p = std::make_shared<Texture>(checker(64, 64, Color::magenta(), Color{0.15f, 0.0f, 0.15f, 1.0f}, 8));
        p->name = "placeholder";
        p->filter = FilterMode::Point;
        p->wrap = TextureWrapMode::Repeat;
        return p;
    }();
    return t;
}

std::shared_ptr<Sprite> placeholderSprite() {
    static const std::shared_ptr<Sprite> s = [] {
        auto p = Sprite::fromTexture(placeholderTexture());
        p->name = "placeholder";
        return p;
    }();
    return s;
}

std::shared_ptr<Mesh> placeholderMesh() {
    static const std::shared_ptr<Mesh> m = [] {
        auto p = std::make_shared<Mesh>(cubeMesh());
        p->name = "placeholder";
        return p;
    }();
    return m;
}

std::shared_ptr<Material> placeholderMaterial() {
    static const std::shared_ptr<Material> m = [] {
        auto p = std::make_shared<Material>();
        p->name = "placeholder";
        p->shading = Shading::Unlit;
        p->texture = placeholderTexture();
        return p;
    }();
    return m;
}

AudioClipPtr placeholderSound() {
    // A real clip of zero samples, a tenth of the default sample rate in number, so callers get
    // something playable instead of null.
    static const AudioClipPtr s =
        std::make_shared<const AudioClip>("placeholder", std::vector<float>(AudioClip::kDefaultSampleRate / 10, 0.0f));
    return s;
}

// Just the sampling settings move across; `to` keeps its own pixels and name.
void copySampling(const Texture& from, Texture& to) {
    to.filter = from.filter;
    to.wrap = from.wrap;
    to.mipmaps = from.mipmaps;
}

// Runs a generator; a generator that throws gives nothing (and a log line)
// rather than taking the app down.
template <class F>
auto generate(std::string_view kind, const std::string& name, const F& generator) -> std::optional<decltype(generator())> {
    // Nothing thrown by the generator gets past this function, so callers go on to their
    // endMaking() line and the name does not stay marked as being made.
    try {
        return generator();
    } catch (const std::exception& e) {
        logWarning("assets: the " + std::string(kind) + " generator of '" + name + "' failed (" + e.what() +
                   "); using a placeholder");
    } catch (...) {
        logWarning("assets: the " + std::string(kind) + " generator of '" + name + "' failed; using a placeholder");
    }
    return std::nullopt;
}

}  // namespace

Assets::Assets() {
    defineBuiltins();
    // The variable is read once, when the registry is built, and an empty one counts as not set.
    if (const char* folder = std::getenv("TOYBOX_ASSETS"); folder != nullptr && *folder != '\0')
        overrideFolder_ = folder;
}

Assets& assets() {
    static Assets registry;
    return registry;
}

bool Assets::isOverrideName(std::string_view name) {
    // The empty test has to come first, because front() needs at least one character.
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // fail the control character test, refusing names with UTF-8 letters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

void Assets::setOverrideFolder(std::filesystem::path folder) {
    overrideFolder_ = std::move(folder);
    textures_.cache.clear();
    sprites_.cache.clear();
    // Forgetting the refused names lets each be warned about once more for the new folder.
    refusedOverrideNames_.clear();
}

void Assets::clearCache() {
    // Instances already handed out live on through their shared pointers, but a later request
    // makes a new one, so the two are no longer the same object.
    meshes_.cache.clear();
    textures_.cache.clear();
    sprites_.cache.clear();
    materials_.cache.clear();
    sounds_.cache.clear();
}

void Assets::reportUnknown(std::string_view kind, const std::string& name) {
    logWarning("assets: no " + std::string(kind) + " named '" + name + "'; using a placeholder");
}

bool Assets::beginMaking(const std::string& key) {
    // insert() reports false when the key is already there, which also catches a longer loop such
    // as a asking for b and b for a. The kind in the key lets a sprite ask for the texture of its
    // own name. Each true result needs a matching endMaking(), or the name would go on giving
    // placeholders.
    if (!making_.insert(key).second) {
        logWarning("assets: '" + key + "' asks for itself while being made; using a placeholder");
        return false;
    }
    return true;
}

void Assets::endMaking(const std::string& key) { making_.erase(key); }

std::unique_ptr<Texture> Assets::loadOverride(const std::string& name) {
    // Null from here means "use the generated picture", whether there is no folder, the name is
    // not allowed, or the file is absent or unreadable.
    if (overrideFolder_.empty()) return nullptr;
    if (!isOverrideName(name)) {
        // insert() succeeds only the first time, so a refused name is logged once.
        if (refusedOverrideNames_.insert(name).second)
            logWarning("assets: '" + name + "' cannot be replaced from the override folder (not a bare file name)");
        return nullptr;
    }
    const std::filesystem::path file = overrideFolder_ / (name + ".png");
    std::error_code ec;
    // The error code form does not throw; a path that cannot be checked counts as having no file.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::string error;
    std::unique_ptr<Texture> t = loadPng(file, &error);
    if (!t) {
        logWarning("assets: cannot read " + file.string() + " (" + error + "); keeping the generated picture");
        return nullptr;
    }
    t->name = name;
    t->apply();
    return t;
}

// ---- Lookups -------------------------------------------------------------------

std::shared_ptr<Mesh> Assets::mesh(const std::string& name) {
    if (auto it = meshes_.cache.find(name); it != meshes_.cache.end()) return it->second;
    auto gen = meshes_.generators.find(name);
    if (gen == meshes_.generators.end()) {
        reportUnknown("mesh", name);
        // Caching the placeholder keeps an unknown name from being logged at each request.
        // defineMesh() erases the entry, so a later definition still takes effect.
        return meshes_.cache[name] = placeholderMesh();
    }
    const std::string key = "mesh:" + name;
    // Not cached here: the outer call still making this mesh fills the slot when it finishes.
    if (!beginMaking(key)) return placeholderMesh();
    const MeshGenerator generator = gen->second;   // a copy: the generator may define more names
    std::optional<Mesh> made = generate("mesh", name, generator);
    endMaking(key);
    std::shared_ptr<Mesh> m = made ? std::make_shared<Mesh>(std::move(*made)) : placeholderMesh();
    // Only a mesh made here gets the name; the placeholder is shared, and naming it would rename
    // it for all its users.
    if (made) m->name = name;
    return meshes_.cache[name] = m;
}

std::shared_ptr<Texture> Assets::texture(const std::string& name) {
    if (auto it = textures_.cache.find(name); it != textures_.cache.end()) return it->second;
    const std::string key = "texture:" + name;
    // A missing generator is not checked for at this point, because a file in the override folder
    // can supply the texture alone.
    if (!beginMaking(key)) return placeholderTexture();
    std::shared_ptr<Texture> t = makeTexture(name);
    endMaking(key);
    return textures_.cache[name] = t;
}

std::shared_ptr<Texture> Assets::makeTexture(const std::string& name) {
    auto gen = textures_.generators.find(name);
    const bool defined = gen != textures_.generators.end();
    const TextureGenerator generator = defined ? gen->second : TextureGenerator{};
    if (std::unique_ptr<Texture> file = loadOverride(name)) {
        // The generator runs even though the file wins, since its texture is where the filter,
        // wrap and mipmap settings come from. If it fails, the file's texture keeps its own.
        if (defined)
            if (std::optional<Texture> made = generate("texture", name, generator)) copySampling(*made, *file);
        return std::shared_ptr<Texture>(std::move(file));
    }
    if (!defined) {
        reportUnknown("texture", name);
        return placeholderTexture();
    }
    std::optional<Texture> made = generate("texture", name, generator);
    if (!made) return placeholderTexture();
    auto t = std::make_shared<Texture>(std::move(*made));
    t->name = name;
    return t;
}

std::shared_ptr<Sprite> Assets::sprite(const std::string& name) {
    if (auto it = sprites_.cache.find(name); it != sprites_.cache.end()) return it->second;
    const std::string key = "sprite:" + name;
    // While this key is held, makeSprite() may call texture() with the same name, as that uses a
    // separate key.
    if (!beginMaking(key)) return placeholderSprite();
    std::shared_ptr<Sprite> s = makeSprite(name);
    endMaking(key);
    return sprites_.cache[name] = s;
}

std::shared_ptr<Sprite> Assets::makeSprite(const std::string& name) {
    auto gen = sprites_.generators.find(name);
    if (gen == sprites_.generators.end()) {
        // A texture of the name (generated or from the folder) becomes a whole-picture sprite.
        const bool fromFile = !overrideFolder_.empty() && isOverrideName(name) &&
                              std::filesystem::is_regular_file(overrideFolder_ / (name + ".png"));
        // Checked before texture() is called, so an unknown name is reported once, as a sprite,
        // and not as a missing texture too.
        if (!fromFile && textures_.generators.count(name) == 0) {
            reportUnknown("sprite", name);
            return placeholderSprite();
        }
        std::shared_ptr<Texture> t = texture(name);
        // The texture could not be made, so the shared placeholder sprite is returned rather than
        // a new sprite around the placeholder texture.
        if (t == placeholderTexture()) return placeholderSprite();
        auto s = Sprite::fromTexture(std::move(t));
        s->name = name;
        return s;
    }
    const SpriteGenerator generator = gen->second;
    std::optional<Sprite> made = generate("sprite", name, generator);
    if (!made) return placeholderSprite();
    auto s = std::make_shared<Sprite>(std::move(*made));
    s->name = name;
    if (std::unique_ptr<Texture> file = loadOverride(name)) {
        // The file's picture takes the whole sprite; pivot, world size and
        // borders stay as generated, scaled to the file's resolution.
        const float k = s->rect.width > 0.0f ? static_cast<float>(file->width()) / s->rect.width : 1.0f;
        // Has to come before the texture is replaced below, while the generated one is still there
        // to copy from.
        if (s->texture) copySampling(*s->texture, *file);
        s->rect = {0, 0, static_cast<float>(file->width()), static_cast<float>(file->height())};
        s->pixelsPerUnit *= k;
        s->borderLeft *= k;
        s->borderBottom *= k;
        s->borderRight *= k;
        s->borderTop *= k;
        s->texture = std::shared_ptr<Texture>(std::move(file));
    }
    // A generator may return a sprite without a texture; filling it in means callers need not test
    // for one.
    if (!s->texture) s->texture = placeholderTexture();
    return s;
}

std::shared_ptr<Material> Assets::material(const std::string& name) {
    if (auto it = materials_.cache.find(name); it != materials_.cache.end()) return it->second;
    auto gen = materials_.generators.find(name);
    if (gen == materials_.generators.end()) {
        reportUnknown("material", name);
        return materials_.cache[name] = placeholderMaterial();
    }
    const std::string key = "material:" + name;
    if (!beginMaking(key)) return placeholderMaterial();
    // Copied because the generator may define further materials, and a growing map would
    // invalidate `gen`.
    const MaterialGenerator generator = gen->second;
    std::optional<Material> made = generate("material", name, generator);
    endMaking(key);
    std::shared_ptr<Material> m = made ? std::make_shared<Material>(std::move(*made)) : placeholderMaterial();
    if (made) m->name = name;
    return materials_.cache[name] = m;
}

AudioClipPtr Assets::sound(const std::string& name) {
    if (auto it = sounds_.cache.find(name); it != sounds_.cache.end()) return it->second;
    auto gen = sounds_.generators.find(name);
    if (gen == sounds_.generators.end()) {
        reportUnknown("sound", name);
        return sounds_.cache[name] = placeholderSound();
    }
    const std::string key = "sound:" + name;
    if (!beginMaking(key)) return placeholderSound();
    const SoundGenerator generator = gen->second;
    std::optional<AudioClipPtr> made = generate("sound", name, generator);
    endMaking(key);
    // Two failures end here: the generator threw, leaving `made` empty, or it returned a null
    // clip. Unlike the other kinds, the clip is const and keeps the name its generator gave it.
    return sounds_.cache[name] = made && *made ? *made : placeholderSound();
}

// ---- Definitions ---------------------------------------------------------------

void Assets::defineMesh(const std::string& name, MeshGenerator generator) {
    meshes_.generators[name] = std::move(generator);
    // The registry only lets go of its own share; the next request runs the new generator.
    meshes_.cache.erase(name);
}

void Assets::defineTexture(const std::string& name, TextureGenerator generator) {
    textures_.generators[name] = std::move(generator);
    textures_.cache.erase(name);
    sprites_.cache.erase(name);   // a sprite made from the old texture goes too
}

void Assets::defineSprite(const std::string& name, SpriteGenerator generator) {
    sprites_.generators[name] = std::move(generator);
    sprites_.cache.erase(name);
}

void Assets::defineTextureSprite(const std::string& name, TextureGenerator generator, float pixelsPerUnit) {
    defineTexture(name, std::move(generator));
    // The sprite's generator asks the registry for the texture, so both share one cached picture
    // and the texture is made only when first needed. It captures `this`, which ties it to this
    // registry object, and copies the name, as the caller's string may be gone by the time it
    // runs.
    defineSprite(name, [this, name, pixelsPerUnit] { return *Sprite::fromTexture(texture(name), pixelsPerUnit); });
}

void Assets::defineMaterial(const std::string& name, MaterialGenerator generator) {
    materials_.generators[name] = std::move(generator);
    materials_.cache.erase(name);
}

void Assets::defineSound(const std::string& name, SoundGenerator generator) {
    sounds_.generators[name] = std::move(generator);
    // Also clears a placeholder cached by an earlier request, so a sound may be asked for before
    // it is defined.
    sounds_.cache.erase(name);
}

}  // namespace tb
