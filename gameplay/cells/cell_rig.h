#pragma once
// What the templates of all the drawn cells have in common, and the means to dress one as its kind.
//
//     cell           turned and mirrored by its Node; carries the animator
//       Face         comes and goes with the board
//         Body       bounces when something happens
//           Sign     the kind's pictures, back to front; an overload takes it away
//           Ripple   a ring that runs outwards
//
// Pictures are white, on a square of one size, and take the mood's colour for their tag.

#include "framework/ui/theme.h"
#include "gameplay/cells/node.h"

class CellRig {
public:
    /// The animator's layers.
    enum Layer { PRESENCE, FEEDBACK, GLOW, RIPPLE, OVERLOAD, OWN };

    static constexpr float DISC_SIZE = 88;

    explicit CellRig(Node& node);

    Node& Cell;
    Engine::Animator& Animator;
    Object& Face;
    Object& Body;
    Object& Sign;

    /// Adds a picture of content/pictures/cells to the sign, or to a part of it.
    Image& Picture(std::string_view name, std::string_view tag, float alpha = 1, Object* parent = nullptr);
    /// A disc, or with an outline a ring.
    Image& Round(std::string name, float size, float outline, std::string_view tag, float alpha = 1);
    /// The dark ground that keeps a sign clear of the line beneath it.
    Image& Disc(float size = DISC_SIZE);
    /// The cell's light, which comes up a little when it is active and fully when it is satisfied.
    void Halo(Color color = Theme::LAMP, float idleIntensity = 0);
    /// The connector, and over it the same picture lit, still invisible. Returns the lit one.
    Image& Outline(std::string_view picture);
    /// Fades `lit` in when the cell is satisfied, and part of the way when it is only active.
    void LightUp(Image& lit, float activeAlpha);

    /// Plays for as long as the cell lives.
    void Idle(Clip clip);
    /// The body strays to `scale` and comes back.
    Clip Bounce(float scale, float seconds) const;
    /// A ring that runs out from the cell and fades.
    Clip Ripple(float reach = 1.9f, float seconds = 0.6f, float alpha = 0.7f) const;
    /// Repeats the ripple while the conditions hold, to ask for the player's finger.
    void Beckon(const Conditions& conditions);
    /// Charges up and bursts when overloaded, and leaves a plain dot.
    void BurstOnOverload();

private:
    void AddPresence();
    void AddFeedback();
    void AddRipples();

    Image& m_Ripple;
    int m_IdleLayers = 0;
};
