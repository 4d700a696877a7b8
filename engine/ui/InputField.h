// InputField: a one-line text input. SetText replaces the text and, when it changed,
// tells every text-changed listener. A tap focuses it; typed characters (up to
// CharacterLimit, 0 meaning no limit) edit it through the same path.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputField : public ComponentBase<InputField> {
public:
    // Typed text stays on one line, shrinking down to this share of its size to fit.
    static constexpr float MinFontScale = 0.6f;
    // The inset of the text from the field's sides.
    static float TextPadding(const Rect& rect);
    // The width that typed text may take in a field of `rect` at `fontSize`: the box
    // less its padding and the caret.
    static float TextWidth(const Rect& rect, float fontSize);

    int CharacterLimit = 0;
    std::string Placeholder = "Enter name...";

    const std::string& GetText() const { return text; }
    // Replaces the text, cut to CharacterLimit characters.
    void SetText(const std::string& newText);

    // Characters as the field counts them against its limit, read as the text is drawn
    // (engine/text/Utf8: a byte that is not UTF-8 is a character of its own), so a
    // character is at most four bytes.
    static size_t CharacterCount(std::string_view text);
    // The first `limit` characters of `text`, found in one pass over them.
    static std::string_view FirstCharacters(std::string_view text, size_t limit);
    void AddTextChangedListener(std::function<void(const std::string&)> listener) {
        listeners.push_back(std::move(listener));
    }
    // Keyboard side: append one UTF-8 character, or delete the last character.
    void TypeCharacter(const std::string& utf8);
    void Backspace();

    bool IsFocused() const { return focused; }
    void SetFocused(bool isFocused);
    // The input field that has the keyboard, if any.
    static InputField* Focused();

    void Detached() override;

private:
    std::string text;
    bool focused = false;
    std::vector<std::function<void(const std::string&)>> listeners;
};

} // namespace engine
