/*
 * Keeps the player's consent in one file and adds events and failures as lines to two others.
 * UpdateInformation loads a stored answer and SetAnswer replaces it. Record writes only after
 * StartDataCollection and a yes, while crash lines need neither.
 */
#pragma once

#include "engine/ports/OnlineServices.h"

namespace qv {

class Storage;

/// Consent, analytics and crash reports as files in the data folder. Nothing leaves the machine.
class LocalReports : public Consent, public Analytics, public CrashReporter {
public:
    LocalReports(Storage& _data, bool _consentRequired) : data(_data), consentRequired(_consentRequired) {}

    void UpdateInformation() override;
    bool IsFormRequired() const override { return consentRequired && !answer; }
    void SetAnswer(bool agrees) override;
    bool IsGiven() const override { return answer == true; }

    void StartDataCollection() override { collecting = true; }
    void Record(const std::string& name, const std::map<std::string, int>& parameters) override;

    std::optional<std::string> CheckDependencies() override;
    void AddLine(const std::string& line) override;
    void Report(const std::exception& failure, bool fatal) override;

private:
    void Append(const char* file, const std::string& line);

    Storage& data;
    bool consentRequired;
    // Empty until an answer is known, which is not the same as a no: only then can the form be
    // required.
    std::optional<bool> answer;
    bool collecting = false;
    std::string lastCrashLine;
};

} // namespace qv
