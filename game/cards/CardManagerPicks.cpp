// The picks of the offers: what a clicked card does, what it costs and which offer follows.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/UNIYTYPE.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/DragManager.h"
#include "game/run/StageManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PointMenu.h"
#include "game/shell/TutorialManager.h"
#include "game/skills/ActiveEffect.h"

namespace {

// The saved level-card or chest slot of a pick, or null (logged).
RandomReward* PickSlot(bool chest, int slot) {
    SaveManager* save = SaveManager::instance.get();
    const char* kind = chest ? "chest" : "level-card";
    if (!save) {
        engine::Debug::LogError(std::string("A ") + kind + " pick needs the save manager; nothing changes.");
        return nullptr;
    }
    std::vector<RandomReward>& slots = chest ? save->equippedInfo.chestReward : save->equippedInfo.lvReward;
    // Both ends are tested before the cast, because a negative slot turned into size_t would
    // become a huge index. The result points into the save, so UsePoint changes the saved slot
    // itself.
    if (slot >= 0 && slot < static_cast<int>(slots.size())) return &slots[static_cast<size_t>(slot)];
    engine::Debug::LogError(std::string("A ") + kind + " pick names slot " + std::to_string(slot) +
                            ", which does not exist; nothing changes.");
    return nullptr;
}

// One point of the slot used (never below 0) and its saved offer emptied.
void UsePoint(RandomReward& slot) {
    // Works on the save in place: 3 points become 2, and 0 stays 0. The list is emptied but
    // remains attached to the slot, so a reference to a name inside it must not be used after this
    // call.
    slot.rewardCount = std::max(0, slot.rewardCount - 1);
    if (slot.rewardList) slot.rewardList->clear();
}

// Whether the wallet holds the card's gold and Ruby; logs the shortfall.
bool CanPay(const CardData& row) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        // Without a save a free card still passes, while a priced one is refused because nothing
        // could be charged for it.
        if (row.gold <= 0 && row.ruby <= 0) return true;
        engine::Debug::LogError("The card " + row.cardname + " has a price but there is no wallet; it is not picked.");
        return false;
    }
    // A price of 0 or less is never short, whatever the wallet holds. Gold is compared as a
    // BigInteger, Ruby directly against the gem count.
    const bool goldShort = row.gold > 0 && save->userDataPlayer.gold < engine::BigInteger(row.gold);
    const bool rubyShort = row.ruby > 0 && save->userDataPlayer.gem < row.ruby;
    if (!goldShort && !rubyShort) return true;
    engine::Debug::Log("The card " + row.cardname + " costs " + std::to_string(row.gold) + " gold and " +
                       std::to_string(row.ruby) + " Ruby, more than the wallet holds; it is not picked.");
    return false;
}

// Makes no check of its own, so CanPay must have agreed to the same row earlier in the pick.
// Prices of 0 or less are skipped, because a negative amount would add to the wallet, which is how
// HandleGemOrDiamond grants.
void Pay(const CardData& row) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    if (row.gold > 0) save->UseGold(engine::BigInteger(row.gold), true);
    if (row.ruby > 0) save->UseGem(row.ruby);
}

// Regenerates the squad of each distinct unit key among the bodies once, in the order found.
void RegenerateUnits(LegionManager& legion, const std::vector<HeroAbillity*>& bodies) {
    std::vector<std::string> keys;
    // Bodies with the keys A, B, A lead to two calls, A and then B. The keys are copied out before
    // the first call, so no body is read while squads are being rebuilt. The entries must not be
    // null.
    for (const HeroAbillity* body : bodies) {
        if (std::find(keys.begin(), keys.end(), body->unitKeyString) == keys.end()) keys.push_back(body->unitKeyString);
    }
    for (const std::string& key : keys) legion.GenerateCharactorHeroDataOnlyUnit(key);
}

void Focus(const HeroAbillity* body) {
    if (!body) return;
    // A null body or a missing drag manager makes this a quiet no-op, so callers can pass a search
    // result without testing it.
    if (DragManager* drag = DragManager::Instance()) drag->SetFocus(body->transform().position());
}

