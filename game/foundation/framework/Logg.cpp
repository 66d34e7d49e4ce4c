/*
 * Passes each framework log call on to the engine log at the matching level.
 */
#include "game/foundation/framework/Logg.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace Kov {

void Logg::Error(std::string_view message) { engine::Debug::LogError(message); }

void Logg::Warn(std::string_view message) { engine::Debug::LogWarning(message); }

void Logg::Info(std::string_view message) { engine::Debug::Log(message); }

void Logg::Info(std::string_view message, engine::Color32 c) {
    // Each channel is padded to two digits: r 255, g 8, b 0 gives #FF0800.
    engine::Debug::Log(fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", c.r, c.g, c.b, message));
}

}  // namespace Kov
