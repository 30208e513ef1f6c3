/*
 * Resolves an asset name to one shared instance, running the name's generator when nothing is
 * cached and substituting a placeholder when that fails. The five lookups go through cachedOrMade,
 * which copies the generator under mutex_, makes the asset with the lock released, then decides
 * under the lock whether to keep it. Textures and sprites also consult the override folder for a
 * PNG. Warming walks a list filled during runStartDefinitions and makes its entries through the
 * same lookups. Because mutex_ is not recursive, no lookup or definition may be called while it is
 * held.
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

// Built once, on the first call, and the same pointer is returned from then on. makeSprite relies
// on this: it recognises a failed texture by comparing pointers. The object is shared by every
// name that falls back to it, so changing it through one holder changes it for all.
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
        // Unlit shading keeps the placeholder visible in a scene that has no lights.
        p->shading = Shading::Unlit;
        p->texture = placeholderTexture();
        return p;
    }();
    return m;
}

// Holds a tenth of the default sample rate in zero samples, so callers get a real, non-null clip
// that plays as silence.
AudioClipPtr placeholderSound() {
    static const AudioClipPtr s =
        std::make_shared<const AudioClip>("placeholder", std::vector<float>(AudioClip::kDefaultSampleRate / 10, 0.0f));
    return s;
}

// Used when a file's picture replaces a generated one: the pixels come from the file, while
// filtering, wrapping and mipmaps follow the generated texture.
void copySampling(const Texture& from, Texture& to) {
    to.filter = from.filter;
    to.wrap = from.wrap;
    to.mipmaps = from.mipmaps;
}

// Runs a generator; a generator that throws gives nothing (and a log line)
// rather than taking the app down.
template <class F>
auto generate(std::string_view kind, const std::string& name, const F& generator) -> std::optional<decltype(generator())> {
    try {
        return generator();
    } catch (const std::exception& e) {
        logWarning("assets: the " + std::string(kind) + " generator of '" + name + "' failed (" + e.what() +
                   "); using a placeholder");
    } catch (...) {
        logWarning("assets: the " + std::string(kind) + " generator of '" + name + "' failed; using a placeholder");
    }
    // An empty result tells the caller to substitute its placeholder. A generator that returns a
    // null pointer without throwing still gives a filled optional, which is why sound() checks for
    // null as well.
    return std::nullopt;
}

// The functions registered with defineAtStart, in registration order.
std::vector<void (*)()>& startDefinitions() {
    // A function-local static exists as soon as it is first asked for, so namespace-scope
    // initialisers in other source files can register here whatever order they run in.
    static std::vector<void (*)()> list;
    return list;
}

// The "kind:name" keys this thread is making: a generator that asks for
// its own name (directly or through others) gets a placeholder instead of
// recursing without end.
thread_local std::unordered_set<std::string> tMaking;

bool beginMaking(const std::string& key) {
    // insert reports false when the key is already present, meaning this thread is further up the
    // same call chain. The set is per thread, so two threads making the same name do not mistake
    // each other for recursion.
    if (!tMaking.insert(key).second) {
        logWarning("assets: '" + key + "' asks for itself while being made; using a placeholder");
        return false;
    }
    return true;
}

void endMaking(const std::string& key) { tMaking.erase(key); }

}  // namespace

Assets::Assets() {
    defineBuiltins();
    // An empty variable counts as unset, leaving overrides off.
    if (const char* folder = std::getenv("TOYBOX_ASSETS"); folder != nullptr && *folder != '\0')
        overrideFolder_ = folder;
}

// A std::thread destroyed while still joinable terminates the program, so the worker has to be
// joined before the members go.
Assets::~Assets() { stopWarming(); }

Assets& assets() {
    static Assets registry;
    return registry;
}

bool Assets::isOverrideName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.') return false;
    // Refuses two dots anywhere, so "a..b" is turned down as well as "../a".
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // Plain char may be signed. Without the cast a UTF-8 byte such as 0xC3 (195) could read as
        // -61, fall below 0x20 and make accented names look like control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

// Only textures and sprites can come from the folder, so the other caches stay. Forgetting the
// refused names lets each be reported once more for the new folder.
void Assets::setOverrideFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex_);
    overrideFolder_ = std::move(folder);
    textures_.cache.clear();
    sprites_.cache.clear();
    refusedOverrideNames_.clear();
    // Lookups in progress copied the old folder. Raising the epoch keeps their results out of the
    // freshly emptied caches.
    ++epoch_;
}

// Instances already handed out live on through their shared pointers; later requests make new
// ones, so old and new copies of a name can coexist.
void Assets::clearCache() {
    std::lock_guard lock(mutex_);
    meshes_.cache.clear();
    textures_.cache.clear();
    sprites_.cache.clear();
    materials_.cache.clear();
    sounds_.cache.clear();
    ++epoch_;
}

void Assets::reportUnknown(std::string_view kind, const std::string& name) {
    logWarning("assets: no " + std::string(kind) + " named '" + name + "'; using a placeholder");
}

// Returns null whenever there is nothing to use from disk, and the caller then keeps the generated
// picture. It takes mutex_ itself for the refused names, so it must be called with the lock
// released.
std::unique_ptr<Texture> Assets::loadOverride(const std::filesystem::path& folder, const std::string& name) {
    if (folder.empty()) return nullptr;
    if (!isOverrideName(name)) {
        bool first = false;
        {
            std::lock_guard lock(mutex_);
            // insert is true only for a name not seen before, which limits the warning to one per
            // name until the folder changes.
            first = refusedOverrideNames_.insert(name).second;
        }
        if (first) logWarning("assets: '" + name + "' cannot be replaced from the override folder (not a bare file name)");
        return nullptr;
    }
    const std::filesystem::path file = folder / (name + ".png");
    std::error_code ec;
    // The error_code form reports a failed file query as false instead of throwing, so an
    // unreachable folder acts like one without the file.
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

// The cached instance, else one made by `make` (given the generator, or null
// for an unknown name) outside the lock. What is made is cached unless the
// name was redefined or the cache cleared meanwhile; an instance another
// thread cached meanwhile wins, so every caller shares one.
template <class T, class G, class Make>
std::shared_ptr<T> Assets::cachedOrMade(Kind<T, G>& kind, std::string_view kindName, const std::string& name,
                                        const std::shared_ptr<T>& placeholder, const Make& make) {
    // Stays empty for an unknown name; make then receives a null generator and settles what to
    // return.
    std::optional<G> generator;
    std::uint64_t revision = 0, epoch = 0;
    std::filesystem::path folder;
    {
        std::lock_guard lock(mutex_);
        if (auto it = kind.cache.find(name); it != kind.cache.end()) return it->second;
        if (auto gen = kind.generators.find(name); gen != kind.generators.end()) {
            generator = gen->second.generator;   // a copy: the generator may define more names
            revision = gen->second.revision;
        }
        epoch = epoch_;
        folder = overrideFolder_;
    }
    // The kind is part of the key, so a sprite may ask for the texture of its own name:
    // "sprite:wood" and "texture:wood" do not collide.
    const std::string key = std::string(kindName) + ":" + name;
    // This placeholder is returned without being cached under the name, so the outer call that is
    // still making the asset can store the real one.
    if (!beginMaking(key)) return placeholder;
    std::shared_ptr<T> made = make(generator ? &*generator : nullptr, folder);
    endMaking(key);

    std::lock_guard lock(mutex_);
    // The lock was released during the making, so the cache must be checked again. A copy stored
    // meanwhile is returned and this one is dropped.
    if (auto it = kind.cache.find(name); it != kind.cache.end()) return it->second;
    const auto gen = kind.generators.find(name);
    // With a generator, its revision must be unchanged: if revision 7 was copied and the name was
    // redefined as 8, this result is stale. For an unknown name, it must still have no generator.
    const bool current = generator ? gen != kind.generators.end() && gen->second.revision == revision
                                   : gen == kind.generators.end();
    // Placeholders are cached too, so an unknown name is logged once and a failing generator is
    // not rerun on each request. Redefining the name or clearing the cache gives it another try.
    if (current && epoch == epoch_) kind.cache[name] = made;
    return made;
}

// The lambda runs without the lock, so its generator may look up or define other assets.
std::shared_ptr<Mesh> Assets::mesh(const std::string& name) {
    return cachedOrMade(meshes_, "mesh", name, placeholderMesh(),
                        [&](const MeshGenerator* generator, const std::filesystem::path&) {
                            if (!generator) {
                                reportUnknown("mesh", name);
                                return placeholderMesh();
                            }
                            std::optional<Mesh> made = generate("mesh", name, *generator);
                            if (!made) return placeholderMesh();
                            auto m = std::make_shared<Mesh>(std::move(*made));
                            m->name = name;
                            return m;
                        });
}

std::shared_ptr<Texture> Assets::texture(const std::string& name) {
    return cachedOrMade(textures_, "texture", name, placeholderTexture(),
                        [&](const TextureGenerator* generator, const std::filesystem::path& folder) {
                            return makeTexture(name, generator, folder);
                        });
}

std::shared_ptr<Texture> Assets::makeTexture(const std::string& name, const TextureGenerator* generator,
                                             const std::filesystem::path& folder) {
    if (std::unique_ptr<Texture> file = loadOverride(folder, name)) {
        // The generator runs here only for its sampling settings; its pixels are discarded. If it
        // fails, the file's texture keeps the settings it was loaded with.
        if (generator)
            if (std::optional<Texture> made = generate("texture", name, *generator)) copySampling(*made, *file);
        return std::shared_ptr<Texture>(std::move(file));
    }
    if (!generator) {
        reportUnknown("texture", name);
        return placeholderTexture();
    }
    std::optional<Texture> made = generate("texture", name, *generator);
    if (!made) return placeholderTexture();
    auto t = std::make_shared<Texture>(std::move(*made));
    t->name = name;
    return t;
}

std::shared_ptr<Sprite> Assets::sprite(const std::string& name) {
    return cachedOrMade(sprites_, "sprite", name, placeholderSprite(),
                        [&](const SpriteGenerator* generator, const std::filesystem::path& folder) {
                            return makeSprite(name, generator, folder);
                        });
}

// Without a sprite generator, the texture of that name is wrapped whole. With one, the generated
// sprite gives the layout and an override file can replace its picture.
std::shared_ptr<Sprite> Assets::makeSprite(const std::string& name, const SpriteGenerator* generator,
                                           const std::filesystem::path& folder) {
    if (!generator) {
        // A texture of the name (generated or from the folder) becomes a whole-picture sprite.
        const bool fromFile = !folder.empty() && isOverrideName(name) &&
                              std::filesystem::is_regular_file(folder / (name + ".png"));
        bool textureDefined = false;
        {
            std::lock_guard lock(mutex_);
            // Read in its own short block because texture() below locks mutex_ again.
            textureDefined = textures_.generators.count(name) != 0;
        }
        if (!fromFile && !textureDefined) {
            reportUnknown("sprite", name);
            return placeholderSprite();
        }
        std::shared_ptr<Texture> t = texture(name);
        // The texture lookup has already logged its failure, so the shared placeholder sprite is
        // returned without a second message.
        if (t == placeholderTexture()) return placeholderSprite();
        auto s = Sprite::fromTexture(std::move(t));
        s->name = name;
        return s;
    }
    std::optional<Sprite> made = generate("sprite", name, *generator);
    if (!made) return placeholderSprite();
    auto s = std::make_shared<Sprite>(std::move(*made));
    s->name = name;
    if (std::unique_ptr<Texture> file = loadOverride(folder, name)) {
        // The file's picture takes the whole sprite; pivot, world size and
        // borders stay as generated, scaled to the file's resolution.
        const float k = s->rect.width > 0.0f ? static_cast<float>(file->width()) / s->rect.width : 1.0f;
        // Must come before the texture is replaced below, since the generated texture is the
        // source of the settings.
        if (s->texture) copySampling(*s->texture, *file);
        s->rect = {0, 0, static_cast<float>(file->width()), static_cast<float>(file->height())};
        // Scaling pixels per unit with the resolution keeps the world width. A 64-pixel rect at 32
        // per unit is 2 units wide; a 256-pixel file gives k = 4, so 256 pixels at 128 per unit is
        // still 2 units, and an 8-pixel border becomes 32. k comes from the width alone.
        s->pixelsPerUnit *= k;
        s->borderLeft *= k;
        s->borderBottom *= k;
        s->borderRight *= k;
        s->borderTop *= k;
        s->texture = std::shared_ptr<Texture>(std::move(file));
    }
    // Covers a generator that left the texture null with no file to fill it, so callers can rely
    // on a sprite having a texture.
    if (!s->texture) s->texture = placeholderTexture();
    return s;
}

std::shared_ptr<Material> Assets::material(const std::string& name) {
    return cachedOrMade(materials_, "material", name, placeholderMaterial(),
                        [&](const MaterialGenerator* generator, const std::filesystem::path&) {
                            if (!generator) {
                                reportUnknown("material", name);
                                return placeholderMaterial();
                            }
                            std::optional<Material> made = generate("material", name, *generator);
                            if (!made) return placeholderMaterial();
                            auto m = std::make_shared<Material>(std::move(*made));
                            m->name = name;
                            return m;
                        });
}

AudioClipPtr Assets::sound(const std::string& name) {
    return cachedOrMade(sounds_, "sound", name, placeholderSound(),
                        [&](const SoundGenerator* generator, const std::filesystem::path&) {
                            if (!generator) {
                                reportUnknown("sound", name);
                                return placeholderSound();
                            }
                            std::optional<AudioClipPtr> made = generate("sound", name, *generator);
                            // The clip is immutable and passed on as the generator returned it, so
                            // unlike the other kinds it is not given the requested name.
                            return made && *made ? *made : placeholderSound();
                        });
}

// ---- Definitions ---------------------------------------------------------------

template <class T, class G>
void Assets::define(Kind<T, G>& kind, KindId id, const std::string& name, G generator) {
    std::lock_guard lock(mutex_);
    // One counter serves all kinds and only goes up, so a replaced definition never shares its
    // revision with the new one. That is what cachedOrMade compares.
    kind.generators[name] = Definition<G>{std::move(generator), ++revision_};
    kind.cache.erase(name);
    if (id == KindId::Texture) sprites_.cache.erase(name);   // a sprite made from the old texture goes too
    // Defining a name twice lists it twice; warmOne skips the later entry if the asset is made by
    // then.
    if (listingWarm_) warmList_.emplace_back(id, name);
}

void Assets::defineMesh(const std::string& name, MeshGenerator generator) {
    define(meshes_, KindId::Mesh, name, std::move(generator));
}

void Assets::defineTexture(const std::string& name, TextureGenerator generator) {
    define(textures_, KindId::Texture, name, std::move(generator));
}

void Assets::defineSprite(const std::string& name, SpriteGenerator generator) {
    define(sprites_, KindId::Sprite, name, std::move(generator));
}

void Assets::defineTextureSprite(const std::string& name, TextureGenerator generator, float pixelsPerUnit) {
    defineTexture(name, std::move(generator));
    // The sprite looks its texture up when it is made, not now, so it shares the cached instance
    // and picks up a later redefinition of the texture.
    defineSprite(name, [this, name, pixelsPerUnit] { return *Sprite::fromTexture(texture(name), pixelsPerUnit); });
}

void Assets::defineMaterial(const std::string& name, MaterialGenerator generator) {
    define(materials_, KindId::Material, name, std::move(generator));
}

void Assets::defineSound(const std::string& name, SoundGenerator generator) {
    define(sounds_, KindId::Sound, name, std::move(generator));
}

// ---- Making ahead of use -------------------------------------------------------

bool Assets::defineAtStart(void (*defineGroup)()) {
    startDefinitions().push_back(defineGroup);
    return true;
}

void Assets::runStartDefinitions() {
    const std::vector<void (*)()>& list = startDefinitions();
    // The count of functions already run persists between calls, so a later call runs only newly
    // registered ones. Testing the size each time also picks up functions registered by a group
    // while it runs.
    while (startDefinitionsRun_ < list.size()) {
        void (*defineGroup)() = list[startDefinitionsRun_++];
        {
            std::lock_guard lock(mutex_);
            // The flag is set under the lock, which is released before defineGroup because each
            // definition locks mutex_. Definitions made outside this window are not warmed.
            listingWarm_ = true;
        }
        defineGroup();
        {
            std::lock_guard lock(mutex_);
            listingWarm_ = false;
        }
        // Waking the worker after each group lets it start on that group while the next is being
        // defined.
        warmResumed_.notify_all();
    }
}

// Reads the maps without locking, so the caller must hold mutex_.
bool Assets::isMade(KindId id, const std::string& name) const {
    // A name no longer defined counts as made: there is nothing to warm.
    auto made = [&name](const auto& kind) {
        return kind.cache.count(name) != 0 || kind.generators.count(name) == 0;
    };
    switch (id) {
        case KindId::Mesh: return made(meshes_);
        case KindId::Texture: return made(textures_);
        case KindId::Sprite: return made(sprites_);
        case KindId::Material: return made(materials_);
        case KindId::Sound: return made(sounds_);
    }
    return true;
}

bool Assets::warmOne() {
    std::pair<KindId, std::string> next;
    {
        std::lock_guard lock(mutex_);
        // Passes over entries that were requested before warming reached them. With five entries
        // and the first two made, warmNext_ goes from 0 to 2, entry 2 is taken and warmNext_
        // becomes 3, leaving two.
        while (warmNext_ < warmList_.size() && isMade(warmList_[warmNext_].first, warmList_[warmNext_].second))
            ++warmNext_;
        if (warmNext_ == warmList_.size()) return false;
        // The entry is claimed under the lock before it is made, so the worker and a thread
        // calling warmOne never take the same one.
        next = warmList_[warmNext_++];
    }
    // The lookup is called for its effect on the cache; the returned pointer is dropped.
    switch (next.first) {
        case KindId::Mesh: mesh(next.second); break;
        case KindId::Texture: texture(next.second); break;
        case KindId::Sprite: sprite(next.second); break;
        case KindId::Material: material(next.second); break;
        case KindId::Sound: sound(next.second); break;
    }
    return true;
}

std::size_t Assets::warmingLeft() const {
    std::lock_guard lock(mutex_);
    // warmNext_ never passes the end of the list, so the unsigned subtraction cannot wrap. The
    // count includes entries that may turn out to be made already, but not one being made now.
    return warmList_.size() - warmNext_;
}

void Assets::warmUntilStopped() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Stopping wins over pausing, so a paused worker can still be shut down. The predicate
            // is tested before sleeping, so work listed before the thread started is not missed.
            warmResumed_.wait(lock, [this] { return warmStop_ || (!warmPaused_ && warmNext_ < warmList_.size()); });
            if (warmStop_) return;
        }
        // Runs with the lock released. If the remaining entries were already made, this only moves
        // warmNext_ to the end and the next wait sleeps.
        warmOne();
    }
}

bool Assets::startWarming() {
    // workerMutex_ is taken before mutex_ here and in stopWarming; keep that order to avoid a
    // deadlock.
    std::lock_guard worker(workerMutex_);
    if (worker_.joinable()) return true;
    {
        std::lock_guard lock(mutex_);
        // An earlier stopWarming leaves the flag set, and a new thread would return at once if it
        // were not cleared first.
        warmStop_ = false;
    }
    try {
        worker_ = std::thread([this] { warmUntilStopped(); });
    } catch (const std::system_error& e) {
        logInfo(std::string("assets: no worker thread (") + e.what() + "); assets are made in idle frames");
        return false;
    }
    return true;
}

void Assets::pauseWarming(bool paused) {
    {
        std::lock_guard lock(mutex_);
        warmPaused_ = paused;
    }
    // The worker rechecks its condition only when woken, so resuming needs this call. On pausing,
    // a woken worker simply goes back to waiting.
    warmResumed_.notify_all();
}

void Assets::stopWarming() {
    // Held through the join, so a concurrent startWarming cannot assign a new thread while the old
    // one is finishing.
    std::lock_guard worker(workerMutex_);
    {
        std::lock_guard lock(mutex_);
        // mutex_ must be released before the join: the worker needs it to see the flag and to
        // store the asset it is making.
        warmStop_ = true;
    }
    warmResumed_.notify_all();
    // Not joinable when warming never started or was already stopped, so repeated calls do nothing
    // here.
    if (worker_.joinable()) worker_.join();
}

}  // namespace tb
