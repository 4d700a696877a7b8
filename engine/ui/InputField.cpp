#include "engine/ui/InputField.h"

#include "engine/core/BoundState.h"
#include "engine/ui/UiInputState.h"

#include <algorithm>

namespace engine {

namespace {
InputField*& FocusedField() { return BoundState<UiInputState>::Get().FocusedField; }

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

float InputField::TextPadding(const Rect& rect) { return std::min(24.0f, rect.Size().x * 0.1f); }

float InputField::TextWidth(const Rect& rect, float fontSize) {
    return rect.Size().x - 2.0f * TextPadding(rect) - fontSize * 0.2f;
}

void InputField::SetText(const std::string& newText) {
    std::string clipped = newText;
    if (CharacterLimit > 0) {
        while (Utf8Length(clipped) > static_cast<size_t>(CharacterLimit)) {
            // drop the last UTF-8 character
            size_t end = clipped.size();
            do {
                --end;
            } while (end > 0 && (static_cast<unsigned char>(clipped[end]) & 0xC0) == 0x80);
            clipped.resize(end);
        }
    }
    if (clipped == text) return;
    text = clipped;
    const auto current = listeners;
    for (const auto& listener : current) listener(text);
}

void InputField::TypeCharacter(const std::string& utf8) { SetText(text + utf8); }

void InputField::Backspace() {
    if (text.empty()) return;
    size_t end = text.size();
    do {
        --end;
    } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    SetText(text.substr(0, end));
}

void InputField::SetFocused(bool isFocused) {
    InputField*& focusedField = FocusedField();
    if (isFocused) {
        if (focusedField && focusedField != this) focusedField->focused = false;
        focusedField = this;
    } else if (focusedField == this) {
        focusedField = nullptr;
    }
    focused = isFocused;
}

InputField* InputField::Focused() { return FocusedField(); }

void InputField::Detached() {
    if (FocusedField() == this) FocusedField() = nullptr;
}

} // namespace engine
