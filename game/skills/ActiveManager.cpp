/*
 * Ties the held active skills to the battle's skill buttons, shows their cooldowns and turns taps
 * into casts. InitBtn fills the slots of activeBtnList; a tap then runs through ActiveSkill and
 * ActiveSkillCard to the hero's animation control. skillUseTimeDic keeps the time of last use by
 * card name, and UpdateBtn derives each button's state from it on every physics step in play.
 * Resetting a cooldown therefore means moving that time into the past.
 */
#include "game/skills/ActiveManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/foundation/data/CardData.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/TutorialManager.h"
#include "game/skills/ButtonIcons.h"

namespace {

bool InPlay() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    return game && game->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

bool IsDying(const HeroAbillity& hero) {
    const HeroStateControl* state = hero.heroStateControl.get();
    return state && state->isDying;
}

// The row's value4 is the base and the hero supplies a factor: 10 with 0.8 gives 8 seconds.
float CoolDownOf(const HeroAbillity& hero, const CardData& row) { return row.value4 * hero.GetCoolDown(false, false); }

}  // namespace

void ActiveManager::FixedUpdate() {
    if (InPlay()) UpdateBtn();
}

void ActiveManager::InitBtn() {
    const CardManager* cards = CardManager::instance.get();
    const CardManager::CardList skills = cards ? cards->SetCurCardDataSkillActive() : CardManager::CardList{};
    const CharactorManager* field = CharactorManager::instance.get();
    for (size_t i = 0; i < activeBtnList.size(); ++i) {
        ActiveSkillInfo& info = activeBtnList[i];
        // Slots beyond the held skills are emptied. Without a card manager the list is empty and
        // every slot ends here, which is why cards can be used unchecked below.
        if (i >= skills.size()) {
            Empty(info);
            continue;
        }
        const CardData* row = cards->GetCardData(skills[i].cardName);
        if (!row) {
            // The held card has no row: the button keeps what it had, like a hero not on the field.
            engine::Debug::LogError("The active skill \"" + skills[i].cardName +
                                    "\" has no card row; its button is not bound.");
            continue;
        }
        if (field) {
            if (auto heroes = field->playerHeroDic.find(row->valuestring2); heroes != field->playerHeroDic.end()) {
                // With several heroes under one key, the last in the list gets the button.
                for (const engine::Ref<HeroAbillity>& hero : heroes->second) info.heroAbillity = hero;
            }
        }
        if (info.heroAbillity) Bind(info, *row, skills[i], static_cast<int>(i));
    }
    BuildPassiveIcons();
}

// The slot's hero is left in place; a null cardData is enough for UpdateBtn to hide the button.
void ActiveManager::Empty(ActiveSkillInfo& info) {
    info.maxValue = 0.0f;
    if (info.activeSlider) info.activeSlider->SetMaxValue(0.0f);
    info.cardData = nullptr;
    info.cardInfo = CardInfo{};
    // TODO(UITooltipSlotCharacter): info.tooltip->key = "" when the button has a tooltip.
    if (info.activeBtn) info.activeBtn->onClick.RemoveAllListeners();
}

// The slot must hold a live hero, since it is dereferenced at once. Both the slot and the tap
// listener keep the address of row, so the row has to outlive the binding.
void ActiveManager::Bind(ActiveSkillInfo& info, const CardData& row, const CardInfo& card, int idx) {
    const float coolDown = CoolDownOf(*info.heroAbillity, row);
    info.maxValue = coolDown;
    if (info.activeSlider) info.activeSlider->SetMaxValue(coolDown);
    info.cardData = &row;
    info.cardInfo = card;
    // TODO(UITooltipSlotCharacter): info.tooltip->key = row.cardname when the button has a tooltip.
    const CardManager* cards = CardManager::instance.get();
    const engine::Sprite* icon = cards ? cards->GetImage(row.cardname) : nullptr;
    if (engine::Button* button = info.activeBtn.get()) {
        ButtonIcons::Set(*button, icon, "skill");
        // The button's hero at tap time, this row and card, this button.
        button->onClick.RemoveAllListeners();
        // Held as a Ref so that a tap arriving after the manager is gone does nothing.
        const engine::Ref<ActiveManager> self(this);
        const CardData* bound = &row;
        button->onClick.AddListener([self, bound, card, idx] {
            if (!self || idx < 0 || static_cast<size_t>(idx) >= self->activeBtnList.size()) return;
            self->ActiveSkill(self->activeBtnList[static_cast<size_t>(idx)].heroAbillity.get(), *bound, card, idx);
        });
    }
    // The skill starts out charged: at time 100 with a cooldown of 8 the last use is put at 92,
    // and the button is ready as soon as time moves on.
    skillUseTimeDic[row.cardname] = engine::Time::time - coolDown;
}

