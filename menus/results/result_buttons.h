#pragma once
// The result screens' own buttons.

#include "framework/buttons/porthaven_button.h"

/// Opens the polaroids screen, and wears a badge while an element waits to be revealed.
class CollectiblesMeterButton final : public PorthavenGames::UI::PorthavenButton {
public:
    static constexpr std::string_view UNLOCKED = "Unlocked";

    void Initialize(bool unlocked) { Animator()->SetBool(UNLOCKED, unlocked); }

private:
    void OnEnable() override;
};

/// Takes the meter's place when an element has been paid for.
class UnlockedCollectibleButton final : public PorthavenGames::UI::PorthavenButton {};

/// Marks the offer of all three fireflies.
class CollectAllFirefliesButton final : public Component {};

/// The offer to watch an ad for the stars that were missed.
class WatchAdStarsButton final : public PorthavenGames::UI::PorthavenButton {
public:
    Ref<Object> AdIcon;

private:
    void Awake() override;
};
