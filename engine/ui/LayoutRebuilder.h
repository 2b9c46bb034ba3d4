#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;
class SceneObject;

// Runs the layout system (LayoutInterfaces.h) over layout roots. A root is the topmost object of a
// chain of layout groups above a changed object; marking any object in the chain queues its root, and
// the queue is rebuilt at the UI layout stage, parents before children. The UI system owns the queue.
class LayoutRebuilder {
public:
    // Queues the layout root of `rect` for the next layout stage; nothing when no layout controls it.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the subtree of `root` now: the horizontal inputs and rectangles, then the vertical ones.
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    // The root whose rebuild lays out `rect`, or nullptr when no layout controls it.
    static RectTransform* FindLayoutRoot(RectTransform& rect);

    void Mark(RectTransform& root);
    bool HasQueued() const { return !_queue.empty(); }
    // Rebuilds the queued roots; returns the pass number they were laid out in.
    std::uint64_t RebuildQueued();
    // Rebuilds one root in a new pass.
    std::uint64_t Rebuild(RectTransform& root);
    // The number of the last pass.
    std::uint64_t Pass() const { return _pass; }

private:
    static void Calculate(RectTransform& rect, int axis);
    static void Control(RectTransform& rect, int axis, std::uint64_t pass);
    static void RunPass(RectTransform& root, std::uint64_t pass);

    std::vector<Ref<RectTransform>> _queue;
    std::vector<Ref<RectTransform>> _running;
    std::uint64_t _pass = 0;
};

}  // namespace engine
