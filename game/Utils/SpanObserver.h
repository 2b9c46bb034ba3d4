#pragma once

namespace game {

// A hook told when a span of work begins (entering true) and again when it ends, so that a measurement
// can count that work apart (the allocations a pool's growth takes, for example). Unset by default;
// a null callback unsets it.
class SpanObserver {
public:
    using Callback = void (*)(void* context, bool entering);

    void Set(Callback callback, void* context) {
        _callback = callback;
        _context = context;
    }
    bool IsSet() const { return _callback != nullptr; }

    // Tells the observer of the span's start, when `observed` and one is set, and of its end when the
    // scope ends, however it ends.
    class Scope {
    public:
        Scope(const SpanObserver& observer, bool observed)
            : _callback(observed ? observer._callback : nullptr), _context(observer._context) {
            if (_callback) _callback(_context, true);
        }
        ~Scope() {
            if (_callback) _callback(_context, false);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Callback _callback;
        void* _context;
    };

private:
    Callback _callback = nullptr;
    void* _context = nullptr;
};

}  // namespace game
