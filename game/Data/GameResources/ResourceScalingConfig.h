/*
 * Holds the table that gives main chapters their follower amounts. The config is a single
 * definition whose entries are visited one by one.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The followers a main chapter (1-based) is worth.
struct FollowersPerChapter {
    // Chapters count from 1, so the default 0 stands for no chapter.
    std::int32_t ChapterNumber = 0;
    float Followers = 0;

    template <class V>
    void Visit(V& v) {
        v("ChapterNumber", ChapterNumber);
        v("Followers", Followers);
    }
};

class ResourceScalingConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.ResourceScalingConfig";

    // Entries carry their own chapter number; nothing here sorts them or rejects duplicates.
    std::vector<FollowersPerChapter> FollowersPerChapters;

    template <class V>
    void Visit(V& v) {
        v("FollowersPerChapters", FollowersPerChapters);
    }
};

}  // namespace game