// The item manager of an item reward, or null (logged).
ItemManager* RewardItems() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) engine::Debug::LogError("An item reward needs the item manager; nothing is granted.");
    return items;
}

// The number N of a name "<prefix>N" with N from 0 to 4, else -1.
int ChestTier(const std::string& name, const std::string& prefix) {
    // The length test allows exactly one character after the prefix. With the prefix
    // "SelectRing_", the name "SelectRing_3" gives 3, "SelectRing_7" fails the digit range, and
    // "SelectRing_12" is one character too long; both of these give -1.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char digit = name.back();
    return digit >= '0' && digit <= '4' ? digit - '0' : -1;
}

}  // namespace

// The grant of a chest card by its name; a level card of group "SelectWeapon" grants the same.
static void GrantChestCard(CardManager& cards, const std::string& name, const CardData& row) {
    // The tier digit only has to be valid here, as the item's level comes from perlevel1. The
    // first prefix that matches ends the search, and a name that matches none goes on to the
    // currency cards.
    const struct {
        const char* prefix;
        ItemSlotType slot;
    } items[] = {{"SelectWeapon_", ItemSlotType::Weapon},
                 {"SelectEquipment_", ItemSlotType::Armor},
                 {"SelectRing_", ItemSlotType::Ring}};
    for (const auto& item : items) {
        if (ChestTier(name, item.prefix) < 0) continue;
        cards.HandleItemRewardRandom({item.slot}, ItemGrade::Normal, engine::Mathf::ToInt(row.perlevel1));
        return;
    }
    cards.HandleGemOrDiamond(name, 0, row);
}

