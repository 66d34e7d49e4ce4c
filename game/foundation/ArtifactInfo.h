/*
 * Holds a count and a level, both zero by default, as a JSON record.
 */
#pragma once

#include "engine/io/Json.h"

struct ArtifactInfo {
    int count = 0;
    int lv = 0;
};

#define ARTIFACT_INFO_FIELDS(X) X(count) X(lv)
ENGINE_JSON_RECORD(ArtifactInfo, ARTIFACT_INFO_FIELDS)
