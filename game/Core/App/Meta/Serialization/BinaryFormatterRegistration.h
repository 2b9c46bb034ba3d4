#pragma once

#include "engine/serialization/BinaryFormatters.h"

namespace game::detail {

// A base that registers Self's binary formatter the first time a Self is made (by any constructor),
// once per process.
template <class Self>
class BinaryFormatterRegistration {
protected:
    BinaryFormatterRegistration() { RegisterOnce(); }
    BinaryFormatterRegistration(const BinaryFormatterRegistration&) { RegisterOnce(); }
    BinaryFormatterRegistration& operator=(const BinaryFormatterRegistration&) = default;

private:
    static void RegisterOnce() {
        static const bool registered = (Self::RegisterFormatter(), true);
        (void)registered;
    }
};

}  // namespace game::detail
