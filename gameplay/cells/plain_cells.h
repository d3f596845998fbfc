#pragma once
// The dot, the hole, and the two ends of the line. Inside a component, write ::Start: Start alone is the hook.

#include "gameplay/cells/node.h"

class Default final : public Node {
public:
    using Node::Node;

    Color DotColor = Color::CLEAR;

    void SetupNode() override;

private:
    void SetupNodeAnimations() override {}
};

class Disabled final : public Node {
public:
    using Node::Node;
    void SetupNode() override;

private:
    void SetupNodeAnimations() override {}
};

/// Satisfied by the first move out of it, and from then on.
class Start final : public Node {
public:
    using Node::Node;
    void OnClick() override;

private:
    void SetupNodeAnimations() override {}
};

/// The lamp that the line must reach. It begins locked, and shows how much of the level is done.
class End final : public Node {
public:
    static constexpr const char* UnlockedKey = "Unlocked";
    static constexpr const char* FEEDBACK = "Node_Receiver_Feedback";
    static constexpr const char* BACKTRACK_FEEDBACK = "Node_Receiver_Feedback_BackTrack";
    static constexpr int FEEDBACK_LAYER = 1;

    using Node::Initialize;
    using Node::Node;

    Ref<Image> ProgressBar;
    Ref<Image> WhiteProgressBar;
    /// Raised by every SetUnlocked.
    Event<bool> OnUnlocked;

    void Initialize() override;

    bool IsUnlocked() const { return m_State.IsUnlocked; }
    void SetUnlocked(bool state);
    /// The share of the objectives that is satisfied.
    void SetProgress(float progress);
    /// An objective's spark has arrived.
    void ReceiverFeedback();
    /// An objective has been lost.
    void ReceiverBackTrackFeedback();

private:
    void PlayFeedback(std::string_view state);

    bool PlayedReceiverOpen = false;
};
