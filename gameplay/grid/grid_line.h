#pragma once
// The faint lines between neighbours that show where the line can go. Each cell draws its own half of each.

#include "engine/engine.h"
#include "gameplay/content/direction.h"

class INode;
class Node;
class NodeGrid;

enum class GridLineType { Straight = 0, Dotted = 1, Blocked = 2 };

class GridLine final : public Component {
public:
    Ref<Node> From;
    /// Found on every refresh.
    Ref<Node> To;
    ::Direction Direction = ::Direction::None;
    Ref<Image> Line;
    /// By GridLineType.
    std::array<Sprite, 3> Sprites;
    /// The opacity of the last refresh.
    float TargetAlpha = 0;

    /// Shows the step as it stands now. One that the board can never allow is left as it is.
    void SetLine(float targetAlpha);

    static bool IsValidPath(const INode& from, const INode& to, ::Direction direction);
    /// Whether the step needs a turn first.
    static bool IsRotatable(const INode& from, const INode& to, ::Direction direction);

private:
    GridLineType ChooseType() const;
    bool IsBlocked() const;

    Ref<::NodeGrid> NodeGrid;
    Tween m_Fade;
};

/// Keeps one cell's guide lines upright, and in step with that cell and its neighbours.
class GridLineController final : public Component {
public:
    std::vector<Ref<GridLine>> GridLines;
    float TargetAlpha = 1;

    void UpdateGridLines();
    /// Undoes the turn and the mirror of the cell.
    void StayUpright();

private:
    void OnEnable() override;
    void OnDisable() override { m_Binding.Stop(); }
    void Start() override { UpdateGridLines(); }
    void Update() override { StayUpright(); }

    void OnPowerUpUsed() { UpdateGridLines(); }
    void OnStateChanged(bool) { UpdateGridLines(); }
    void Follow(INode& node);
    Routine FollowNeighbours();

    RoutineHandle m_Binding;
};
