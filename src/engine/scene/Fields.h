#pragma once

#include "engine/Curve.h"
#include "engine/EnumName.h"
#include "engine/Math.h"
#include "engine/scene/Document.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// Reads the member of the same name from scene data: `READ_FIELD(fields, ButtonPlay);`
#define READ_FIELD(fields, member) (fields).Required(#member, member)
#define READ_OPTIONAL(fields, member) (fields).Optional(#member, member)

namespace engine {

// A number that is drawn anew each time it is needed. In data: one number, or [min, max].
struct FloatRange {
    float Min = 0, Max = 0;
};

// Reads a record from a map of a data file. A missing, malformed or unknown key throws an AssetError that names file,
// line and key. It reads booleans, numbers, strings, vectors, colours, curves, enumerations with NamesOf (a list of
// names is their union), pointers to scene objects, components, templates, sprites and clips, records that have
// `void Read(Fields&)`, and vectors, arrays and optionals of all these.
class Fields {
public:
    // References to objects are looked up from `owner`, when there is one.
    explicit Fields(const Node& map, SceneObject* owner = nullptr);

    template <class T>
    void Required(std::string_view key, T& value)
    {
        Convert(Require(key), value);
    }

    // Leaves the value as it is when the key is absent.
    template <class T>
    bool Optional(std::string_view key, T& value)
    {
        const Node* node = Take(key);
        if (node)
            Convert(*node, value);
        return node != nullptr;
    }

    // For values with a syntax of their own. Both mark the key as known; Take gives null when it is absent.
    const Node* Take(std::string_view key);
    const Node& Require(std::string_view key);
    const Node& Source() const { return source; }
    SceneObject* Owner() const { return owner; }
    [[noreturn]] void Fail(std::string_view reason) const { source.Fail(reason); }
    // Refuses the first key that nobody asked for.
    void Finish() const;

    void Convert(const Node& node, bool& value) const;
    void Convert(const Node& node, float& value) const;
    void Convert(const Node& node, double& value) const;
    void Convert(const Node& node, std::string& value) const;
    void Convert(const Node& node, Vec2& value) const;
    void Convert(const Node& node, Vec3& value) const;
    void Convert(const Node& node, Color& value) const;
    void Convert(const Node& node, Curve& value) const;
    void Convert(const Node& node, FloatRange& value) const;
    void Convert(const Node& node, SceneObject*& value) const;
    void Convert(const Node& node, const Template*& value) const;
    void Convert(const Node& node, const Sprite*& value) const;
    void Convert(const Node& node, const AudioClip*& value) const;

    template <std::integral T>
    void Convert(const Node& node, T& value) const
    {
        const std::int64_t wide = Integer(node);
        if (!std::in_range<T>(wide))
            node.Fail("the number is out of range");
        value = static_cast<T>(wide);
    }

    template <class E>
        requires std::is_enum_v<E>
    void Convert(const Node& node, E& value) const
    {
        if (node.IsList()) {
            std::underlying_type_t<E> bits = 0;
            for (const Node& item : node.Items) {
                Convert(item, value);
                bits |= static_cast<std::underlying_type_t<E>>(value);
            }
            value = static_cast<E>(bits);
            return;
        }
        for (const EnumName<E>& entry : NamesOf(E{})) {
            if (entry.Name == Scalar(node)) {
                value = entry.Value;
                return;
            }
        }
        node.Fail("unknown value \"" + node.Value + "\"");
    }

    // Needs the component's class to be complete.
    template <std::derived_from<Component> T>
    void Convert(const Node& node, T*& value) const
    {
        SceneObject* object = nullptr;
        Convert(node, object);
        value = object ? object->GetComponent<T>() : nullptr;
        if (object && !value)
            FailMissingComponent(node, *object, typeid(T));
    }

    template <class T>
        requires requires(T& record, Fields& fields) { record.Read(fields); }
    void Convert(const Node& node, T& record) const
    {
        Fields inner{node, owner};
        record.Read(inner);
        inner.Finish();
    }

    template <class T>
    void Convert(const Node& node, std::optional<T>& value) const
    {
        if (node.IsNull())
            value.reset();
        else
            Convert(node, value.emplace());
    }

    template <class T>
    void Convert(const Node& node, std::vector<T>& values) const
    {
        values = std::vector<T>(ListSize(node));
        for (std::size_t i = 0; i < values.size(); ++i)
            Convert(node.Items[i], values[i]);
    }

    template <class T, std::size_t N>
    void Convert(const Node& node, std::array<T, N>& values) const
    {
        if (ListSize(node) != N)
            node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            Convert(node.Items[i], values[i]);
    }

private:
    static const std::string& Scalar(const Node& node);
    static std::int64_t Integer(const Node& node);
    static std::size_t ListSize(const Node& node);
    [[noreturn]] static void FailMissingComponent(const Node& node, const SceneObject& object,
                                                  const std::type_info& type);

    const Node& source;
    SceneObject* owner;
    std::vector<bool> taken;
};

// Reads [left, top, right, bottom], or one number for all four, into (left, bottom) and (right, top).
void ReadInsets(Fields& fields, std::string_view key, Vec2& min, Vec2& max);

// Reads a whole document, such as a level, into a record.
template <class T>
void ReadRecord(const Node& document, T& record)
{
    Fields{document}.Convert(document, record);
}

} // namespace engine
