#include "game/combat/BuffManager.h"

#include <array>
#include <vector>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/cards/CardManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/shell/OverlayHP.h"

namespace {

constexpr float kTickInterval = 0.5f;

bool Expired(const Buff& buff) { return engine::Time::time >= buff.StartTime + buff.Duration; }

}  // namespace

void BuffManager::Init() {
    heroStateControl = GetComponent<HeroStateControl>();
    heroAbillity = GetComponent<HeroAbillity>();
    buffIconRoot.Reset();
    const OverlayHP* bar = heroStateControl ? heroStateControl->overLay.get() : nullptr;
    if (engine::Transform* root = bar ? bar->transform().Find("Debuff") : nullptr) buffIconRoot = root->gameObject();
    if (engine::GameObject* root = buffIconRoot.get()) {
        engine::Transform& t = root->transform();
        for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
    } else if (!loggedNoIconRoot_) {
        loggedNoIconRoot_ = true;
        engine::Debug::LogWarning("BuffManager: " + gameObject()->name +
                                  " has no \"Debuff\" place on its bar; it takes no buffs");
    }
    ResetBuff();
}

void BuffManager::ResetBuff() {
    if (HeroAbillity* ability = heroAbillity.get()) ability->stateCalulated.RemoveBuff("All");
}

void BuffManager::Start() { StartCoroutine(Tick()); }

engine::Co BuffManager::Tick() {
    while (true) {
        TickPass();
        co_await engine::WaitForSeconds(kTickInterval);
    }
}

void BuffManager::TickPass() {
    // A dying unit's buffs stand still; the tick goes on so that a revived unit's buffs
    // still run out.
    const HeroStateControl* state = heroStateControl.get();
    if (!state || state->isDying) return;
    expiredNames_.clear();
    // By position: a handler of a tick's hit may add a buff to this unit meanwhile.
    for (size_t i = 0; i < buffs.size(); ++i) {
        if ((buffs.begin() + static_cast<std::ptrdiff_t>(i))->second.buffType == Buff::BuffType::BuffDot) {
            TickDamage((buffs.begin() + static_cast<std::ptrdiff_t>(i))->second);  // reads it before the hit
            if (i >= buffs.size()) break;
        }
        const auto& [name, buff] = *(buffs.begin() + static_cast<std::ptrdiff_t>(i));
        if (Expired(buff)) expiredNames_.push_back(name);
    }
    for (const std::string& name : expiredNames_) RemoveBuff(name);
}

float BuffManager::TimeFactor(UnitStatsType stat) const {
    const HeroAbillity* ability = heroAbillity.get();
    return ability ? ability->GetPercentValue(stat) : 1.0f;
}

int BuffManager::AddStatsBuff(const std::string& buffName, float duration, UnitStatsType statsType, float addValue2,
                              float addValue3, bool isIcon, bool /*isAd*/, bool isTrans,
                              const engine::Sprite* forceIcon) {
    const float f = TimeFactor(isTrans ? UnitStatsType::TranTime : UnitStatsType::BuffTime);
    if (!buffIconRoot) Init();
    HeroAbillity* ability = heroAbillity.get();
    if (auto it = buffs.find(buffName); it != buffs.end()) {
        Buff& buff = it->second;
        buff.Duration = duration * f;
        buff.StartTime = engine::Time::time;
        buff.value2 += addValue2;
        buff.value3 += addValue3;
        if (ability) ability->stateCalulated.StatsBuff(statsType, addValue2, false);
        buff.buffType = Buff::BuffType::BuffStats;
        buff.statsType = statsType;
        return buff.count;
    }
    if (!buffIconRoot) return 0;
    Buff buff = Fresh(buffName, duration * f, addValue2, addValue3);
    if (ability) ability->stateCalulated.StatsBuff(statsType, addValue2, false);
    buff.buffType = Buff::BuffType::BuffStats;
    buff.statsType = statsType;
    return Keep(std::move(buff), isIcon, forceIcon);
}

