#pragma once
// Runs a level from the player's side: turns touches into moves of the line, asks the cells whether each is legal,
// keeps the end cell locked until the rest is satisfied, and hands a won level to the game manager.
//
// The cell in which the line ends is the connected cell; the line's moving last point is its head. Whatever shows the
// line follows the static events. Positions are world positions.
//
// The body is split by concern: gameplay_controller.cpp (life cycle and the board), gameplay_touch.cpp,
// gameplay_moves.cpp, gameplay_judging.cpp and gameplay_tutorials.cpp.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"
#include "gameplay/content/direction.h"
#include "gameplay/content/level_id.h"
#include "gameplay/line/line_type.h"

class AudioManager;
struct CellState;
class EffectsManager;
class End;
class GridManager;
class INode;
class InputManager;
class LineController;
class MovementController;
class WorldCanvasScaler;
enum class PowerUpType;

class GameplayController : public SceneSingleton<GameplayController> {
public:
    static constexpr std::string_view WHISPER_TAG = "WhisperRaycastTarget";
    /// The bool of GameplayAnimator.
    static constexpr std::string_view SHOW = "show";

    /// Before the grid and the line are reset.
    static inline Event<> OnReset;
    /// The line begins at this start cell.
    static inline Event<INode*> OnStart;
    /// A touch takes hold of the line.
    static inline Event<> OnTouchBegan;
    /// Any touch ends, or the line lets go of it on entering a teleport or the end cell.
    static inline Event<> OnTouchEnded;
    /// Before the line is cut back.
    static inline Event<> OnBackToNode;
    /// (head, forward, from, to): the head moves from the connected cell towards a neighbour. Without `from`, it is
    /// only put back on the connected cell, `to`.
    static inline Event<Vec2, bool, INode*, INode*> OnMoveTo;
    /// (head, forward, connected cell): a step of the glide back after a release.
    static inline Event<Vec2, bool, INode*> OnBackTo;
    /// (from, to), before the connection is made.
    static inline Event<INode*, INode*> OnNodeConnected;
    /// (from, to), before `from` leaves the line and `to` becomes the connected cell.
    static inline Event<INode*, INode*> OnNodeDisconnected;

    // These follow the gameplay screen.
    void Activate();
    void Deactivate();

    // The board gives way to a dialogue, and is shown once for each level, when that has loaded and its dialogue is
    // over.
    void DialogueScreenShown();
    void DialogueScreenHidden();
    void HideGameplayElements();

    /// Leaves a finished level.
    void Finish();
    /// Takes the line off the board and puts the cells and the scenery back as they began.
    void Reset();

    /// Takes the last step back. It does nothing unless `from` is the connected cell and `to` the one before it.
    void DisconnectNode(INode* from, INode* to);
    /// Cuts the line back to the cell. It does nothing unless the line runs through it.
    void MoveBackToNode(int x, int y);
    void OnPowerUpUsed(PowerUpType powerUpType);

    /// The connected cell; none before the line is started.
    INode* LineEnd() const { return ConnectedNode; }
    /// Whether the line can be extended from the connected cell to this one: by a step, a teleport or a jump.
    bool CanMoveTo(const INode& cell) const;
    bool IsLevelComplete() const { return LevelComplete; }
    /// The board of the current level is up and taking touches, and has not been won.
    bool IsBoardInPlay() const;
    /// A press here goes to a button over the board, such as the excerpt box or a screen laid over the level.
    static bool IsButtonAt(Vec2 screenPoint);
    bool MovingVertically() const;
    /// How far sideways the finger must be for the line to turn.
    float DeadZoneRange() const;
    void SetDeadZoneRange(float range) { m_DeadZoneRange = range; }

    // Those that are singletons are found when the scene leaves them empty.
    Ref<GridManager> GridController;
    Ref<Engine::Camera> Camera;
    Ref<Canvas> GameplayCanvas;
    Ref<Canvas> InGameUICanvas;
    Ref<Object> GameVisuals;
    Ref<Animator> GameplayAnimator;
    Ref<WorldCanvasScaler> GameCanvasScaler;
    Ref<::EffectsManager> EffectsManager;
    Ref<::AudioManager> AudioManager;
    Ref<::InputManager> InputManager;
    Ref<::LineController> LineController;
    Ref<::MovementController> MovementController;

