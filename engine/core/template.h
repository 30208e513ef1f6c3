#pragma once
// A template is a named builder of a scene object tree. Scene::spawn makes a
// copy named after the template with "(Clone)" appended.
#include <functional>
#include <string>
#include <utility>

namespace tb {

class SceneObject;

class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(build_); }
    explicit operator bool() const { return valid(); }
    void build(SceneObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace tb
