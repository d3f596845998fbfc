/*
 * Turns the events of the surrounding node into sounds, chosen by the node's kind; a kind with an
 * empty sound name stays silent for that event.
 */
#include "gameplay/audio/node_sound.h"

#include "framework/sound/player.h"
#include "gameplay/cells/inode.h"

void NodeSound::Awake() {
    // OnEnable subscribes through this pointer, so it has to be found first.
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
    // Only becoming active is heard; the change back is silent.
    if (state && !KindOf(ParentNode->Type()).ActiveSound.empty()) {
        Play(KindOf(ParentNode->Type()).ActiveSound);
    }
}

void NodeSound::Energized(bool state) {
    // An overload that has a sound of its own has already lit the cell.
    const std::string_view sound = KindOf(ParentNode->Type()).EnergizedSound;
    if (state && !sound.empty() && !FireflyCollected) {
        Play(sound);
    }
}

void NodeSound::Overloaded(bool state) {
    if (const std::string_view sound = KindOf(ParentNode->Type()).OverloadSound; state && !sound.empty()) {
        // Energized checks this flag, so an energized event that follows does not add its sound to
        // the overload's.
        FireflyCollected = true;
        Play(sound);
    }
}
