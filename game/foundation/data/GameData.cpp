#include "game/foundation/data/GameData.h"

#include <memory>

#include "engine/io/Application.h"

namespace {
std::unique_ptr<GameData>& Loaded() {
    static std::unique_ptr<GameData> data;
    return data;
}
}  // namespace

template <class F>
void GameData::ForEachTable(F&& f) {
    f("General", general);
    f("CharactorHero", charactorHero);
    f("Item", item);
}

void GameData::LoadAll(const std::filesystem::path& folder) {
    auto fresh = std::make_unique<GameData>();
    fresh->ForEachTable([&](const char* worksheet, auto& table) {
        using Table = std::remove_reference_t<decltype(table)>;
        table = Table::Load(folder / (std::string(worksheet) + ".json"));
    });
    Loaded() = std::move(fresh);
}

void GameData::EnsureLoaded() {
    if (!Loaded()) LoadAll(engine::Application::dataPath() / "tables");
}

bool GameData::IsLoaded() { return Loaded() != nullptr; }

const GameData& GameData::Get() {
    EnsureLoaded();
    return *Loaded();
}
