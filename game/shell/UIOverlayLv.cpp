/*
 * Creates level badges as children of this object and finds them again by unitKeynum, so that a
 * caller can refresh one badge by its key or clear them together.
 */
#include "game/shell/UIOverlayLv.h"

#include "engine/core/Instantiate.h"
#include "game/run/UnitSet.h"
#include "game/shell/OverlayLv.h"

OverlayLv* UIOverlayLv::MakeOverLayHP(engine::GameObject* root) {
    if (!root) return nullptr;
    engine::GameObject* go = engine::Instantiate(overlayhp, &transform());
    if (!go) return nullptr;
    auto* badge = go->GetComponent<OverlayLv>();
    if (!badge) badge = go->AddComponent<OverlayLv>();
    badge->SetUnit(root);
    const UnitSet* squad = root->GetComponent<UnitSet>();
    // A root without a UnitSet is filed under -1, the key UpdateInfo ignores, so its badge gets no
    // refresh that way.
    overlayDic.set(squad ? squad->cur.unitKeynum : -1, badge);
    return badge;
}

void UIOverlayLv::InitOverLay() {
    overlayDic.clear();
    engine::Transform& t = transform();
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(t.GetChild(i)->gameObject());
}

void UIOverlayLv::UpdateInfo(int key) {
    if (key == -1) return;
    if (OverlayLv* badge = GetOverlayLv(key)) badge->UpdateLvInfo();
}

OverlayLv* UIOverlayLv::GetOverlayLv(int key) {
    auto it = overlayDic.find(key);
    return it == overlayDic.end() ? nullptr : it->second.get();
}
