#include "game/scenes/SquadBuilder.h"

#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/UnitSet.h"

namespace {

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

SquadBuilder::Squad ReadSquad(const nlohmann::json& entry, const SquadBuilder::Squad& base,
                              const std::map<std::string, std::vector<engine::Vector3>>& formations,
                              const std::string& where) {
    SquadBuilder::Squad s = base;
    if (!entry.is_object()) {
        engine::Debug::LogWarning("Squads: " + where + " is not an object; the default is used.");
        return s;
    }
    ReadEnum(entry, "groupType", s.groupType, where);
    ReadEnum(entry, "slotType", s.slotType, where);
    ReadEnum(entry, "heroMoveType", s.heroMoveType, where);
    if (auto it = entry.find("forceCount"); it != entry.end() && it->is_number_integer()) s.forceCount = it->get<int>();
    if (auto it = entry.find("isBigBoss"); it != entry.end() && it->is_boolean()) s.isBigBoss = it->get<bool>();
    if (auto it = entry.find("radius"); it != entry.end() && it->is_number()) s.radius = it->get<float>();
    if (auto it = entry.find("formation"); it != entry.end()) {
        const auto* name = it->get_ptr<const std::string*>();
        auto f = name ? formations.find(*name) : formations.end();
        if (f != formations.end()) {
            s.offsets = f->second;
        } else {
            engine::Debug::LogWarning("Squads: " + where + ".formation names no formation; the default is kept.");
        }
    }
    return s;
}

}  // namespace

SquadBuilder::Table SquadBuilder::Parse(const std::string& text, const std::string& source) {
    Table table;
    const nlohmann::json doc = engine::ParseJsonOrDiscarded<nlohmann::json>(text);
    if (!doc.is_object()) {
        engine::Debug::LogError("Squads: '" + source + "' is not a JSON object; every squad is a single body.");
        return table;
    }
    std::map<std::string, std::vector<engine::Vector3>> formations;
    if (auto it = doc.find("formations"); it != doc.end() && it->is_object()) {
        for (const auto& [name, places] : it->items()) {
            std::vector<engine::Vector3> offsets;
            for (const auto& p : places) {
                if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number()) {
                    offsets.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
                } else {
                    engine::Debug::LogWarning("Squads: formation " + name + " has a place that is not [x, y, z]; skipped.");
                }
            }
            formations[name] = std::move(offsets);
        }
    }
    if (auto it = doc.find("defaults"); it != doc.end()) table.defaults = ReadSquad(*it, Squad{}, formations, "defaults");
    if (auto it = doc.find("squads"); it != doc.end() && it->is_object()) {
        for (const auto& [key, entry] : it->items()) table.byKey[key] = ReadSquad(entry, table.defaults, formations, key);
    }
    return table;
}

SquadBuilder::Table SquadBuilder::Load() {
    const std::filesystem::path path = engine::Application::dataPath() / "squads.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("Squads: no file at '" + path.string() + "'; every squad is a single body.");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

void SquadBuilder::Build(LegionManager* legion, const Table& table, const CharactorHero& heroes) {
    std::map<std::string, std::string> slotOf;
    for (const CharactorHeroData& row : heroes.dataArray) slotOf.emplace(row.key, row.slottype);
    // The squad parts stay out of the body templates, whose copies are the bodies.
    engine::GameObject* parts = engine::GameObject::Create("SquadTemplates");
    parts->SetActive(false);
    const int unitSetLayer = engine::LayerMask::NameToLayer("UnitSet");
    for (const engine::Ref<HeroInfo>& infoRef : legion->heroInfos) {
        HeroInfo* info = infoRef.get();
        if (!info) continue;
        engine::GameObject* body = info->gameObject();
        const Squad& squad = table.Of(info->unitStringKey);
        info->type = squad.groupType;
        info->forceCount = squad.forceCount;

        engine::GameObject* group = engine::GameObject::Create(info->unitStringKey + "Group", &parts->transform());
        group->tag = "UnitSet";
        if (unitSetLayer >= 0) group->layer = unitSetLayer;
        group->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(3, 3, 3));
        group->AddComponent<UnitSet>();
        info->unitGroup = group;
        engine::GameObject* places = engine::GameObject::Create(info->unitStringKey + "Pos", &parts->transform());
        for (size_t i = 0; i < squad.offsets.size(); ++i) {
            engine::GameObject* place = engine::GameObject::Create("Pos" + std::to_string(i), &places->transform());
            place->transform().SetLocalPosition(squad.offsets[i]);
        }
        info->unitPosTemplate = places;

        auto* ability = body->GetComponent<HeroAbillity>();
        if (!ability) ability = body->AddComponent<HeroAbillity>();
        ability->slotType = squad.slotType;
        auto* state = body->GetComponent<HeroStateControl>();
        if (!state) state = body->AddComponent<HeroStateControl>();
        state->isBigBoss = squad.isBigBoss;
        const std::string& slot = slotOf[info->unitStringKey];
        state->isPlayer = slot == "HERO" || slot == "UNIT";
        auto* move = body->GetComponent<HeroMoveControl>();
        if (!move) move = body->AddComponent<HeroMoveControl>();
        move->heroMoveType = squad.heroMoveType;
        auto* sphere = body->GetComponent<engine::SphereCollider>();
        if (!sphere) sphere = body->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(squad.radius);
        sphere->SetCenter(engine::Vector3(0, squad.radius, 0));
        auto* shape = body->GetComponent<engine::ShapeRenderer>();
        if (!shape) shape = body->AddComponent<engine::ShapeRenderer>();
        shape->shape = engine::ShapeType::Capsule;
        const float tall = squad.slotType == SLOTTYPE::AIR ? 1.4f : 2.0f;
        shape->size = engine::Vector3(squad.radius * 2.0f, tall, 1);
        shape->center = engine::Vector3(0, squad.slotType == SLOTTYPE::AIR ? 2.2f : tall / 2, 0);
        shape->sortingOrder = 10;
        shape->color = slot == "HERO"   ? engine::Color(1.0f, 0.8f, 0.25f, 1)
                       : slot == "UNIT" ? engine::Color(0.3f, 0.55f, 1.0f, 1)
                                        : engine::Color(0.9f, 0.25f, 0.2f, 1);
    }
}
