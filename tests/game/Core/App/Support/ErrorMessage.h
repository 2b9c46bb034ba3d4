#pragma once

#include <exception>
#include <functional>
#include <string>

namespace content_test_support {

// The message of the exception `action` throws, or "<no error>".
inline std::string ErrorMessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace content_test_support
