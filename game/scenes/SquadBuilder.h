#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/combat/ClassAttackType.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/SLOTTYPE.h"
#include "game/foundation/data/CharactorHeroData.h"
#include "game/run/FINDFIRST.h"

class LegionManager;

namespace engine {
class GameObject;
}


// The squad values of the unit templates, kept in data/squads.json: a default and, by
// unit key, what differs from it (group type, forced body count, body places, where the
// squad may stand, how it moves, the boss mark, the body's collider radius, and the
// unit's life: weapon class, clips, effects, sounds, search habits, size, stun marker
// place and mana). The weapon classes have entries of their own ("classes"): a squad that
// names a class takes the class's values first, then its own.
class SquadBuilder {
public:
    struct Squad {
        HeroInfo::GroupType groupType = HeroInfo::GroupType::GroupTypeAlone;
        int forceCount = -1;
        std::vector<engine::Vector3> offsets{engine::Vector3::zero()};
        SLOTTYPE slotType = SLOTTYPE::ALL;
        HeroMoveControl::HeroMoveType heroMoveType = HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_NORMAL;
        bool isBigBoss = false;
        float radius = 0.5f;

        // The unit's life. Clips, templates and sounds by resource path ("" for none).
        ClassAttackType classType = ClassAttackType::Sword;
        std::string clipIdle, clipMove, clipBack, clipDie, clipHit, clipAttack;
        std::string die;  // the death clip that delays the removal of a dead unit
        std::string hitEffectKey;  // effect row of the basic hit; one with a template shoots
        std::string hitSound, attackHitSound;
        std::string basicShashEffect, genEffect, dieEffect;
        std::vector<std::string> onSlashListName;
        int detectTargetCount = 0;
        FINDFIRST findFirst = FINDFIRST::NONE;
        bool isDetectFar = false;
        engine::Vector3 heroOffset;
        bool isBig = false;
        bool stunEffectPosCustom = false;  // the stun marker stands at stunEffectPos
        engine::Vector3 stunEffectPos;
        float maxMP = 100.0f;
        // Its death and the hits it takes: effects made at the body, the death sound, the
        // critical-hit effect, the knock-back at death, and its drops (above 0 means yes;
        // in a kill reward the amounts).
        std::vector<std::string> dieEffectList, hitEffectList;
        std::string dieSound, criticalEffect;
        bool isDieNuckBack = true;
        int isRuby = 0, isDia = 0, isChest = 0, isPotion = 0, isContact = 0, isSkill = 0, isRandomChest = 0;
    };
    struct Table {
        Squad defaults;
        std::map<std::string, Squad> byKey;
        const Squad& Of(const std::string& key) const {
            auto it = byKey.find(key);
            return it == byKey.end() ? defaults : it->second;
        }
    };

    // Reads the file; a missing or broken file, or a bad entry, is logged and reads as the default.
    static Table Load();
    static Table Parse(const std::string& text, const std::string& source);

    // Gives every template of the roster its squad: the body's collider, sides and
    // movement, the squad root template and the body places, and the unit's life: the
    // runtime, move and buff components on the body, and a child "Model" with the
    // animation controller (which gives the body its animator when it starts), the weapon
    // class and the bones "RightHand", "LeftHand" and "+ Back". Templates of hero and unit rows are the player's.
    static void Build(LegionManager* legion, const Table& table, const CharactorHero& heroes);
    // The body's model child "Model" (made when absent): the animation controller with the
    // squad's clips, effects and sounds, the weapon class and the bones.
    static void BuildModel(engine::GameObject* body, const Squad& squad);
};
