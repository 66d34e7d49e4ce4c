/*
 * Gathers rewards in a record, pays them into the save and draws them as a row of icons. Two
 * records are shared by the methods, the current one and the offline one. SetLevelUpReward fills
 * the current record, GetReward pays either record and MakeCurrentRewardIcon draws either one.
 * GetReward ends by emptying the current record, so icons for it have to be made before that call.
 * A kill takes a shorter path: GetEnemyKillReward fills a record and pays it in the same call.
 */
#include "game/economy/RewardManager.h"

#include <algorithm>
#include <array>

#include "engine/anim/Tween.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/ItemGrade.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/roster/UnitGradeType.h"
#include "game/run/StageManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/PointMenu.h"

using engine::BigInteger;

void RewardManager::RewardInfo::Clear() {
    gold = 0;
    exp = 0;
    gem = ruby = heroExp = scroll = steel = mastery = mastery2 = addMastery = cardpoint = contact = 0;
    curAddGold = curStageGold = curBossGold = 0;
    // Five chest slots and ten level-card slots. AddRewardInfo and GetChestCount write only to
    // slots that exist, so the lists need their full length before either runs.
    chest = std::vector<int>(5, 0);
    lvCard = std::vector<int>(10, 0);
}

void RewardManager::ClearPoint() {
    curRewardInfo.Clear();
    curRewardInfoOffLine.Clear();
}

// Adds to the record without clearing it, so a repeated key sums up and earlier contents stay. A
// key that matches no branch is passed over without a log.
void RewardManager::AddRewardInfo(const std::vector<std::string>& keys, const std::vector<int>& counts,
                                  RewardInfo& record) {
    if (counts.size() < keys.size()) {
        engine::Debug::LogError("A reward list has " + std::to_string(keys.size()) + " keys but " +
                                std::to_string(counts.size()) + " counts; the keys without a count add nothing.");
    }
    // Stops at the shorter list, so surplus counts are ignored as well.
    const size_t n = std::min(keys.size(), counts.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& key = keys[i];
        const int count = counts[i];
        if (key == "Gem") record.gem += count;
        else if (key == "Ruby") record.ruby += count;
        else if (key == "HeroExp") record.heroExp += count;
        else if (key == "Contact") record.contact += count;
        else if (key == "Steel") record.steel += count;
        else if (key == "Stats") record.scroll += count;
        else if (key == "Mastery") record.mastery += count;
        else if (key == "Mastery2") record.mastery2 += count;
        else if (key == "CardPoint") record.cardpoint += count;
        else if (key == "AddMastery") record.addMastery += count;
        else if (key.starts_with("Chest") || key.starts_with("LvCard")) {
            const bool isChest = key.starts_with("Chest");
            // Cuts off the prefix, five letters for "Chest" and six for "LvCard", leaving the
            // one-based number.
            const std::string digits = key.substr(isChest ? 5 : 6);
            std::vector<int>& list = isChest ? record.chest : record.lvCard;
            for (size_t slot = 0; slot < list.size(); ++slot) {
                // Compared as text, so nothing has to be parsed: "Chest3" leaves "3" and raises
                // slot 2, while "Chest", "Chest03" or "Chest9" match no slot and add nothing.
                if (digits == std::to_string(slot + 1)) {
                    list[slot] += count;
                    break;
                }
            }
        }
    }
}

// Replaces whatever the current record held, which is why GetReward works on a copy. Without the
// table hub the record is left empty.
void RewardManager::SetLevelUpReward(int curlv) {
    curRewardInfo.Clear();
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    if (!hub) {
        engine::Debug::LogError("No table hub: the level-up reward is empty.");
        return;
    }
    // A base plus a step per level, up to a cap.
    auto stepped = [&](const char* key) {
        // The same key is read twice: as a list it gives the base and the step, as a single number
        // the cap.
        const std::vector<int> list = hub->GetGeneralValue<std::vector<int>>(key);
        const int cap = hub->GetGeneralValue<int>(key);
        if (list.size() < 2) {
            engine::Debug::LogError(std::string(key) + " needs a base and a step; it adds nothing.");
            return 0;
        }
        // Computed in 64 bits so that a large level cannot overflow before the cap applies. With
        // base 10, step 2 and cap 50, level 4 gives 10 + 2 × 5 = 20, and level 30 gives 72, cut to
        // 50.
        const long long value = list[0] + static_cast<long long>(list[1]) * (static_cast<long long>(curlv) + 1);
        return static_cast<int>(std::min<long long>(value, cap));
    };
    curRewardInfo.ruby = stepped("LevelRuby");
    curRewardInfo.gem = stepped("LevelDiamond");

    const PlayerCardTypeData* row = CardManager::instance ? CardManager::instance->GetCardType(curlv) : nullptr;
    // The ruby and gem amounts set above stay in the record even when the row is missing.
    if (!row) {
        engine::Debug::LogError("The account-level table has no row " + std::to_string(curlv) +
                                "; the level reward has no reward lines.");
        return;
    }
    // The row's lines come on top of the stepped amounts: 20 ruby from the step and a "Ruby" line
    // of 5 make 25.
    AddRewardInfo(row->valuestringlist, row->valueintlist, curRewardInfo);
}

