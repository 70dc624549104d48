#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The compact JSON text of one of the seven save records, with every field in order.
template <class Record> std::string ToJson(const Record& record);

/// Unknown keys are ignored; a missing field stays zero and a null list is empty. Throws when the text is
/// not a JSON object or a value does not fit its field.
template <class Record> Record FromJson(std::string_view text);

} // namespace qv
