/*
 * Turns squads.json into settings per hero key and applies them to the unit templates. Load reads
 * the file and Parse builds the table, layering the values for each squad: built-in values, the
 * file's defaults, the weapon class, then the squad's own entry. Build then goes through the
 * legion's heroInfos, so the roster must be filled first; for each hero it makes a group and a set
 * of places, and puts components, model and shape on the body. Bad fields do not stop the load:
 * they leave the value from the layer below.
 */
#include "game/scenes/SquadBuilder.h"

#include <algorithm>
#include <utility>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Application.h"
#include "engine/io/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroItem.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/UnitSet.h"

namespace {

// Reads an enum by its name. A missing field leaves `out` alone without a warning, which is what
// lets the layers stack. A value that is not a string gives a null pointer from get_ptr and ends
// in the same warning as an unknown name.
template <class E>
void ReadEnum(const nlohmann::json& entry, const char* field, E& out, const std::string& where) {
    if (!entry.contains(field)) return;
    const auto* name = entry[field].get_ptr<const std::string*>();
    std::optional<E> value = name ? engine::EnumFromName<E>(*name) : std::nullopt;
    if (value) {
        out = *value;
    } else {
        engine::Debug::LogWarning("Squads: " + where + "." + field + " is not a known name; the default is kept.");
    }
}

// Returns true only when `out` was written, so a caller can tell a given position from an
// inherited one. Whole numbers pass as well as fractions: [0, 1, 0] is accepted.
bool ReadVector(const nlohmann::json& entry, const char* field, engine::Vector3& out, const std::string& where) {
    auto it = entry.find(field);
    if (it == entry.end()) return false;
    const nlohmann::json& p = *it;
    if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number()) {
        out = engine::Vector3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        return true;
    }
    engine::Debug::LogWarning("Squads: " + where + "." + field + " is not [x, y, z]; the default is kept.");
    return false;
}

