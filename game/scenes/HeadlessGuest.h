#pragma once

#include <string>

// The headless player of the game's start: from the title scene to the lobby as a guest
// (pressing the guest button through the pointer when the login buttons show, or riding
// the stored guest login), then a report of the player's state.
class HeadlessGuest {
public:
    // Runs frames of `frameTime` until the lobby has loaded the player's state; false
    // when it has not after `maxSeconds` of play.
    static bool EnterLobby(float frameTime, float maxSeconds = 30.0f);
    // The title's version label as the player saw it, once the title has shown.
    static const std::string& titleVersion();
    // The player's level, balances, stage and lives, one line.
    static std::string Report();
    // Enters the lobby and prints the title and the report; the exit status (0, or 1 when
    // the lobby never came up).
    static int Run(float frameTime);
};
