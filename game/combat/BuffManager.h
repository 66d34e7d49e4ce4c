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
    engine::GameObject* MakeIcon(const std::string& buffName, const engine::Sprite* icon);
    // A new buff of that name, started now.
    static Buff Fresh(const std::string& buffName, float duration, float value2, float value3);
    // Adds the buff (with its icon when asked for); answers its count.
    int Keep(Buff buff, bool isIcon, const engine::Sprite* icon);
    // 1 + the receiving unit's percent stat; 1 without stats.
    float TimeFactor(UnitStatsType stat) const;

    std::vector<std::string> expiredNames_;  // collected during a pass, removed after it
    bool loggedNoIconRoot_ = false;
};
