#include "game/combat/DestroyObject.h"

#include "engine/core/Time.h"
#include "game/combat/EffectSpawn.h"

void DestroyObject::OnEnable() {
    // A pooled copy counts its time afresh on every use.
    m_Time = engine::Time::time;
    removed_ = false;
}

void DestroyObject::Start() { m_Time = engine::Time::time; }

void DestroyObject::Update() {
    if (removed_ || !(engine::Time::time > m_Time + m_DestroytTime)) return;
    removed_ = true;
    EffectSpawn::Remove(gameObject());
}
