#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Copyable.h"
#include "engine/core/Ref.h"
#include "game/combat/ClassAttackType.h"
#include "game/combat/EffectObject.h"

namespace engine {
class AudioClip;
}

class AnimationContol;
struct AttackAnimStruct;
class HeroAbillity;
struct CardInfo;

// A unit's weapon class: its basic and finishing attack lists from the animation registry,
// the effects of the current hit and slash, the numbered attack states and a skill card's
// clip. It sits on the model object beside the unit's AnimationContol.
class ClassAttack : public engine::Copyable<ClassAttack> {
public:
    ClassAttackType type = ClassAttackType::Sword;  // from the template, or SetType
    EffectObject hitEffect;    // the hit effect of the current attack
    EffectObject slashEffect;  // the slash of the current attack
    const engine::AudioClip* attackHitSound = nullptr;  // from the template
    engine::Ref<AnimationContol> animControl;
    engine::Ref<HeroAbillity> heroAbillity;

    // The registry's basic-attack rows of this class; a class without rows gets an empty
    // list registered, so every later query shares it. Without a registry: an empty list.
    // The reference stays good until the registry gains a class.
    const std::vector<std::string>& GetCurAttackList();
    // The same for the finishing rows.
    const std::vector<std::string>& GetCurFinishList();
    // A copy of the registry's record `temp`, or an empty one.
    AttackAnimStruct GetAttackAnim(const std::string& temp) const;
    // Sets the class: its range bonus and the states Attack<i> and Finish<i>.
    void SetType(ClassAttackType newType);
    void ChangeType(ClassAttackType /*newType*/) {}
    // Plays the clip of a skill card's animation; false when the card or its record is missing.
    bool PlayCardAnim(const CardInfo& cardInfo);
    bool IsShoot() const { return false; }

protected:
    void Awake() override;
    // A copy takes its own siblings.
    std::unique_ptr<engine::Component> Clone() const override;
};
