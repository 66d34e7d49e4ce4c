#include "game/combat/ClassAttack.h"

#include "game/combat/AnimationContol.h"
#include "game/combat/HeroAbillity.h"

std::unique_ptr<engine::Component> ClassAttack::Clone() const {
    std::unique_ptr<engine::Component> copy = Copyable::Clone();
    auto* attack = static_cast<ClassAttack*>(copy.get());
    attack->animControl.Reset();
    attack->heroAbillity.Reset();
    return copy;
}

void ClassAttack::Awake() {
    animControl = GetComponent<AnimationContol>();
    heroAbillity = GetComponentInParent<HeroAbillity>(true);
}

const std::vector<std::string>& ClassAttack::GetCurAttackList() {
    static const std::vector<std::string> none;
    return none;  // TODO(AnimManager): AnimManager::instance->_ClipAttackList[name of type]
}

const std::vector<std::string>& ClassAttack::GetCurFinishList() {
    static const std::vector<std::string> none;
    return none;  // TODO(AnimManager): AnimManager::instance->_ClipFinishAttack[name of type]
}

void ClassAttack::SetType(ClassAttackType newType) {
    type = newType;
    if (HeroAbillity* ability = heroAbillity.get()) {
        ability->addRange = (type == ClassAttackType::Staff || type == ClassAttackType::Bow) ? 25.0f : 0.0f;
    }
}

bool ClassAttack::PlayCardAnim(const CardInfo& /*cardInfo*/) { return false; }
