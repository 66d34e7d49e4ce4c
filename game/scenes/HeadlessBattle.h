#pragma once

#include <string>
#include <vector>

// The headless player of stages. Before each battle it buys unit-type upgrades in the unit
// panel, cheapest first, while one is affordable; then it presses the play control, gives
// no input while the battle runs, waits out the result panel's countdown (closing a
// chapter-clear popup with its close control) and prints one line: the stage, won or lost
// in how many seconds of game time, the enemies killed, the rewards the panel showed and
// the player's state after the grant. Before each battle it takes the pending level-card and
// chest picks: a shown offer gets one of its clickable faces, chosen with the shared random
// source, clicked through the pointer (or the back key when none can be clicked), then the
// point menu's buttons are pressed in the order the game offers them itself, each slot at
// most once after a refusal, with a "pick" line for each. A run that ends (its last life lost, its chapter
// cleared, or a save found with no lives) goes on as a new one: the lose sequence waited
// out, the rarest items kept when there is a choice, the run-over popup closed and the
// chapter select's start pressed, with a "Run over" and a "New run" line. Only game time is
// printed, so a seed and a starting save replay the same text.
class HeadlessBattle {
public:
    static constexpr float kWatchSeconds = 20.0f * 60.0f;

    // One battle's frames from its start to its end (EndGame): game and real time, and
    // what the damage pipeline counted.
    struct BattleClock {
        float gameSeconds = 0.0f;
        double realSeconds = 0.0;
        double cpuSeconds = 0.0;  // of the thread that ran them
        int frames = 0;
        unsigned long long hits = 0;
        unsigned long long kills = 0;  // enemy bodies
    };

    // With `fast` (--fast) each stage line ends with its battle's real time and speed, and a
    // last line sums the battles up with the lobby's ready time (`lobbyReadyMs`). The play
    // is the same either way.
    struct Timing {
        bool fast = false;
        double lobbyReadyMs = 0.0;
    };

    // Plays `stages` battles (0: none) and prints how many were won and lost; the exit
    // status (0, or 1 when a battle did not start or did not end within kWatchSeconds).
    static int Run(float frameTime, int stages, const Timing& timing);
    static int Run(float frameTime, int stages);

    // Takes every pending pick the lobby offers, printing a line for each; false (with a
    // line saying why) when an offer panel cannot be got past.
    static bool TakePicks(float frameTime);

    // The battles of the last Run, in the order played.
    static const std::vector<BattleClock>& battles();
};
