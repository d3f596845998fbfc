#pragma once
// What a cell is while a level is being made: its level data, and how that is turned and edited. It needs no scene, so
// the generator drafts on a grid of these on any thread, and the editor's cell on screen is a picture of one.

#include "gameplay/content/grid_data.h"

namespace Orvane::LevelEditor {

struct Cell {
    static constexpr int GROUPS = 5;

    /// The sides that a kind's template points to.
    static const Directions& TemplateDirections(NodeType type);

    NodeType Type = NodeType::Default;
    /// In the kind's own order: for a one-way cell, the entry side and then the exit side.
    Directions PointingDirections;
    Directions NavDirections;
    Int2 Position{0, 0};
    int GroupID = NO_GROUP;
    /// Quarter turns clockwise from the way the template lies, 0 to 3.
    int Turns = 0;

    void Initialize(const NodeData& data);
    NodeData ToNodeData() const;

    /// Becomes the kind, lying as its template does.
    void Become(NodeType type);
    /// Both wrap around, with Disabled between Star and Default.
    void NextType();
    void PreviousType();
    /// Only a teleport has a group to change.
    void NextGroupId();

    /// A quarter turn clockwise.
    void Rotate();
    /// Lies down as the template does, and turns until it points to these sides. False, and left unturned, when no
    /// turn does that.
    bool RotateToPointingDirection(const Directions& target);
    // These two change the directions alone, and not how the cell lies.
    void SetPointingDirections(const Directions& directions) { PointingDirections = directions; }
    void UpdatePointingDirections() { Rotator::Rotate(PointingDirections); }
};

} // namespace Orvane::LevelEditor
