/*
 * Feeds the recycling list with the mails, padded with empty entries, and opens the first mail
 * when the panel has none. UpdateScroll copies the mails into _entries, and the list then asks the
 * factory for cells and the binder to fill them from those entries by index. One context, owned
 * here, is shared with the cells by address, so it carries the services, the panel and the events
 * between them. Inject should come before cells are made, because the factory uses the container
 * to inject them.
 */
#include "game/Meta/Mail/UI/MailScrollRect.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Meta/Mail/UI/MailPreview.h"
#include "game/Meta/Mail/UI/MailView.h"

namespace game {

void MailScrollRect::Inject(engine::Container& objectResolver, ILocalizationManager& localizationManager,
                            ITimeProvider& timeProvider, GameSettingsModule& gameSettingsModule,
                            MailManager& mailManager, ServerManager& serverManager) {
    _context.objectResolver = &objectResolver;
    _context.localizationManager = &localizationManager;
    _context.timeProvider = &timeProvider;
    _context.gameSettingsModule = &gameSettingsModule;
    _context.mailManager = &mailManager;
    _context.serverManager = &serverManager;
}

void MailScrollRect::Awake() {
    // The template is only a source for copies and must not show as a row of its own.
    if (MailPreview* proto = mailPreviewProto.Get()) proto->GetObject().SetActive(false);
    Initialize();
}

void MailScrollRect::Initialize() {
    engine::RecyclingView* list = view.Get();
    // Awake and UpdateScroll both come here, so an update that arrives before Awake still finds
    // the list set up. Without a view the flag stays unset, and a later call can try again.
    if (_initialized || !list) return;
    _initialized = true;
    _entries.reserve(static_cast<std::size_t>(maxEmptySlots > 0 ? maxEmptySlots : 0));
    if (MailPreview* proto = mailPreviewProto.Get()) list->SetCellTemplate(&proto->GetObject());
    list->SetCellFactory([this](engine::Transform& parent) -> engine::SceneObject& {
        const engine::SceneObject& original = *view.Get()->CellTemplate();
        engine::SceneObject& copy = _context.objectResolver
                                        ? engine::Instantiate(*_context.objectResolver, original, &parent)
                                        : engine::Instantiate(original, &parent);
        if (auto* cell = copy.GetComponent<MailPreview>()) cell->SetContext(_context);
        return copy;
    });
    list->SetCellBinder([this](engine::SceneObject& cell, int index) { Bind(cell, index); });
}

void MailScrollRect::SetMailView(MailView& mailView, float delayForShowLoading) {
    _context.mailView = &mailView;
    _context.DelayForShowLoading = delayForShowLoading;
}

void MailScrollRect::Bind(engine::SceneObject& cell, int index) {
    cell.SetName("MailCell" + std::to_string(index));
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    if (auto* preview = cell.GetComponent<MailPreview>()) {
        // A cell that already has this context returns early, so repeating the call on each bind
        // costs little.
        preview->SetContext(_context);
        const std::optional<MailItem>& entry = _entries[static_cast<std::size_t>(index)];
        preview->UpdateContent(entry ? &*entry : nullptr);
    }
}

void MailScrollRect::UpdateScroll(const std::vector<MailItem>* mailItems) {
    Initialize();
    // The entries are rewritten in place: their room is kept between updates.
    const std::size_t count = mailItems ? mailItems->size() : 0;
    // With maxEmptySlots at 5, two mails give five entries, three of them empty; seven mails give
    // seven entries and no padding.
    const std::size_t padded = count < static_cast<std::size_t>(maxEmptySlots) ? maxEmptySlots : count;
    _entries.resize(padded);
    for (std::size_t i = 0; i < padded; ++i) {
        if (i < count)
            _entries[i] = (*mailItems)[i];
        else
            _entries[i].reset();
    }
    if (engine::RecyclingView* list = view.Get()) {
        // Padding often keeps the count the same: going from two mails to three still gives five
        // entries, so only the contents need a refresh.
        if (list->ItemCount() == static_cast<int>(_entries.size()))
            list->Refresh();
        else
            list->SetItemCount(static_cast<int>(_entries.size()));
    }
    MailView* panel = _context.mailView;
    // Only a panel without a mail gets one opened, so an update does not replace the mail being
    // read.
    if (panel && !panel->MailItem() && !_entries.empty() && _entries.front()) {
        _context.OnFirstMailOpened.Invoke(*_entries.front());
        // The first cell may not be made yet (the list lays out later): the panel opens it itself.
        if (!panel->MailItem()) panel->ShowMail(*_entries.front(), _context.DelayForShowLoading);
    }
}

engine::SceneObject* MailScrollRect::CellPrefab() const {
    MailPreview* proto = mailPreviewProto.Get();
    return proto ? &proto->GetObject() : nullptr;
}

float MailScrollRect::CellSize() const {
    engine::SceneObject* prefab = CellPrefab();
    // The height is 0 when there is no template or its transform is not a RectTransform.
    auto* rect = prefab ? dynamic_cast<engine::RectTransform*>(&prefab->GetTransform()) : nullptr;
    return rect ? rect->GetRect().height : 0.0f;
}

MailPreview* MailScrollRect::CellAt(int index) const {
    engine::RecyclingView* list = view.Get();
    engine::SceneObject* cell = list ? list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<MailPreview>() : nullptr;
}

}  // namespace game
