#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/serialization/BinaryReader.h"
#include "engine/serialization/BinaryWriter.h"
#include "engine/serialization/MemberKinds.h"

namespace engine {

// Writes and reads one value of a type known only at run time.
struct BinaryFormatter {
    std::type_index type;
    std::string typeName;
    void (*write)(BinaryWriter& writer, const void* value);
    void (*read)(BinaryReader& reader, void* value);
};

// The binary formatters registered by type, for code that holds a value only through its type (a
// table read by the name of its record type). Types register themselves, typically the first time
// they are used; the formatter of a type is the binary form of BinaryWriter.h. Thread-safe.
class BinaryFormatters {
public:
    // Registers T's formatter unless one for exactly T is registered; true when this call did.
    template <class T>
    static bool Register() {
        return Add(BinaryFormatter{
            std::type_index(typeid(T)),
            serialization::TypeDisplayName<T>(),
            [](BinaryWriter& writer, const void* value) { writer.Write(*static_cast<const T*>(value)); },
            [](BinaryReader& reader, void* value) { reader.Read(*static_cast<T*>(value)); },
        });
    }

    // The formatter of exactly `type`, or nullptr. Entries stay valid for the process.
    static const BinaryFormatter* Find(std::type_index type);
    template <class T>
    static const BinaryFormatter* Find() {
        return Find(std::type_index(typeid(T)));
    }

private:
    static bool Add(BinaryFormatter formatter);
};

}  // namespace engine
