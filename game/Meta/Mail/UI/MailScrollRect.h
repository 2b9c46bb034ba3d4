#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingView.h"
#include "game/Core/VantorServerShared/Services/MailItem.h"
#include "game/Utils/Event.h"

namespace engine {
class Container;
}

namespace game {

class GameSettingsModule;
class ILocalizationManager;
class ITimeProvider;
class MailManager;
class MailPreview;
class MailView;
class ServerManager;

// The mail list: a recycling list of cells, padded with empty cells up to maxEmptySlots. Cells are
// named MailCell0, MailCell1... after the entry they show.
class MailScrollRect : public engine::Component, public engine::Injectable<MailScrollRect> {
public:
    static constexpr std::string_view TypeName = "MailScrollRect";

    // Shared by the list and every cell.
    struct MailGridContext {
        MailView* mailView = nullptr;
        float DelayForShowLoading = 0;
        engine::Container* objectResolver = nullptr;
        ILocalizationManager* localizationManager = nullptr;
        ITimeProvider* timeProvider = nullptr;
        GameSettingsModule* gameSettingsModule = nullptr;
        MailManager* mailManager = nullptr;
        ServerManager* serverManager = nullptr;
        Event<const MailItem&> OnFirstMailOpened;
        Event<> OnMailDeselected;
    };

    engine::Ref<engine::RecyclingView> view;
    engine::Ref<MailPreview> mailPreviewProto;
    int maxEmptySlots = 5;

    void Inject(engine::Container& objectResolver, ILocalizationManager& localizationManager,
                ITimeProvider& timeProvider, GameSettingsModule& gameSettingsModule, MailManager& mailManager,
                ServerManager& serverManager);
    void Awake() override;

    void SetMailView(MailView& mailView, float delayForShowLoading);
    // Shows the mails in their order (none counts as none), padded with empty entries.
    void UpdateScroll(const std::vector<MailItem>* mailItems);

    MailGridContext& Context() { return _context; }
    // Entries shown (mails and empty ones).
    int EntryCount() const { return static_cast<int>(_entries.size()); }
    // The cell of entry `index` while it is in sight.
    MailPreview* CellAt(int index) const;
    // The cell template's object, and its height (the list's line).
    engine::SceneObject* CellPrefab() const;
    float CellSize() const;

    template <class V>
    void Visit(V& v) {
        v("view", view);
        v("mailPreviewProto", mailPreviewProto);
        v("maxEmptySlots", maxEmptySlots);
    }

private:
    void Initialize();
    void Bind(engine::SceneObject& cell, int index);

    MailGridContext _context;
    // The shown mails followed by the empty entries (none).
    std::vector<std::optional<MailItem>> _entries;
    bool _initialized = false;
};

}  // namespace game
