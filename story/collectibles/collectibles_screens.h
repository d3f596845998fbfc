#pragma once
// The two places where polaroids are seen: the scrapbook, a tab of the menu with several to a page, and the polaroids
// screen, which covers everything and shows them one by one, large enough to tap their elements.

#include "flow/screens/tabs.h"
#include "framework/buttons/porthaven_button.h"
#include "framework/core/scene_singleton.h"
#include "story/collectibles/polaroid.h"

class PolaroidsScroll;
class SystemBackHandler;

namespace Orvane::Collectibles {

/// Closes the polaroids screen, by a tap or by the back key.
class PolaroidExitButton : public PorthavenGames::UI::PorthavenButton {
public:
    Ref<::SystemBackHandler> SystemBackHandler;

    void OnButtonClick() override;

private:
    void OnEnable() override;
};

/// While it comes, goes or waits for its hint to be obeyed, it takes no input and the back key is off everywhere.
class PolaroidsScreen : public Component {
public:
    static inline Event<> OnPolaroidCompleted;
    Event<> OnShown;
    Event<> OnHidden;

    Ref<Engine::Animator> Animator;
    Ref<::PolaroidsScroll> PolaroidsScroll;
    std::vector<Ref<Polaroid>> Polaroids;
    const MaterialPtr UnmaskedMaterial = Material::Make(Shader::ScreenGradient);
    const MaterialPtr MaskedMaterial = Material::Make(Shader::Gradient);
    Ref<Image> CompletedLight;
    float ColorTweenTime = 1;
    Ref<PolaroidExitButton> CloseButton;

    void Initialize();
    /// With `showFTUE`, a player who has never revealed an element is shown how.
    void Show(bool showFTUE);
    void Hide();
    void ShowAt(int polaroidIndex);
    void OnPolaroidElementUnlocked(int polaroidIndex, int elementIndex);
    void SetComplete(bool complete);

    // The ends of the two animations.
    void Shown();
    void Hidden();

private:
    void OnEnable() override;

    void ShowHint();
    void OnFTUEHidden();
    void CenterAt(int polaroidIndex);
    void StartScroll(int polaroidIndex);
    void PolaroidCompleted(int polaroidIndex);
    void TakeColorsOf(const Polaroid& polaroid);
    void SetScreenColor(const ColorGradient& gradient);
    void SetInteractable(bool on);

    bool FTUEShowing = false;
};

class ScrapBookScreen : public Tab::TabView {
public:
    /// The first page has its heading in the first place.
    static constexpr int PLACES_PER_PAGE = 4;

    Ref<::PolaroidsScroll> PolaroidsScroll;
    std::vector<Ref<Polaroid>> Polaroids;
    const MaterialPtr UnmaskedMaterial = Material::Make(Shader::ScreenGradient);
    const MaterialPtr MaskedMaterial = Material::Make(Shader::Gradient);
    Ref<Object> ScrapBookContent;
    Ref<Object> Book;

    void Activate() override;
    /// Redraws from the model. With `show` it also turns to the page of the polaroid that is being paid for.
    void Initialize(bool show);
    void ShowAt(int polaroidIndex);

private:
    void OnEnable() override;
};

class CollectiblesController : public SceneSingleton<CollectiblesController> {
public:
    static inline Event<> OnPolaroidsScreenShown;
    /// As the screen begins to go.
    static inline Event<> OnPolaroidsScreenHidden;
    static inline Event<> OnPolaroidCompleted;

    void ShowPolaroidsScreen(bool showFTUE);
    void ShowPolaroidsScreenAt(int polaroidIndex, bool showFTUE);
    /// Opens the screen on an element that has just been paid for.
    void OnPolaroidElementUnlocked(int polaroidIndex, int elementIndex);
    void HidePolaroidsScreen();

    /// Looked up in the scenes when it wakes, when not set.
    Ref<Collectibles::PolaroidsScreen> PolaroidsScreen;

private:
    void Awake() override;
    void OnEnable() override;
    void PolaroidCompleted() { OnPolaroidCompleted.Raise(); }
};

} // namespace Orvane::Collectibles

using Orvane::Collectibles::CollectiblesController;
