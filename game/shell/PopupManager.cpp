/*
 * Instantiates the template at the type's index, parents the copy to this object and opens it,
 * keeping no reference to it.
 */
#include "game/shell/PopupManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "game/shell/PanelBase.h"

engine::GameObject* PopupManager::Popup(PopupType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(popupList.size())) {
        engine::Debug::LogError("No popup template for popup type " + std::to_string(index) + ".");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(popupList[static_cast<size_t>(index)]);
    // Callers must expect null, both here and for an index outside the list.
    if (!copy) return nullptr;
    copy->transform().SetParent(&transform(), true);
    if (auto* panel = copy->GetComponent<PanelBase>()) panel->Open();
    else copy->SetActive(true);
    return copy;
}