// The Use calls take an amount to spend, so a negated amount is a grant; AddScroll takes it as it
// is. The save manager is not tested here, so the caller has to do that first.
void RewardManager::GrantCurrencies(const RewardInfo& record) {
    SaveManager* save = SaveManager::instance.get();
    save->UseGold(-record.gold, true);
    save->UseDiamond(-record.gem);
    save->UseGem(-record.ruby);
    save->UseHeroExp(-record.heroExp);
    save->AddScroll(record.scroll);
    save->UseStone(-record.steel);
    save->UseContact(-record.contact);
}

// Pays one whole record: currencies, hero experience, chests, level cards and mastery, then
// account experience. The offline record skips the equipped heroes, the level cards, the toast and
// the menu refresh.
void RewardManager::GetReward(bool isOffline) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("No save manager: the reward cannot be granted and is kept.");
        return;
    }
    auto& equipped = save->equippedInfo;
    auto& user = save->userDataPlayer;
    // Copied: the experience grant below may refill the current record with a level reward.
    const RewardInfo record = isOffline ? curRewardInfoOffLine : curRewardInfo;

    GrantCurrencies(record);
    bool heroLevelUp = false;
    if (!isOffline && LegionManager::instance) {
        // Each equipped hero receives the full heroExp, not a share of it, in addition to the
        // amount paid in GrantCurrencies. The loop walks a copy of the list, so a change to
        // heroList during the calls cannot break the iteration.
        for (const std::string& key : std::vector<std::string>(equipped.heroList)) {
            if (LegionManager::instance->AddExpHero(key, record.heroExp)) heroLevelUp = true;
        }
    }
    const size_t chests = isOffline ? std::min<size_t>(5, record.chest.size()) : record.chest.size();
    // Bounded by the saved list as well, so a slot the save does not have is skipped instead of
    // written out of range.
    for (size_t i = 0; i < chests && i < equipped.chestReward.size(); ++i) {
        equipped.chestReward[i].rewardCount += record.chest[i];
    }
    if (!isOffline) {
        for (size_t i = 0; i < record.lvCard.size() && i < equipped.lvReward.size(); ++i) {
            equipped.lvReward[i].rewardCount += record.lvCard[i];
        }
    }
    // addMastery counts in two places: with mastery 3 and addMastery 2, curMastery rises by 5 and
    // the addMastery total by 2.
    user.curMastery += record.mastery + record.addMastery;
    user.curMastery2 += record.mastery2;
    user.addMastery += record.addMastery;
    user.curCardPoint.rewardCount += record.cardpoint;

    // Account experience last: a level-up grants its own reward through a nested call.
    if (PlayerInfoUpdater::instance) PlayerInfoUpdater::instance->AddExp(record.exp);
    if (!isOffline) {
        if (heroLevelUp) {
            ZrGameManager* game = ZrGameManager::instance.get();
            if (game && game->toastLevelUp) {
                game->toastLevelUp->SetActive(true);
            } else {
                LogOnce("The level-up toast is not in the scene; a hero's new run level is not announced.");
            }
        }
        if (PointMenu::instance) PointMenu::instance->InitMenu();  // the new chests and level cards
    }
    curRewardInfo.Clear();
}

