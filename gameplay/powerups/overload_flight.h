#pragma once
// The spark that carries an overload from its button to a cell. It swoops up, winds in around the cell while that
// charges, and scatters when it bursts. It is only for show, and destroys itself.

#include "engine/engine.h"

class TrailController;

class OverloadFlight final : public Component {
public:
    /// `source` may be on any canvas; `cell` is on the board with the flight.
    void Launch(const Object& source, Object& cell);

    Ref<Object> Spark;
    Ref<ParticleSystem> Embers;
    Ref<ParticleSystem> Burst;
    Ref<TrailController> Tail;

private:
    void Update() override;
    Routine Fly(Vec2 from);

    Ref<Object> m_Cell;
    bool m_WindingIn = false;
};

OverloadFlight& BuildOverloadFlight(Object& root);
