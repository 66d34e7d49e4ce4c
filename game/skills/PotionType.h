#pragma once

#include "engine/core/EnumTable.h"

// Potion and hero-ticket kinds. The value indexes the saved counts
// (equippedInfo.potionCountList, one entry per kind); the name keys a button's icon and
// tooltip. 10 to 18 are the hero tickets; 19 to 36 are reserved (their numbering skips 14).
ENGINE_ENUM(PotionType, PotionCastleHP = 0, PotionSkeleton = 1, PotionMeteo = 2, PotionImmune = 3, PotionWing = 4,
            PotionDemon = 5, PotionShield = 6, PotionStun = 7, PotionFrozen = 8, PotionType2 = 9, OrcKingTicket = 10,
            RogueTicket = 11, PriestTicket = 12, ElfHealerTicket = 13, UndeadMageHeroTicket = 14, OrcThrowTicket = 15,
            ElfDemonHunterTicket = 16, UndeadLichKingTicket = 17, ElfArcherTicket = 18, PotionType12 = 19,
            PotionType13 = 20, PotionType15 = 21, PotionType16 = 22, PotionType17 = 23, PotionType18 = 24,
            PotionType19 = 25, PotionType20 = 26, PotionType21 = 27, PotionType22 = 28, PotionType23 = 29,
            PotionType24 = 30, PotionType25 = 31, PotionType26 = 32, PotionType27 = 33, PotionType28 = 34,
            PotionType29 = 35, PotionType30 = 36)
