#pragma once

#include <memory>

#include "engine/core/Copyable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/BuffManager.h"
#include "game/combat/EnemyType.h"

class HeroAbillity;
class HeroBuffAbillity;
class HeroItem;
class HeroMoveControl;

// Behaviour and life of a unit on the battlefield: its wiring, its start for a battle and
// what the board and the target search read of it.
class HeroStateControl : public engine::Copyable<HeroStateControl> {
public:
    engine::Ref<engine::GameObject> target;  // an opposing unit or a castle block; null when none
    engine::Ref<HeroAbillity> heroAbillity;
    engine::Ref<HeroBuffAbillity> heroBuffAbillity;  // added by the wiring when missing
    engine::Ref<HeroItem> heroItem;                  // may be absent
    engine::Ref<engine::Transform> trans;            // the unit's own transform
    engine::Ref<BuffManager> buffManager;            // added at battle start
    bool isInit = false;                             // the wiring has run
    engine::Vector3 oriScale;                        // local scale at wiring
    engine::Vector3 oriPos;                          // position at battle start: the idle unit's home
    EnemyType enemyType = EnemyType::NORMAL;         // set by the spawner
    bool isBig = false;                              // template: a large unit
    bool isBigBoss = false;                          // template: the boss of a boss or raid battle
    int maxFocusCount = 3;  // at most this many ordinary enemies aim at this unit at once
    bool isPlayer = false;  // player side; set when the squad is built
    engine::Ref<HeroMoveControl> heroMoveControl;
    bool isPrev = false;          // a drag preview: no stats, no cell
    bool isTransporting = false;  // being carried by a transport; takes no decisions meanwhile
    bool isDying = false;         // dead or dying; cleared at battle start

    // Runs the wiring now (it runs once, here or when the component starts).
    void StartInit();
    // Prepares the unit for a battle.
    void GameStart();
    // Does nothing; the battle start calls it for every unit.
    void InitBuff() {}
    // Puts the body at oldPos and jumps it back to where it stood, on real time.
    void GenerateAnimationFromPos(const engine::Vector3& oldPos);

protected:
    void Start() override { StartInit(); }
    // A copy (a body made from a template) has not been wired: it takes its own siblings.
    std::unique_ptr<engine::Component> Clone() const override;
};
