#pragma once

#include "engine/engine.h"

class Player;
struct SoundData;

/// The hum of the line's head while the player holds it.
class LinePointSound : public Component {
public:
    const ::SoundData* SoundData = nullptr;
    Ref<Player> LinePointPlayer;

    void LineFlow(bool state);
};
