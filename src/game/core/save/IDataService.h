#pragma once

#include "engine/ports/Storage.h"
#include "game/core/save/RecordJson.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace qv {

struct FileNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is there, but reading it failed however often it was tried, as on a failing disk. It may hold a good
/// record all the same, so it is left as it is.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How far a write has got when it returns. A refused one cannot be made while the game runs.
enum class Stored { failed, refused, landed, underWay };

/// Reads and writes whole records.
class IDataService {
public:
    using Landing = Storage::Landing;

    virtual ~IDataService() = default;

    /// False, with a line in the log, when the record could not be written. True also while it is still on
    /// its way to the disk, which `Store` and `TakeLandings` tell apart.
    template <class Record> bool SaveData(const std::string& RelativePath, const Record& Data)
    {
        const Stored stored = Store(RelativePath, Data);
        return stored == Stored::landed || stored == Stored::underWay;
    }

    template <class Record> Stored Store(const std::string& RelativePath, const Record& Data)
    {
        return SaveText(RelativePath, ToJson(Data));
    }
    Stored StoreText(const std::string& RelativePath, std::string_view text) { return SaveText(RelativePath, text); }

    /// The writes that were under way and have ended since the last call, in the order they were made, those of
    /// other files in the same folder included. With `waitForAll`, it waits for all of them first.
    virtual std::vector<Landing> TakeLandings(bool waitForAll) = 0;

    /// Throws `FileNotFound`, `Unreadable`, or the error of converting; each is logged.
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
    virtual Stored SaveText(const std::string& RelativePath, std::string_view text) = 0;
    virtual void LoadText(const std::string& RelativePath, const std::function<void(std::string_view)>& convert) = 0;
};

} // namespace qv
