/*
 * Fills a window with the details of the device's and the server's save, then carries out the
 * player's choice. Start wires both buttons to Load, passing false for the device's save and true
 * for the server's. SetParameters stores the callbacks that Load uses later and writes the four
 * texts; Inject has to come first for the device name and the local date to show. Load ends by
 * hiding the window and running the close callback, unless the load is cancelled.
 */
#include "game/UI/Server/SavesConflictWindow.h"

#include <exception>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/SaveLoad/LocalSaveProvider.h"
#include "game/Services/Saves/SavesManager.h"

namespace game {

void SavesConflictWindow::Inject(SavesManager& savesManager, LocalSaveProvider& localSaveProvider,
                                 engine::Device& device) {
    _savesManager = &savesManager;
    _localSaveProvider = &localSaveProvider;
    _device = &device;
}

void SavesConflictWindow::Start() {
    if (engine::Button* local = _loadLocalButton.Get())
        local->OnClick().AddListener([this] { Load(false).Forget(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* server = _loadServerButton.Get())
        server->OnClick().AddListener([this] { Load(true).Forget(); }).AddTo(DestroyCancellationToken());
}

void SavesConflictWindow::SetParameters(ShowData data) {
    _closeCallback = std::move(data.closeCallback);
    _load = std::move(data.load);
    if (engine::Text* text = _localSourceText.Get()) text->SetText(_device ? _device->Name() : std::string());
    if (engine::Text* text = _localDateText.Get())
        text->SetText(_localSaveProvider ? LocalSaveDate(_localSaveProvider->SaveDir()) : std::string("NA"));
    if (engine::Text* text = _serverSourceText.Get())
        text->SetText(data.userInfo.LastSaveSource.value_or(""));
    if (engine::Text* text = _serverDateText.Get()) text->SetText(data.userInfo.LastSaveDate.ToString("g"));
}

std::string SavesConflictWindow::LocalSaveDate(const std::filesystem::path& saveDir) {
    // Declared outside the try, so an error halfway keeps the newest time found so far. Files
    // written at 10:00, 12:00 and 11:00 give 12:00; a file without a readable time is skipped.
    std::optional<engine::DateTime> newest;
    if (engine::Directory::Exists(saveDir)) {
        try {
            for (const std::filesystem::path& file : engine::Directory::GetFiles(saveDir)) {
                const std::optional<engine::DateTime> written = engine::File::LastWriteTimeUtc(file);
                if (written && (!newest || *written > *newest)) newest = written;
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("The saves folder could not be read: ") + e.what());
        }
    }
    return newest ? newest->ToString("g") : std::string("NA");
}

engine::Task<void> SavesConflictWindow::Load(bool fromServer) {
    // A second click while the first choice runs would load twice.
    if (_loading || (!_savesManager && !_load)) co_return;
    _loading = true;
    try {
        // The show data's own load takes precedence, and the saves manager is used only when none
        // was given.
        if (_load)
            co_await _load(fromServer);
        else
            co_await _savesManager->Load(fromServer);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation passes on to the awaiter and skips the closing steps below, whereas any
        // other standard exception is logged and still closes the window.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Loading the chosen save failed, the device's files stay: ") +
                           e.what());
    }
    _loading = false;
    // Taken out of the member before it runs, so it runs at most once and may itself call
    // SetParameters without its new callback being cleared afterwards.
    std::function<void()> close = std::move(_closeCallback);
    _closeCallback = nullptr;
    GetObject().SetActive(false);
    if (close) close();
}

}  // namespace game
