#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/roster/ZrItem.h"

// The equipment catalogue and the player's items.
class ItemManager : public engine::Behaviour {
public:
    static inline engine::Ref<ItemManager> instance;  // the first to wake keeps it

    // Item key to catalogue item, in table order; none until the catalogue is built.
    std::optional<engine::OrderedMap<std::string, ZrItem>> dicItem;
    const engine::Sprite* emptyImg = nullptr;  // shown for a key the catalogue lacks; set by the scene builder

    // Copies every catalogue item into the saved item list (saved items unknown to the
    // catalogue stay); false, and the saved list untouched, when there is no catalogue.
    bool SaveItemDB();
    // Applies the saved item list to the catalogue. A saved key that is not in the
    // catalogue is logged and kept in the saved list as it was.
    void LoadItemDB();
    // A copy of the catalogue item; the key must be in the catalogue.
    ZrItem GetItem(const std::string& itemkey) const;
    // The catalogue item itself, or null when the catalogue lacks the key.
    const ZrItem* FindItem(const std::string& itemkey) const;
    // The item's picture; emptyImg for an empty key or one the catalogue lacks.
    const engine::Sprite* GetItemImg(const std::string& itemkey) const;

protected:
    void Awake() override {
        if (!instance || !instance->gameObject()) instance = this;
    }
};