// An empty string counts as a text and replaces the inherited one. That is how an entry can remove
// a clip, sound or effect: the path helpers below turn an empty path into nullptr.
void ReadText(const nlohmann::json& entry, const char* field, std::string& out, const std::string& where) {
    auto it = entry.find(field);
    if (it == entry.end()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else {
        engine::Debug::LogWarning("Squads: " + where + "." + field + " is not a text; the default is kept.");
    }
}

// Applies the fields an entry (a squad, a class or the defaults) gives.
void ReadFields(const nlohmann::json& entry, SquadBuilder::Squad& s,
                const std::map<std::string, std::vector<engine::Vector3>>& formations, const std::string& where) {
    ReadEnum(entry, "groupType", s.groupType, where);
    ReadEnum(entry, "slotType", s.slotType, where);
    ReadEnum(entry, "heroMoveType", s.heroMoveType, where);
    // These three fields are skipped silently when their type is wrong; the value from the layer
    // below stays.
    if (auto it = entry.find("forceCount"); it != entry.end() && it->is_number_integer()) s.forceCount = it->get<int>();
    if (auto it = entry.find("isBigBoss"); it != entry.end() && it->is_boolean()) s.isBigBoss = it->get<bool>();
    if (auto it = entry.find("radius"); it != entry.end() && it->is_number()) s.radius = it->get<float>();
    if (auto it = entry.find("formation"); it != entry.end()) {
        const auto* name = it->get_ptr<const std::string*>();
        // A name that is not a string is mapped to end() too, so one test covers both failures.
        auto f = name ? formations.find(*name) : formations.end();
        if (f != formations.end()) {
            // Replaces the whole list of places; formations from two layers are never merged.
            s.offsets = f->second;
        } else {
            engine::Debug::LogWarning("Squads: " + where + ".formation names no formation; the default is kept.");
        }
    }

    using Squad = SquadBuilder::Squad;
    // Pairs each JSON field with the member it fills. A new text field needs a row here and also a
    // line in Build or BuildModel that passes it on.
    static constexpr std::pair<const char*, std::string Squad::*> kTexts[] = {
        {"_ClipIdle", &Squad::clipIdle},       {"_ClipMove", &Squad::clipMove},
        {"_ClipBack", &Squad::clipBack},       {"_ClipDie", &Squad::clipDie},
        {"_ClipHit", &Squad::clipHit},         {"_ClipAttack", &Squad::clipAttack},
        {"die", &Squad::die},                  {"hitEffectKey", &Squad::hitEffectKey},
        {"hitSound", &Squad::hitSound},        {"attackHitSound", &Squad::attackHitSound},
        {"basicShashEffect", &Squad::basicShashEffect}, {"genEffect", &Squad::genEffect},
        {"dieEffect", &Squad::dieEffect}};
    for (const auto& [field, member] : kTexts) ReadText(entry, field, s.*member, where);
    if (auto it = entry.find("onSlashListName"); it != entry.end()) {
        // The list is checked in full before it is read, because converting a mixed list would
        // throw. An empty list passes the check and clears the inherited names.
        if (it->is_array() && std::all_of(it->begin(), it->end(), [](const nlohmann::json& n) { return n.is_string(); })) {
            s.onSlashListName = it->get<std::vector<std::string>>();
        } else {
            engine::Debug::LogWarning("Squads: " + where + ".onSlashListName is not a list of texts; the default is kept.");
        }
    }
    if (auto it = entry.find("detectTargetCount"); it != entry.end()) {
        // The type test must come first: get<int>() throws on a value that is not a number. Zero
        // is allowed.
        if (it->is_number_integer() && it->get<int>() >= 0) {
            s.detectTargetCount = it->get<int>();
        } else {
            engine::Debug::LogWarning("Squads: " + where + ".detectTargetCount is not a count; the default is kept.");
        }
    }
    ReadEnum(entry, "findFirst", s.findFirst, where);
    if (auto it = entry.find("isDetectFar"); it != entry.end() && it->is_boolean()) s.isDetectFar = it->get<bool>();
    ReadVector(entry, "heroOffset", s.heroOffset, where);
    if (auto it = entry.find("isBig"); it != entry.end() && it->is_boolean()) s.isBig = it->get<bool>();
    // The flag is only ever set, and it is inherited with the position: once the defaults or a
    // class give stunEffectPos, every squad built on them counts as having a custom one.
    if (ReadVector(entry, "stunEffectPos", s.stunEffectPos, where)) s.stunEffectPosCustom = true;
    for (auto [field, list] : {std::pair{"dieEffectList", &s.dieEffectList}, std::pair{"hitEffectList", &s.hitEffectList}}) {
        if (auto it = entry.find(field); it != entry.end()) {
            if (it->is_array() && std::all_of(it->begin(), it->end(), [](const nlohmann::json& n) { return n.is_string(); })) {
                *list = it->get<std::vector<std::string>>();
            } else {
                engine::Debug::LogWarning("Squads: " + where + "." + field + " is not a list of texts; the default is kept.");
            }
        }
    }
    ReadText(entry, "dieSound", s.dieSound, where);
    ReadText(entry, "criticalEffect", s.criticalEffect, where);
    if (auto it = entry.find("isDieNuckBack"); it != entry.end() && it->is_boolean()) s.isDieNuckBack = it->get<bool>();
    // The pointers lead into `s`, so one loop can check and store all seven counts. Despite their
    // names they are whole numbers of 0 or more, and a JSON true is refused.
    for (auto [field, drop] : {std::pair{"isRuby", &s.isRuby}, std::pair{"isDia", &s.isDia}, std::pair{"isChest", &s.isChest},
                               std::pair{"isPotion", &s.isPotion}, std::pair{"isContact", &s.isContact},
                               std::pair{"isSkill", &s.isSkill}, std::pair{"isRandomChest", &s.isRandomChest}}) {
        if (auto it = entry.find(field); it != entry.end()) {
            if (it->is_number_integer() && it->get<int>() >= 0) {
                *drop = it->get<int>();
            } else {
                engine::Debug::LogWarning("Squads: " + where + "." + field + " is not a count; the default is kept.");
            }
        }
    }
    if (auto it = entry.find("maxMP"); it != entry.end()) {
        if (it->is_number() && it->get<float>() >= 0.0f) {
            s.maxMP = it->get<float>();
        } else {
            engine::Debug::LogWarning("Squads: " + where + ".maxMP is not a number of 0 or more; the default is kept.");
        }
    }
}

// An entry on top of `base`: first the values of the class it names, then its own.
SquadBuilder::Squad ReadSquad(const nlohmann::json& entry, const SquadBuilder::Squad& base,
                              const std::map<std::string, std::vector<engine::Vector3>>& formations,
                              const nlohmann::json& classes, const std::string& where) {
    // Starts as a full copy of the base, so a field that no later layer gives keeps its value.
    // Example: radius 0.5 in the defaults, 0.8 in the class and 0.6 in the squad ends as 0.6;
    // without the squad's own field it ends as 0.8.
    SquadBuilder::Squad s = base;
    if (!entry.is_object()) {
        engine::Debug::LogWarning("Squads: " + where + " is not an object; the default is used.");
        return s;
    }
    if (auto it = entry.find("class"); it != entry.end()) {
        const auto* name = it->get_ptr<const std::string*>();
        const std::optional<ClassAttackType> type = name ? engine::EnumFromName<ClassAttackType>(*name) : std::nullopt;
        if (type) {
            s.classType = *type;
            // A known class without an entry in the file is fine: only classType changes. A
            // "class" field inside a class entry has no effect, as ReadFields does not read it, so
            // classes cannot chain.
            if (auto c = classes.find(*name); c != classes.end() && c->is_object()) {
                ReadFields(*c, s, formations, "classes." + *name);
            }
        } else {
            engine::Debug::LogWarning("Squads: " + where + ".class is not a weapon class; the default is kept.");
        }
    }
    // Must come after the class values, or the class would overwrite what the squad sets for
    // itself.
    ReadFields(entry, s, formations, where);
    return s;
}

// An empty path means that no clip is wanted, and is not looked up. EffectTemplate and Sound
// follow the same rule.
const engine::AnimationClip* Clip(const std::string& path) {
    return path.empty() ? nullptr : engine::AnimationClip::Get(path);
}

const engine::Template* EffectTemplate(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load(path);
}

const engine::AudioClip* Sound(const std::string& path) {
    return path.empty() ? nullptr : engine::AudioClip::Get(path);
}

}  // namespace

