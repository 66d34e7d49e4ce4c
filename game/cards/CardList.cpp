#include "game/cards/CardList.h"

// Rebuilt in the next step.
void CardList::Init() {}
void CardList::UptadeScrollCount() {}
void CardList::OnReset() {}
void CardList::OnClickCardIcon(const CardInfo& card) { (void)card; }
