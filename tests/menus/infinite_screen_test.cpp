/*
 * Checks that a level which cannot be made brings the player back to the infinite tab with one
 * notice, which stays away when the tab is opened again.
 */
#include "flow/data/persistent_data.h"
#include "flow/screens/tabs.h"
#include "framework/localization/localization_manager.h"
#include "levelgen/generator/batch.h"
#include "menus/popups/popups.h"
#include "tests/menus/menu_test.h"

namespace {

using InfiniteScreenTest = MenuTest;

TEST_F(InfiniteScreenTest, ALevelThatCannotBeMadeIsToldOfOnceBackOnTheScreen) {
    OpenMenu();
    // A cap of zero makes the request fail whatever the seed.
    PersistentData::GeneratorParameters().front()->IterationsCap = 0;
    GameManager::Instance()->LoadGameplay({"Infinite_1", 0});
    // The limit covers both the failed request and the return to the menu.
    ASSERT_TRUE(WaitUntil([] { return Scenes::Find<InfoPopUp>() != nullptr; }, 20));
    EXPECT_EQ(Orvane::Tab::TabContainer::Instance()->CurrentTabType(), TabType::Infinite);
    EXPECT_EQ(Scenes::Find<InfoPopUp>()->InfoText->text(), LocalizationManager::GetMessage("LEVEL_NOT_MADE_WORDS"));

    Wait(1); // for the notice to come in
    TapAndSettle("Confirm");
    TapAndSettle("Story Tab");
    TapAndSettle("Infinite Tab");
    EXPECT_FALSE(Scenes::Find<InfoPopUp>()) << "it is told of once";
}

} // namespace