// The body's model: animation controller and weapon class, with the bones the effects and
// weapons attach to. Hands and back stand higher on a flyer.
void SquadBuilder::BuildModel(engine::GameObject* body, const Squad& squad) {
    // An existing "Model" child is reused, so a body that already has one does not get a second.
    engine::Transform* found = AnimationContol::FindInChildren(&body->transform(), "Model");
    engine::GameObject* model = found ? found->gameObject() : engine::GameObject::Create("Model", &body->transform());
    const float height = squad.slotType == SLOTTYPE::AIR ? 2.2f : 1.0f;
    const std::pair<const char*, engine::Vector3> bones[] = {{"RightHand", engine::Vector3(0.35f, height, 0.2f)},
                                                             {"LeftHand", engine::Vector3(-0.35f, height, 0.2f)},
                                                             {"+ Back", engine::Vector3(0, height + 0.2f, -0.3f)}};
    for (const auto& [name, at] : bones) {
        // A bone that is already in the model keeps its place; only missing ones are created at
        // the default positions.
        if (AnimationContol::FindInChildren(&model->transform(), name)) continue;
        engine::GameObject::Create(name, &model->transform())->transform().SetLocalPosition(at);
    }
    // No animator on the template: the controller's Init gives each body a fresh one (an
    // animator is not copied with a template).
    auto* control = model->GetComponent<AnimationContol>();
    if (!control) control = model->AddComponent<AnimationContol>();
    // Every clip is assigned, including null ones, so a reused controller keeps nothing from
    // earlier settings.
    control->_ClipIdle = Clip(squad.clipIdle);
    control->_ClipMove = Clip(squad.clipMove);
    control->_ClipBack = Clip(squad.clipBack);
    control->_ClipDie = Clip(squad.clipDie);
    control->_ClipHit = Clip(squad.clipHit);
    control->_ClipAttack = Clip(squad.clipAttack);
    control->die = Clip(squad.die);
    control->hitEffectKey = squad.hitEffectKey;
    control->hitSound = Sound(squad.hitSound);
    control->basicShashEffect = EffectTemplate(squad.basicShashEffect);
    control->genEffect = EffectTemplate(squad.genEffect);
    control->dieEffect = EffectTemplate(squad.dieEffect);
    control->onSlashListName = squad.onSlashListName;
    auto* weapon = model->GetComponent<ClassAttack>();
    if (!weapon) weapon = model->AddComponent<ClassAttack>();
    weapon->type = squad.classType;
    weapon->attackHitSound = Sound(squad.attackHitSound);
}

