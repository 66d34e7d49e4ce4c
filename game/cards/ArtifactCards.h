#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/foundation/ArtifactInfo.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/Utility.h"

// Calls use(cardname, lv) for every owned artifact with a card: saved artifact i belongs
// to collection row i, and counts from level 1. Saved artifacts beyond the table's end
// are skipped (logged).
template <class Use>
void ForEachArtifactCard(const std::vector<ArtifactInfo>& artifacts, Use use) {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const Collection* collection = hub ? hub->CollectionData : nullptr;
    const size_t rows = collection ? collection->dataArray.size() : 0;
    if (artifacts.size() > rows) {
        engine::Debug::LogWarning("CardManager: the save holds " + std::to_string(artifacts.size()) +
                                  " artifacts but the collection table has " + std::to_string(rows) +
                                  " rows; the rest are skipped.");
    }
    for (size_t i = 0; i < artifacts.size() && i < rows; ++i) {
        const std::string& name = collection->dataArray[i].cardname;
        const int lv = artifacts[i].lv;
        if (Utility::IsNullOrEmpty(name) || lv < 1) continue;
        use(name, lv);
    }
}