namespace {

const std::array<const char*, 6> kSkillGradeNames{"D", "C", "B", "A", "S", "SS"};

// Null for a missing object or an index past the last child, which lets MakeSlot fill only the
// parts a template has. A negative index is not caught.
engine::Transform* Child(engine::GameObject* go, int index) {
    return go && index < go->transform().childCount() ? go->transform().GetChild(index) : nullptr;
}

template <class T>
T* ChildComponent(engine::GameObject* go, int index) {
    engine::Transform* child = Child(go, index);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// The glow picture (child 6) takes the colour at half alpha.
void TintGlow(engine::GameObject* slot, const engine::Color& colour) {
    if (auto* glow = ChildComponent<engine::Image>(slot, 6)) glow->color = engine::Color(colour.r, colour.g, colour.b, 0.5f);
}

}  // namespace

// Points into ItemManager's own list, so use the result at once and do not keep it. Null tells the
// caller to leave the tint alone.
const engine::Color* RewardManager::GradeColour(int index) const {
    const ItemManager* items = ItemManager::instance.get();
    if (!items || index < 0 || index >= static_cast<int>(items->gradeColorList.size())) {
        LogOnce("The grade colour list has no colour " + std::to_string(index) + "; the reward badge keeps its tint.");
        return nullptr;
    }
    return &items->gradeColorList[static_cast<size_t>(index)];
}

// Fills a copy of the slot template by child position: 1 the icon, 2 the count, 4 the skill-grade
// badge, 5 the grade badge, 6 the glow; the frame is the image on the slot itself. Reordering the
// template's children would put values in the wrong parts. Returns null when no copy could be
// made.
engine::GameObject* RewardManager::MakeSlot(const engine::Sprite* sprite, const std::string& countString,
                                            engine::Transform* root, bool isGradeText, bool isSkillGrade, int gradeType,
                                            bool isCharacter) {
    engine::GameObject* slot = engine::Instantiate(rewardSlot, root);
    if (!slot) {
        engine::Debug::LogError("The reward slot template is missing; no reward icon is made.");
        return nullptr;
    }
    // Handed back inactive; for the reward row, EnableIcons switches each slot on later.
    slot->SetActive(false);
    if (auto* icon = ChildComponent<engine::Image>(slot, 1)) icon->sprite = sprite;
    if (auto* frame = slot->GetComponent<engine::Image>()) {
        if (gradeType >= 0 && gradeType < static_cast<int>(gradeSprite.size())) {
            frame->sprite = gradeSprite[static_cast<size_t>(gradeType)];
        }
    }
    if (auto* count = ChildComponent<engine::Text>(slot, 2)) count->text = countString;
    if (isGradeText) {
        // Character grades use every second colour of the list: grade 3 takes colour 6, while item
        // grade 3 takes colour 3.
        const int colour = isCharacter ? 2 * gradeType : gradeType;
        const engine::Color* tint = GradeColour(colour);
        if (engine::Transform* badge = Child(slot, 5)) {
            badge->gameObject()->SetActive(true);
            const std::string term = isCharacter ? engine::EnumToString(static_cast<UnitGradeType>(gradeType))
                                                 : engine::EnumToString(static_cast<ItemGrade>(gradeType));
            if (auto* text = ChildComponent<engine::Text>(badge->gameObject(), 0)) {
                Utility::SetLocalizeTerm(term, text);
                if (tint) text->color = *tint;
            }
        }
        if (tint) TintGlow(slot, *tint);
    }
    if (isSkillGrade) {
        if (engine::Transform* badge = Child(slot, 4)) {
            badge->gameObject()->SetActive(true);
            if (auto* text = ChildComponent<engine::Text>(badge->gameObject(), 0)) {
                // Grade 4 reads "S"; a grade outside the six names, such as 6, is printed as its
                // number.
                text->text = gradeType >= 0 && gradeType < static_cast<int>(kSkillGradeNames.size())
                                 ? kSkillGradeNames[static_cast<size_t>(gradeType)]
                                 : std::to_string(gradeType);
            }
        }
        // Runs after the grade badge, so with both flags set this tint is the one the glow keeps.
        if (const engine::Color* tint = GradeColour(gradeType)) TintGlow(slot, *tint);
    }
    if (root) slot->transform().SetParent(root, false);
    slot->transform().SetLocalScale(engine::Vector3::one());
    return slot;
}

// Rebuilds the whole row under root from one record, one slot for each amount above zero, then
// starts the timed reveal. It only reads the record; nothing is paid here.
void RewardManager::MakeCurrentRewardIcon(engine::Transform* root, bool isOffline) {
    if (!root) return;
    // From the last child to the first, so a removal cannot shift the indices still to be visited.
    for (int i = root->childCount() - 1; i >= 0; --i) engine::Destroy(root->GetChild(i)->gameObject());

    const RewardInfo& r = isOffline ? curRewardInfoOffLine : curRewardInfo;
    // Each slot is named after the reward key its tooltip shows.
    auto slot = [&](const engine::Sprite* sprite, const std::string& count, const std::string& key) {
        if (engine::GameObject* go = MakeSlot(sprite, count, root, false, false, 0, false)) go->name = key;
    };
    auto big = [](const BigInteger& v) { return HighNumber(v).ToString(); };

    if (r.gold > 0) {
        // Current gold that includes an added part is split over two icons: 120 gold with
        // curAddGold 20 shows 100 and 20. Offline gold always stays in one icon.
        if (isOffline || r.curAddGold < 1) {
            slot(goldSprite, big(r.gold), "Gold");
        } else {
            slot(goldSprite, big(r.gold - r.curAddGold), "Gold");
            slot(goldSprite, big(r.curAddGold), "GoldAddInterest");
        }
        if (!isOffline && tempBossGold > 0) slot(goldSprite, big(tempBossGold), "GoldBoss");
    }
    if (r.gem > 0) slot(gemSprite, std::to_string(r.gem), "Gem");
    if (r.ruby > 0) slot(rubySprite, std::to_string(r.ruby), "Ruby");
    if (r.heroExp > 0) slot(heroExpSprite, std::to_string(r.heroExp), "HeroExp");
    if (r.exp > 0) slot(expSprite, big(r.exp), "Exp");
    if (r.scroll > 0) slot(scrollSprite, big(r.scroll), "Statspoint");
    if (r.steel > 0) slot(steelSprite, big(r.steel), "Steel");
    if (r.contact > 0) slot(contactSprite, big(r.contact), "Contact");
    if (r.mastery > 0) slot(masterySprite, big(r.mastery), "Masterypoint");
    if (r.mastery2 > 0) slot(mastery2Sprite, big(r.mastery2), "ConquerorPoint");
    if (r.cardpoint > 0) slot(cardSprite, big(r.cardpoint), "Cardpoint");
    if (!isOffline) {
        for (size_t i = 0; i < r.chest.size(); ++i) {
            if (r.chest[i] > 0) {
                // A tier without a picture still gets its slot, so the amount is shown. Names
                // count from one, as the reward keys do: index 0 becomes "Chest1".
                slot(i < chestSprite.size() ? chestSprite[i] : nullptr, big(r.chest[i]), "Chest" + std::to_string(i + 1));
            }
        }
        for (size_t i = 0; i < r.lvCard.size(); ++i) {
            if (r.lvCard[i] > 0) {
                slot(i < lvCardSprite.size() ? lvCardSprite[i] : nullptr, big(r.lvCard[i]),
                     "LvCard" + std::to_string(i + 1));
            }
        }
    }
    // An earlier reveal may still be running on the same row and would switch icons on and off
    // alongside the new one. This stops every coroutine of this component, so both have to be
    // started after it.
    StopAllCoroutines();
    StartCoroutine(EnableIcons(engine::Ref<engine::Transform>(root), 0.5f));
    if (isOffline) StartCoroutine(CloseTap());
}

// Waits, hides the whole row, then shows one icon per delay. With a delay of 0.5 and three icons
// they appear after 1.0, 1.5 and 2.0 seconds. The root is held as a Ref because it may be
// destroyed during a wait.
engine::Co RewardManager::EnableIcons(engine::Ref<engine::Transform> root, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!root) co_return;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = root->GetChild(i);
        child->SetLocalScale(engine::Vector3::one());
        child->gameObject()->SetActive(false);
    }
    for (int i = 0; root && i < root->childCount(); ++i) {
        co_await engine::WaitForSeconds(delay);
        // Tested again after the wait, since the row may have been destroyed or shortened
        // meanwhile.
        if (!root || i >= root->childCount()) co_return;
        engine::Transform* child = root->GetChild(i);
        AudioManager::OnGetItem();
        child->gameObject()->SetActive(true);
        // A tween still running on the icon would fight the new one; ending it and resetting the
        // scale lets the punch start from size one.
        engine::Tween::Kill(child);
        child->SetLocalScale(engine::Vector3::one());
        engine::Tween::DOPunchScale(child, engine::Vector3::one(), 0.2f, 10, 1.0f).SetEase(engine::Ease::InOutCubic);
    }
}

