#include "hub/typewriter_effect.h"

#include "engine/core/handle_codec.h"

namespace tb {
namespace {

// Bytes in the UTF-8 character that starts with `lead` (a stray byte counts as one).
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void TypewriterEffect::reflect(Reflection<TypewriterEffect>& r) {
    r.field("uiText", &TypewriterEffect::uiText);
    r.field("fullText", &TypewriterEffect::fullText);
    r.field("delayBetweenLetters", &TypewriterEffect::delayBetweenLetters);
    r.field("isTyping", &TypewriterEffect::isTyping);
    r.method("StartTyping", &TypewriterEffect::StartTyping);
}

void TypewriterEffect::start() {
    if (Text* label = uiText.get()) {
        label->text.clear();
        StartTyping();
    }
}

void TypewriterEffect::StartTyping() {
    if (!isTyping) startRoutine(typeText());
}

Routine TypewriterEffect::typeText() {
    isTyping = true;
    // Whole characters, so the label never holds half of one.
    for (std::size_t i = 0; i < fullText.size();) {
        const std::size_t length = characterLength(static_cast<unsigned char>(fullText[i]));
        if (Text* label = uiText.get()) label->text += fullText.substr(i, length);
        i += length;
        co_await wait(delayBetweenLetters);
    }
    isTyping = false;
}

}  // namespace tb
