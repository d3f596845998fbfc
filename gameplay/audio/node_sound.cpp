#include "gameplay/audio/node_sound.h"

#include "framework/sound/audio_consts.h"
#include "framework/sound/player.h"
#include "gameplay/cells/inode.h"

void NodeSound::Awake() {
    ParentNode = Owner().GetInParents<INode>();
}

void NodeSound::OnEnable() {
    Listen(ParentNode->OnActive, &NodeSound::Activated);
    Listen(ParentNode->OnEnergized, &NodeSound::Energized);
    Listen(ParentNode->OnOverload, &NodeSound::Overloaded);
}

void NodeSound::Play(std::string_view sound) {
    NodePlayer->Play(NodeSoundData ? NodeSoundData->GetSound(sound) : nullptr);
}

void NodeSound::Activated(bool state) {
    if (state && ParentNode->Type() == NodeType::HTCEnd) {
        Play(AudioConsts::HTC_CLICK);
    }
}

void NodeSound::Energized(bool state) {
    if (!state) {
        return;
    }
    switch (ParentNode->Type()) {
    case NodeType::Firefly:
        if (!FireflyCollected) {
            Play(AudioConsts::FIREFLY_PICKUP);
        }
        break;
    case NodeType::HTCTerminal:
        Play(AudioConsts::HTC_DROP);
        break;
    case NodeType::Default:
    case NodeType::HTCEnd:
    case NodeType::Wifi:
        break;
    default:
        Play(AudioConsts::LIGHT_UP);
    }
}

void NodeSound::Overloaded(bool state) {
    if (state && ParentNode->Type() == NodeType::Firefly) {
        FireflyCollected = true;
        Play(AudioConsts::POWERUP_FIREFLY);
    }
}
