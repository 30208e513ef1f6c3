/*
 * Keeps callbacks with a due time in an unsorted list, from which deliverDue() takes out the ripe
 * ones, sorts them and runs them.
 */
#include "services/ads/answer_queue.h"

#include <algorithm>
#include <iterator>

#include "engine/core/scene.h"

namespace tb {

void AnswerQueue::after(double delaySeconds, std::function<void()> answer) {
    const Clock& clock = scene_.clock();
    entries_.push_back({clock.unscaledTimeAsDouble() + std::max(0.0, delaySeconds), clock.frameCount(), nextOrder_++,
                        std::move(answer)});
}

void AnswerQueue::deliverDue() {
    const Clock& clock = scene_.clock();
    auto isDue = [&](const Entry& e) {
        // The frame test holds back even a zero delay until the next frame.
        return e.askedInFrame < clock.frameCount() && e.due <= clock.unscaledTimeAsDouble();
    };
    const auto split = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) { return !isDue(e); });
    std::vector<Entry> due(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
    // Due entries leave the list before any of them runs, because an answer may call after() and
    // make entries_ reallocate.
    entries_.erase(split, entries_.end());
    std::sort(due.begin(), due.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Entry& e : due) e.answer();
}

}  // namespace tb
