#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class IProgressableData;

// The base of the task row views: the bound row and the developer console's forced claim.
class TaskElementViewBase : public engine::Component {
public:
    // The bound row; null before the first setup.
    virtual const std::shared_ptr<IProgressableData>& Data() const { return _data; }
    virtual void SetData(std::shared_ptr<IProgressableData> data) { _data = std::move(data); }
    // Binds and shows `data`.
    virtual void Setup(std::shared_ptr<IProgressableData> data) = 0;
    virtual void OnLanguageChanged() = 0;

    // A row that is not completed is completed at once and then claimed; a completed row is left alone.
    void ForceClaimReward();

private:
    std::shared_ptr<IProgressableData> _data;
};

}  // namespace game
