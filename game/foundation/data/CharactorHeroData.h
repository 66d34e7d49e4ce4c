#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/combat/ARMOR.h"
#include "game/combat/ATKTYPE.h"
#include "game/combat/RTYPE.h"
#include "game/combat/UNIYTYPE.h"
#include "game/roster/UnitGradeType.h"

// One row of the hero table: a hero, unit or enemy template's values.
struct CharactorHeroData {
    int id = 0;
    int weight = 0;
    std::string key;
    std::string name;
    std::string desc;
    std::string slottype;  // "HERO", "UNIT", or another kind for enemies
    UnitGradeType unitgradetype = UnitGradeType::Normal;
    std::vector<std::string> tribe;
    float detect = 0.0f;
    float range = 0.0f;
    float movespeed = 0.0f;
    float str = 0.0f;
    float dex = 0.0f;
    float con = 0.0f;
    float inte = 0.0f;
    float wis = 0.0f;
    ATKTYPE atktype = ATKTYPE::P;
    ARMOR armor = ARMOR::L;
    UNIYTYPE uniytype = UNIYTYPE::SWORD;
    RTYPE rtype = RTYPE::R;
    std::string skill;
    std::string have;
    int cardslotstart = 0;
    int upgradecost = 0;
    int upgradecostmax = 0;
    std::vector<std::string> cardlist;
    std::vector<int> cardvaluelist;
    std::string uniqueopt;
    float uniquevalue = 0.0f;
    std::vector<std::string> upgradelist;
    int grididx = 0;
    int startlv = 0;
    int startgrade = 0;
};

#define CHARACTOR_HERO_DATA_FIELDS(X)                                                                               \
    X(id) X(weight) X(key) X(name) X(desc) X(slottype) X(unitgradetype) X(tribe) X(detect) X(range) X(movespeed)    \
    X(str) X(dex) X(con) X(inte) X(wis) X(atktype) X(armor) X(uniytype) X(rtype) X(skill) X(have) X(cardslotstart) \
    X(upgradecost) X(upgradecostmax) X(cardlist) X(cardvaluelist) X(uniqueopt) X(uniquevalue) X(upgradelist)       \
    X(grididx) X(startlv) X(startgrade)
ENGINE_JSON_RECORD(CharactorHeroData, CHARACTOR_HERO_DATA_FIELDS)
