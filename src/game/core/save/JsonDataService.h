#pragma once

#include "game/core/save/IDataService.h"

#include <set>

namespace qv {

class Storage;

/// Keeps each record in a JSON file, and never destroys a file that it could not make sense of: a damaged
/// one is moved aside when it is next written, and one that cannot be read or moved is not written again
/// while the game runs. Until that write, the damaged file stays where it is, so that a game closed before the
/// record's loss has been noted anywhere finds the damage again at its next start.
class JsonDataService : public IDataService {
public:
    explicit JsonDataService(Storage& _storage) : storage(_storage) {}

    void KeepAside(const std::string& RelativePath) override;
    bool Exists(const std::string& RelativePath) const override;
    std::vector<Landing> TakeLandings(bool waitForAll) override;

private:
    Stored SaveText(const std::string& RelativePath, std::string_view text) override;
    void LoadText(const std::string& RelativePath, const std::function<void(std::string_view)>& convert) override;

    Storage& storage;
    std::set<std::string> damaged;
    std::set<std::string> untouchable;
};

} // namespace qv
