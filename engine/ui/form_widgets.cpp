/*
 * Turns pointer and keyboard input into the values of sliders, text fields and dropdowns. User
 * input goes through each widget's SetValue and then raises OnValueChanged. Calling SetValue on a
 * slider or dropdown from code updates what is shown without raising the event.
 */
#include "engine/ui/form_widgets.h"

#include "engine/input/input.h"

namespace Engine {
namespace {

// Drops one code point of UTF-8: for "é", bytes C3 A9, the continuation byte A9 goes first and
// then the lead byte C3. An empty text stays empty.
void RemoveLastCharacter(std::string& text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && isContinuation(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

} // namespace

void Slider::OnEnable() {
    PointerTarget::OnEnable();
    Listen(OnDown, &Slider::Follow);
    Listen(OnDrag, &Slider::Follow);
    // Brings the value within the current Min and Max and places the fill and handle.
    SetValue(m_Value);
}

void Slider::SetValue(float value) {
    m_Value = std::clamp(value, Min, Max);
    const float share = InverseLerp(Min, Max, m_Value);
    const float x = RightToLeft ? 1 - share : share;
    if (Fill) {
        // With a range of 0 to 10, a value of 3 fills from 0 to 0.3; right to left, x is 0.7 and
        // the fill runs from 0.7 to 1.
        Fill->SetAnchors({RightToLeft ? x : 0, 0.5f}, {RightToLeft ? 1 : x, 0.5f});
    }
    if (Handle) {
        Handle->SetAnchors({x, 0.5f}, {x, 0.5f});
    }
}

void Slider::Follow(const PointerEvent& pointer) {
    const Rect track = EventSystem::ScreenRect(Owner());
    const float x = InverseLerp(track.Min.x, track.Max.x, pointer.Position.x);
    const float before = m_Value;
    SetValue(Mix(Min, Max, RightToLeft ? 1 - x : x));
    // Compared after clamping, so dragging on past the end of the track raises nothing more.
    if (m_Value != before) {
        OnValueChanged.Raise(m_Value);
    }
}

void InputField::OnEnable() {
    PointerTarget::OnEnable();
    Listen(OnClick, [this] { SetFocused(true); });
}

void InputField::OnDisable() {
    PointerTarget::OnDisable();
    m_Focused = false;
}

void InputField::SetFocused(bool focused) {
    m_Focused = focused;
    // The first edit after gaining focus replaces the whole old text.
    m_Replacing = focused;
}

void InputField::Update() {
    // A press anywhere ends the focus, even one on this field; its OnClick gives it back.
    if (Input::PointerPressed() || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Back)) {
        SetFocused(false);
    }
    if (FocusMark) {
        FocusMark->SetActive(m_Focused);
    }
    const bool erases = Input::KeyPressed(Key::Backspace);
    if (!m_Focused || (!erases && Input::TypedText().empty())) {
        return;
    }
    // The flag is used up only by a real edit. If that edit is a backspace, it clears the field,
    // as the text already starts empty.
    std::string text = std::exchange(m_Replacing, false) ? "" : Value();
    if (erases) {
        RemoveLastCharacter(text);
    }
    text += Input::TypedText();
    SetValue(text);
    OnValueChanged.Raise(text);
}

void Dropdown::OnEnable() {
    Button::OnEnable();
    Listen(OnClick, &Dropdown::Open);
    // Sheet has to be assigned before the dropdown is enabled.
    Listen(Sheet->OnClick, &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    SetValue(0);
}

void Dropdown::SetValue(int index) {
    // The inner max keeps the upper bound at 0 when there are no options, since std::clamp needs
    // its bounds in order.
    m_Value = std::clamp(index, 0, std::max(static_cast<int>(m_Options.size()) - 1, 0));
    Caption->Content = m_Options.empty() ? "" : m_Options[m_Value];
}

void Dropdown::Open() {
    Items->DestroyChildrenNow();
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        // The index is captured by value, so each item keeps its own. The sheet closes and the
        // value is set before listeners hear of it, and choosing the current option again raises
        // the event too.
        BuildItem(*Items, m_Options[index]).OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
            OnValueChanged.Raise(index);
        });
    }
    Sheet->Owner().SetActive(true);
}

} // namespace Engine
