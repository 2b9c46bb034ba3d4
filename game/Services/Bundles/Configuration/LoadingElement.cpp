/*
 * Computes the status text, fraction and sizes from the element's counters, combined with the
 * totals of a multi-bundle download; default totals make the element stand for the whole download.
 */
#include "game/Services/Bundles/Configuration/LoadingElement.h"

#include "game/Utils/Formatting/StringFormat.h"

namespace game {

std::string LoadingElement::GetStatusText(TotalBytesInfo totalBytes) const {
    if (!InLoading) return {};
    if (totalBytes.IsDefault()) totalBytes = TotalBytesInfo(BytesToLoad);
    // With 10485760 bytes finished earlier, 2621440 received now and 41943040 in total, the text
    // is "12.50/40.00 MB" where the culture uses a decimal point.
    const float loaded =
        static_cast<float>(static_cast<double>(LoadedBytes + totalBytes.PreviouslyLoaded) / bToMb);
    const float total = static_cast<float>(static_cast<double>(totalBytes.TotalBytesToLoad) / bToMb);
    return StringFormat::Format("{0:F2}/{1:F2} MB", {loaded, total});
}

float LoadingElement::GetNormalizedProgress(TotalBytesInfo totalBytes) const {
    if (totalBytes.IsDefault()) {
        if (!InLoading) return 0;
        totalBytes = TotalBytesInfo(BytesToLoad);
    }
    // Nothing to download counts as done, which also avoids dividing by zero.
    if (totalBytes.TotalBytesToLoad == 0) return 1;
    return static_cast<float>(totalBytes.PreviouslyLoaded + LoadedBytes) /
           static_cast<float>(totalBytes.TotalBytesToLoad);
}

std::int64_t LoadingElement::GetLoadedSize(TotalBytesInfo totalBytes) const {
    return totalBytes.IsDefault() ? LoadedBytes : LoadedBytes + totalBytes.PreviouslyLoaded;
}

std::int64_t LoadingElement::GetTotalSize(TotalBytesInfo totalBytes) const {
    return totalBytes.IsDefault() ? BytesToLoad : totalBytes.TotalBytesToLoad;
}

}  // namespace game
