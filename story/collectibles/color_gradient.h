#pragma once

#include "engine/engine.h"

/// A named blend from top to bottom, as the scrapbook, the bottom bar and the chapters use.
struct ColorGradient {
    static constexpr const char* TOP = "_ColorTop";
    static constexpr const char* BOTTOM = "_ColorBot";

    std::string ID;
    Color TopColor = Color::CLEAR;
    Color BottomColor = Color::CLEAR;

    void SetColors(Color top, Color bottom) {
        TopColor = top;
        BottomColor = bottom;
    }

    /// Gives a material the two colours, at once or over some seconds, in place of any blend that is under way.
    void ApplyTo(Material& material, float seconds = 0) const;

    RECORD_FIELDS(ID, TopColor, BottomColor)
};
