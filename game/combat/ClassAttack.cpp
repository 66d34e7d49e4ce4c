/*
 * Turns a weapon class into animation clips in two lookups: the class's enum name finds a list of
 * record names in the registry, and each name finds the record that holds the clip. Awake takes
 * the sibling control and the unit's ability, and SetType and PlayCardAnim reach the animator
 * through that control. A missing registry, control or animator is tolerated throughout: queries
 * answer empty and the clip steps are skipped.
 */
#include "game/combat/ClassAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/EnumTable.h"
#include "game/cards/CardInfo.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/AttackAnimStruct.h"
#include "game/combat/HeroAbillity.h"

namespace {

const std::vector<std::string>& ClassList(AnimManager::Dictionary<std::vector<std::string>>* lists,
                                          ClassAttackType type) {
    // Static, so the reference handed out without a registry outlives the call.
    static const std::vector<std::string> none;
    if (!lists) return none;
    // operator[] registers an empty list for a class without rows.
    return (*lists)[engine::EnumToString(type)];
}

}  // namespace

std::unique_ptr<engine::Component> ClassAttack::Clone() const {
    std::unique_ptr<engine::Component> copy = Copyable::Clone();
    auto* attack = static_cast<ClassAttack*>(copy.get());
    // Both references are emptied so that the copy does not act on the source unit; its own Awake
    // fills them.
    attack->animControl.Reset();
    attack->heroAbillity.Reset();
    return copy;
}

void ClassAttack::Awake() {
    animControl = GetComponent<AnimationContol>();
    heroAbillity = GetComponentInParent<HeroAbillity>(true);
}

const std::vector<std::string>& ClassAttack::GetCurAttackList() {
    AnimManager* registry = AnimManager::instance.get();
    return ClassList(registry ? &registry->_ClipAttackList : nullptr, type);
}

const std::vector<std::string>& ClassAttack::GetCurFinishList() {
    AnimManager* registry = AnimManager::instance.get();
    return ClassList(registry ? &registry->_ClipFinishAttack : nullptr, type);
}

AttackAnimStruct ClassAttack::GetAttackAnim(const std::string& temp) const {
    const AnimManager* registry = AnimManager::instance.get();
    if (!registry) return {};
    auto it = registry->animDic.find(temp);
    return it == registry->animDic.end() ? AttackAnimStruct{} : it->second;
}

void ClassAttack::SetType(ClassAttackType newType) {
    type = newType;
    if (HeroAbillity* ability = heroAbillity.get()) {
        // Assigned rather than added, and done before the early return below: going from Bow to
        // Sword takes the bonus from 25 back to 0, even with no animator.
        ability->addRange = (type == ClassAttackType::Staff || type == ClassAttackType::Bow) ? 25.0f : 0.0f;
    }
    AnimationContol* control = animControl.get();
    engine::Animator* player = control ? control->_StatePlayer.get() : nullptr;
    const AnimManager* registry = AnimManager::instance.get();
    if (!player || !registry) return;
    // Looks up with find, unlike ClassList, so setting a class without rows registers nothing and
    // leaves the states as they are.
    auto numbered = [&](const AnimManager::Dictionary<std::vector<std::string>>& lists, const char* prefix) {
        auto list = lists.find(engine::EnumToString(type));
        if (list == lists.end()) return;
        for (size_t i = 0; i < list->second.size(); ++i) {
            auto record = registry->animDic.find(list->second[i]);
            // A name without a record still uses up its number, with a null clip: if the second of
            // three is unknown, Attack1 gets null and the third name stays Attack2.
            const engine::AnimationClip* clip = record == registry->animDic.end() ? nullptr : record->second.animClip;
            player->SetStateClip(prefix + std::to_string(i), clip);
        }
    };
    numbered(registry->_ClipAttackList, "Attack");
    numbered(registry->_ClipFinishAttack, "Finish");
}

bool ClassAttack::PlayCardAnim(const CardInfo& cardInfo) {
    const CardManager* cards = CardManager::instance.get();
    const CardData* row = cards ? cards->GetCardData(cardInfo.cardName) : nullptr;
    if (!row) return false;
    const AnimManager* registry = AnimManager::instance.get();
    if (!registry) return false;
    auto record = registry->animDic.find(row->valuestring);
    if (record == registry->animDic.end()) return false;
    AnimationContol* control = animControl.get();
    engine::Animator* player = control ? control->_StatePlayer.get() : nullptr;
    if (!player) return false;
    // Every check comes before this stop, so a false answer leaves the current animation
    // untouched.
    player->Stop();
    player->PlayClip(record->second.animClip, 0.15f);
    return true;
}