SquadBuilder::Table SquadBuilder::Parse(const std::string& text, const std::string& source) {
    Table table;
    const nlohmann::json doc = engine::ParseJsonOrDiscarded<nlohmann::json>(text);
    // A discarded parse result is not an object either, so broken text also ends here with an
    // empty table.
    if (!doc.is_object()) {
        engine::Debug::LogError("Squads: '" + source + "' is not a JSON object; every squad is a single body.");
        return table;
    }
    // The formations and classes are collected before any entry is read, because ReadSquad looks
    // both up by name.
    std::map<std::string, std::vector<engine::Vector3>> formations;
    if (auto it = doc.find("formations"); it != doc.end() && it->is_object()) {
        for (const auto& [name, places] : it->items()) {
            std::vector<engine::Vector3> offsets;
            for (const auto& p : places) {
                if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number()) {
                    offsets.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
                } else {
                    // A skipped place leaves no gap: of three places with a bad second one, the
                    // third moves up to index 1.
                    engine::Debug::LogWarning("Squads: formation " + name + " has a place that is not [x, y, z]; skipped.");
                }
            }
            formations[name] = std::move(offsets);
        }
    }
    nlohmann::json classes = nlohmann::json::object();
    if (auto it = doc.find("classes"); it != doc.end()) {
        if (it->is_object()) {
            classes = *it;
            // This loop only warns. The bad entries stay in `classes` but are never applied, since
            // ReadSquad looks up known class names only and checks for an object again.
            for (const auto& [name, entry] : classes.items()) {
                if (!engine::EnumFromName<ClassAttackType>(name)) {
                    engine::Debug::LogWarning("Squads: classes." + name + " is not a weapon class; skipped.");
                } else if (!entry.is_object()) {
                    engine::Debug::LogWarning("Squads: classes." + name + " is not an object; skipped.");
                }
            }
        } else {
            engine::Debug::LogWarning("Squads: classes is not an object; skipped.");
        }
    }
    if (auto it = doc.find("defaults"); it != doc.end()) {
        // Has to be read before the squads, which take it as their base. The defaults themselves
        // start from the built-in values and may name a class.
        table.defaults = ReadSquad(*it, Squad{}, formations, classes, "defaults");
    }
    if (auto it = doc.find("squads"); it != doc.end() && it->is_object()) {
        for (const auto& [key, entry] : it->items()) {
            table.byKey[key] = ReadSquad(entry, table.defaults, formations, classes, key);
        }
    }
    return table;
}