void ActiveManager::BuildPassiveIcons() {
    engine::Transform* root = passiveRoot.get();
    if (!root) return;
    // Going from the last child to the first keeps the remaining indices valid even if a child
    // leaves the list at once. Old icons are cleared before the checks below, so a missing manager
    // or slot template leaves the row empty.
    for (int i = root->childCount() - 1; i >= 0; --i) engine::Object::Destroy(root->GetChild(i)->gameObject());
    const CardManager* cards = CardManager::instance.get();
    if (!cards || !passiveSlot) return;
    for (const CardInfo& passive : cards->SetCurCardDataSkillPassive()) {
        engine::GameObject* slot = engine::Instantiate(*passiveSlot, root);
        if (!slot) continue;
        slot->name = passive.cardName;  // named after its card, as the card faces are
        slot->transform().SetLocalScale(engine::Vector3::one());
        if (slot->transform().childCount() > 0) {
            if (auto* image = slot->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>()) {
                image->sprite = cards->GetImage(passive.cardName);
            }
        }
        // TODO(UITooltipSlotCharacter): the slot's tooltip key = passive.cardName.
    }
}

void ActiveManager::UpdateBtn() {
    const float now = engine::Time::time;
    for (ActiveSkillInfo& info : activeBtnList) {
        engine::Button* button = info.activeBtn.get();
        if (!button) continue;
        engine::GameObject* go = button->gameObject();
        HeroAbillity* hero = info.heroAbillity.get();
        if (!info.cardData || Utility::IsNullOrEmpty(info.cardData->cardname) || !hero) {
            go->SetActive(false);
            continue;
        }
        // A dying hero's button is only locked; its visibility and slider stay as they were.
        if (IsDying(*hero)) {
            button->interactable = false;
            continue;
        }
        go->SetActive(true);
        // Worked out anew on each step, so a change in the hero's factor also affects a cooldown
        // already running.
        const float coolDown = CoolDownOf(*hero, *info.cardData);
        info.maxValue = coolDown;
        engine::Slider* slider = info.activeSlider.get();
        if (slider) slider->SetMaxValue(coolDown);
        const auto used = skillUseTimeDic.find(info.cardData->cardname);
        // A skill with no recorded use counts as used just now, which gives 0 seconds elapsed.
        const float since = now - (used != skillUseTimeDic.end() ? used->second : now);
        // With a cooldown of 8 and a use at 50, time 53 shows 3 of 8 on the slider; 58 is still
        // locked, and anything later is ready.
        const bool ready = coolDown < since;
        button->interactable = ready;
        if (slider) slider->SetValue(ready ? slider->maxValue() : since);
    }
}

void ActiveManager::ActiveSkill(HeroAbillity* heroAbillity, const CardData& cardData, const CardInfo& card, int idx) {
    // A button keeps its look until the next physics step: a tap after its hero fell or the
    // battle ended fires nothing and spends nothing.
    if (!InPlay() || !heroAbillity || IsDying(*heroAbillity)) return;
    // The cast comes first: when it is refused, the tutorial step, the slider and the cooldown
    // stay untouched.
    if (!ActiveSkillCard(heroAbillity, cardData, card)) return;
    if (TutorialManager::instance) TutorialManager::instance->CheckTutorial("tutorial6");
    if (idx >= 0 && static_cast<size_t>(idx) < activeBtnList.size()) {
        if (engine::Slider* slider = activeBtnList[static_cast<size_t>(idx)].activeSlider.get()) slider->SetValue(0.0f);
    }
    // Keyed by card name, so slots holding the same card would share one cooldown.
    skillUseTimeDic[cardData.cardname] = engine::Time::time;
}

bool ActiveManager::ActiveSkillCard(HeroAbillity* heroAbillity, const CardData& cardData, const CardInfo& cardInfo) {
    if (!heroAbillity) return false;
    bool isAnim = false;
    if (const AnimManager* registry = AnimManager::instance.get()) {
        const auto record = registry->animDic.find(cardData.valuestring);
        // Both the record and its clip must exist. Lacking either does not stop the cast; the
        // control is just told there is no animation.
        if (record != registry->animDic.end()) isAnim = record->second.animClip != nullptr;
    }
    HeroStateControl* state = heroAbillity->heroStateControl.get();
    AnimationContol* control = state ? state->animationContol.get() : nullptr;
    if (!control) return false;
    if (!control->ActiveSkill(cardInfo, isAnim, true)) return false;
    if (PlayerInfoUpdater::instance) PlayerInfoUpdater::instance->UpdateState();
    return true;
}

void ActiveManager::ResetAllCoolDown() {
    const float now = engine::Time::time;
    for (ActiveSkillInfo& info : activeBtnList) {
        if (info.activeSlider) info.activeSlider->SetValue(1.0f);
        if (info.cardData && !Utility::IsNullOrEmpty(info.cardData->cardname)) {
            // Uses the cooldown last stored in the slot: at time 30 with 8 stored, the last use
            // becomes 22. The slider value set above lasts until UpdateBtn next writes it.
            skillUseTimeDic[info.cardData->cardname] = now - info.maxValue;
        }
    }
}

// Resets the first slot bound to this card and stops; a name that no slot holds changes nothing.
void ActiveManager::ResetCoolDown(std::string_view cardname) {
    for (ActiveSkillInfo& info : activeBtnList) {
        if (!info.cardData || Utility::IsNullOrEmpty(info.cardData->cardname) || info.cardData->cardname != cardname) {
            continue;
        }
        if (info.activeSlider) info.activeSlider->SetValue(1.0f);
        skillUseTimeDic[info.cardData->cardname] = engine::Time::time - info.maxValue;
        return;
    }
}
