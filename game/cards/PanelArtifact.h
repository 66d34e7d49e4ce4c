#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/data/CollectionData.h"
#include "game/shell/PanelBase.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// The artifact collection: one row per owned artifact with its title, level, picture,
// effect and the copies gathered toward its next level, and the paid draw's button.
//
// A row (the `characterSlot` template) and the draw's result popup show an artifact by
// child position: 0/0 the title, 1/0 the level, 1/1 the picture, 2 the effect (the
// popup holds them under its child 2); a row adds 3/1 a filled bar and 3/2 the progress.
class PanelArtifact : public PanelBase {
public:
    engine::Ref<engine::Transform> characterRoot;       // the rows' parent
    const engine::Template* characterSlot = nullptr;    // one row
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> itemDic;  // cleared on open
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> slotDic;  // cleared on open
    engine::Ref<ButtonCost> getArtifactBtn;

    void Open() override;
    // Redraws the draw's price and lists every owned artifact of a drawable row.
    void InitArtifactSlots();

    // Fills the title, level, picture and effect of an artifact shown at `lv` under `face`.
    static void ShowArtifact(engine::Transform* face, const CollectionData& artifact, int lv);
    // Copies needed at `lv` (1 or more) to reach the next level.
    static int Need(const CollectionData& artifact, int lv) { return artifact.count + lv * artifact.countperlv; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
