#pragma once

#include "engine/async/Wait.h"
#include "engine/core/Geometry.h"

#include <string_view>

namespace qv {

class GameManager;
class Text;

enum class Voice { man, woman };

/// How far above a character its refusals and a merchant's chatter float.
inline constexpr Vec2 REFUSAL_RISE{0, 2};
inline constexpr Vec2 CHATTER_RISE{0, 3};
/// How long a speaker keeps quiet after a line.
inline constexpr Milliseconds SPEECH_PAUSE = 1000ms;

/// Floats the text of a key at a point of the world.
void Say(GameManager& gameManager, std::string_view key, Vec2 worldPosition, int fontSize = 50);

/// Turns down a purchase in an open dialog: a call, the refusal sound and the reason.
void Refuse(GameManager& gameManager, Voice voice, Text& dialogText, std::string_view reasonKey);

} // namespace qv
