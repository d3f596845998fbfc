#pragma once
// The plug of a dashed jump. It lights up in its terminal when the line arrives, travels with the head during the
// jump, and stays in the end cell that the jump reaches.

#include "engine/engine.h"
#include "framework/core/scene_singleton.h"

class INode;

class HTCConnector : public Component {
public:
    static constexpr std::string_view ENERGIZED = "Energized";

    void SetEnergized(bool energized) { Animator->SetBool(ENERGIZED, energized); }
    void SetPosition(Vec2 position) { Owner().SetPosition(position); }

    /// That of its own object, unless set.
    Ref<Engine::Animator> Animator;

private:
    void Awake() override;
};

class HTCConnectorController : public SceneSingleton<HTCConnectorController> {
public:
    void SetConnectorEnergized(bool energized);
    void SetConnectorPosition(Vec2 position);

private:
    void OnEnable() override;
    void OnNodeConnected(INode* from, INode* to);
    void OnNodeDisconnected(INode* from, INode* to);
    void OnMoveTo(Vec2 position, bool forward, INode* from, INode* to);
    void OnBackTo(Vec2 position, bool forward, INode* to);
    void Track(const INode& terminal, Vec2 position);

    Ref<HTCConnector> CurrentHTCConnector;
    /// The connector follows the line.
    bool Moving = false;
};