    /// The shortest real time between two cues of the locked end cell, and how near the finger must be for one.
    float WrongEffectCooldown = 5;
    float WrongEffectDistance = 0.2f;
    float WrongDirectionEffectMinDistance = 0.5f;
    float MinimumDeadZone = 0.1f;
    bool DeadZoneActive = false;
    bool Interactable = true;
    /// A level has loaded and its board is yet to be shown.
    bool GameplayLoaded = false;

private:
    struct MovementCheck {
        bool CanMove = false;
        /// False when the step takes the line back.
        bool Forward = true;
        INode* NodeTo = nullptr;
    };

    void Awake() override;
    void OnEnable() override;
    void LevelLoaded(const LevelID& level);
    void ShowGameplayElements();
    void SetScreenShown(bool shown);
    void SetBoardShown(bool shown);
    void ForgetLine();
    void ResetWindows();
    INode* CellAt(Int2 position) const;
    /// The rules' view of a cell on the board.
    static const CellState& StateOf(const INode& node);
    void PlaySound(std::string_view name);
    void PlayClick();

    // Touches
    void StartTouch();
    void Touch();
    void EndTouch();
    bool AcceptsDrags() const;
    bool TakeHold(INode& node);
    void Grab();
    void LetGo();
    Vec2 FingerPosition() const;
    void FollowFinger();
    void SweepTo(Vec2 finger);
    void GlideBack();
    bool IsMouseOverWhisper() const;
    bool IsMouseOverNode();
    bool IsPositionOverNode(Vec2 position, bool forward);

    // Moves
    void StartLine(INode& start);
    void DragTo(Vec2 finger);
    std::pair<Direction, Direction> ChooseDirections() const;
    bool TryStep(Direction direction);
    bool HTCMovementManaging();
    INode* JumpTarget() const;
    INode* Neighbour(Direction direction) const;
    MovementCheck MoveCheck(Direction direction);
    bool CanStep(const INode& to, Direction direction) const;
    bool CanLeap(const INode& to) const;
    void SetConnectionType(LineType type);
    void Move(Direction direction, bool forward, INode& nodeTo);
    void SeatHead(bool forward);
    void Refuse();
    void TryConnectNodes(Direction direction, bool forward, INode& nodeTo);
    void Connect(Direction direction, INode& to);
    void MakeWifiConnection(INode& to);
    void CutBackTo(INode& node);
    void MoveBackToNodeInstant(INode& node);
    void MoveGridSlots(const std::vector<int>& moves, bool startVertically);

    // Judging
    End* EndCell() const;
    void CheckEndNodeUnlcoked();
    void OnNodeWellConnected(INode& node, bool wellConnected);
    void ReceiverFeedBackFinished();
    void TryEnterEndNode();
    void CheckWin();
    void KeyDown(Key code);
    void ForceWin();
    Routine HideGameplayLater();

    // Tutorials
    void CheckForFTUE(const LevelID& level);
    void ShowSwipeTutorial();
    void ShowBackTrackTutorial();
    void AskForTap(INode* node);
    void CheckInfiniteModeRotatableFTUE();
    void CheckShowMovementFTUE();
    void CheckTapFTUE(const INode& node);
    bool CheckBackTrackFTUE(const INode& node);
    void CheckHTCFTUE();
    void CheckHideHTCFTUE() { CheckHideSwipeFTUE(); }
    void CheckHideNodeFTUE(const INode& node);
    void CheckHideSwipeFTUE();
    void CheckHideFTUE();
    void ClearFTUE();

    float m_DeadZoneRange = 1;
    bool Touching = false;
    /// The touch holds the line.
    bool Grabbing = false;
    bool LevelComplete = false;
    bool MovingForward = false;
    /// The line is drawn for the player, who can do nothing but tap FTUENode.
    bool BackTrackFTUE = false;
    Ref<INode> HoverNode;
    Ref<INode> ConnectedNode;
    /// The cell whose very centre the head is on.
    Ref<INode> TouchingNode;
    Ref<INode> FTUENode;
    Ref<INode> FTUEDestinationNode;
    /// How far along its path the finger has been followed.
    Vec2 MousePosition{0, 0};
    double LastEffectTime = 0;
    Direction CurrentMovingDirection = Direction::None;
    LevelID CurrentLevel;
    std::uint64_t m_LastClickFrame = 0;
    RoutineHandle m_PendingChange;
    RoutineHandle m_PendingHide;
};
