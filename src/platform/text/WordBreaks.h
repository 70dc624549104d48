#pragma once

#include <string_view>
#include <vector>

namespace qv {

/// Chinese and Japanese leave no space between words, and a line that breaks between two characters of
/// one word reads badly, so a dictionary finds the words, and a number makes one word with its counter. For
/// each character: whether the point after it lies inside a word. Other scripts are left to the line-breaking
/// rules, and nothing is inside a word there.
std::vector<bool> BreaksInsideWords(std::u32string_view text);

} // namespace qv
