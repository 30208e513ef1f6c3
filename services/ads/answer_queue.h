#pragma once
// The answers an SDK owes: each runs on a later frame than the one that
// asked for it, once its delay of unscaled time has passed.
#include <cstdint>
#include <functional>
#include <vector>

namespace tb {

class Scene;

class AnswerQueue {
public:
    explicit AnswerQueue(Scene& scene) : scene_(scene) {}

    void after(double delaySeconds, std::function<void()> answer);
    // Runs the answers that are due, by due time then in the order asked;
    // answers they queue wait for a later frame.
    void deliverDue();

private:
    struct Entry {
        double due;
        std::int64_t askedInFrame;
        std::uint64_t order;
        std::function<void()> answer;
    };
    Scene& scene_;
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace tb
