#include "game/foundation/GoogleDataManager.h"

#include <memory>

#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"

namespace {
// The item manager made when the scene has none registered yet: it sits on no scene
// object, so a scene item manager that wakes later takes its place.
std::unique_ptr<ItemManager>& DetachedItemManager() {
    static std::unique_ptr<ItemManager> manager;
    return manager;
}
}  // namespace

void GoogleDataManager::ReadGoogleData() {
    legionManager->Init();
    if (charactorHero) legionManager->ReadCharactorHeroData(charactorHero->dataArray);
    legionManager->LoadCharactorHeroData();
    if (!ItemManager::instance) {
        DetachedItemManager() = std::make_unique<ItemManager>();
        ItemManager::instance = DetachedItemManager().get();
    }
}
