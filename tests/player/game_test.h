#pragma once

#include "app/game.h"
#include "tests/support/stage_test.h"

/// The fixture of tests that need the shipped scenes. Its platform is the stand-ins, so nothing is kept.
class GameTest : public StageTest {
protected:
    using StageTest::StageTest;

    /// Returns once the scene's components have started: a scene built in parts takes a frame for each.
    void Start(std::string scene = "MainScene") {
        StartGame({.Scene = scene});
        if (!WaitUntil([&] { return Scenes::IsLoaded(scene); })) {
            throw std::runtime_error("the scene " + scene + " did not open");
        }
    }

    /// Throws when no active object has the name.
    static Object& Named(std::string_view name) { return *Ref(Scenes::FindObject(name)); }
};
