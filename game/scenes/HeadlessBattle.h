#pragma once

// The headless player of a battle: after the lobby report it presses the play button
// through the pointer and watches the battle, one line at its start (stage, mode, waves,
// squads per wave, enemy level and grade), one per wave as it starts and one per boss
// that comes. The battle's end belongs to a later build: after 20 minutes of game time it
// stops watching with "still running" and the living enemies.
class HeadlessBattle {
public:
    static constexpr float kWatchSeconds = 20.0f * 60.0f;

    // Plays `stages` battles (0: none); the exit status (0, or 1 when the battle did not
    // start).
    static int Run(float frameTime, int stages);
};
