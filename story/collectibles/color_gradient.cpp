/*
 * Writes a gradient's two colours to a material, first killing its running tweens, which would
 * otherwise go on overwriting the new colours.
 */
#include "story/collectibles/color_gradient.h"

void ColorGradient::ApplyTo(Material& material, float seconds) const {
    Tween::KillAll(&material);
    for (const auto& [property, color] : {std::pair(TOP, TopColor), std::pair(BOTTOM, BottomColor)}) {
        if (seconds > 0) {
            Tween::To(Prop::MaterialColor(material, property), color, seconds);
        } else {
            material.SetColor(property, color);
        }
    }
}
