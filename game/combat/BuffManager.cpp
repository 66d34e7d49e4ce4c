/*
 * Keeps a unit's running buffs by name, with their icons on the unit's bar and their stat changes
 * in the unit's calculated stats. The two Add methods refresh a listed buff or build a new one
 * through Fresh, which gets its icon from MakeIcon. A repeating tick deals damage for
 * damage-over-time buffs, gathers the names that have run out and passes them to RemoveBuff.
 * Removed icons are parked and reused. New buffs need the icon root that Init looks up, and are
 * refused while it is missing.
 */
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

// Seconds between passes. Expiry is only noticed on a pass: with passes at 11.0 and 11.5, a buff
// started at 10.0 for 1.2 seconds ends at 11.2 and is removed at 11.5.
constexpr float kTickInterval = 0.5f;

// The end moment itself counts as expired, so a buff of zero duration goes on the next pass.
bool Expired(const Buff& buff) { return engine::Time::time >= buff.StartTime + buff.Duration; }

}  // namespace

// May run many times: both Add methods call it while there is no icon root, so a bar that turns up
// later is still found.
void BuffManager::Init() {
    heroStateControl = GetComponent<HeroStateControl>();
    heroAbillity = GetComponent<HeroAbillity>();
    buffIconRoot.Reset();
    const OverlayHP* bar = heroStateControl ? heroStateControl->overLay.get() : nullptr;
    if (engine::Transform* root = bar ? bar->transform().Find("Debuff") : nullptr) buffIconRoot = root->gameObject();
    // Every icon under the root is parked; the buffs still listed show none from now on.
    for (auto& entry : buffs) entry.second.buffIcon.Reset();
    // Icons parked under an earlier bar are forgotten, and no icon gets listed twice when Init
    // runs again.
    icons_.parked.clear();
    if (engine::GameObject* root = buffIconRoot.get()) {
        engine::Transform& t = root->transform();
        // Parked from the last child to the first, because MakeIcon takes from the back: children
        // 0, 1, 2 are parked as 2, 1, 0 and reused as 0, 1, 2.
        for (int i = t.childCount() - 1; i >= 0; --i) ParkIcon(t.GetChild(i)->gameObject());
    } else if (!loggedNoIconRoot_) {
        // Warns once per manager, since each Add would otherwise repeat it on a unit without the
        // place.
        loggedNoIconRoot_ = true;
        engine::Debug::LogWarning("BuffManager: " + gameObject()->name +
                                  " has no \"Debuff\" place on its bar; it takes no buffs");
    }
    ResetBuff();
}

// Touches only the calculated stats; the entries in buffs stay listed and still run out by time.
void BuffManager::ResetBuff() {
    if (HeroAbillity* ability = heroAbillity.get()) ability->stateCalulated.RemoveBuff("All");
}

void BuffManager::Start() { StartCoroutine(Tick()); }

engine::Co BuffManager::Tick() {
    while (true) {
        // The pass comes before the wait, so the first one runs as soon as the coroutine starts.
        TickPass();
        co_await engine::WaitForSeconds(kTickInterval);
    }
}

// Works in two steps, first gathering expired names and then removing them, because erasing during
// the walk would shift the positions still to be visited.
void BuffManager::TickPass() {
    // A dying unit's buffs stand still; the tick goes on so that a revived unit's buffs
    // still run out.
    const HeroStateControl* state = heroStateControl.get();
    if (!state || state->isDying) return;
    expiredCount_ = 0;
    // By position: a handler of a tick's hit may add a buff to this unit meanwhile.
    for (size_t i = 0; i < buffs.size(); ++i) {
        if ((buffs.begin() + static_cast<std::ptrdiff_t>(i))->second.buffType == Buff::BuffType::BuffDot) {
            // Damage comes before the expiry test, so a buff found expired on this pass still
            // deals this tick.
            TickDamage((buffs.begin() + static_cast<std::ptrdiff_t>(i))->second);  // reads it before the hit
            // The hit may also have shortened the list, so the position is checked again and the
            // entry looked up afresh below.
            if (i >= buffs.size()) break;
        }
        const auto& [name, buff] = *(buffs.begin() + static_cast<std::ptrdiff_t>(i));
        if (!Expired(buff)) continue;
        if (expiredCount_ < expiredNames_.size()) {
            // Names are copied into strings kept from earlier passes, which reuses their storage;
            // expiredCount_ tells how many are current.
            expiredNames_[expiredCount_] = name;
        } else {
            expiredNames_.push_back(name);
        }
        ++expiredCount_;
    }
    // Only the first expiredCount_ names belong to this pass; any after them are left from earlier
    // ones. Being copies, they stay valid while RemoveBuff erases the entry.
    for (size_t i = 0; i < expiredCount_; ++i) RemoveBuff(expiredNames_[i]);
}

// Multiplier for a buff's duration, taken from the unit's stats. Without a HeroAbillity it is 1,
// so a 4-second buff stays 4 seconds.
float BuffManager::TimeFactor(UnitStatsType stat) const {
    const HeroAbillity* ability = heroAbillity.get();
    return ability ? ability->GetPercentValue(stat) : 1.0f;
}

