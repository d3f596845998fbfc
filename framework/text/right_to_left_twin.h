#pragma once
// In a right-to-left language a label is drawn by a twin on a sibling object, which takes over the label's name.
// Screens wire their tweens, clips and layouts to the label long before that, so the twin shadows it: whatever changes
// on the label or its object is carried over before the frame is drawn. What is done to the twin itself stands until
// the label changes in that same respect.

#include "engine/engine.h"

namespace PorthavenGames::MultiText {

/// A component of a label that the twin's object gets a copy of.
class CopiedToTwin {
public:
    virtual void CopyTo(Object& twin) const = 0;

protected:
    ~CopiedToTwin() = default;
};

class RightToLeftTwin final : public Text {
public:
    /// Makes the twin, puts "_" before the name of the label's object, and disables the label.
    static RightToLeftTwin& Build(Text& label, FontPtr font);

    /// Stops shadowing the label, and takes a place of its own in the parent's layout.
    void Release();

private:
    /// The label as it was last seen.
    struct Seen {
        std::string Content;
        TextStyle Style;
        Engine::Color Color;
        MaterialPtr Material;
        std::optional<CornerColors> Gradient;
        int MaxVisibleCharacters = 0;
        Place Placement;
        Vec2 Scale{1, 1};
        float Rotation = 0;
        float Opacity = 1;
        bool Active = true;
    };

    void Attach(Text& label);
    void Shadow();
    void CarryLook(bool everything);
    void CarryPose(bool everything);
    void OnDestroy() override { m_Shadowing.Cancel(); }

    Ref<Text> m_Label;
    Seen m_Seen;
    Subscription m_Shadowing;
};

} // namespace PorthavenGames::MultiText