// Works in a fixed order: the row, the slot and the price are checked before anything changes,
// then cardgroup3 chooses the effect, and payment and the used point come last. A failed check
// leaves the slot and its offer as they were.
void CardManager::SelectLvCard(const std::string& name, int slot, int userLv) {
    (void)userLv;
    const CardData* row = GetCardData(name);
    if (!row) {
        engine::Debug::LogError("The level card " + name + " has no card row; the pick changes nothing.");
        return;
    }
    RandomReward* points = PickSlot(false, slot);
    if (!points || !CanPay(*row)) return;
    AudioManager::OnCollectCard();

    LegionManager* legion = LegionManager::instance.get();
    // Stores the current mastery level plus one, so a card at level 2 goes to 3. It reads name by
    // reference and so has to run before UsePoint, which empties the list that name may come from.
    auto raise = [&] { SetMasteryInfo(name, GetMasteryInfo(name).cardLv + 1); };
    const std::string& group = row->cardgroup3;
    if (group == "SelectHeroCard" || group == "SelectHeroStats" || group == "SelectHeroSkill" ||
        group == "UpgradeUnit") {
        // The raise comes before the regeneration, so whatever the rebuild reads of the mastery
        // level is already the new value.
        raise();
        if (legion) {
            const std::string& way = row->valueway;
            // The row's valueway decides which units are rebuilt and which column names them:
            // valuestring2 for a key or a type, cardgroup2 for a unit name. The tribe way calls
            // the rebuild without a key. Any other way raises the level and rebuilds nothing.
            if (way == "UnitKeyStats") RegenerateUnits(*legion, legion->FindGroupByName(row->valuestring2));
            else if (way == "UnitTypeStats") RegenerateUnits(*legion, legion->FindHeroAndUnitByType(row->valuestring2));
            else if (way == "UnitNameStats") RegenerateUnits(*legion, legion->FindUnitByNameString(row->cardgroup2));
            else if (way == "UnitTribeStats") legion->GenerateCharactorHeroData();
        }
    } else if (group == "ChangeUnit") {
        raise();
        if (legion) RegenerateUnits(*legion, legion->FindUnitByNameString(row->cardgroup2));
    } else if (group == "SelectUnitCount") {
        bool changed = false;
        if (legion) {
            const std::string upgrade =
                legion->FindCanUpgradeUnitByUnitType(row->cardgroup2, engine::Mathf::ToInt(row->value4));
            // An upgrade goes before a new unit. The first unit not yet generated is added only
            // when the search finds nothing to upgrade. If GradeUpHero refuses, or neither search
            // finds a unit, changed stays false and neither the rebuild nor the raise runs.
            if (!upgrade.empty()) {
                changed = legion->GradeUpHero(upgrade);
            } else if (const std::vector<std::string> fresh = legion->FindNotGenerateUnitByUnitType(row->cardgroup2);
                       !fresh.empty()) {
                legion->AddUnit(fresh.front(), 1, 1, 1);
                changed = true;
            }
        } else {
            engine::Debug::LogError("The level card " + name + " needs the roster; no unit is added.");
        }
        if (changed) {
            // changed becomes true only in the branch that has a roster, so legion is not null
            // here.
            legion->GenerateCharactorHeroData();
            raise();
            // Only a type with a unit on the field moves the camera.
            if (const auto type = engine::EnumFromName<UNIYTYPE>(row->cardgroup2)) Focus(legion->FindUnitByType(*type));
        }
    } else if (group == "SelectHero") {
        const std::string& hero = row->valuestring2;
        if (legion && legion->IsHeroGenable(hero)) {
            legion->SetGenable(hero);
            // The hero is marked as available before the rebuild so that the rebuild can take it
            // in, and its bodies are searched for only afterwards.
            legion->GenerateCharactorHeroData();
            if (SaveManager::instance) SaveManager::instance->equippedInfo.heroList.push_back(hero);
            // TODO(AutoEquipPopup): AutoEquipPopup::instance->InitPanel().
            const std::vector<HeroAbillity*> bodies = legion->FindGroupByName(hero);
            if (!bodies.empty()) Focus(bodies.front());
            // TODO(HeroBuildManager): HeroBuildManager::instance->UpdatePanel().
            // TODO(TicketManager): TicketManager::instance->InitBtn().
        }
    } else if (group == "SelectWeapon") {
        GrantChestCard(*this, name, *row);
    }

    if (TutorialManager::instance) TutorialManager::instance->CheckTutorial("tutorial1");
    Pay(*row);
    UsePoint(*points);
    // UsePoint has already lowered the count, so the last point closes the panel: 1 became 0. With
    // points left the panel is not closed here, and CheckCardOpen runs in both cases.
    if (points->rewardCount < 1) CloseCardSelect();
    if (PointMenu::instance) PointMenu::instance->CheckCardOpen();
}

// Chest picks go through no price check. A name without a card row grants nothing, yet the point
// is used and the flow goes on to the next offer or closes.
void CardManager::SelectRewardCard(const std::string& name, int index, int userLv) {
    (void)userLv;
    RandomReward* points = PickSlot(true, index);
    if (!points) return;
    AudioManager::OnCollectCard();
    if (const CardData* row = GetCardData(name)) GrantChestCard(*this, name, *row);
    else engine::Debug::LogError("The chest card " + name + " has no card row; it grants nothing.");
    UsePoint(*points);
    // While points remain, the same slot opens again. UsePoint has emptied its saved offer just
    // before, so the old cards are gone by then.
    if (points->rewardCount >= 1) OpenRewardSelect(index);
    else CloseCardSelect();
}

void CardManager::SelectCard(const std::string& name, int lv, int userLv) {
    (void)lv;
    SaveManager* save = SaveManager::instance.get();
    const CardData* row = GetCardData(name);
    if (!save || !row) {
        engine::Debug::LogError("The card-point pick " + name + " needs the save and a card row; nothing changes.");
        return;
    }
    // A refusal here leaves the saved picks, the offer and the wallet untouched. It has to come
    // before the push, as nothing below takes a pick back.
    if (!CanPay(*row)) return;
    AudioManager::OnCollectCard();
    // A card not owned yet comes in at level 0; a pick always owns the card.
    save->equippedInfo.playerCardListPlayer.push_back(CardInfo{name, cardType, std::max(1, userLv), 0, 0});
    remainCardPoint = save->userDataPlayer.curCardPoint.rewardCount;
    if (PointMenu::instance) PointMenu::instance->InitMenu();
    SetCurCardDataPlayer(save->equippedInfo.playerCardListPlayer);
    const int picked = static_cast<int>(cardListPlayer->size());
    if (save->userDataPlayer.curCardPoint.rewardList) save->userDataPlayer.curCardPoint.rewardList->clear();
    Pay(*row);
    // The comparison uses the length of the player list after this pick: 2 of 3 points opens
    // another offer, 3 of 3 closes the panel.
    if (picked < remainCardPoint) OpenCardSelect();
    else CloseCardSelect();
}

