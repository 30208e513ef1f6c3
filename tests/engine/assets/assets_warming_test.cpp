// Making assets ahead of use: the definitions registered at load time, the
// warming list they fill, and the worker that makes it on another thread
// while the main thread keeps asking for assets.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"

namespace tb {
namespace {

constexpr int kRaceNames = 40;

// What the generators of the group below saw.
struct Record {
    std::mutex mutex;
    std::vector<std::string> made;            // names, in the order they were made
    std::vector<std::thread::id> threads;     // the thread each was made on
    std::atomic<bool> slowStarted{false};
    std::atomic<bool> slowMayFinish{false};

    void note(const std::string& name) {
        std::lock_guard lock(mutex);
        made.push_back(name);
        threads.push_back(std::this_thread::get_id());
    }
    int count(const std::string& name) {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const std::string& m : made) n += m == name;
        return n;
    }
};
Record record;
int groupRuns = 0;

std::string raceName(int i) { return "warm-race-" + std::to_string(i); }

// A group as a game's asset file defines it: one asset of every kind, one
// that holds its worker until the test lets it go, and a run of pictures.
void defineTestGroup() {
    ++groupRuns;
    Assets& a = assets();
    a.defineTextureSprite("warm-picture", [] {
        record.note("warm-picture");
        return Texture(8, 4);
    }, 4.0f);
    a.defineMesh("warm-mesh", [] {
        record.note("warm-mesh");
        return Mesh{};
    });
    a.defineMaterial("warm-material", [] {
        record.note("warm-material");
        Material m;
        m.texture = assets().texture("warm-picture");   // a lookup from inside a generator
        return m;
    });
    a.defineSound("warm-sound", [] {
        record.note("warm-sound");
        return std::make_shared<const AudioClip>("warm-sound", std::vector<float>(10, 0.0f));
    });
    a.defineTexture("warm-slow", [] {
        record.note("warm-slow");
        record.slowStarted = true;
        while (!record.slowMayFinish) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Texture(1, 1);
    });
    for (int i = 0; i < kRaceNames; ++i)
        a.defineTexture(raceName(i), [i] {
            record.note(raceName(i));
            return Texture(16 + i, 16);
        });
}
[[maybe_unused]] const bool kRegistered = Assets::defineAtStart(defineTestGroup);

template <class Done>
bool waitFor(const Done& done) {
    for (int i = 0; i < 20000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

TEST(AssetsWarming, TheStartDefinitionsAreMadeOneAtATimeInTheOrderDefined) {
    Assets& a = assets();
    EXPECT_EQ(a.warmingLeft(), 0u);
    a.runStartDefinitions();
    a.runStartDefinitions();   // each definition runs once
    EXPECT_EQ(groupRuns, 1);
    // Two entries for the picture (texture and sprite), four more, the run of pictures.
    EXPECT_EQ(a.warmingLeft(), 6u + kRaceNames);

    // What is already made is passed over; a redefinition is made as redefined.
    a.sound("warm-sound");
    a.defineMesh("warm-mesh", [] {
        record.note("warm-mesh-2");
        return Mesh{};
    });
    record.slowMayFinish = true;
    while (a.warmOne()) {
    }
    EXPECT_EQ(a.warmingLeft(), 0u);
    std::vector<std::string> expected{"warm-sound", "warm-picture", "warm-mesh-2", "warm-material", "warm-slow"};
    for (int i = 0; i < kRaceNames; ++i) expected.push_back(raceName(i));
    EXPECT_EQ(record.made, expected);

    // Made ahead means a lookup finds it: no generator runs again.
    EXPECT_EQ(a.texture("warm-picture")->width(), 8);
    EXPECT_EQ(a.sprite("warm-picture")->texture, a.texture("warm-picture"));
    EXPECT_EQ(a.material("warm-material")->texture, a.texture("warm-picture"));
    EXPECT_EQ(record.made.size(), expected.size());
    EXPECT_FALSE(a.warmOne());
}

TEST(AssetsWarming, TheWorkerMakesTheListOffTheMainThreadAndHoldsWhilePaused) {
    Assets& a = assets();
    a.runStartDefinitions();
    a.pauseWarming(true);
    ASSERT_TRUE(a.startWarming());
    EXPECT_TRUE(a.startWarming());   // already running
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(a.warmingLeft(), 6u + kRaceNames);
    EXPECT_TRUE(record.made.empty());

    record.slowMayFinish = true;
    a.pauseWarming(false);
    ASSERT_TRUE(waitFor([&] { return a.warmingLeft() == 0; }));
    a.stopWarming();   // waits for the last one
    {
        std::lock_guard lock(record.mutex);
        ASSERT_EQ(record.made.size(), 5u + kRaceNames);
        for (const std::thread::id& on : record.threads) EXPECT_NE(on, std::this_thread::get_id());
    }
    const auto picture = a.texture(raceName(3));
    EXPECT_EQ(picture->width(), 19);
    EXPECT_EQ(a.texture(raceName(3)), picture);
    EXPECT_EQ(record.count(raceName(3)), 1);
}

TEST(AssetsWarming, AnAssetRedefinedWhileTheWorkerMakesItIsNotKeptInItsOldForm) {
    Assets& a = assets();
    a.runStartDefinitions();
    ASSERT_TRUE(a.startWarming());
    ASSERT_TRUE(waitFor([] { return record.slowStarted.load(); }));
    a.defineTexture("warm-slow", [] { return Texture(2, 2); });
    record.slowMayFinish = true;
    ASSERT_TRUE(waitFor([&] { return a.warmingLeft() == 0; }));
    a.stopWarming();
    EXPECT_EQ(a.texture("warm-slow")->width(), 2);
}

TEST(AssetsWarming, LookupsFromTheMainThreadWhileTheWorkerMakesTheSameNamesShareOneInstance) {
    Assets& a = assets();
    a.runStartDefinitions();
    record.slowMayFinish = true;
    ASSERT_TRUE(a.startWarming());
    std::vector<std::shared_ptr<Texture>> seen;
    for (int i = kRaceNames - 1; i >= 0; --i) seen.push_back(a.texture(raceName(i)));
    ASSERT_TRUE(waitFor([&] { return a.warmingLeft() == 0; }));
    a.stopWarming();
    for (int i = 0; i < kRaceNames; ++i) {
        const auto& mine = seen[static_cast<std::size_t>(kRaceNames - 1 - i)];
        EXPECT_EQ(a.texture(raceName(i)), mine) << i;
        EXPECT_EQ(mine->width(), 16 + i);
    }
}

}  // namespace
}  // namespace tb
