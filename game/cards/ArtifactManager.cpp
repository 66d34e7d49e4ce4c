/*
 * Turns one Gem, or a free grant, into artifact copies and levels in the save. Both ways in share
 * the same records: entry i of the saved artifact list belongs to row i of the collection table,
 * so the list is grown to the table's length before an entry is written. The paid draw runs in a
 * fixed order: count the tickets, charge, pick, change the record, and only then refresh the
 * popup, the slots, the run's skills and the HUD, which have to see the new level.
 */
#include "game/cards/ArtifactManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/cards/CardManager.h"
#include "game/cards/PanelArtifact.h"
#include "game/foundation/ArtifactInfo.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/TutorialManager.h"

namespace {

// The collection table, or null (logged) when the lobby has none.
const Collection* Table(const char* what) {
    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const Collection* table = hub ? hub->CollectionData : nullptr;
    if (!table) engine::Debug::LogWarning(std::string("ArtifactManager: no collection table; ") + what);
    return table;
}

// The saved artifacts, as long as the table at least: a save from before the table grew
// gains unowned entries; entries past the table's end are kept as they are.
std::vector<ArtifactInfo>& OwnedFor(SaveManager& save, const Collection& table) {
    // The reference points into the live save, so writes through it change the saved data
    // directly. The list is only ever lengthened here.
    std::vector<ArtifactInfo>& owned = save.equippedInfo.artifactList;
    if (owned.size() < table.dataArray.size()) owned.resize(table.dataArray.size());
    return owned;
}

// How many times a row stands in the draw: once for every whole number below its weight
// (a weight of 2.5 three times, 0 or less never). Kept small enough that a table's sum
// stays countable.
int Tickets(float weight, size_t rows) {
    // Written as a negated test so that a NaN weight also yields no ticket. The cap is INT_MAX
    // divided by the number of rows, so the sum over all rows still fits an int.
    if (!(weight > 0.0f)) return 0;
    const double cap = static_cast<double>(INT_MAX) / static_cast<double>(std::max<size_t>(rows, 1));
    return static_cast<int>(std::min(std::ceil(static_cast<double>(weight)), cap));
}

}  // namespace

void ArtifactManager::AddRandomArtifact() {
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->CheckTutorial("tutorial17");
    SaveManager* save = SaveManager::instance.get();
    const Collection* table = Table("no artifact is drawn.");
    if (!save || !table) return;
    const std::vector<CollectionData>& rows = table->dataArray;
    const std::vector<ArtifactInfo>& saved = save->equippedInfo.artifactList;

    // First pass: add up the tickets of rows still below their highest level. A row past the end
    // of the saved list counts as level 0. The second pass below must skip the same rows, or the
    // ticket could run out without a pick.
    int total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int lv = i < saved.size() ? saved[i].lv : 0;
        if (lv < rows[i].max) total += Tickets(rows[i].weight, rows.size());
    }
    if (total <= 0 || save->userDataPlayer.diamond <= 0) return;
    save->UseDiamond(1);

    // The ticket is walked down the rows until it turns negative. With 3, 0 and 2 tickets the
    // total is 5; ticket 3 goes to 0 at the first row, stays 0 at the second and reaches -2 at the
    // third, which is picked.
    int ticket = engine::Random::Range(0, total);
    size_t picked = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int lv = i < saved.size() ? saved[i].lv : 0;
        if (lv >= rows[i].max) continue;
        ticket -= Tickets(rows[i].weight, rows.size());
        if (ticket < 0) {
            picked = i;
            break;
        }
    }
    const CollectionData& artifact = rows[picked];
    ArtifactInfo& info = OwnedFor(*save, *table)[picked];
    if (info.lv == 0) {
        info = ArtifactInfo{0, 1};
    } else if (info.count + 1 < PanelArtifact::Need(artifact, info.lv)) {
        info.count += 1;
    } else {
        info.lv += 1;
        info.count = 0;
    }

    if (engine::GameObject* popup = popupArtifact.get()) {
        engine::Transform* face = popup->transform().childCount() > 2 ? popup->transform().GetChild(2) : nullptr;
        if (face) {
            PanelArtifact::ShowArtifact(face, artifact, info.lv);
        } else {
            engine::Debug::LogWarning("ArtifactManager: the result popup has no child 2; it shows no artifact.");
        }
        popup->SetActive(true);
    }
    if (panelArtifact) panelArtifact->InitArtifactSlots();
    if (CardManager* cards = CardManager::instance.get()) cards->InitSkillStartStage();
    if (PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get()) hud->UpdateState();
    if (upgradeSound) AudioManager::PlaySound(upgradeSound, engine::Vector3::zero(), 1);
}

void ArtifactManager::AddArtifactAll() {
    SaveManager* save = SaveManager::instance.get();
    const Collection* table = Table("no artifact is given.");
    if (!save || !table) return;
    std::vector<ArtifactInfo>& owned = OwnedFor(*save, *table);
    for (size_t i = 0; i < table->dataArray.size(); ++i) {
        const CollectionData& artifact = table->dataArray[i];
        int count = owned[i].count + 1;
        int lv = owned[i].lv == 0 ? 1 : owned[i].lv;
        // At the highest level a full count still falls back to 0, but the level stays. An unowned
        // entry is treated as level 1 when its need is looked up.
        if (count >= PanelArtifact::Need(artifact, lv)) {
            if (lv < artifact.max) lv += 1;
            count = 0;
        }
        owned[i] = ArtifactInfo{count, lv};
    }
    if (PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get()) hud->UpdateState();
}
