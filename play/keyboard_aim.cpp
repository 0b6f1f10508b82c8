#include "play/keyboard_aim.h"

#include <cmath>

#include "course/angles.h"

double AimAngleFor(float viewSpin, float viewTilt, double groundX, double groundY) {
    // A stroke takes the drag (dx, dy / cos tilt) into the ground, against the drag, by a
    // reflection, which is its own inverse. The stroke factor only scales and drops out.
    const double spin = Radians(viewSpin);
    const double dragX = -std::cos(spin) * groundX + std::sin(spin) * groundY;
    const double dragY = std::sin(spin) * groundX + std::cos(spin) * groundY;
    const double screenDy = dragY * std::cos(Radians(viewTilt));  // y grows downwards
    return std::atan2(-screenDy, dragX) * kDegreesPerRadian;
}

AimPoint KeyboardAimEnd(AimPoint start, double angle, int length) {
    const double radians = Radians(angle);
    const AimPoint end{start.x + static_cast<int>(std::lround(std::cos(radians) * length)),
                       start.y - static_cast<int>(std::lround(std::sin(radians) * length))};
    return ClampAimEnd(AimMode::Fine, start, end);
}
