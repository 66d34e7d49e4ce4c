/*
 * Drives the bar over one battle unit. SetUnit binds the unit, finds the child widgets through
 * Init, colours the bar by side and shows it. From then on each physics step moves it above the
 * unit's collider and refreshes the level line, while the HP and shield sliders move only when
 * UpdateHP or UpdateSH is called. Before Init has run a step does nothing.
 */
#include "game/shell/OverlayHP.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/run/BossHPSlider.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayCanvas.h"
#include "game/shell/OverlayHPManager.h"

namespace {

template <class T>
T* Part(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    // Null when either the child or its component is missing, so the users of these parts test
    // them before writing.
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

std::string AccountLevelText() {
    const SaveManager* save = SaveManager::instance.get();
    // Without a save manager the text reads "Lv. 0".
    return "Lv. " + std::to_string(save ? save->userDataPlayer.userLv : 0);
}

// A quotient that keeps its fraction; 0 for an empty divisor.
float Fraction(const engine::BigInteger& a, const engine::BigInteger& b) {
    return b > engine::BigInteger(0) ? Utility::DivideToFloat(a, b) : 0.0f;
}

void SetSlider(engine::Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace

void OverlayHP::SetUnit(engine::GameObject* tgtUnit, HeroAbillity* _heroAbillity) {
    heroAbillity = _heroAbillity;
    // Init must come before the colour and text below, which use the sliderImg and lvText it
    // finds.
    Init(_heroAbillity);
    unit = tgtUnit;
    const HeroStateControl* state = tgtUnit ? tgtUnit->GetComponent<HeroStateControl>() : nullptr;
    const OverlayHPManager* manager = OverlayHPManager::instance.get();
    // A unit without a HeroStateControl falls to the enemy branch. The enemy's level is left blank
    // here and written by the next UpdateScreenPos that finds a collider.
    if (state && state->isPlayer) {
        if (engine::Image* img = sliderImg.get(); img && manager) img->color = manager->player;
        if (engine::Text* lv = lvText.get()) lv->text = AccountLevelText();
    } else {
        if (engine::Image* img = sliderImg.get(); img && manager) img->color = manager->enemy;
        if (engine::Text* lv = lvText.get()) lv->text.clear();
    }
    bStart = false;
    gameObject()->SetActive(true);
}

void OverlayHP::Init(HeroAbillity* /*_heroAbillity*/) {
    thisObj = gameObject();
    rectT = dynamic_cast<engine::RectTransform*>(&transform());
    canvasG = GetComponent<engine::CanvasGroup>();
    curHP = 1;
    targetHP = 1;
    bStart = false;
    engine::Transform& root = transform();
    sliderHP = Part<engine::Slider>(root, "Hp");
    progressHP = sliderHP;
    sliderMP = Part<engine::Slider>(root, "Mana");
    sliderSH = Part<engine::Slider>(root, "SH");
    lvText = Part<engine::Text>(root, "Info/Lv");
    // An image assigned beforehand is kept; the search only fills a gap.
    if (!sliderImg) {
        if (engine::Transform* fill = root.Find("Hp/Fill")) sliderImg = fill->gameObject()->GetComponent<engine::Image>();
    }
    isInit = true;
    // The shield bar stays hidden until UpdateSH reports a shield above 0.
    if (engine::Slider* sh = sliderSH.get()) sh->gameObject()->SetActive(false);
}

void OverlayHP::UpdateScreenPos() {
    if (!isInit) return;
    engine::GameObject* target = unit.get();
    if (!target || ZrGameManager::InMenu()) {
        engine::Destroy(gameObject());
        return;
    }
    const engine::Collider* collider = target->GetComponent<engine::Collider>();
    // Without a collider there is no height to work from, so neither the position nor the level
    // line is updated on this step.
    if (!collider) return;
    engine::Vector3 top = target->transform().position();
    // Extents are half the box, so twice the y extent is its full height: a unit standing at y 0
    // with an extent of 0.9 gets its bar at 1.8.
    top.y += collider->bounds().extents().y * 2.0f;
    OverlayCanvas::Place(transform(), top, true, warnedNoCamera_, target);
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
    // Rewritten on every step, so a level gained during the battle shows without a separate call.
    // Player units show the account level, others the level in their HeroInfo, or 0 without one.
    if (engine::Text* lv = lvText.get()) {
        const HeroAbillity* ability = heroAbillity.get();
        const HeroStateControl* state = target->GetComponent<HeroStateControl>();
        if (!ability) {
            lv->text.clear();
        } else if (state && state->isPlayer) {
            lv->text = AccountLevelText();
        } else {
            const HeroInfo* info = ability->heroInfo.get();
            lv->text = "Lv. " + std::to_string(info ? info->unitLv : 0);
        }
    }
}

void OverlayHP::UpdateHP(float value) {
    SetSlider(sliderHP.get(), value);
    SetSlider(progressHP.get(), value);
    SetSlider(sliderSH.get(), 0.0f);
}

void OverlayHP::UpdateSH(const engine::BigInteger& curHP, const engine::BigInteger& maxHP,
                         const engine::BigInteger& curSH) {
    if (ZrGameManager::InMenu()) return;
    // The boss of the battle also shows on the big bar.
    if (BossHPSlider* boss = ZrGameManager::instance->bossHpSlider.get();
        boss && boss->gameObject()->activeInHierarchy() && boss->boss && heroAbillity && boss->bossAbility == heroAbillity) {
        // The test above includes heroAbillity itself, so a bar without an ability does not match
        // a boss bar whose ability is also null.
        boss->UpdateSlider(curHP, maxHP);
    }
    float hp = 0.0f;
    float sh = 0.0f;
    const bool shield = curSH > engine::BigInteger(0);
    // HP and shield together overflow the bar, so its scale widens to maxHP + curSH. With HP 80 of
    // 100 and shield 40, 120 exceeds 100: HP shows 80/140, about 0.57, and the shield slider is
    // full.
    if (shield && curHP + curSH > maxHP) {
        hp = Fraction(curHP, maxHP + curSH);
        sh = 1.0f;
    } else if (shield) {
        hp = Fraction(curHP, maxHP);
        // The shield slider holds HP plus shield, so its end stands past the HP fill: HP 50 and
        // shield 20 of 100 give 0.5 and 0.7.
        sh = Fraction(curHP + curSH, maxHP);
    } else {
        hp = Fraction(curHP, maxHP);
    }
    SetSlider(sliderHP.get(), hp);
    SetSlider(progressHP.get(), hp);
    if (engine::Slider* bar = sliderSH.get()) {
        bar->SetValue(sh);
        bar->gameObject()->SetActive(shield);
    }
}

// The flag is the active state itself. While inactive the bar takes no physics steps, so it
// neither follows its unit nor destroys itself until shown again.
void OverlayHP::Hide(bool flag) { gameObject()->SetActive(flag); }
