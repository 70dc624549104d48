#pragma once

#include "game/core/save/RecordJson.h"

#include <functional>
#include <stdexcept>

namespace qv {

struct FileNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads and writes whole records.
class IDataService {
public:
    virtual ~IDataService() = default;

    /// False, with a line in the log, when the record could not be written.
    template <class Record> bool SaveData(const std::string& RelativePath, const Record& Data)
    {
        return SaveText(RelativePath, ToJson(Data));
    }

    /// Throws `FileNotFound`, or the error of reading or converting; both are logged.
    template <class Record> Record LoadData(const std::string& RelativePath)
    {
        Record record;
        LoadText(RelativePath, [&record](std::string_view text) { record = FromJson<Record>(text); });
        return record;
    }

    /// Keeps a file that the game cannot use under another name.
    virtual void KeepAside(const std::string& RelativePath) = 0;
    virtual bool Exists(const std::string& RelativePath) const = 0;

private:
    virtual bool SaveText(const std::string& RelativePath, std::string_view text) = 0;
    virtual void LoadText(const std::string& RelativePath, const std::function<void(std::string_view)>& convert) = 0;
};

} // namespace qv
