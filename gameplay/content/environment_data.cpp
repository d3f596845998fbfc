#include "gameplay/content/environment_data.h"

float Preset::Angle() const {
    return glm::degrees(2 * std::atan2(Rotation.z, Rotation.w));
}

void Preset::SetAngle(float degrees) {
    const float half = glm::radians(degrees) / 2;
    Rotation = {0, 0, std::sin(half), std::cos(half)};
}
