#include "engine/scene/SceneLoader.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Assets.h"
#include "engine/scene/FieldDecoder.h"
#include "engine/scene/Template.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

/// Where a file's paths start: a scene's root objects, or a template's one root.
struct Scope {
    std::vector<GameObject*> roots;
    bool isTemplate = false;

    GameObject* resolve(const std::string& path) const {
        if (isTemplate) {
            if (roots.empty()) return nullptr;
            if (path.empty() || path == ".") return roots.front();
            Transform* t = roots.front()->transform().find(path);
            return t ? &t->gameObject() : nullptr;
        }
        const auto slash = path.find('/');
        const std::string head = path.substr(0, slash);
        for (GameObject* root : roots) {
            if (root->name != head) continue;
            if (slash == std::string::npos) return root;
            if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }
};

struct LoadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Builds the objects of one file: first every object and component, then every field, so
/// references may point forwards.
class ObjectBuilder {
public:
    ObjectBuilder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

    GameObject& build(const json& entry, Transform* parent, Scope& scope, const std::string& path) {
        if (!entry.is_object()) fail(path, "an object entry must be a JSON object");
        if (entry.contains("template")) return buildInstance(entry, parent, scope, path);
        GameObject& o = scene_.createObject(entry.value("name", std::string("GameObject")), parent);
        const std::string here = path.empty() ? o.name : path + "/" + o.name;
        applyHeader(o, entry, here, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        if (entry.contains("components")) {
            const json& list = entry["components"];
            if (!list.is_array()) fail(here, "'components' must be an array");
            for (const json& c : list) addComponent(o, c, scope, here);
        }
        if (entry.contains("children")) {
            const json& list = entry["children"];
            if (!list.is_array()) fail(here, "'children' must be an array");
            for (const json& child : list) build(child, &o.transform(), scope, here);
        }
        return o;
    }

    void applyFields() {
        // Fields after all objects exist; the deepest scopes' own fields were queued first.
        for (const PendingFields& p : pending_) {
            DecodeContext ctx{[&](const std::string& path) { return p.scope->resolve(path); }};
            std::string why;
            if (!decodeRecord(p.component->type().fields, p.component, *p.values, ctx, why, "type"))
                fail(p.objectPath, p.component->type().name + " " + why);
        }
    }

    void keepScope(std::unique_ptr<Scope> s) { scopes_.push_back(std::move(s)); }

    [[noreturn]] void fail(const std::string& objectPath, const std::string& what) const {
        throw LoadFailure(file_ + ": object '" + objectPath + "': " + what);
    }

private:
    struct PendingFields {
        Component* component;
        const json* values;
        const Scope* scope;
        std::string objectPath;
    };

    void applyHeader(GameObject& o, const json& entry, const std::string& here, std::set<std::string> allowed) {
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!allowed.contains(it.key())) fail(here, "unknown key '" + it.key() + "'");
        if (entry.contains("name") && !entry["name"].is_string()) fail(here, "'name' must be text");
        if (entry.contains("tag")) {
            if (!entry["tag"].is_string()) fail(here, "'tag' must be text");
            o.tag = entry["tag"].get<std::string>();
        }
        if (entry.contains("layer")) {
            const int layer = entry["layer"].is_string() ? layers::fromName(entry["layer"].get<std::string>()) : -1;
            if (layer < 0) fail(here, "unknown layer " + entry["layer"].dump());
            o.layer = layer;
        }
        Transform& t = o.transform();
        if (entry.contains("position")) t.setLocalPosition(vec3(entry["position"], here, "position"));
        if (entry.contains("rotation")) t.setLocalRotation(eulerDegrees(vec3(entry["rotation"], here, "rotation")));
        if (entry.contains("scale")) t.setLocalScale(vec3(entry["scale"], here, "scale"));
        if (entry.contains("active")) {
            if (!entry["active"].is_boolean()) fail(here, "'active' must be true or false");
            o.setActive(entry["active"].get<bool>());
        }
    }

    Vec3 vec3(const json& v, const std::string& here, const char* key) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            fail(here, std::string("'") + key + "' must be [x, y, z]");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    void addComponent(GameObject& o, const json& c, const Scope& scope, const std::string& here) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            fail(here, "a component entry needs a \"type\"");
        const std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = scene_.runtime().registry.find(typeName);
        if (!type) fail(here, "unknown component " + typeName);
        Component* made = o.addComponent(*type);
        pending_.push_back({made, &c, &scope, here});
    }

    GameObject& buildInstance(const json& entry, Transform* parent, Scope& outer, const std::string& path) {
        if (!entry["template"].is_string()) fail(path, "'template' must be a path");
        std::string why;
        auto source = Assets::instance().load<Template>("template", entry["template"].get<std::string>(), why);
        if (!source) throw LoadFailure(why);  // the template's own message names its file
        auto inner = std::make_unique<Scope>();
        inner->isTemplate = true;
        Scope& scope = *inner;
        keepScope(std::move(inner));
        GameObject& o = build(source->root, parent, scope, path);
        scope.roots.push_back(&o);
        if (entry.contains("name")) {
            if (!entry["name"].is_string()) fail(path, "'name' must be text");
            o.name = entry["name"].get<std::string>();
        }
        const std::string here = path.empty() ? o.name : path + "/" + o.name;
        applyHeader(o, entry, here, {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "set"});
        if (entry.contains("set")) applyOverrides(o, entry["set"], outer, here);
        return o;
    }

