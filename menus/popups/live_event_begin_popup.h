#pragma once
// Tells the player that a live event has begun: its title, its picture and the time left. A player who has opened
// infinite mode may go there at once; one who has not is told how to. While it is open the board takes no touches.

#include "menus/popups/popups.h"

class LiveEventBeginPopUp final : public MenuPopUp {
public:
    Ref<PHTextMesh> EventTitle;
    Ref<PHTextMesh> EventDuration;
    Ref<Image> BackgroundImage;
    Ref<Object> lockedPanel;
    Ref<Object> unlockedPanel;

    void OnClickPlayNow();
    void OnDismissButtonClicked() { Close(); }
    /// Gives the board its touches back first.
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnSystemBackHandler() override { Close(); }

    Routine ShowBackground();
};

LiveEventBeginPopUp& BuildLiveEventBeginPopUp(Object& root);
