#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/run/MeterManager.h"

// The damage meter panel on the battle HUD: one row per player unit name with its damage,
// a bar and its share of the total, largest first; it can be enlarged and shrunk.
class PanelMeter : public engine::Behaviour {
public:
    struct sortItem {
        std::string unit;
        engine::Ref<engine::GameObject> obj;
        engine::BigInteger value;
    };

    static inline engine::Ref<PanelMeter> instance;  // the last one to wake

    // The dictionary shown: after every clear, the manager's own map (shared, not copied).
    MeterManager::DamageTable* dic = nullptr;
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>, engine::TextKeyHash> dicPanel;
    engine::Template damageSlot;                  // the row template
    engine::Ref<engine::Transform> slotPanel;     // the rows' container
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> sizePanel; // the frame that is resized
    engine::Ref<engine::GameObject> upBtn;        // enlarge
    engine::Ref<engine::GameObject> smallBtn;     // shrink
    bool isBig = false;
    float oldTime = 0.0f;  // unscaled time of the last refresh

    static constexpr float kRefreshSeconds = 0.5f;

    void Open();
    void HidePanel();
    void ClosePanel();
    void SizeUp();
    void SizeSmall();
    void InitMeter();
    // The throttled refresh: at most once every half second of unscaled time, and only
    // while the panel shows (the stamp moves while it is hidden too).
    void UpdateItems();
    // Removes every row, the last first.
    void ClearMeter();
    // Rebuilds the rows from `dic`, sorted by damage, largest first.
    void InitUnitPanel();
    void UpdatePowerText() {}

    // A row's share of the total: trunc(value x 100 / total), 0 when nothing was dealt.
    static int Percent(const engine::BigInteger& value, const engine::BigInteger& total);
    // The sum of the table's values.
    static engine::BigInteger Total(const MeterManager::DamageTable& table);
    // The panel's order: by value, largest first; equal values keep their order.
    static void SortByValue(std::vector<sortItem>& items);

    // The rows of the last rebuild, in the panel's order (top first).
    const std::vector<sortItem>& SortedRows() const { return sorted_; }

protected:
    void Awake() override {
        instance = this;
        isBig = false;
    }

private:
    engine::GameObject* MakeRow(const std::string& unitName);
    std::vector<sortItem> sorted_;  // kept between rebuilds so a refresh reuses its storage
    // Room each row's name keeps: the longest name met. The sort moves names between rows, so
    // every row keeps room for any of them and a refresh never grows one.
    size_t nameRoom_ = 0;
};
