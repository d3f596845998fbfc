#pragma once
// Draws the player's line as a chain of segments: PreviousLines, oldest first, and then CurrentLine. A change of type
// begins a new segment on the cell where the last one ends; a teleport begins one on the cell where it arrives.
//
// Going forward, the current segment has one point more than it has cells. Going back, it has none to spare, and the
// connected cell's own point follows the finger. A segment that is down to one cell gives way to the one before it.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "gameplay/line/connection_line.h"

class ConnectionLineTrail;
class FadeLineController;
class INode;
class LinePointController;

class LineController : public SceneSingleton<LineController> {
public:
    /// An index into Speeds.
    enum class LineSpeed { Slow = 0, Medium = 1, Fast = 2 };

    void StartLine(INode* node);
    void InitializeCurrentLine(const INode& node);
    /// Finishes the current segment, whose last point must be on its last cell, and begins another at `node`.
    void NewLine(const INode& node, LineType type);
    void DestroyCurrentLine();
    /// Leaves one empty segment.
    void ResetLines();

    void IncrementLine();
    /// Takes the last cell off the line, be it a step or a teleport away from the one before.
    void DecrementLine();
    void SetMovingForward(bool forward);
    /// Removes the moving point. True when that left a bare segment, which was dropped.
    bool RefreshLinePositionCount();

    void SetLinePosition(Vec2 position, int index);
    Vec3 GetLinePosition(int index) const { return CurrentLine->GetPosition(index); }
    /// The last points of the line, oldest first, back to the last teleport at most.
    std::vector<Vec3> GetPositions(int count) const;
    Routine LerpToPostiton(Vec2 position, int index, bool ease, LineSpeed speed);
    void SetSlowSpeed(float speed) { Speeds.at(0) = speed; }

    LineType GetCurrentLineType() const { return CurrentLine->GetLineType(); }
    void SetLineType(LineType type) { CurrentLine->SetType(type); }
    int NumberOfConnections() const { return CurrentLine->NumberOfConnections; }
    int PreviousConnecionIndex() const { return NumberOfConnections() - 1; }

    void ShowLines(bool instant);
    void HideLines(bool instant);
    void CurrentLineToFadeLine();
    void StartFadeLines();

    Ref<::FadeLineController> FadeLineController;
    Ref<::LinePointController> LinePointController;
    Ref<Object> LineParent;
    Template<ConnectionLine> NormalLine;
    Template<ConnectionLine> DashedLine;
    Template<ConnectionLine> DottedLine;
    Ref<::ConnectionLineTrail> ConnectionLineTrail;
    float StartingZOffset = 10;
    /// How many points the trail covers.
    int LineTrailCount = 5;
    std::vector<float> Speeds{5, 10, 30};
    Event<> FinishedMovingToNodeEvent;

    /// None before the first line is started.
    Ref<ConnectionLine> CurrentLine;
    std::vector<Ref<ConnectionLine>> PreviousLines;

private:
    void Awake() override;
    void OnEnable() override;
    void OnMoveTo(Vec2 position, bool forward, INode* from, INode* to);
    void OnBackTo(Vec2 position, bool forward, INode* to);

    void CreateCurrentLine(LineType type);
    bool DropIfBare();
    std::vector<FadingStrokes*> AllStrokes() const;
};