BigInteger RewardManager::GetSingleStateRewardGold(int stageLv, bool /*isFull*/) const {
    const StageManager* stages = StageManager::instance.get();
    const SingleModeData* row = stages ? stages->GetStageModeData(stageLv) : nullptr;
    if (!row) {
        engine::Debug::LogError("No chapter row for stage " + std::to_string(stageLv) + ": its gold is 0.");
        return BigInteger(0);
    }
    // The stage's place within its round: with 10 stages per round, stage 23 gives 3. A round
    // length of 0 or less skips the remainder, which would otherwise divide by zero.
    const int k = stages->countPerRound > 0 ? stageLv % stages->countPerRound : stageLv;
    return Utility::GetPow(BigInteger(k), 0, 0, engine::Mathf::ToInt(row->value2), engine::Mathf::ToInt(row->value3), 100);
}

// Marks the one tier whose threshold is the highest that chest exceeds. With thresholds 10, 20,
// 30, 40 and 50, a value of 35 sets slot 2 and 10 sets none, as the comparison is strict. Above 50
// the slot is 4 with isMyth and 3 without. The slot is set to 1, not raised, and the other slots
// are left alone.
void RewardManager::GetChestCount(int chest, std::vector<int>& chestList, bool isMyth) {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const std::vector<int> t = hub ? hub->GetGeneralValue<std::vector<int>>("ChestCount") : std::vector<int>{};
    if (t.size() < 5) {
        engine::Debug::LogError("ChestCount needs five chest thresholds; no chest tier is drawn.");
        return;
    }
    int entry = -1;
    if (chest > t[4]) entry = isMyth ? 4 : 3;
    else if (chest > t[3]) entry = 3;
    else if (chest > t[2]) entry = 2;
    else if (chest > t[1]) entry = 1;
    else if (chest > t[0]) entry = 0;
    if (entry >= 0 && entry < static_cast<int>(chestList.size())) chestList[static_cast<size_t>(entry)] = 1;
}