void CardManager::SelectPlayCard(const std::string& name, int lv, int userLv) {
    (void)lv;
    AudioManager::OnCollectCard();
    ActiveCardEffect(CardInfo{name, cardType, userLv, 0, 0});
    StageManager* stage = StageManager::instance.get();
    if (stage) --stage->curCardPoint;
    // The panel must close before the next offer, because OpenPlayCardSelect returns early while
    // it is shown. With 2 points the pick leaves 1 and a new offer is tried; with 1 it leaves 0
    // and the panel stays closed.
    CloseCardSelect();
    if (stage && stage->curCardPoint > 0) OpenPlayCardSelect(1);
}

void CardManager::SelectCardDungeon(const std::string& name, int lv, int userLv) {
    (void)name;
    (void)lv;
    (void)userLv;
    AudioManager::OnCollectCard();
    CloseCardSelect();
}

// The row's valueway chooses the effect, not info.cardType, and a way other than the three handled
// here does nothing. info arrives by value, so the new type set in the last case touches only this
// copy.
void CardManager::ActiveCardEffect(CardInfo info) {
    const CardData* row = GetCardData(info.cardName);
    if (!row) {
        engine::Debug::LogError("The in-run card " + info.cardName + " has no card row; it has no effect.");
        return;
    }
    const std::string& way = row->valueway;
    if (way == "ActiveEffect") {
        AnimManager* anim = AnimManager::instance.get();
        if (!anim) {
            engine::Debug::LogError("The in-run card " + info.cardName + " needs the effect registry; nothing spawns.");
            return;
        }
        engine::GameObject* spawned = anim->GenAnimEffect(anim->FindEffectObject(row->valuestring), true, false, 3.0f);
        if (!spawned) return;
        // A spawned object without this component stays in the scene and simply receives no card
        // data.
        if (ActiveEffect* effect = spawned->GetComponent<ActiveEffect>()) {
            effect->skillName = row->valuestring;
            effect->cardInfo = info;
            // The effect holds the row by pointer, so the row must stay in place for as long as
            // the effect reads it.
            effect->cardData = row;
        }
    } else if (way == "GenUnit") {
        // The card must be in playCardList. Otherwise neither the unit nor the follow-up card
        // below takes place.
        const auto source = std::find_if(playCardList.begin(), playCardList.end(),
                                         [&](const CardData* s) { return s && s->cardname == info.cardName; });
        if (source == playCardList.end()) return;
        if (DragManager* drag = DragManager::Instance()) drag->StartUnitGen((*source)->valuestring, 1, 1);
        // cardgroup3 serves here as the name of a second card, applied at the same level through
        // this same method. The type passed along does not choose its case; the second card's own
        // valueway does. An empty cardgroup3 ends the chain.
        if (!row->cardgroup3.empty()) ActiveCardEffect(CardInfo{row->cardgroup3, "UnitTypeStats", info.cardLv, 0, 0});
    } else if (way == "UnitTypeStats") {
        info.cardType = "UnitTypeStats";
        // The card joins the list before the list is handed on, and the units are updated last.
        // Picking the same card twice adds a second entry to selectedCard.
        selectedCard.push_back(info);
        SetCurCardDataSelected(selectedCard);
        if (LegionManager::instance) LegionManager::instance->UpdateUnitStateAll();
    }
}

