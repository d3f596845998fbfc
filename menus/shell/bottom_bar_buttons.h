#pragma once
// The buttons of the bottom bar. Each tells the bar when what it started is over, which is when the bar unlocks.

#include "flow/screens/screen_types.h"
#include "framework/buttons/porthaven_button.h"

namespace Orvane::Menu {
class AchievementsNotification;
}

enum class MenuBottomBarButtonType {
    LevelSelector = 0,
    Collectibles = 1,
    Infinite = 3,
    Settings = 4,
    Leaderboard = 5,
    Achievements = 6
};

class MenuBottomBarButton : public PorthavenGames::UI::PorthavenButton {
public:
    /// The animator's bool.
    static constexpr const char* SELECTED = "Selected";

    MenuBottomBarButtonType ButtonType = MenuBottomBarButtonType::LevelSelector;
    Event<> OnActionTransitionFinished;
    Event<MenuBottomBarButtonType> OnBottomBarButtonClicked;

    void OnButtonClick() override;
    /// It is not dimmed.
    void OnEnableButton(bool enabled) override;
    void Select();
    void Deselect();
    bool IsSelected() const { return m_Selected; }
    void ActionTransitionFinished() const { OnActionTransitionFinished.Raise(); }

protected:
    void OnEnable() override;
    virtual void Selected() {}
    virtual void Deselected() {}
    /// For a button that opens something over the menu, once that has gone. A page that opened late, after a slow
    /// sign-in, may close over a tab that the player chose meanwhile: that tab keeps the selection.
    void HandSelectionBack() const;

private:
    bool m_Selected = false;
};

class TabButton final : public MenuBottomBarButton {
public:
    ::TabType TabType = ::TabType::None;

    void OnButtonClick() override;

private:
    void Selected() override;
    void OnTabTransitionFinished();

    Subscription m_Awaited;
};

/// Opens a page of the game services, and learns that it was closed from the application's focus coming back.
class ServicePageButton : public MenuBottomBarButton {
protected:
    void OnEnable() override;
    /// For just before the page is asked for.
    void ExpectPage();

private:
    void StopAwaitingSignIn();

    bool isUIOpened = false;
    Subscription m_SignedIn;
    Subscription m_SignInFailed;
};

/// Opening the achievements is what takes their badge away.
class AchievementsBottomBarButton final : public ServicePageButton {
public:
    Ref<Orvane::Menu::AchievementsNotification> AchievementsNotification;

    void OnButtonClick() override;
};

class LeaderboardsBottomBarButton final : public ServicePageButton {
public:
    void OnButtonClick() override;
};
