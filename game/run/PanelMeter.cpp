/*
 * Draws the damage table it is lent as a list of rows. MeterManager points dic at its map and
 * calls UpdateItems on each hit; when the throttle lets it through, InitUnitPanel works out the
 * shares, reuses or makes a row for each name, fills it and orders the rows by damage. dicPanel
 * keeps the row of each name between refreshes, so ClearMeter has to empty it together with the
 * container.
 */
#include "game/run/PanelMeter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/roster/RenderUnitManager.h"

void PanelMeter::Open() {
    // The object is switched on first because UpdateItems skips the rebuild while the panel is
    // inactive.
    gameObject()->SetActive(true);
    UpdateItems();
}

void PanelMeter::HidePanel() { gameObject()->SetActive(false); }

void PanelMeter::ClosePanel() { gameObject()->SetActive(false); }

void PanelMeter::SizeUp() {
    isBig = true;
    if (smallBtn) smallBtn->SetActive(true);
    if (upBtn) upBtn->SetActive(false);
    if (sizePanel) sizePanel->sizeDelta = {260, 450};
    // Called directly, so the resized panel is filled at once and not held back by the throttle.
    InitUnitPanel();
}

void PanelMeter::SizeSmall() {
    isBig = false;
    if (upBtn) upBtn->SetActive(true);
    if (smallBtn) smallBtn->SetActive(false);
    if (sizePanel) sizePanel->sizeDelta = {260, 250};
    InitUnitPanel();
    if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

void PanelMeter::InitMeter() {
    if (MeterManager::instance) MeterManager::instance->ClearMater();
    // ClearMater already clears the panel it knows; this call covers a missing manager or one tied
    // to another panel.
    ClearMeter();
}

void PanelMeter::UpdateItems() {
    const float now = engine::Time::unscaledTime;
    if (now - oldTime <= kRefreshSeconds) return;
    oldTime = now;
    if (gameObject()->activeInHierarchy()) InitUnitPanel();
}

void PanelMeter::ClearMeter() {
    if (slotPanel) {
        // Counting down keeps the indices still to come valid even if a destroyed child leaves the
        // list at once.
        for (int i = slotPanel->childCount() - 1; i >= 0; --i) engine::Object::Destroy(slotPanel->GetChild(i)->gameObject());
    }
    dicPanel.clear();
}

namespace {

// The four unit-type rows: the meter name, and the unit type it stands for.
struct TypeRow {
    const char* name;
    const char* type;
};
constexpr TypeRow kTypeRows[] = {{"Mage", "MAGE"}, {"Sword", "SWORD"}, {"Shield", "SHIELD"}, {"Archer", "ARCHER"}};

const RenderUnitManager* Portraits() {
    return CardManager::instance ? CardManager::instance->renderUnitManager.get() : nullptr;
}

template <class T>
T* Part(engine::GameObject* row, const char* name) {
    engine::Transform* part = row->transform().Find(name);
    return part ? part->GetComponent<T>() : nullptr;
}

}  // namespace

engine::GameObject* PanelMeter::MakeRow(const std::string& unitName) {
    if (!damageSlot.valid() || !slotPanel) {
        engine::Debug::LogError("The damage meter has no row template or container; '" + unitName + "' gets no row.");
        return nullptr;
    }
    engine::GameObject* row = engine::Instantiate(damageSlot, slotPanel.get());
    if (!row) return nullptr;
    const RenderUnitManager* portraits = Portraits();
    const engine::Sprite* picture = nullptr;
    engine::Text* name = Part<engine::Text>(row, "Name");
    const TypeRow* typeRow = nullptr;
    for (const TypeRow& t : kTypeRows) {
        if (unitName == t.name) typeRow = &t;
    }
    // A type row takes its portrait from the type and its label from the unit key that curUnitType
    // holds for that type: "Mage" looks up MAGE, and a key K gives the term NameK. Any other name
    // serves directly as portrait key and as term.
    if (typeRow) {
        if (portraits) picture = portraits->GetImageByUnitType(typeRow->type);
        std::string key;
        if (LegionManager::instance) {
            auto it = LegionManager::instance->curUnitType.find(typeRow->type);
            if (it != LegionManager::instance->curUnitType.end()) key = it->second;
        }
        if (name) Utility::SetLocalizeTerm("Name" + key, name);
    } else {
        if (portraits) picture = portraits->GetImageByUnitType(unitName);
        if (name) {
            name->text.clear();
            Utility::SetLocalizeTerm(unitName, name);
        }
    }
    // Hiding comes before the picture is shown, so an Image part that is itself the first child
    // still ends up visible.
    if (row->transform().childCount() > 0) row->transform().GetChild(0)->gameObject()->SetActive(false);
    if (auto* image = Part<engine::Image>(row, "Image")) {
        if (picture) image->sprite = picture;
        image->gameObject()->SetActive(true);
    }
    row->transform().SetLocalScale(engine::Vector3::one());
    row->transform().SetLocalPosition(engine::Vector3::zero());
    dicPanel.set(unitName, row);
    return row;
}

int PanelMeter::Percent(const engine::BigInteger& value, const engine::BigInteger& total) {
    // With nothing dealt every row shows 0 %, where the share would divide by zero.
    if (total.Sign() <= 0) return 0;
    // Multiplying first keeps the share: 1 of 3 gives 100 / 3 = 33, while 1 / 3 x 100 would be 0
    // in whole numbers. Because of the truncation the rows may add up to less than 100.
    return static_cast<int>(value * 100 / total);
}

engine::BigInteger PanelMeter::Total(const MeterManager::DamageTable& table) {
    engine::BigInteger total;
    for (const auto& [name, value] : table) total += value;
    return total;
}

void PanelMeter::SortByValue(std::vector<sortItem>& items) {
    // Largest first, equal values in their order. An insertion sort in place: the rows are
    // few, and it needs no buffer on the refresh of a battle's hits.
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t j = i; j > 0 && items[j].value > items[j - 1].value; --j) std::swap(items[j], items[j - 1]);
    }
}

