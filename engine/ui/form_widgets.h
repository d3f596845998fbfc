#pragma once
// Controls for tools: a slider, a one-line input field and a drop-down list. They bring behaviour only; whoever builds
// one gives it its looks. Setting a value from code is silent.

#include "engine/text/text.h"
#include "engine/ui/widgets.h"

namespace Engine {

/// Runs the width of its rectangle.
class Slider final : public PointerTarget {
public:
    Slider() { TakesDrags = true; }

    float Min = 0;
    float Max = 1;
    bool RightToLeft = false;
    /// Children, whose anchors the slider moves: the stretch from Min to the value, and the mark at the value.
    Ref<Object> Fill;
    Ref<Object> Handle;

    Event<float> OnValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);

private:
    void OnEnable() override;
    void Follow(const PointerEvent& pointer);

    float m_Value = 0;
};

/// A click begins editing, and the first thing typed replaces the text. Enter, or a press elsewhere, ends it.
class InputField final : public PointerTarget {
public:
    Ref<Text> Label;
    /// Active while the field is being edited.
    Ref<Object> FocusMark;

    Event<const std::string&> OnValueChanged;

    bool IsFocused() const { return m_Focused; }
    const std::string& Value() const { return Label->Content; }
    void SetValue(std::string text) { Label->Content = std::move(text); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetFocused(bool focused);

    bool m_Focused = false;
    bool m_Replacing = false;
};

/// A click opens the list; a choice, or a click anywhere else, closes it.
class Dropdown final : public Button {
public:
    /// Shows the chosen option.
    Ref<Text> Caption;
    /// Active while the list is open. Clicks that reach it close the list, so it should cover the screen.
    Ref<PointerTarget> Sheet;
    Ref<Object> Items;
    std::function<Button&(Object& items, const std::string& option)> BuildItem;

    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return m_Options; }
    /// Chooses the first.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_Value; }
    void SetValue(int index);

private:
    void OnEnable() override;
    void Open();
    void Close() { Sheet->Owner().SetActive(false); }

    std::vector<std::string> m_Options;
    int m_Value = 0;
};

} // namespace Engine
