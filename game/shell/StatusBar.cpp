/*
 * Shows or hides single currency entries and writes four of the amounts. Visibility and text are
 * independent: UpdateStatus also writes to hidden entries, so they are current when shown. Entries
 * or labels that are not set are skipped.
 */
#include "game/shell/StatusBar.h"

#include <string>

#include "game/foundation/HighNumber.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& entry, bool flag) {
    if (entry) entry->SetActive(flag);
}

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void StatusBar::SetGem(bool flag) { Show(statusGem, flag); }
void StatusBar::SetDiamond(bool flag) { Show(statusDiamond, flag); }
void StatusBar::SetGold(bool flag) { Show(statusGold, flag); }
void StatusBar::SetStone(bool flag) { Show(statusStone, flag); }
void StatusBar::SetScroll(bool flag) { Show(statusScroll, flag); }
void StatusBar::SetWeaponChest(bool flag) { Show(statusWeapon, flag); }
void StatusBar::SetHeroExp(bool flag) { Show(statusHeroExp, flag); }

void StatusBar::UpdateStatus(const engine::BigInteger& gold, int ruby, int gem, int stone, int /*scroll*/,
                             int /*weaponChest*/, int /*heroExp*/) {
    Write(goldText, HighNumber(gold).ToString());
    // The names cross over here: with ruby 30 and gem 12, diamondText reads "12" and gemText reads
    // "30".
    Write(diamondText, std::to_string(gem));
    Write(gemText, std::to_string(ruby));
    Write(stoneText, std::to_string(stone));
}