SquadBuilder::Table SquadBuilder::Load() {
    const std::filesystem::path path = engine::Application::dataPath() / "squads.json";
    // Binary mode passes the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("Squads: no file at '" + path.string() + "'; every squad is a single body.");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

// Relies on legion->heroInfos holding the unit templates. The hero table is needed only for the
// slot type, which decides between player and enemy.
void SquadBuilder::Build(LegionManager* legion, const Table& table, const CharactorHero& heroes) {
    std::map<std::string, std::string> slotOf;
    // emplace keeps the first row if a key occurs twice.
    for (const CharactorHeroData& row : heroes.dataArray) slotOf.emplace(row.key, row.slottype);
    // The squad parts stay out of the body templates, whose copies are the bodies.
    engine::GameObject* parts = engine::GameObject::Create("SquadTemplates");
    // The inactive parent keeps all groups and places below it out of the running game.
    parts->SetActive(false);
    const int unitSetLayer = engine::LayerMask::NameToLayer("UnitSet");
    for (const engine::Ref<HeroInfo>& infoRef : legion->heroInfos) {
        HeroInfo* info = infoRef.get();
        // A reference whose object is gone gives null and is passed over.
        if (!info) continue;
        engine::GameObject* body = info->gameObject();
        const Squad& squad = table.Of(info->unitStringKey);
        info->type = squad.groupType;
        info->forceCount = squad.forceCount;

        engine::GameObject* group = engine::GameObject::Create(info->unitStringKey + "Group", &parts->transform());
        group->tag = "UnitSet";
        // With no layer of that name the number is negative, and the group stays on its default
        // layer.
        if (unitSetLayer >= 0) group->layer = unitSetLayer;
        group->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(3, 3, 3));
        group->AddComponent<UnitSet>();
        info->unitGroup = group;
        engine::GameObject* places = engine::GameObject::Create(info->unitStringKey + "Pos", &parts->transform());
        // One child per offset, named Pos0, Pos1 and so on in the formation's order. A squad
        // without offsets gets a parent with no children.
        for (size_t i = 0; i < squad.offsets.size(); ++i) {
            engine::GameObject* place = engine::GameObject::Create("Pos" + std::to_string(i), &places->transform());
            place->transform().SetLocalPosition(squad.offsets[i]);
        }
        info->unitPosTemplate = places;

        // Components are looked up before they are added, here and below, so the body has one of
        // each: the roster's templates, for instance, already come with a HeroAbillity.
        auto* ability = body->GetComponent<HeroAbillity>();
        if (!ability) ability = body->AddComponent<HeroAbillity>();
        ability->slotType = squad.slotType;
        auto* state = body->GetComponent<HeroStateControl>();
        if (!state) state = body->AddComponent<HeroStateControl>();
        state->isBigBoss = squad.isBigBoss;
        // A key missing from the hero table gets an empty slot type here, which makes the unit an
        // enemy and gives it the enemy colour below.
        const std::string& slot = slotOf[info->unitStringKey];
        state->isPlayer = slot == "HERO" || slot == "UNIT";
        // A player unit wears its saved items: their stats and their item cards' passives.
        if (state->isPlayer && !body->GetComponent<HeroItem>()) body->AddComponent<HeroItem>();
        auto* move = body->GetComponent<HeroMoveControl>();
        if (!move) move = body->AddComponent<HeroMoveControl>();
        move->heroMoveType = squad.heroMoveType;
        auto* sphere = body->GetComponent<engine::SphereCollider>();
        if (!sphere) sphere = body->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(squad.radius);
        // Raised by its own radius, so the sphere rests on the body's origin: radius 0.5 covers
        // heights 0 to 1. It is not lifted for a flyer.
        sphere->SetCenter(engine::Vector3(0, squad.radius, 0));
        state->isBig = squad.isBig;
        state->detectTargetCount = squad.detectTargetCount;
        state->findFirst = squad.findFirst;
        state->isDetectFar = squad.isDetectFar;
        state->heroOffset = squad.heroOffset;
        auto template_ = [](const std::string& path) { return path.empty() ? nullptr : engine::Resources::Load(path); };
        // Emptied before filling, as the component may have been there already. Paths that yield
        // no template are left out, so the list can be shorter than the squad's.
        state->dieEffectList.clear();
        for (const std::string& path : squad.dieEffectList) {
            if (const engine::Template* effect = template_(path)) state->dieEffectList.push_back(*effect);
        }
        state->hitEffectList.clear();
        for (const std::string& path : squad.hitEffectList) {
            if (const engine::Template* effect = template_(path)) state->hitEffectList.push_back(*effect);
        }
        state->dieSound = squad.dieSound.empty() ? nullptr : engine::AudioClip::Get(squad.dieSound);
        if (const engine::Template* effect = template_(squad.criticalEffect)) state->criticalEffect = *effect;
        state->isDieNuckBack = squad.isDieNuckBack;
        state->isRuby = squad.isRuby;
        state->isDia = squad.isDia;
        state->isChest = squad.isChest;
        state->isPotion = squad.isPotion;
        state->isContact = squad.isContact;
        state->isSkill = squad.isSkill;
        state->isRandomChest = squad.isRandomChest;
        ability->maxMP = squad.maxMP;
        auto* buffs = body->GetComponent<HeroBuffAbillity>();
        if (!buffs) buffs = body->AddComponent<HeroBuffAbillity>();
        // The flag travels with the position, so the buff code can tell a position set in the file
        // from the built-in one.
        buffs->stunEffectPosCustom = squad.stunEffectPosCustom;
        buffs->stunEffectPos = squad.stunEffectPos;
        BuildModel(body, squad);

        auto* shape = body->GetComponent<engine::ShapeRenderer>();
        if (!shape) shape = body->AddComponent<engine::ShapeRenderer>();
        shape->shape = engine::ShapeType::Capsule;
        const float tall = squad.slotType == SLOTTYPE::AIR ? 1.4f : 2.0f;
        // The width follows the collider: radius 0.5 gives a capsule 1 wide.
        shape->size = engine::Vector3(squad.radius * 2.0f, tall, 1);
        // A ground unit stands on its origin, from 0 to 2. A flyer is centred at 2.2, the height
        // of its hand bones, and covers 1.5 to 2.9.
        shape->center = engine::Vector3(0, squad.slotType == SLOTTYPE::AIR ? 2.2f : tall / 2, 0);
        shape->sortingOrder = 10;
        // Gold for heroes, blue for the player's other units, red for every other slot type.
        shape->color = slot == "HERO"   ? engine::Color(1.0f, 0.8f, 0.25f, 1)
                       : slot == "UNIT" ? engine::Color(0.3f, 0.55f, 1.0f, 1)
                                        : engine::Color(0.9f, 0.25f, 0.2f, 1);
    }
}
