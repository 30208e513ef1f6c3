#pragma once
// Text that types itself: when it first runs it clears its label and types
// `fullText` into it one character at a time, the first at once and the
// next after each `delayBetweenLetters`. Asking it to type while it is
// typing does nothing.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace tb {

class TypewriterEffect : public Behaviour {
public:
    Handle<Text> uiText;
    std::string fullText;
    float delayBetweenLetters = 0.05f;  // seconds
    bool isTyping = false;

    static void reflect(Reflection<TypewriterEffect>& r);

    void start() override;
    void StartTyping();

private:
    Routine typeText();
};

}  // namespace tb
