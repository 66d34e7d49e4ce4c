/*
 * Lists the owned artifacts with their level, effect and progress, and fills the same face layout
 * for other callers through ShowArtifact. InitArtifactSlots throws away the old rows and builds
 * new ones by pairing the collection table with the save's artifact list, index by index. Parts
 * are found by child position, so a layout that lacks one loses only that part and logs a warning.
 * The list's height is then fitted to the rows made.
 */
#include "game/cards/PanelArtifact.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cards/CardManager.h"
#include "game/economy/ButtonCost.h"
#include "game/foundation/ArtifactInfo.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/shell/TutorialManager.h"

namespace {

// The part at child `i`, then its child `j` when j is 0 or more; null (logged) when the
// layout lacks it.
template <class Part>
Part* PartAt(engine::Transform* root, int i, int j = -1) {
    // A null root gives null without a warning; an index past the last child gives null and is
    // reported below.
    engine::Transform* at = root && i < root->childCount() ? root->GetChild(i) : nullptr;
    if (at && j >= 0) at = j < at->childCount() ? at->GetChild(j) : nullptr;
    Part* part = at ? at->gameObject()->GetComponent<Part>() : nullptr;
    if (!part && root) {
        // Logged once per layout place: the rows are rebuilt after every draw.
        static std::set<std::string> reported;
        const std::string where = std::to_string(i) + (j >= 0 ? "/" + std::to_string(j) : std::string());
        // The insert succeeds only for a new name and place, which limits the warning to one per
        // pair.
        if (reported.insert(root->gameObject()->name + " " + where).second) {
            engine::Debug::LogWarning("PanelArtifact: '" + root->gameObject()->name + "' has no part at child " + where +
                                      "; it is left out.");
        }
    }
    return part;
}

// A list laid out in a grid grows downwards with its rows, so its scroll view ends at the
// last one.
void FitToRows(engine::Transform* root, int rows) {
    auto* rect = dynamic_cast<engine::RectTransform*>(root);
    const auto* grid = root->gameObject()->GetComponent<engine::GridLayoutGroup>();
    if (!rect || !grid) return;
    // At least one column, so the division below cannot be by zero.
    const int perLine = std::max(grid->constraintCount, 1);
    // Rounds up: 7 rows at 3 per line give (7 + 2) / 3 = 3 lines, and 0 rows give 0.
    const int lines = (rows + perLine - 1) / perLine;
    // Gaps lie only between lines, so 3 lines have 2; the max keeps an empty list from subtracting
    // one.
    rect->sizeDelta.y = grid->padding.vertical() + static_cast<float>(lines) * grid->cellSize.y +
                        static_cast<float>(std::max(lines - 1, 0)) * grid->spacing.y;
}

}  // namespace

void PanelArtifact::Awake() {
    isGemStatus = true;
    isDiaStatus = true;
    isGoldStatus = true;
    isSteelStatus = true;
    isOpenSound = true;
    isBackBtn = true;
}

void PanelArtifact::OnEnable() {
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->CheckTutorial("tutorial16");
    InitArtifactSlots();
}

void PanelArtifact::OnDisable() {
    if (TutorialManager* tutorial = TutorialManager::instance.get()) tutorial->CheckTutorial("tutorial18");
    InitArtifactSlots();
}

void PanelArtifact::Open() {
    gameObject()->SetActive(true);
    itemDic.clear();
    slotDic.clear();
    PanelBase::Open();
}

void PanelArtifact::ShowArtifact(engine::Transform* face, const CollectionData& artifact, int lv) {
    if (engine::Text* effect = PartAt<engine::Text>(face, 2)) {
        Utility::SetLocalizeAddLocalize(effect);
        if (engine::Localization::Has(artifact.keydesc)) {
            const CardManager* cards = CardManager::instance.get();
            const CardData* card = cards ? cards->GetCardData(artifact.cardname) : nullptr;
            if (card) {
                // A base of 10 with 2 per level shows 16 at level 3.
                const float value = card->value1 + card->perlevel1 * static_cast<float>(lv);
                effect->text = engine::Localization::GetFormat(
                    artifact.keydesc, "<color=green>" + engine::NumberFormat::G(value) + "</color>");
            } else {
                engine::Debug::LogWarning("PanelArtifact: the artifact '" + artifact.name + "' grants '" +
                                          artifact.cardname + "', which has no card row; its effect shows no value.");
            }
        }
    }
    if (engine::Text* title = PartAt<engine::Text>(face, 0, 0)) Utility::SetLocalizeTerm(artifact.name, title);
    if (engine::Text* level = PartAt<engine::Text>(face, 1, 0)) level->text = "Lv. " + std::to_string(lv);
    if (engine::Image* picture = PartAt<engine::Image>(face, 1, 1)) {
        const CardManager* cards = CardManager::instance.get();
        picture->sprite = cards ? cards->GetImage(artifact.cardname) : nullptr;
    }
}

void PanelArtifact::InitArtifactSlots() {
    // Comes before the early returns, so the draw button is refreshed even when no list can be
    // built.
    if (getArtifactBtn) getArtifactBtn->UpdateBtnInfo(true);
    engine::Transform* root = characterRoot.get();
    if (!root) return;
    for (int i = root->childCount() - 1; i >= 0; --i) engine::Destroy(root->GetChild(i)->gameObject());

    const GoogleDataManager* hub = GoogleDataManager::instance.get();
    const Collection* collection = hub ? hub->CollectionData : nullptr;
    const SaveManager* save = SaveManager::instance.get();
    if (!collection || !save || !characterSlot) return;
    // Entry i of the save belongs to row i of the collection table, so the order of the table's
    // rows must not change under existing saves.
    const std::vector<ArtifactInfo>& owned = save->equippedInfo.artifactList;
    int shown = 0;
    // A save written before the table grew holds fewer entries: the rest are not owned.
    for (size_t i = 0; i < collection->dataArray.size() && i < owned.size(); ++i) {
        const CollectionData& artifact = collection->dataArray[i];
        const ArtifactInfo& info = owned[i];
        // Owned means level 1 or more. The negated comparison drops rows with a weight of zero or
        // below, and would drop a NaN as well.
        if (info.lv < 1 || !(artifact.weight > 0.0f)) continue;
        engine::GameObject* row = engine::Instantiate(characterSlot, root);
        if (!row) continue;
        // Counts only rows really created, since FitToRows sizes the list from this number.
        ++shown;
        row->name = artifact.name;
        row->transform().SetLocalScale(engine::Vector3::one());
        engine::Transform* face = &row->transform();
        ShowArtifact(face, artifact, info.lv);
        engine::Image* bar = PartAt<engine::Image>(face, 3, 1);
        engine::Text* progress = PartAt<engine::Text>(face, 3, 2);
        // With a count of 5 and 3 more per level, level 2 needs 5 + 2 * 3 = 11 copies.
        const int need = Need(artifact, info.lv);
        // Below the maximum the bar shows copies held against copies needed; the casts keep the
        // division from truncating to whole numbers, so 4 of 8 gives 0.5.
        if (info.lv < artifact.max) {
            // A row that asks for no copies at all shows its bar full.
            if (bar) bar->fillAmount = need > 0 ? static_cast<float>(info.count) / static_cast<float>(need) : 1.0f;
            if (progress) progress->text = std::to_string(info.count) + " / " + std::to_string(need);
        } else {
            if (bar) bar->fillAmount = 1.0f;
            if (progress) progress->text = "MAX";
        }
    }
    // Uses the count of new rows instead of the root's childCount, so the height does not depend
    // on when the destroyed rows leave the parent.
    FitToRows(root, shown);
}
