#pragma once

#include <vector>

#include "engine/ui/UiEvent.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/ITab.h"

namespace game {

// Selects one of a fixed set of tabs at a time. A subclass may refuse a tab (a page still locked) and
// explain why instead of switching. Nothing is selected until the owner selects a tab; selecting the
// selected tab again shows its page again and raises OnTabChanged again. The tabs belong to the owner
// and outlive the system; their click listeners are never removed.
template <class T>
class TabSystemBase {
public:
    explicit TabSystemBase(std::vector<T*> tabs) : _tabs(std::move(tabs)) {
        for (T* tab : _tabs) tab->Subscribe([this](ITab& clicked) { SelectTab(&clicked); });
    }
    virtual ~TabSystemBase() = default;
    TabSystemBase(const TabSystemBase&) = delete;
    TabSystemBase& operator=(const TabSystemBase&) = delete;

    const std::vector<T*>& Tabs() const { return _tabs; }
    // Raised after every selection with the selected tab (null when none was given).
    engine::UiEvent<T*>& OnTabChanged() { return _onTabChanged; }

    // Throws InvalidCastException for a tab of another kind; none selects nothing and deselects all.
    void SelectTab(ITab* selectedTabSimple) {
        T* tab = nullptr;
        if (selectedTabSimple) {
            tab = dynamic_cast<T*>(selectedTabSimple);
            if (!tab) throw InvalidCastException("The tab is not of this tab system's kind");
        }
        if (!CanSelectTab(tab)) {
            OnFailedToSelectTab(tab);
            return;
        }
        for (T* each : _tabs) each->SetActive(each == tab);
        _onTabChanged.Invoke(tab);
    }
    void SelectTab(int index) { SelectTab(_tabs.at(static_cast<std::size_t>(index))); }

protected:
    virtual bool CanSelectTab(T* tab) {
        (void)tab;
        return true;
    }
    virtual void OnFailedToSelectTab(T* tab) { (void)tab; }

private:
    std::vector<T*> _tabs;
    engine::UiEvent<T*> _onTabChanged;
};

}  // namespace game
