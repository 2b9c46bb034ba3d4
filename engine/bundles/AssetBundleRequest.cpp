/*
 * Carries one asynchronous asset load from its start in Run to those who wait for it. Run copies
 * or parses the bytes on the thread pool, then fills the bundle's cache outside the pool work and
 * hands the result to Finish. Finish stores it in the State that copies of the request share,
 * where Wait picks it up.
 */
#include "engine/bundles/AssetBundleRequest.h"

#include "engine/async/ThreadSwitch.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/JsonValue.h"

namespace engine {

Task<BundleAsset> AssetBundleRequest::Wait(CancellationToken token) const {
    // Held in the coroutine's own frame, so the state outlives the request object if that is
    // destroyed during the wait.
    std::shared_ptr<State> state = _state;
    if (!state->done) co_await state->completion.Task(std::move(token));
    if (state->error) std::rethrow_exception(state->error);
    co_return state->asset;
}

void AssetBundleRequest::Finish(BundleAsset asset, std::exception_ptr error) const {
    _state->asset = std::move(asset);
    _state->error = std::move(error);
    // The result and `done` are set before the completion is signalled, so a resumed waiter finds
    // them in place.
    _state->done = true;
    _state->completion.TrySetResult();
}

Task<void> AssetBundleRequest::Run(AssetBundleRequest request, std::shared_ptr<AssetBundle> bundle,
                                   std::size_t index, std::string name) {
    // Copies: the bundle may be unloaded while the work runs on the pool.
    const AssetBundle::Entry entry = bundle->_entries[index];
    std::shared_ptr<const std::vector<std::uint8_t>> data = bundle->_data;
    try {
        if (entry.kind == BundleAssetKind::Text) {
            // Tasks into locals first: GCC 12 destroys a closure temporary of a co_await twice.
            Task<std::string> copying = RunOnThreadPool([data, entry] {
                return std::string(reinterpret_cast<const char*>(data->data()) + entry.offset, entry.size);
            });
            std::string bytes = co_await copying;
            // An unload during the await ends the request with an empty asset and no error.
            if (!bundle->IsLoaded()) {
                request.Finish({}, nullptr);
                co_return;
            }
            BundleAsset& cached = bundle->_loaded[index];
            // Two loads of one asset can overlap. The first to get here fills the cache, and the
            // later one drops its own bytes and returns the same object.
            if (!cached) {
                cached.kind = BundleAssetKind::Text;
                cached.text = std::make_shared<const TextAsset>(
                    TextAsset{std::move(name), entry.path, std::move(bytes)});
            }
            request.Finish(cached, nullptr);
            co_return;
        }
        std::string documentName = bundle->Name() + "/" + entry.path;
        Task<std::shared_ptr<JsonDocument>> parsing = RunOnThreadPool([data, entry, documentName] {
            const std::string_view text(reinterpret_cast<const char*>(data->data()) + entry.offset,
                                        entry.size);
            return std::make_shared<JsonDocument>(JsonDocument::Parse(text, documentName));
        });
        std::shared_ptr<JsonDocument> document = co_await parsing;
        if (!bundle->IsLoaded()) {
            request.Finish({}, nullptr);
            co_return;
        }
        BundleAsset& cached = bundle->_loaded[index];
        // Only the parsing ran on the pool; Decode runs here, after the check that the bundle is
        // still loaded.
        if (!cached) cached = bundle->Decode(entry, std::move(name), document.get());
        request.Finish(cached, nullptr);
    } catch (const std::exception&) {
        request.Finish({}, std::current_exception());
    }
}

}  // namespace engine
