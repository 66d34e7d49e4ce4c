/*
 * Indexes the portrait rigs among its direct children by object name, then answers portrait
 * lookups from that index. Start must run first, since it fills the index and, outside capture
 * mode, loads each rig's sprite. A lookup by type name goes through the roster's curUnitType to a
 * unit key and then takes the same path as a lookup by key. Both return null when a link is
 * absent.
 */
#include "game/roster/RenderUnitManager.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/roster/LegionManager.h"

void RenderUnitManager::Start() {
    dicRenderUnit.clear();
    for (engine::Transform* child : transform().children()) {
        auto* rig = child->gameObject()->GetComponent<RenderUnit>();
        if (!rig) continue;
        rig->fileName = child->gameObject()->name;
        dicRenderUnit.set(rig->fileName, engine::Ref<RenderUnit>(rig));
    }
    if (!shotNewImage) {
        // Last rig first. Each rig gets its picture and loses its model; the rig itself is
        // kept switched off so that its record stays readable.
        for (auto it = dicRenderUnit.end(); it != dicRenderUnit.begin();) {
            // The iterator starts at end, so it steps back before it is read; an empty index never
            // enters the loop.
            --it;
            RenderUnit* rig = it->second.get();
            if (!rig) continue;
            engine::GameObject* go = rig->gameObject();
            go->SetActive(true);
            rig->sprite = engine::Sprite::Get("CharImage/" + rig->fileName);
            // Only the first child goes, and the count check covers a rig that has no child.
            if (go->transform().childCount() > 0) engine::Object::Destroy(go->transform().GetChild(0)->gameObject());
            go->SetActive(false);
        }
    }
    dicRenderUnitSprites.clear();
}

const engine::Sprite* RenderUnitManager::GetSpriteByName(const std::string& key) const {
    auto it = dicRenderUnit.find(key);
    if (it == dicRenderUnit.end() || !it->second) return nullptr;
    return it->second->sprite;
}

const engine::Sprite* RenderUnitManager::GetImageByUnitType(const std::string& key) const {
    static constexpr std::array<std::string_view, 4> kTypeNames{"ARCHER", "SHIELD", "SWORD", "MAGE"};
    bool isTypeName = false;
    for (std::string_view name : kTypeNames) isTypeName = isTypeName || key == name;
    // Any other text is taken as a rig name, so "WALL" gets no type lookup.
    if (!isTypeName) return GetSpriteByName(key);
    // A type no unit has stood for yet has no portrait.
    const LegionManager* legion = LegionManager::instance.get();
    if (!legion) return nullptr;
    auto it = legion->curUnitType.find(key);
    return it == legion->curUnitType.end() ? nullptr : GetSpriteByName(it->second);
}