void CardManager::HandleItemRewardRandom(const std::vector<ItemSlotType>& slots, ItemGrade grade, int lv) {
    (void)grade;  // the item manager draws the rarity
    ItemManager* items = RewardItems();
    if (!items) return;
    const std::string key = items->AddRandomItem(slots, false, ItemGrade::Normal, lv);
    // An empty key means that no item was granted, so no panel opens. Without a reward manager the
    // item is still added, but not shown.
    if (key.empty()) {
        engine::Debug::Log("An item reward found no item to grant.");
        return;
    }
    if (RewardManager::instance) RewardManager::instance->PopupItemPanel(Rewards{"Item", key, 1, ""});
}

void CardManager::HandleItemReward(ItemSlotType slot, ItemGrade grade, int lv) {
    (void)lv;
    ItemManager* items = RewardItems();
    if (!items) return;
    // Unlike HandleItemRewardRandom, this passes the caller's grade on and leaves the level out.
    // The result goes to the reward panel as a list of one.
    const std::string key = items->AddRandomItem(slot, true, grade);
    if (!key.empty() && RewardManager::instance) {
        RewardManager::instance->PopupRewardPanel(std::vector<Rewards>{Rewards{"Item", key, 1, ""}});
    }
}

void CardManager::HandleItemReward(const std::vector<ItemSlotType>& slots, ItemGrade grade, int lv) {
    (void)lv;
    ItemManager* items = RewardItems();
    if (!items) return;
    // The version for several slots also passes the grade on, but it fixes the level at 0 and
    // shows the item in the item panel.
    const std::string key = items->AddRandomItem(slots, true, grade, 0);
    if (!key.empty() && RewardManager::instance) RewardManager::instance->PopupItemPanel(Rewards{"Item", key, 1, ""});
}

void CardManager::HandleGemOrDiamond(const std::string& name, int lv, const CardData& row) {
    (void)lv;
    SaveManager* save = SaveManager::instance.get();
    const int v = engine::Mathf::ToInt(row.value1);
    const bool ruby = ChestTier(name, "SelectRuby_") >= 0, dia = ChestTier(name, "SelectDia_") >= 0,
               steel = ChestTier(name, "SelectSkill_") >= 0, chests = ChestTier(name, "SelectChar_") >= 0;
    // A name with no currency prefix leaves before the wallet test, so it causes no error about a
    // missing wallet. The prefixes differ, so at most one flag is true.
    if (!ruby && !dia && !steel && !chests) return;
    if (!save) {
        engine::Debug::LogError("The card " + name + " grants currency but there is no wallet; nothing is granted.");
        return;
    }
    // The Use calls take an amount to spend, so a negative one grants: a value1 of 50 leads to
    // UseGem(-50).
    if (ruby) save->UseGem(-v);
    else if (dia) save->UseDiamond(-v);
    else if (steel) save->UseStone(-v);
    else save->UseContact(-v);
}

void CardManager::AutoSelectCardAll() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    for (int slot = 0; slot < 10; ++slot) {
        RandomReward* points = PickSlot(false, slot);
        if (!points) continue;
        // The number of turns is fixed beforehand because each successful pick lowers rewardCount.
        // Tested against the live count, 3 points would give only two picks: after the second the
        // count is 1 and i is already 2.
        const int times = points->rewardCount;
        for (int i = 0; i < times; ++i) {
            if (PointMenu::instance) PointMenu::instance->OnLvCard(slot);
            points = PickSlot(false, slot);  // the open may have drawn a new offer
            if (!points || !points->rewardList || points->rewardList->empty()) continue;
            const std::vector<CardInfo>& offer = *points->rewardList;
            // The name is copied because SelectLvCard empties the list it comes from. The list is
            // not empty here, so the range holds at least index 0.
            const std::string name = offer[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(offer.size())))].cardName;
            // A pick refused for its price keeps its point, but the turn is spent all the same, so
            // the loop still ends.
            SelectLvCard(name, slot, 0);
            // TODO(PanelHeroInfo): PanelHeroInfo::instance->UpdateSlot().
            if (PointMenu::instance) PointMenu::instance->InitMenu();
        }
    }
}
