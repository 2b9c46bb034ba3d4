#pragma once

#include <string>

namespace game {

// The loading screen's progress receiver: a fraction done and a ready text of the downloaded size.
class IProgressWithDownloadSize {
public:
    virtual ~IProgressWithDownloadSize() = default;
    virtual void Report(float value) = 0;
    virtual void ReportSize(const std::string& sizeText) = 0;
};

}  // namespace game