void PanelMeter::InitUnitPanel() {
    if (!dic) return;
    const engine::BigInteger total = Total(*dic);
    // The rows of the last refresh are written over in place, their texts keeping their room.
    size_t used = 0;
    for (const auto& [name, value] : *dic) {
        const int percent = Percent(value, total);
        engine::GameObject* row = nullptr;
        auto found = dicPanel.find(name);
        // The second test catches an entry whose reference is empty; MakeRow then builds another
        // row and replaces the entry.
        if (found != dicPanel.end() && found->second) {
            row = found->second.get();
        } else {
            row = MakeRow(name);
        }
        // A name without a row is left out of the order, but its damage still counts in the total.
        if (!row) continue;
        if (auto* bar = Part<engine::Image>(row, "Bar")) bar->fillAmount = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
        if (auto* text = Part<engine::Text>(row, "Percent")) text->text = engine::NumberFormat::N0(percent) + "%";
        if (auto* text = Part<engine::Text>(row, "Damage")) text->text = engine::NumberFormat::N0(value);
        if (name.size() > nameRoom_) {
            nameRoom_ = name.size();
            for (sortItem& kept : sorted_) kept.unit.reserve(nameRoom_);
        }
        if (used == sorted_.size()) sorted_.emplace_back().unit.reserve(nameRoom_);
        sortItem& item = sorted_[used++];
        item.unit = name;
        item.obj = row;
        item.value = value;
    }
    // Entries beyond this pass are left from a longer table: with 5 kept and 3 used, the last 2 go
    // before sorting.
    sorted_.resize(used);
    SortByValue(sorted_);
    for (size_t i = 0; i < sorted_.size(); ++i) {
        if (!sorted_[i].obj) continue;
        sorted_[i].obj->transform().SetSiblingIndex(static_cast<int>(i));
        sorted_[i].obj->SetActive(true);
    }
}
