/*
 * Opens popups one after another over the level selector and closes them with the back key. For
 * each it checks that the popup is gone, that the scene and tab are unchanged, and how often the
 * game was asked to refresh.
 */
#include "flow/game/game_manager.h"
#include "flow/save/player_save.h"
#include "flow/screens/tabs.h"
#include "menus/popups/pop_ups_manager.h"
#include "menus/popups/popups.h"
#include "tests/menus/menu_test.h"

namespace {

using PopUpsBackTest = MenuTest;

/// The back key answers each question as its gentler button does, and leaves the player where they were.
TEST_F(PopUpsBackTest, TheBackKeyAnswersEachPopupAsItsCancelDoes) {
    OpenMenu();
    int refreshed = 0;
    GameManager::OnRefresh.Add([&] { ++refreshed; });
    const struct {
        std::string_view Case;
        std::function<PopUp*()> Open;
        int Refreshes;
    } cases[] = {
        {"quit", [] { return PopUpsManager::ShowPopUp(PopUpType::Quit); }, 0},
        {"newer save",
         [] {
             // As the game manager opens it, with its answers heard.
             PlayerSave::OnNewerSave.Raise();
             // Raising the event hands back no popup, so the one it opened is fetched from the
             // manager.
             return PopUpsManager::CurrentPopUp.Get();
         },
         1},
        {"infinite unlocked", [] { return PopUpsManager::ShowPopUp(PopUpType::InfiniteUnlock); }, 0},
        {"information", [] { return PopUpsManager::ShowInfoPopUp("Title", "Words", "OK"); }, 0},
    };
    for (const auto& [name, open, refreshes] : cases) {
        // The counter is shared by all cases and starts again here, so a refresh counts only for
        // the popup that caused it.
        refreshed = 0;
        Ref<PopUp> popup = open();
        Wait(1);
        ASSERT_TRUE(popup && popup->Owner().ActiveInHierarchy()) << name;
        Back();
        Wait(1.5);
        // The reference turns empty once the popup is destroyed, so a popup that was merely hidden
        // would fail here.
        EXPECT_FALSE(popup) << name << ": closed and gone";
        EXPECT_TRUE(Scenes::IsLoaded("MainScene")) << name;
        EXPECT_EQ(Orvane::Tab::TabContainer::Instance()->CurrentTabType(), TabType::LevelSelector) << name;
        EXPECT_EQ(refreshed, refreshes) << name;
    }
}

} // namespace
