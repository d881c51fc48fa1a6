#pragma once

#include "engine/Forward.h"
#include "engine/scene/Document.h"

#include <string>

namespace engine {

// The description of an object with its components and children, from which any number of copies can be made.
class Template {
public:
    explicit Template(Node objectDescription);

    const std::string& Name() const { return description.Key; }
    const Node& Description() const { return description; }
    // A new copy under `parent` (null: the top of the scene), with the template's local placement and active flag.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    Node description;
};

} // namespace engine
