#pragma once
// The voice of one cell. It answers the cell's events by itself, and plays what the cell asks for by name.

#include "engine/engine.h"

class INode;
class Player;
struct NodeSoundData;

class NodeSound : public Component {
public:
    const ::NodeSoundData* NodeSoundData = nullptr;
    Ref<Player> NodePlayer;

    void Play(std::string_view sound);

    void Activated(bool state);
    void Energized(bool state);
    void Overloaded(bool state);

private:
    void Awake() override;
    void OnEnable() override;

    Ref<INode> ParentNode;
    bool FireflyCollected = false;
};
