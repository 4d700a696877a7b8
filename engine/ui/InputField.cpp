/*
 * Typing and deleting build the whole new text and pass it to SetText, the one place that clips,
 * compares and notifies. Focus is held twice, as a shared pointer to the focused field and a flag
 * in each field, and SetFocused keeps the two in step.
 */
#include "engine/ui/InputField.h"

#include "engine/core/BoundState.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiInputState.h"

#include <algorithm>

namespace engine {

namespace {
InputField*& FocusedField() { return BoundState<UiInputState>::Get().FocusedField; }

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

// A tenth of the width up to 24: a field 200 wide gets 20, and from 240 on it stays 24.
float InputField::TextPadding(const Rect& rect) { return std::min(24.0f, rect.Size().x * 0.1f); }

float InputField::TextWidth(const Rect& rect, float fontSize) {
    return rect.Size().x - 2.0f * TextPadding(rect) - fontSize * 0.2f;
}

size_t InputField::CharacterCount(std::string_view text) { return CountCodePoints(text); }

// The result is a view into the given text, which must outlive it.
std::string_view InputField::FirstCharacters(std::string_view text, size_t limit) {
    return text.substr(0, PrefixBytes(text, limit));
}

void InputField::SetText(const std::string& newText) {
    // One pass over at most the kept characters, however long the text offered.
    const std::string_view clipped =
        CharacterLimit > 0 ? FirstCharacters(newText, static_cast<size_t>(CharacterLimit)) : std::string_view(newText);
    // Typing into a full field clips back to the same text, so no listener runs.
    if (clipped == text) return;
    text.assign(clipped);
    // Copied, so a listener may add others during the loop.
    const auto current = listeners;
    for (const auto& listener : current) listener(text);
}

void InputField::TypeCharacter(const std::string& utf8) { SetText(text + utf8); }

// Steps back over continuation bytes to the lead byte, so C3 A9 goes as one character.
void InputField::Backspace() {
    if (text.empty()) return;
    size_t end = text.size();
    do {
        --end;
    } while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end])));
    SetText(text.substr(0, end));
}

void InputField::SetFocused(bool isFocused) {
    InputField*& focusedField = FocusedField();
    if (isFocused) {
        if (focusedField && focusedField != this) focusedField->focused = false;
        focusedField = this;
    } else if (focusedField == this) {
        // Only the holder clears the pointer, so unfocusing one field cannot take the keyboard
        // from another.
        focusedField = nullptr;
    }
    focused = isFocused;
}

InputField* InputField::Focused() { return FocusedField(); }

void InputField::Detached() {
    // The shared pointer must not outlast the field it names.
    if (FocusedField() == this) FocusedField() = nullptr;
}

} // namespace engine
