/*
 * Turns the effect and animation tables into ready records when the manager wakes, so other code
 * can look up clips, effects and attack names by text key. Both table pointers must be set before
 * Awake, the one place where the dictionaries are filled. One builder resolves effect rows into
 * templates and sounds, for the effect table and for the effect keys of each animation row.
 * Spawning works from such a record through the shared effect pool.
 */
#include "game/combat/AnimManager.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/combat/EffectPool.h"
#include "game/shell/AudioManager.h"

namespace {

// The sound pool effect sounds play on (the high one).
constexpr int kEffectSoundPool = 2;

}  // namespace

void AnimManager::Awake() {
    // A later manager leaves instance alone but still fills its own dictionaries.
    if (!instance) instance = this;
    animDic.clear();
    effectDic.clear();
    _ClipAttackList.clear();
    _ClipFinishAttack.clear();
    if (!effectData) engine::Debug::LogWarning("AnimManager: no effect table is set; no effect can be spawned");
    if (!animStructData) engine::Debug::LogWarning("AnimManager: no animation table is set; no attack has a clip");

    if (effectData) {
        // The builder searches the table by name, so two rows with one name both end up with the
        // first row's values.
        for (const EffectData& row : effectData->dataArray) effectDic[row.name] = CreateAttackAnimStructData(row.name);
    }
    if (!animStructData) return;
    for (const AnimStructData& row : animStructData->dataArray) {
        AttackAnimStruct record;
        record.animClip = engine::AnimationClip::Get(row.animclip);
        record.shootObj = CreateAttackAnimStructData(row.shootobject);
        record.hitEffect = CreateAttackAnimStructData(row.hiteffect);
        record.buffEffect = CreateAttackAnimStructData(row.buffeffect);
        record.slashEffect = CreateAttackAnimStructData(row.slasheffect);
        record.killEffect = CreateAttackAnimStructData(row.killeffect);
        record.bodyEffect = CreateAttackAnimStructData(row.bodyeffect);
        record.weaponEffect = CreateAttackAnimStructData(row.weaponeffect);
        record.aoeEffect = CreateAttackAnimStructData(row.aoeeffect);
        record.range = row.range;
        // A repeated name replaces the earlier record, while the class lists below can receive the
        // name twice.
        animDic[row.name] = std::move(record);
        if (row.animtype == "Normal") _ClipAttackList[row.classattacktype].push_back(row.name);
        else if (row.animtype == "Finish") _ClipFinishAttack[row.classattacktype].push_back(row.name);
    }
}

EffectObject AnimManager::FindEffectObject(const std::string& key) const {
    auto it = effectDic.find(key);
    return it == effectDic.end() ? EffectObject{} : it->second;
}

const EffectData* AnimManager::FindEffect(const std::string& key) const {
    if (!effectData) return nullptr;
    for (const EffectData& row : effectData->dataArray) {
        if (row.name == key) return &row;
    }
    return nullptr;
}

// Reads the table and not effectDic, so Awake may call it before or after filling that dictionary.
// An empty key, an unknown name and an unset table all give a record without a template, which
// GenAnimEffect refuses.
EffectObject AnimManager::CreateAttackAnimStructData(const std::string& key) const {
    const EffectData* row = key.empty() ? nullptr : FindEffect(key);
    if (!row) return {};
    EffectObject record;
    record.effect = engine::Resources::Load(row->effectstring);
    record.genPos = row->genshooteffecttype;
    record.cameraShake = row->camerashakestring;
    record.delay = row->delay;
    record.destroyTime = row->destroytime;
    const std::vector<float>& o = row->offeset;
    // Missing components count as 0: a row holding only 1.5 gives (1.5, 0, 0).
    record.offset = engine::Vector3(o.size() > 0 ? o[0] : 0.0f, o.size() > 1 ? o[1] : 0.0f, o.size() > 2 ? o[2] : 0.0f);
    record.audio = engine::AudioClip::Find(row->audiosource);
    record.rotate = engine::Vector3::zero();
    return record;
}

engine::GameObject* AnimManager::GenAnimEffect(const EffectObject& effect, bool /*bglobalOffset*/, bool /*setparent*/,
                                               float time) {
    if (!effect.effect) return nullptr;
    EffectPool* pool = EffectPool::Get();
    EffectPool::Handle copy = pool->Spawn(effect.effect, engine::Vector3::zero());
    if (!copy) return nullptr;
    // With time 2 and destroyTime 5 the copy goes back after 5 s: a caller can lengthen an
    // effect's life but not shorten it.
    pool->ReturnAfter(copy, std::max(time, effect.destroyTime));
    if (effect.audio) AudioManager::PlaySound(effect.audio, engine::Vector3::zero(), kEffectSoundPool);
    return copy.get();
}
