#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"

namespace game {

class DownloadableContentWindow;

// The size of the download the window asks about.
struct DownloadableContentParameters
    : IUiWindowParams<DownloadableContentWindow, DownloadableContentParameters> {
    DownloadableContentParameters() = default;
    explicit DownloadableContentParameters(std::int64_t bytes) : Bytes(bytes) {}
    std::int64_t Bytes = 0;
};

// Asks the player before a download of content bundles: shows its size; "agree" and "later" write
// true or false to AgreedToDownload (the answer the asker waits for) and close the window.
class DownloadableContentWindow : public engine::Component,
                                  public IUiWindow<DownloadableContentWindow, DownloadableContentParameters> {
public:
    static constexpr std::string_view TypeName = "DownloadableContentWindow";

    engine::Ref<engine::Button> _laterButton;
    engine::Ref<engine::Button> _agreeButton;
    engine::Ref<engine::Text> _fileSizeText;

    // Every answer is written, also one equal to the last.
    engine::ReactiveProperty<bool> AgreedToDownload{false, engine::ReactiveNotify::EveryWrite};

    void Start() override;

    engine::Component& WindowComponent() override { return *this; }
    // Shows the size in the accent style and logs "Need to download <size>".
    void SetParameters(DownloadableContentParameters parameters) override;
    const DownloadableContentParameters& Parameters() const { return _parameters; }

    void Agree();
    void Later();

    template <class V>
    void Visit(V& v) {
        v("_laterButton", _laterButton);
        v("_agreeButton", _agreeButton);
        v("_fileSizeText", _fileSizeText);
    }

private:
    void Close();

    DownloadableContentParameters _parameters;
};

}  // namespace game
