#pragma once

#include "engine/engine.h"

/// Reveals the Text on its object as if it were being typed, over a fixed time, and sets or fades its colours.
class WrittableText final : public Component {
public:
    /// Seconds that a reveal takes, from wherever it begins.
    float WriteTime = 1;

    Engine::Text& Text();

    /// The revealed fraction of the text, counted with its markup.
    float NumberOfCharactersRatio() const { return _NumberOfCharactersRatio; }
    void SetNumberOfCharactersRatio(float ratio);

    /// Carries on from the present fraction.
    void Write();
    void WriteFromBeggining();
    void StopWriting();
    void Writing(float ratio) { SetNumberOfCharactersRatio(ratio); }

    /// Leaves the number of visible characters as it is until the fraction is next set.
    void SetText(std::string text);
    void SetMaterialColor(Color color, bool instant = true, float tweenTime = 1);
    void SetTextColor(Color color, bool instant = false, float tweenTime = 1);

private:
    Engine::Tween Tween;
    Ref<Engine::Text> _Text;
    float _NumberOfCharactersRatio = 0;
};
