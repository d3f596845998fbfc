#pragma once
// One polaroid, small in the scrapbook or large on the polaroids screen, and the elements that its picture is cut into.
// Both draw the states of the collectibles model.

#include "engine/engine.h"
#include "story/collectibles/collectibles_assets.h"

class CollectiblesMeter;
class FTUEView;
class WrittableText;

namespace Orvane::Menu {
class PolaroidNotification;
}

namespace Orvane::Collectibles {

class Polaroid;

/// Its animator has the bools "Instant", "Locked", "Revealed" and "Hidden", and the triggers "Press", "Release" and
/// "Reveal".
class PolaroidElement : public Component {
public:
    Ref<Engine::Animator> Animator;
    Ref<Engine::CanvasGroup> CanvasGroup;

    void Initialize(int polaroidIndex, int elementIndex, bool scrapBook, Polaroid& parent);
    void SetState(PolaroidElementState state, bool instant);
    /// Shows it locked for a moment, so that the player sees it open.
    void UnlcokedAnimation();
    void SetInteractable(bool interactable) { CanvasGroup->BlocksRaycasts = interactable; }

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerEnter() { Over = true; }
    void OnPointerExit();

    // For the animations.
    void PlayUnlockSound() const;
    void PlayRevealSound() const;
    void RevealAnimation() const {}

private:
    void LetGo(std::string_view trigger);

    PolaroidElementState _CurrentState = PolaroidElementState::Hidden;
    bool _PointerDown = false;
    bool Over = false;
    int PolaroidIndex = 0;
    int ElementIndex = 0;
    bool ScrapBook = false;
    Ref<Polaroid> Parent;
    Tween m_Unlocking;
};

/// Its animator has the bools "ScrapBook", "Instant", "Locked" and "Completed".
class Polaroid : public Component {
public:
    Event<int> OnPolaroidCompleted;
    Event<> OnFTUEHidden;

    std::string PolaroidID;
    std::string PolaroidName;
    float OffCenterScale = 0.9f;
    Vec2 OffcenterRotationRange{-5, 5};
    float OffCenterTweenDuration = 1;
    float MaterialScale = 0.4f;

    Ref<Engine::Animator> Animator;
    Ref<WrittableText> TitleText;
    std::vector<Ref<Image>> Lights;
    Ref<Object> PolaroidMask;
    std::vector<Ref<PolaroidElement>> PolaroidElements;
    Ref<::CollectiblesMeter> CollectiblesMeter;
    /// The badge that says that an element is waiting.
    Ref<Menu::PolaroidNotification> PolaroidNotification;

    // The masked material shades the print, and the unmasked one what lies around it.
    const MaterialPtr PolaroidUnmaskedMaterial = Material::Make(Shader::Gradient);
    const MaterialPtr PolaroidMaskedMaterial = Material::Make(Shader::Gradient);
    const MaterialPtr ScrapBookUnmaskedMaterial = Material::Make(Shader::Gradient);
    const MaterialPtr ScrapBookMaskedMaterial = Material::Make(Shader::Gradient);
    bool ScrapBookPolaroid = false;
    const MaterialPtr& UnmaskedMaterial() const {
        return ScrapBookPolaroid ? ScrapBookUnmaskedMaterial : PolaroidUnmaskedMaterial;
    }
    const MaterialPtr& MaskedMaterial() const {
        return ScrapBookPolaroid ? ScrapBookMaskedMaterial : PolaroidMaskedMaterial;
    }

    PolaroidState CurrentState = PolaroidState::Locked;

    void Initialize(int polaroidIndex, bool scrapBook, float yPos);
    /// Also writes the state to the model.
    void SetPolaroidState(PolaroidState state, bool instant);
    void SetPolaroidColor(const ColorGradient& gradient, bool instant, float tweenTime);
    /// Its colours in its present state; none when the asset lacks them.
    const ColorGradient* Colors() const;
    void SetCollectiblesMeter(bool enabled);
    void OnPolaroidElementRevealed();

    /// Points a hand at one element, which is then the only one that takes a tap.
    void ShowFTUE(int elementIndex);
    void HideFTUE();

    // On the polaroids screen: it straightens at the centre, and leans away from it.
    void OnPolaroidCentered();
    void OnStartScroll();
    // In the scrapbook, where a click opens the polaroids screen.
    void OnPointerDown();
    void OnPointerExit();
    void OnPointerClick();

    // For the animations.
    void WriteTitle();
    void PlayCompletedSound() const;

private:
    void Awake() override;

    void MoveTo(Vec2 scale, float rotation);
    float RandomLean() const;
    void SettleBack();

    int PolaroidIndex = 0;
    Vec2 InitialScale{1, 1};
    float InitialRotation = 0;
    bool Pressing = false;
    Tween m_Motion;
    Ref<FTUEView> PolaroidFTUE;
};

} // namespace Orvane::Collectibles
