#pragma once

namespace game {

class ITooltipDataList;
class UiWindowsManager;

// What a tooltip handler finds on or above the touched control: the content, the manager that opens
// the tooltip (none: the handler looks for one above itself) and whether to show it at all.
class ITooltipDataHolder {
public:
    virtual ~ITooltipDataHolder() = default;
    // The content, or null when there is none.
    virtual const ITooltipDataList* GetTooltipDataList() const = 0;
    virtual UiWindowsManager* GetUiWindowsManager() const { return nullptr; }
    virtual bool ShouldShow() const { return true; }
};

}  // namespace game