int BuffManager::AddDotBuff(const std::string& buffName, float duration, const engine::BigInteger& addValue1,
                            float addValue2, float addValue3, bool isIcon, bool /*isText*/, bool isReset,
                            const engine::Sprite* buffIcon) {
    const float f = TimeFactor(UnitStatsType::PSNTime);
    if (!buffIconRoot) Init();
    if (auto it = buffs.find(buffName); it != buffs.end()) {
        Buff& buff = it->second;
        // A damage-over-time buff without an icon is never refreshed.
        if (!buff.buffIcon) return 0;
        buff.Duration = duration * f;
        buff.StartTime = engine::Time::time;
        buff.value1 = addValue1;
        if (isReset) {
            buff.value2 = addValue2;
            buff.value3 = addValue3;
        } else {
            buff.value2 += addValue2;
            buff.value3 += addValue3;
        }
        return buff.count;
    }
    if (!buffIconRoot) return 0;
    Buff buff = Fresh(buffName, duration * f, addValue2, addValue3);
    buff.value1 = addValue1;
    buff.buffType = Buff::BuffType::BuffDot;
    return Keep(std::move(buff), isIcon, buffIcon);
}

Buff BuffManager::Fresh(const std::string& buffName, float duration, float value2, float value3) {
    Buff buff;
    buff.Name = buffName;
    buff.Duration = duration;
    buff.StartTime = engine::Time::time;
    buff.value2 = value2;
    buff.value3 = value3;
    return buff;
}

int BuffManager::Keep(Buff buff, bool isIcon, const engine::Sprite* icon) {
    if (isIcon) buff.buffIcon = MakeIcon(buff.Name, icon);
    const int count = buff.count;
    const std::string name = buff.Name;
    buffs.set(name, std::move(buff));
    return count;
}

engine::GameObject* BuffManager::MakeIcon(const std::string& buffName, const engine::Sprite* icon) {
    engine::GameObject* root = buffIconRoot.get();
    engine::GameObject* go = root ? engine::Instantiate(engine::Resources::Load("BuffIcon"), &root->transform()) : nullptr;
    if (!go) return nullptr;
    engine::Transform& t = go->transform();
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    if (!icon && CardManager::instance) icon = CardManager::instance->GetImage(buffName);
    if (t.childCount() > 0) {
        if (auto* image = t.GetChild(0)->gameObject()->GetComponent<engine::Image>()) image->sprite = icon;
    }
    if (t.childCount() > 1) t.GetChild(1)->gameObject()->SetActive(false);
    return go;
}

void BuffManager::RemoveBuff(const std::string& buffName) {
    auto it = buffs.find(buffName);
    if (it == buffs.end()) return;
    if (engine::GameObject* icon = it->second.buffIcon.get()) engine::Destroy(icon);
    if (it->second.buffType == Buff::BuffType::BuffStats) {
        if (HeroAbillity* ability = heroAbillity.get()) ability->stateCalulated.RemoveBuff(it->second.statsType);
    }
    buffs.erase(buffName);
}

std::pair<float, float> BuffManager::Query(const std::string& name) const {
    auto it = buffs.find(name);
    if (it == buffs.end()) return {0.0f, 0.0f};
    return {it->second.Duration - it->second.StartTime, it->second.value2};
}

std::pair<float, float> BuffManager::IsBurn() const { return Query("Burn"); }

std::pair<float, float> BuffManager::IsSlow() const { return Query("Slow"); }

std::pair<float, float> BuffManager::IsPoison() const {
    static const std::array<std::string, 3> kPoisons = {"Passive_UndeadSilvanas", "Active_SkeletonWarrior",
                                                        "Passive_Rogue"};
    for (const std::string& name : kPoisons) {
        if (buffs.find(name) != buffs.end()) return Query(name);
    }
    return {0.0f, 0.0f};
}

std::pair<float, float> BuffManager::IsBuffName(const std::string& key) const { return Query(key); }

bool BuffManager::IsOrcBlood() const { return buffs.find("Active_Orc") != buffs.end(); }
