#pragma once
// Makes, tracks and hides the tutorial hands. Positions are world points. Each new hand becomes the current one, and
// those shown before it stay.

#include "framework/core/scene_singleton.h"
#include "gameplay/tutorial/ftue_view.h"

class FTUEController : public SceneSingleton<FTUEController> {
public:
    FTUETap& ShowTapFTUE(Vec2 position, bool colored);
    FTUETap& ShowTapFTUE(Vec2 position, Object& parent, bool colored);
    FTUETap& ShowTapFTUE(Vec2 position, Object& parent, Color color);
    FTUESwipe& ShowSwipeFTUE(Vec2 start, Vec2 end, bool colored);
    FTUEMovement& ShowMovementFTUE(const std::vector<Vec2>& positions, float movementTime, bool colored);
    FTUEMovement& ShowMovementFTUE(const std::vector<Vec2>& positions, float movementTime, Object& parent,
                                   bool colored);

    /// Destroys the hand once it has faded; until then it still counts as showing.
    void HideFTUE(FTUEView& view);
    void HideCurrentFTUE();
    /// Hides every hand in the loaded scenes. A screen may show its own again; the board's are destroyed once faded.
    void HideAllFTUE();

    bool ShowingFTUE() const { return CurrentFTUE; }
    bool ShowingSwipeFTUE() const { return dynamic_cast<FTUESwipe*>(CurrentFTUE.Get()); }
    bool ShowingTapFTUE() const { return dynamic_cast<FTUETap*>(CurrentFTUE.Get()); }

    Template<FTUETap> TapFTUEPrefab;
    Template<FTUESwipe> SwipeFTUEPrefab;
    Template<FTUEMovement> MovementFTUEPrefab;
    Ref<Object> EffectsParent;
    Ref<FTUEView> CurrentFTUE;

private:
    template <class View>
    View& Create(const Template<View>& prefab, Object& parent);
    void OnViewHidden(FTUEView& view);
};
