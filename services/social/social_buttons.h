#pragma once
// The buttons that open the game services' two pages.

#include "framework/buttons/porthaven_button.h"

class AchievementsButton final : public PorthavenGames::UI::PorthavenButton {
public:
    void OnButtonClick() override;
};

class LeaderboardsButton final : public PorthavenGames::UI::PorthavenButton {
public:
    void OnButtonClick() override;
};
