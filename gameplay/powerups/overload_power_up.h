#pragma once
// The power-ups that act on cells. An overloaded cell counts as satisfied for the rest of the level.

#include "gameplay/content/node_type.h"
#include "gameplay/powerups/power_up.h"

#include <map>

class GridManager;
class INode;
class OverloadFlight;

/// Turns a share of the eligible objectives into plain cells, the unsatisfied ones first.
class OverloadPowerUp final : public PowerUp {
public:
    /// How likely each type is to be chosen, among the types on the board.
    static const std::map<NodeType, float> OverloadProbabilities;

    PowerUpType Type() const override { return PowerUpType::Overload; }
    void UpdateOverlay() override;
    void UsePowerUp() override;

    void OverloadRandomNode();
    /// The tickets of a draw: each type among the cells, once for every unit of its weight.
    static std::vector<NodeType> GetProbabilities(const std::vector<Ref<INode>>& cells);

    float percentToOverload = 0.5f;
    /// Of the latest use.
    int NumberOfNodes = 1;
    std::vector<NodeType> OverloadNodeTypes;
    Template<OverloadFlight> FlightPrefab;
    Ref<Object> FlightParent;

private:
    void Awake() override;
    void Update() override;

    bool IsEligible(const INode* node) const;
    std::vector<Ref<INode>> EligibleNodes() const;
    /// Whether the board has nothing that a use would help with.
    bool IsNeedless() const;

    Ref<::GridManager> GridManager;
    bool m_ShownNeedless = false;
};

/// Collects fireflies from afar. It has no inventory and no button, so it is abstract.
class FireflyCollectorPowerUp : public PowerUp {
public:
    void UsePowerUp() override { CollectRandomFirefly(); }
    void Reactivate() override { SetNumberOfUses(NumberOfUses); }

    /// Collects up to NumberOfNodes of those that are still loose, and returns them.
    std::vector<Ref<INode>> CollectRandomFirefly();

    int NumberOfNodes = 1;

protected:
    void Awake() override;

private:
    Ref<::GridManager> GridManager;
};
