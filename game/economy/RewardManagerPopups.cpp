// The reward popups: the popup of a record or of hero and skill rewards, the item
// reward's popup and the offline popup's auto-close.
#include "game/economy/RewardManager.h"

engine::Co RewardManager::CloseTap() { co_return; }
void RewardManager::CloseRewardPanel() {}
void RewardManager::PopupRewardPanel(RewardInfo) {}
void RewardManager::PopupRewardPanel(const std::vector<Rewards>&) {}
void RewardManager::PopupItemPanel(const Rewards&) {}
