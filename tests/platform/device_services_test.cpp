/*
 * Checks what DeviceServices records for itself and what it passes on to a desktop. A test builds
 * the device either headless or through `onDesktop`, over a fake that writes its effects into a
 * DesktopRecord and takes its answers from the same record. The test keeps that record, so it can
 * read the effects and switch failures on after the device owns the fake. Requests and effects are
 * compared separately, because a request can be recorded and still not reach the desktop. Times
 * are passed in as plain seconds, so nothing waits for a clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device_services.h"
#include "tests/platform/platform_test_support.h"

namespace tb {
namespace {

using nlohmann::json;

// What reached the fake desktop; outlives the DeviceServices that owns the fake.
struct DesktopRecord {
    // Holds each URL handed to the desktop, including those the browser then fails to open.
    std::vector<std::string> opened;
    std::vector<std::string> clipboard;
    std::vector<bool> screenSaver;
    // The two flags are read at each call, so a test can change them while the device is in use.
    bool clipboardWorks = true;
    bool browserWorks = true;
    // Zero stands for a desktop that cannot tell its memory.
    int memoryMB = 0;
};

// Holds the record by reference, so the record must be declared before the device that owns this
// fake.
class FakeDesktop : public DesktopEffects {
public:
    explicit FakeDesktop(DesktopRecord& record) : record_(record) {}
    bool openUrl(const std::string& url) override {
        // Recorded before the answer is given, so a failed opening still shows as an attempt.
        record_.opened.push_back(url);
        return record_.browserWorks;
    }
    bool copyToClipboard(const std::string& text) override {
        // Unlike `openUrl`, a failed copy leaves no entry: `clipboard` lists only what was really
        // copied.
        if (!record_.clipboardWorks) return false;
        record_.clipboard.push_back(text);
        return true;
    }
    void setScreenSaverEnabled(bool enabled) override { record_.screenSaver.push_back(enabled); }
    int systemMemoryMB() const override { return record_.memoryMB; }

private:
    DesktopRecord& record_;
};

DeviceServices onDesktop(DesktopRecord& record) { return DeviceServices(std::make_unique<FakeDesktop>(record)); }

// The caller supplies the time both when showing and when asking, so the edges can be tested
// exactly.
TEST(DeviceServices, ToastShowsForThreeAndAHalfSecondsAndTheNewestReplacesIt) {
    DeviceServices device;
    EXPECT_EQ(device.visibleToast(0.0), std::nullopt);

    device.showToast("Please connect to the internet.", 10.0);
    for (double now : {10.0, 11.99, 13.49}) EXPECT_EQ(device.visibleToast(now), "Please connect to the internet.") << now;
    // The end is exclusive: shown at 10.0, the toast is still there at 13.49 and gone at 13.5.
    EXPECT_EQ(device.visibleToast(13.5), std::nullopt);

    // Shown before the first expired: it replaces the first and gets its own 3.5 s.
    device.showToast("Drawing Saved!", 12.0);
    // 13.6 lies past the first toast's end but within the second's, which runs from 12.0 to 15.5.
    for (double now : {12.0, 13.6, 15.49}) EXPECT_EQ(device.visibleToast(now), "Drawing Saved!") << now;
    EXPECT_EQ(device.visibleToast(15.5), std::nullopt);

    // The history keeps replaced and expired toasts, oldest first.
    EXPECT_EQ(device.toasts(), (std::vector<std::string>{"Please connect to the internet.", "Drawing Saved!"}));
}

TEST(DeviceServices, OnlySafeUrlsReachTheDesktopButAllAreRecorded) {
    struct UrlCase {
        std::string url;
        bool allowed;
    };
    // The refused rows cover other schemes, a missing scheme and an empty string, and also an
    // accepted scheme with a space, tab, newline or DEL character in the text. The upper-case row
    // shows that the scheme is matched without regard to case.
    const std::vector<UrlCase> cases = {
        {"https://example.com", true},
        {"http://example.com/page?id=1&x=%20", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"mailto:someone@example.com", true},
        {"market://details?id=com.example.app", true},
        {"itms-apps://apps.example.com/app/id123", true},
        {"file:///etc/passwd", false},
        {"javascript:", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"ftp://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm -rf ~", false},
        {"https://example.com/\t", false},
        {" https://example.com", false},
        {"https://example.com/\x7f", false},
        {"example.com", false},
        {"://example.com", false},
        {"-https://example.com", false},
        {"", false},
    };
    DesktopRecord desktop;
    DeviceServices device = onDesktop(desktop);
    test::LogCapture log;
    std::vector<std::string> all, allowed;
    for (const UrlCase& c : cases) {
        EXPECT_EQ(device.openUrl(c.url), c.allowed) << c.url;
        all.push_back(c.url);
        if (c.allowed) allowed.push_back(c.url);
    }
    // The device's own list holds refused URLs as well, in call order, while the desktop sees only
    // the accepted ones.
    EXPECT_EQ(device.urls(), all);
    EXPECT_EQ(desktop.opened, allowed);
    // One warning for each refusal: 20 rows less the 6 accepted make 14. Counted before the failed
    // opening below, so that cannot change the sum.
    EXPECT_EQ(log.count(LogLevel::Warning), static_cast<int>(all.size() - allowed.size()));

    // A desktop that cannot open an accepted URL says so too.
    desktop.browserWorks = false;
    EXPECT_FALSE(device.openUrl("https://example.com/unopened"));

    // Without a desktop nothing can fail to open, so an accepted URL returns true.
    DeviceServices headless;
    EXPECT_TRUE(headless.openUrl("https://example.com"));
    EXPECT_EQ(headless.urls(), (std::vector<std::string>{"https://example.com"}));
}

// The toast tells the user that the text was copied, so it may appear only when the clipboard took
// it. The share itself is recorded in all three set-ups.
TEST(DeviceServices, ShareIsRecordedAndOnDesktopCopiedWithAToast) {
    const std::string text = "My Drawing Via https://example.com/app";
    DesktopRecord desktop;
    DeviceServices device = onDesktop(desktop);
    device.share(text, 5.0);
    EXPECT_EQ(device.shares(), std::vector<std::string>{text});
    EXPECT_EQ(desktop.clipboard, std::vector<std::string>{text});
    EXPECT_EQ(device.visibleToast(5.0), "Copied to clipboard");

    DesktopRecord broken;
    broken.clipboardWorks = false;
    DeviceServices noClipboard = onDesktop(broken);
    noClipboard.share(text, 5.0);
    EXPECT_EQ(noClipboard.shares(), std::vector<std::string>{text});
    EXPECT_TRUE(noClipboard.toasts().empty());

    DeviceServices headless;
    headless.share(text, 5.0);
    EXPECT_EQ(headless.shares(), std::vector<std::string>{text});
    EXPECT_TRUE(headless.toasts().empty());
}

// The result says whether the path reached the clipboard. A headless device therefore returns
// false here, though `openUrl` returns true there.
TEST(DeviceServices, FileShareIsRecordedWithItsTextAndOnDesktopThePathIsCopied) {
    const std::string path = "/data/D_12202026_031500.png";
    DesktopRecord desktop;
    DeviceServices device = onDesktop(desktop);
    EXPECT_TRUE(device.shareFile(path, "My Drawing Via https://example.com/app", 5.0));
    ASSERT_EQ(device.fileShares().size(), 1u);
    EXPECT_EQ(device.fileShares()[0].path, path);
    EXPECT_EQ(device.fileShares()[0].text, "My Drawing Via https://example.com/app");
    // Only the path is copied; the accompanying text stays in the record.
    EXPECT_EQ(desktop.clipboard, std::vector<std::string>{path});
    EXPECT_EQ(device.visibleToast(5.0), "Copied to clipboard");
    // File shares have their own list and do not appear among the text shares.
    EXPECT_TRUE(device.shares().empty());

    DesktopRecord broken;
    broken.clipboardWorks = false;
    DeviceServices noClipboard = onDesktop(broken);
    EXPECT_FALSE(noClipboard.shareFile(path, "text", 5.0));
    EXPECT_TRUE(noClipboard.toasts().empty());

    DeviceServices headless;
    EXPECT_FALSE(headless.shareFile(path, "text", 5.0));
    EXPECT_EQ(headless.fileShares().size(), 1u);
    EXPECT_TRUE(headless.toasts().empty());
}

TEST(DeviceServices, DesktopMemoryAndScreenSaverFollowTheDevice) {
    EXPECT_EQ(DeviceServices().deviceMemoryMB(), DeviceServices::kHeadlessMemoryMB);
    // A reported 0 must give the same fallback as having no desktop, not be taken as a device with
    // no memory.
    DesktopRecord unknown;  // reports 0 MB
    EXPECT_EQ(onDesktop(unknown).deviceMemoryMB(), DeviceServices::kHeadlessMemoryMB);

    DesktopRecord desktop;
    desktop.memoryMB = 1536;
    DeviceServices device = onDesktop(desktop);
    EXPECT_EQ(device.deviceMemoryMB(), 1536);
    device.setSleepTimeout(DeviceServices::kSleepNever);
    device.setSleepTimeout(30);
    device.setSleepTimeout(DeviceServices::kSleepSystemSetting);
    // Only `kSleepNever` turns the screen saver off. Both 30 and the system setting turn it on,
    // and the second `true` shows that each call is passed on even when the state does not change.
    EXPECT_EQ(desktop.screenSaver, (std::vector<bool>{false, true, true}));
}

TEST(DeviceServices, JsonReportsEverythingRecorded) {
    DeviceServices device;
    // The whole object is compared, so a key added to or dropped from `toJson` fails here and the
    // expected value must change with it.
    EXPECT_EQ(device.toJson(), (json{{"toasts", json::array()},
                                     {"urls", json::array()},
                                     {"shares", json::array()},
                                     {"fileShares", json::array()},
                                     {"quitRequested", false},
                                     {"sleepTimeout", DeviceServices::kSleepSystemSetting},
                                     {"mipmapLimit", 0},
                                     {"shadows", true}}));
    device.showToast("one", 0.0);
    device.showToast("two", 1.0);
    device.openUrl("https://example.com");
    device.openUrl("file:///etc/passwd");
    device.share("link", 2.0);
    device.shareFile("/data/a.png", "look", 3.0);
    device.requestQuit();
    device.setSleepTimeout(DeviceServices::kSleepNever);
    device.setMipmapLimit(2);
    device.setShadows(false);
    device.setReachable(false);
    // The refused file URL is listed with the accepted one. The extra braces around the file share
    // make an array holding one object.
    EXPECT_EQ(device.toJson(), (json{{"toasts", {"one", "two"}},
                                     {"urls", {"https://example.com", "file:///etc/passwd"}},
                                     {"shares", {"link"}},
                                     {"fileShares", {{{"path", "/data/a.png"}, {"text", "look"}}}},
                                     {"quitRequested", true},
                                     {"sleepTimeout", DeviceServices::kSleepNever},
                                     {"mipmapLimit", 2},
                                     {"shadows", false}}));
    // Checked on its own because reachability is not part of the JSON.
    EXPECT_FALSE(device.reachable());
}

}  // namespace
}  // namespace tb