// Adds the current record's chests to the saved offers and leaves the record filled. A second call
// would add the same chests again, so it runs once per filled record.
void RewardManager::AddChest() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return;
    std::vector<RandomReward>& offers = save->equippedInfo.chestReward;
    for (size_t i = 0; i < 5 && i < curRewardInfo.chest.size() && i < offers.size(); ++i) {
        offers[i].rewardCount += curRewardInfo.chest[i];
    }
}

// Despite their names, isRuby, isDia, isSkill and isContact are amounts, paid as ruby, gem, steel
// and contact. isChest is a value measured against the chest thresholds, and forceCount is the
// gold percentage of an ordinary kill.
void RewardManager::GetEnemyKillReward(int stageLv, int isRuby, int isDia, int isChest, int isSkill, int isContact,
                                       bool isbig, EnemyType enemyType, int forceCount) {
    SaveManager* save = SaveManager::instance.get();
    if (!save) {
        engine::Debug::LogError("No save manager: the kill reward is not granted.");
        return;
    }
    // A kill landing after the battle ended (a hit later in the frame of its end) grants its
    // drops from a record of its own: the result waiting on its panel stays as it is.
    const bool resultPending = ZrGameManager::instance && ZrGameManager::instance->HasPendingResult();
    RewardInfo late;
    // Each kill starts from an empty record, so the previous kill's drops are not paid again.
    if (!resultPending) ClearPoint();
    int percent = forceCount;
    // The enemy type is tested before isbig, so a big stage boss gets the boss factor. With
    // forceCount 3, an ordinary kill pays 3 percent of the stage gold, a random boss or big enemy
    // 15, and a stage boss 600.
    if (enemyType == EnemyType::RANDOMBOSS) percent = forceCount * 5;
    else if (enemyType == EnemyType::STAGEBOSS) percent = forceCount * 200;
    else if (isbig) percent = forceCount * 5;
    // The percent as a float times the float 0.01 (5 × 0.01 lies just below 0.05).
    const float factor = static_cast<float>(percent) * 0.01f;
    const BigInteger gold = Utility::MultiWithFloat(GetSingleStateRewardGold(stageLv, false), factor);
    // Kept outside the record, so the ClearPoint of a later kill does not wipe it;
    // MakeCurrentRewardIcon draws it as an icon of its own.
    if (enemyType == EnemyType::STAGEBOSS) tempBossGold = engine::Mathf::ToInt(static_cast<double>(gold));

    RewardInfo& r = resultPending ? late : curRewardInfo;
    r.gold = gold;
    r.contact = isContact;
    r.steel = isSkill;
    r.gem = isDia;
    r.ruby = isRuby;
    GetChestCount(isChest, r.chest, true);

    // Paid at once, and the record stays filled afterwards: a GetReward on it would pay the same
    // amounts again.
    save->UseGold(-r.gold, true);
    save->UseDiamond(-r.gem);
    save->UseGem(-r.ruby);
    save->UseContact(-r.contact);
    save->UseStone(-r.steel);
    if (resultPending) {
        // AddChest reads only the current record, so the chests of the separate one are added
        // here.
        std::vector<RandomReward>& offers = save->equippedInfo.chestReward;
        for (size_t i = 0; i < r.chest.size() && i < offers.size(); ++i) offers[i].rewardCount += r.chest[i];
    } else {
        AddChest();
    }
    if (PointMenu::instance) PointMenu::instance->InitMenu();
}