// A listed name restarts its time and adds to its amounts; a new one gets an entry. Returns the
// entry's count, or 0 when the buff is refused for lack of an icon root.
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
        // Passes on this call's share, not the sum: a buff of 5 added twice holds 10 in value2,
        // while the stats are given 5 each time.
        if (ability) ability->stateCalulated.StatsBuff(statsType, addValue2, false);
        buff.buffType = Buff::BuffType::BuffStats;
        buff.statsType = statsType;
        return buff.count;
    }
    if (!buffIconRoot) return 0;
    Buff& buff = Fresh(buffName, duration * f, addValue2, addValue3, isIcon, forceIcon);
    buff.buffType = Buff::BuffType::BuffStats;
    buff.statsType = statsType;
    const int count = buff.count;
    if (ability) ability->stateCalulated.StatsBuff(statsType, addValue2, false);
    return count;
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
        // Damage per tick is replaced, never summed. The other two amounts follow isReset: with
        // value2 at 3 and a new 2, a reset leaves 2 and otherwise it becomes 5.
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
    Buff& buff = Fresh(buffName, duration * f, addValue2, addValue3, isIcon, buffIcon);
    buff.value1 = addValue1;
    buff.buffType = Buff::BuffType::BuffDot;
    return buff.count;
}

// For a name not yet listed. Sets only what both kinds of buff share; the caller must still set
// buffType, and statsType or value1 to match.
Buff& BuffManager::Fresh(const std::string& buffName, float duration, float value2, float value3, bool isIcon,
                         const engine::Sprite* icon) {
    // The icon first: nothing it runs may see a half-made entry.
    engine::GameObject* shown = isIcon ? MakeIcon(buffName, icon) : nullptr;
    Buff& buff = buffs[buffName];  // new: the map hands out an ended entry's storage, reset
    buff.Name = buffName;
    buff.Duration = duration;
    buff.StartTime = engine::Time::time;
    buff.value2 = value2;
    buff.value3 = value3;
    // Null when no icon was asked for or none could be made. AddDotBuff reads this as the sign not
    // to refresh the buff.
    buff.buffIcon = shown;
    return buff;
}

engine::GameObject* BuffManager::MakeIcon(const std::string& buffName, const engine::Sprite* icon) {
    engine::GameObject* root = buffIconRoot.get();
    if (!root) return nullptr;
    engine::GameObject* go = nullptr;
    // Takes parked icons from the back, dropping those that are gone, about to be destroyed or
    // under another root, until one fits or none is left.
    while (!go && !icons_.parked.empty()) {
        go = icons_.parked.back().get();
        icons_.parked.pop_back();
        if (go && (go->IsDestroyPending() || go->transform().parent() != &root->transform())) go = nullptr;
    }
    if (go) {
        go->transform().SetAsLastSibling();  // shown after the running ones, as a new icon is
        go->SetActive(true);
    } else {
        go = engine::Instantiate(engine::Resources::Load("BuffIcon"), &root->transform());
    }
    if (!go) return nullptr;
    engine::Transform& t = go->transform();
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    // Without a forced sprite, the buff's name is used to look up the card image.
    if (!icon && CardManager::instance) icon = CardManager::instance->GetImage(buffName);
    if (t.childCount() > 0) {
        if (auto* image = t.GetChild(0)->gameObject()->GetComponent<engine::Image>()) image->sprite = icon;
    }
    // A reused icon may have been shown with its second child on, so it is switched off each time.
    if (t.childCount() > 1) t.GetChild(1)->gameObject()->SetActive(false);
    return go;
}

// Hides an icon and keeps it for MakeIcon. Null is accepted, as buffs without an icon come through
// here too.
void BuffManager::ParkIcon(engine::GameObject* icon) {
    if (!icon || icon->IsDestroyPending()) return;
    icon->SetActive(false);
    icons_.parked.emplace_back(icon);
}

// Undoes a buff in turn: icon parked, stat change withdrawn, entry erased. An unknown name does
// nothing.
void BuffManager::RemoveBuff(const std::string& buffName) {
    auto it = buffs.find(buffName);
    if (it == buffs.end()) return;
    ParkIcon(it->second.buffIcon.get());
    if (it->second.buffType == Buff::BuffType::BuffStats) {
        if (HeroAbillity* ability = heroAbillity.get()) ability->stateCalulated.RemoveBuff(it->second.statsType);
    }
    // Last, because the icon and the stat type are read from the entry above.
    buffs.erase(buffName);
}

std::pair<float, float> BuffManager::Query(const std::string& name) const {
    auto it = buffs.find(name);
    if (it == buffs.end()) return {0.0f, 0.0f};
    return {it->second.Duration - it->second.StartTime, it->second.value2};
}

std::pair<float, float> BuffManager::IsBurn() const { return Query("Burn"); }

std::pair<float, float> BuffManager::IsSlow() const { return Query("Slow"); }

// The first listed name in array order answers, even when the unit carries several of these buffs.
std::pair<float, float> BuffManager::IsPoison() const {
    static const std::array<std::string, 3> kPoisons = {"Passive_UndeadSilvanas", "Active_SkeletonWarrior",
                                                        "Passive_Rogue"};
    for (const std::string& name : kPoisons) {
        if (buffs.find(name) != buffs.end()) return Query(name);
    }
    return {0.0f, 0.0f};
}

std::pair<float, float> BuffManager::IsBuffName(const std::string& key) const { return Query(key); }

// Tests presence only, so a buff past its time still counts until a pass removes it.
bool BuffManager::IsOrcBlood() const { return buffs.find("Active_Orc") != buffs.end(); }
