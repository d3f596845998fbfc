#pragma once
// One row of the backdrop catalogue, and the objects that it makes. content/backdrops/README.md is the artist's guide.

#include "engine/engine.h"

/// Stars, rain or snow. A list of numbers is the least and the greatest value.
struct WeatherData {
    /// The heights between which particles appear, as shares of the screen.
    std::vector<float> Heights{0, 1};
    float Rate = 0;
    std::vector<float> Lifetime{1};
    std::vector<float> Size{1};
    std::vector<float> Speed{0};
    std::vector<float> Direction{0, 360};
    float Wander = 0;
    float Stretch = 1;
    bool Soft = false;
    bool Twinkle = false;
    RECORD_FIELDS(Heights, Rate, Lifetime, Size, Speed, Direction, Wander, Stretch, Soft, Twinkle)
};

struct SceneryPiece {
    /// The piece that is neither a picture nor weather.
    static constexpr std::string_view SKY = "sky";

    /// A silhouette takes its colour from the plane that it is placed on, and any other piece from its Tag.
    bool IsSilhouette() const { return Tag.empty() && ID != SKY; }

    std::string ID;
    std::string Category;
    /// Under pictures/scenery; the same as ID unless given.
    std::string Picture;
    std::string Tag;
    float Alpha = 1;
    /// The radius of a glow around the picture.
    float Halo = 0;
    /// How many of its windows are always lit.
    int Lit = 0;
    // How far it swings sideways, up and down, and about its foot in degrees.
    float Swing = 0;
    float Bob = 0;
    float Rock = 0;
    /// The speed at which it passes to the right, without end.
    float Drift = 0;
    /// Seconds to a turn about its middle.
    float Spin = 0;
    std::optional<WeatherData> Weather;
    RECORD_FIELDS(ID, Category, Picture, Tag, Alpha, Halo, Lit, Swing, Bob, Rock, Drift, Spin, Weather)
};

/// A picture stands on `root`, by the middle of its lower edge; the sky and weather fill it.
void BuildSceneryPiece(Object& root, const SceneryPiece& piece, float haze);
