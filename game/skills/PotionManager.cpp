/*
 * Ties the potion buttons to the saved counts and to a cooldown kept per kind name. InitBtn binds
 * or empties each button before a battle; during play FixedUpdate then refreshes them through
 * UpdateBtn, which enforces the cooldown by making the button clickable or not. A tap goes through
 * the bound listener to ActiveSkill, which spends from the save and stamps the use time that
 * UpdateBtn reads next. The count is read from the save each time, so no copy of it is held here.
 */
#include "game/skills/PotionManager.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/CardData.h"
#include "game/run/ZrGameManager.h"
#include "game/skills/ButtonIcons.h"
#include "game/skills/Potion.h"

namespace {

constexpr float kCoolDown = 1.0f;   // seconds between two uses of a kind
constexpr float kPotionLife = 5.0f;  // a used potion's object is removed this long after the tap

bool InPlay() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    return game && game->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

// The saved count of the kind, or null when there is no save or its list stops short of it.
int* SavedCount(PotionType potionType) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return nullptr;
    std::vector<int>& counts = save->equippedInfo.potionCountList;
    const auto index = static_cast<size_t>(potionType);
    // The enum value is the index: a list of 10 entries covers kinds 0 to 9, and OrcKingTicket
    // (10) gets null.
    if (index >= counts.size()) {
        static std::set<PotionType> logged;
        if (logged.insert(potionType).second) {
            engine::Debug::LogError("The saved potion counts stop before " + engine::EnumToString(potionType) +
                                    " (" + std::to_string(counts.size()) + " kinds); its button stays empty.");
        }
        return nullptr;
    }
    // Points into the save's own vector, so a write through it changes the saved count; it must
    // not be kept past a resize of that list.
    return &counts[index];
}

void ShowCount(const PotionManager::PotionInfo& info, int held) {
    if (engine::Text* label = info.count.get()) label->text = std::to_string(held);
}

}  // namespace

int PotionManager::HeldCount(PotionType potionType) {
    const int* n = SavedCount(potionType);
    return n ? *n : 0;
}

void PotionManager::FixedUpdate() {
    // Outside play the buttons are not refreshed and keep their last look.
    if (InPlay()) UpdateBtn();
}

void PotionManager::InitBtn() {
    for (size_t i = 0; i < activeBtnList.size(); ++i) {
        PotionInfo& info = activeBtnList[i];
        const int held = HeldCount(info.potionType);
        if (held <= 0) {
            Empty(info);
        } else {
            Bind(info, held, static_cast<int>(i));
        }
    }
}

void PotionManager::Empty(PotionInfo& info) {
    // One shared row with static life, so the pointers stored in the buttons stay valid.
    static const CardData kEmptyRow;
    info.maxValue = 0.0f;
    if (info.activeSlider) info.activeSlider->SetMaxValue(0.0f);
    info.cardData = &kEmptyRow;
    // TODO(UITooltipSlotCharacter): info.tooltip->key = "" when the button has a second tooltip.
    if (info.activeBtn) info.activeBtn->onClick.RemoveAllListeners();
}

// The position idx is captured in the listener, so activeBtnList must keep its order until the
// next InitBtn.
void PotionManager::Bind(PotionInfo& info, int held, int idx) {
    const std::string name = engine::EnumToString(info.potionType);
    info.maxValue = kCoolDown;
    if (info.activeSlider) info.activeSlider->SetMaxValue(kCoolDown);
    ShowCount(info, held);
    // TODO(UITooltipSlotCharacter): info.tooltip->key = name when the button has a second tooltip.
    if (engine::Button* button = info.activeBtn.get()) {
        const CardManager* cards = CardManager::instance.get();
        ButtonIcons::Set(*button, cards ? cards->GetImage(name) : nullptr, "potion");
        // TODO(UITooltipSlotCharacter): the button's own tooltip key = name.
        button->onClick.RemoveAllListeners();
        // The button may outlive this manager; the Ref is tested at the tap, where a raw pointer
        // could dangle.
        const engine::Ref<PotionManager> self(this);
        const PotionType kind = info.potionType;
        button->onClick.AddListener([self, kind, idx] {
            if (self) self->ActiveSkill(kind, idx);
        });
    }
    // Backdated by a full cooldown: bound at 10.0 the stamp is 9.0, so the button turns ready as
    // soon as the clock passes 10.0.
    skillUseTimeDic[name] = engine::Time::time - kCoolDown;
}

void PotionManager::UpdateBtn() {
    const float now = engine::Time::time;
    for (PotionInfo& info : activeBtnList) {
        engine::Button* button = info.activeBtn.get();
        if (!button) continue;
        const int held = HeldCount(info.potionType);
        if (held <= 0) {
            // Only the button's object is switched off; it is switched on again here once the
            // count rises above 0.
            button->gameObject()->SetActive(false);
            continue;
        }
        button->gameObject()->SetActive(true);
        info.maxValue = kCoolDown;
        engine::Slider* slider = info.activeSlider.get();
        if (slider) slider->SetMaxValue(kCoolDown);
        ShowCount(info, held);
        const auto used = skillUseTimeDic.find(engine::EnumToString(info.potionType));
        // A kind without a stamp counts as used right now, giving 0 and a button that is not
        // ready.
        const float since = now - (used != skillUseTimeDic.end() ? used->second : now);
        // Strictly more than the cooldown: used at 20.0, the kind has 0.4 on the slider at 20.4,
        // is still blocked at exactly 21.0 and is ready after that.
        const bool ready = kCoolDown < since;
        button->interactable = ready;
        if (slider) slider->SetValue(ready ? slider->maxValue() : since);
    }
}

void PotionManager::ActiveSkill(PotionType potionType, int idx) {
    const std::string name = engine::EnumToString(potionType);
    // Checked before the list is indexed, since idx was captured when the button was bound.
    if (idx < 0 || static_cast<size_t>(idx) >= activeBtnList.size()) {
        engine::Debug::LogError("A tap on potion button " + std::to_string(idx) + ", which the row does not have.");
        return;
    }
    // A button keeps its look until the next physics step: a tap after the battle ended, or
    // a listener left from a kind that has run out, spends nothing.
    if (!InPlay()) {
        engine::Debug::Log("The " + name + " tap outside a battle does nothing.");
        return;
    }
    int* held = SavedCount(potionType);
    if (!held || *held <= 0) {
        engine::Debug::Log("No " + name + " is left; the tap does nothing.");
        return;
    }
    PotionInfo& info = activeBtnList[static_cast<size_t>(idx)];
    // The copy first: a template that makes no potion spends nothing.
    engine::GameObject* potion = engine::Instantiate(info.activeObject);
    // An object without a Potion component is removed again, and the function returns before the
    // stamp and the count are touched.
    if (!potion || !potion->GetComponent<Potion>()) {
        static std::set<std::string> logged;
        if (logged.insert(name).second) {
            engine::Debug::LogError("The " + name + " button's template makes no potion; the tap does nothing.");
        }
        if (potion) engine::Destroy(potion);
        return;
    }
    if (info.activeSlider) info.activeSlider->SetValue(0.0f);
    // The stamp is keyed by kind, so two buttons of the same kind would cool down together.
    skillUseTimeDic[name] = engine::Time::time;
    // Writes through the pointer into the save; the check above keeps the count from going below
    // 0.
    --*held;
    engine::Destroy(potion, kPotionLife);
}