    void applyOverrides(GameObject& o, const json& set, const Scope& outer, const std::string& here) {
        if (!set.is_object()) fail(here, "'set' must map component types to fields");
        for (auto it = set.begin(); it != set.end(); ++it) {
            Component* target = nullptr;
            for (auto& c : o.components())
                if (c->type().name == it.key()) target = c.get();
            if (!target) fail(here, "'set' names " + it.key() + ", which the template's root does not carry");
            if (!it.value().is_object()) fail(here, "'set' of " + it.key() + " must be an object");
            pending_.push_back({target, &it.value(), &outer, here});
        }
    }

    Scene& scene_;
    std::string file_;
    std::vector<PendingFields> pending_;
    std::vector<std::unique_ptr<Scope>> scopes_;
};

bool readJson(const std::filesystem::path& file, json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    try {
        out = json::parse(in, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        error = file.string() + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

std::string displayName(const std::filesystem::path& file) {
    const auto rel = file.lexically_relative(Assets::instance().resolve(""));
    return rel.empty() || rel.native().starts_with("..") ? file.string() : rel.generic_string();
}

} // namespace

bool loadSceneFile(Scene& scene, const std::filesystem::path& file, std::string& error) {
    json data;
    if (!readJson(file, data, error)) return false;
    const std::string name = displayName(file);
    try {
        ObjectBuilder builder(scene, name);
        if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array())
            throw LoadFailure(name + ": a scene file holds {\"objects\": [...]}");
        auto scope = std::make_unique<Scope>();
        Scope& s = *scope;
        builder.keepScope(std::move(scope));
        for (const json& entry : data["objects"]) s.roots.push_back(&builder.build(entry, nullptr, s, ""));
        builder.applyFields();
    } catch (const LoadFailure& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool populateSceneByName(Scene& scene) {
    std::string error;
    const auto file = Assets::instance().resolve("scenes/" + scene.name() + ".json");
    if (loadSceneFile(scene, file, error)) return true;
    debugLog(error);
    return false;
}

namespace {

GameObject& buildTemplate(Scene& scene, const Template& source, Transform* parent) {
    ObjectBuilder builder(scene, source.path);
    auto scope = std::make_unique<Scope>();
    scope->isTemplate = true;
    Scope& s = *scope;
    builder.keepScope(std::move(scope));
    GameObject& root = builder.build(source.root, parent, s, "");
    s.roots.push_back(&root);
    builder.applyFields();
    return root;
}

/// Templates are checked by building them once, in a scene of their own that never runs.
Runtime& checkingRuntime() {
    static Runtime* runtime = nullptr;
    if (!runtime) runtime = new Runtime();  // lives for the program; components may refer to it
    return *runtime;
}

std::map<std::string, ContentCheck>& contentChecks() {
    static std::map<std::string, ContentCheck> checks;
    return checks;
}

std::set<std::string>& templatesBeingLoaded() {
    static std::set<std::string> names;
    return names;
}

} // namespace

GameObject& instantiate(Scene& scene, const Template& source, Vec3 position, Quat rotation, Transform* parent) {
    GameObject* made = nullptr;
    try {
        made = &buildTemplate(scene, source, parent);
    } catch (const LoadFailure& e) {
        // Cannot happen for a checked template; say so rather than leave half an object.
        debugLog(e.what());
        throw;
    }
    made->name += "(Clone)";
    made->transform().setPosition(position);
    made->transform().setRotation(rotation);
    return *made;
}

GameObject& instantiate(Scene& scene, const Template& source) {
    const json& r = source.root;
    Vec3 p{0}, e{0};
    if (r.contains("position")) p = {r["position"][0].get<float>(), r["position"][1].get<float>(), r["position"][2].get<float>()};
    if (r.contains("rotation")) e = {r["rotation"][0].get<float>(), r["rotation"][1].get<float>(), r["rotation"][2].get<float>()};
    return instantiate(scene, source, p, eulerDegrees(e));
}

void registerTemplateAssets() {
    Assets::instance().registerKind("template", [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
        auto t = std::make_shared<Template>();
        t->path = displayName(file);
        if (!readJson(file, t->root, error)) return nullptr;
        if (!templatesBeingLoaded().insert(t->path).second) {
            error = t->path + ": the template contains itself";
            return nullptr;
        }
        Runtime& rt = checkingRuntime();
        Scene scratch(rt, "template check");
        scratch.makeInert();
        try {
            buildTemplate(scratch, *t, nullptr);
        } catch (const LoadFailure& e) {
            error = e.what();
            t.reset();
        }
        templatesBeingLoaded().erase(displayName(file));
        return t;
    });
}

bool checkAllScenes(Runtime& runtime, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path root = Assets::instance().resolve("");
    for (const char* folder : {"templates", "scenes"}) {
        if (!fs::is_directory(root / folder)) continue;
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(root / folder))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            if (std::string(folder) == "templates") {
                if (!Assets::instance().load("template", f.lexically_relative(root).generic_string(), error)) return false;
                continue;
            }
            Scene scratch(runtime, f.stem().string());
            scratch.makeInert();
            if (!loadSceneFile(scratch, f, error)) return false;
        }
    }
    for (const auto& [name, check] : contentChecks())
        if (!check(runtime, error)) return false;
    return true;
}

void setContentCheck(const std::string& name, ContentCheck check) { contentChecks()[name] = std::move(check); }

GameObject* findByPath(Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& o : scene.objects()) {
        if (o->destroyed() || o->transform().parent() || o->name != head) continue;
        if (slash == std::string_view::npos) return o.get();
        Transform* t = o->transform().find(std::string(path.substr(slash + 1)));
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}

} // namespace engine
