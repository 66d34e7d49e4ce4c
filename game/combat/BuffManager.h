#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Copyable.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"
#include "game/combat/Buff.h"
#include "game/combat/UnitStatsType.h"

namespace engine {
class Sprite;
}

class HeroAbillity;
class HeroStateControl;

// A unit's running buffs by name. Added to every unit when its battle starts; a tick every
// half second expires them.
class BuffManager : public engine::Copyable<BuffManager> {
public:
    engine::Ref<HeroStateControl> heroStateControl;
    engine::Ref<HeroAbillity> heroAbillity;
    engine::Ref<engine::GameObject> buffIconRoot;  // the "Debuff" child of the unit's bar
    engine::OrderedMap<std::string, Buff> buffs;

    // Takes the siblings and the icon root, clears the icons and the timed stat layer.
    void Init();
    // Every stat of the timed-buff layer to 0; the buff list stays.
    void ResetBuff();
    // Adds or refreshes a timed stat buff; answers its count.
    int AddStatsBuff(const std::string& buffName, float duration, UnitStatsType statsType, float addValue2,
                     float addValue3, bool isIcon, bool isAd, bool isTrans, const engine::Sprite* forceIcon);
    // Adds or refreshes a damage-over-time buff; answers its count.
    int AddDotBuff(const std::string& buffName, float duration, const engine::BigInteger& addValue1, float addValue2,
                   float addValue3, bool isIcon, bool isText, bool isReset, const engine::Sprite* buffIcon);
    void RemoveBuff(const std::string& buffName);

    // Each answers (Duration − StartTime, amount); (0, 0) without the buff.
    std::pair<float, float> IsBurn() const;
    std::pair<float, float> IsSlow() const;
    std::pair<float, float> IsPoison() const;
    std::pair<float, float> IsBuffName(const std::string& key) const;
    bool IsOrcBlood() const;

    // The damage step of a tick pass for one buff: a damage-over-time buff hurts its unit.
    void TickDamage(const Buff& buff);

protected:
    void Start() override;

private:
    engine::Co Tick();
    // One pass of the tick.
    void TickPass();
    std::pair<float, float> Query(const std::string& name) const;
    // An icon under the icon root: a parked one shown again, or a new one.
    engine::GameObject* MakeIcon(const std::string& buffName, const engine::Sprite* icon);
    // Hides an icon and keeps it for the next buff.
    void ParkIcon(engine::GameObject* icon);
    // A new buff of that name, started now, with its icon when asked for (in the storage of
    // an expired entry when there is one).
    Buff& Fresh(const std::string& buffName, float duration, float value2, float value3, bool isIcon,
                const engine::Sprite* icon);
    // 1 + the receiving unit's percent stat; 1 without stats.
    float TimeFactor(UnitStatsType stat) const;

    // Collected during a pass, removed after it: the first expiredCount_ (the texts are
    // kept between passes, so collecting a name copies into kept storage).
    std::vector<std::string> expiredNames_;
    size_t expiredCount_ = 0;
    // Icons of ended buffs, hidden under the icon root until a new buff shows one again:
    // a unit whose buffs come and go makes its icons once.
    struct IconPool {
        IconPool() = default;
        IconPool(const IconPool&) {}  // a copied unit makes its own
        IconPool& operator=(const IconPool&) { return *this; }
        std::vector<engine::Ref<engine::GameObject>> parked;
    };
    IconPool icons_;
    bool loggedNoIconRoot_ = false;
};
