#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/FINDFIRST.h"

// One target question for TargetFinder. Many callers build these with the second
// constructor, so its argument order stays as it is.
class DetectInfo {
public:
    FINDFIRST findFirst = FINDFIRST::GROUND;  // preference applied to each candidate's distance
    float detectRange = 1.0f;                 // radius of the search sphere around the searcher
    bool isDetectFarUnit = false;             // the farthest candidate instead of the nearest
    bool isUnitOnly = false;                  // carried for the callers; no search reads it
    bool isTransporting = false;              // false: units being carried are skipped
    bool isAir = true;                        // false: the area search skips flyers
    bool isWall = false;                      // castle blocks compete with units in the target search
    engine::Ref<engine::BoxCollider> boxCollider;  // set: the area search uses this box, not the sphere

    DetectInfo() = default;
    // Leaves boxCollider empty; a caller that wants a box sets it afterwards.
    DetectInfo(float range, bool isDetectFarUnit, bool isUnitOnly, bool isTransporting, bool isAir, bool isWall,
               FINDFIRST findFirst)
        : findFirst(findFirst),
          detectRange(range),
          isDetectFarUnit(isDetectFarUnit),
          isUnitOnly(isUnitOnly),
          isTransporting(isTransporting),
          isAir(isAir),
          isWall(isWall) {}
};
