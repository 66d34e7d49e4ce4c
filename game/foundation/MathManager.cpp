/*
 * Ground-plane distance and dot product: points (0, 9, 0) and (3, 0, 4) are 5 apart.
 */
#include "game/foundation/MathManager.h"

#include <cmath>

float MathManager::Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float MathManager::Dot2D(const engine::Vector3& a, const engine::Vector3& b) { return a.x * b.x + a.z * b.z; }
