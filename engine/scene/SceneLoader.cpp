/*
 * Turns JSON scene and template data into live objects in two passes. One ObjectBuilder serves one
 * load: build() walks the entries, makes objects and components and queues their field values,
 * then applyFields() decodes the queue once every path can be resolved. Scene loading, cloning a
 * template and checking a template all take this route, each inside guarded(), which turns an
 * exception into one error line. A template named by an entry is fetched through the assets, whose
 * "template" loader test-builds it in a scratch scene and so may load further templates in turn.
 * Scopes tie the passes together, recording which roots a queued path starts from.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/scene/FieldDecoder.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneCheck.h"
#include "engine/scene/Template.h"

#include <set>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

/// Where a file's paths start: a scene's root objects, or a template's one root.
struct Scope {
    // Filled only after build() returns, so paths resolve properly from applyFields() on and not
    // during the building. The pointers own nothing; the scene holds the objects.
    std::vector<GameObject*> roots;
    bool isTemplate = false;

    GameObject* resolve(const std::string& path) const {
        // A template path starts below its one root, whose own name plays no part. Renaming an
        // instance therefore leaves the references inside it intact.
        if (isTemplate) {
            if (roots.empty()) return nullptr;
            if (path.empty() || path == ".") return roots.front();
            Transform* t = roots.front()->transform().find(path);
            return t ? &t->gameObject() : nullptr;
        }
        // "Jugador/Ojos" splits into the head "Jugador" and the rest "Ojos". Without a slash the
        // position is npos, and substr then gives the whole path as head.
        const auto slash = path.find('/');
        const std::string head = path.substr(0, slash);
        for (GameObject* root : roots) {
            if (root->name != head) continue;
            if (slash == std::string::npos) return root;
            // When this root lacks the rest of the path the loop goes on, so a later root of the
            // same name can still supply it.
            if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }
};

// Carries a message that already names file and object. guarded() passes it on unchanged, while
// other exceptions get the file name put in front.
struct LoadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Builds the objects of one file: first every object and component, then every field, so
/// references may point forwards.
class ObjectBuilder {
public:
    ObjectBuilder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

    /// `level` counts objects from the file's top (0 for a root object).
    GameObject& build(const json& entry, Transform* parent, Scope& scope, const std::string& path, int level) {
        if (!entry.is_object()) fail(path, "an object entry must be a JSON object, not " + shortDump(entry));
        // Levels count from 0, so the deepest one accepted is kObjectLevels - 1. The test comes
        // before anything is made at this level and bounds the recursion.
        if (level >= limits::kObjectLevels)
            fail(path, "objects nest deeper than " + std::to_string(limits::kObjectLevels) + " levels");
        if (++built_ > limits::kObjects) fail(path, "more than " + std::to_string(limits::kObjects) + " objects");
        if (entry.contains("template")) return buildInstance(entry, parent, scope, path, level);
        const std::string name = nameOf(entry, path);
        GameObject& o = scene_.createObject(name, parent);
        // Noted before the header is read, so that a failure further down still leaves
        // instantiate() a root to destroy.
        if (!first_) first_ = &o;
        const std::string here = path.empty() ? o.name : path + "/" + o.name;
        // This list is the full set of keys a plain entry may have. "set" is missing from it
        // because it belongs to instances, so here it fails as an unknown key.
        applyHeader(o, entry, here, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        if (entry.contains("components")) {
            const json& list = entry["components"];
            if (!list.is_array()) fail(here, "'components' must be an array");
            for (const json& c : list) addComponent(o, c, scope, here);
        }
        if (entry.contains("children")) {
            const json& list = entry["children"];
            if (!list.is_array()) fail(here, "'children' must be an array");
            // Children share their parent's scope: a reference on a deep child still starts at the
            // file's roots, not at that child.
            for (const json& child : list) build(child, &o.transform(), scope, here, level + 1);
        }
        return o;
    }

    // Runs once, after the last build() and after the roots are in their scopes. Queue order
    // matters: a template's own fields were queued before the "set" of the entry using it, so with
    // "Vida" 100 in the template and 80 in "set", 80 is written last and stays. The first bad
    // field ends the load.
    void applyFields() {
        // Fields after all objects exist; the deepest scopes' own fields were queued first.
        for (const PendingFields& p : pending_) {
            DecodeContext ctx{[&](const std::string& path) { return p.scope->resolve(path); }, &scene_.runtime().assets};
            std::string why;
            if (!decodeRecord(p.component->type().fields, p.component, *p.values, ctx, why, "type"))
                fail(p.objectPath, p.component->type().name + " " + why);
        }
    }

    // Takes ownership until the builder goes, since queued fields point at their scope. Each Scope
    // has its own allocation, so growth of the vector does not move it.
    void keepScope(std::unique_ptr<Scope> s) { scopes_.push_back(std::move(s)); }

    /// The first object made: the root of what was built, also when building failed.
    GameObject* firstObject() const { return first_; }

    [[noreturn]] void fail(const std::string& objectPath, const std::string& what) const {
        throw LoadFailure(file_ + ": object '" + shortPath(objectPath) + "': " + what);
    }

    /// A long path keeps its end, where the problem is: "…/Brazo/Mano".
    static std::string shortPath(const std::string& path) {
        constexpr std::size_t kShown = 80;
        if (path.size() <= kShown) return escapeControls(path);
        // For a path of 100 bytes the cut starts at byte 20. It then moves past UTF-8 continuation
        // bytes (10xxxxxx), so the shown part does not begin in the middle of a character.
        std::size_t from = path.size() - kShown;
        while (from < path.size() && (static_cast<unsigned char>(path[from]) & 0xC0) == 0x80) ++from;
        return "…" + escapeControls(path.substr(from));
    }

private:
    // Holds plain pointers: component, JSON values and scope must all still exist, unmoved, when
    // applyFields() reads them. The path is a copy taken at queue time, so a template root renamed
    // later is still reported under its earlier name.
    struct PendingFields {
        Component* component;
        const json* values;
        const Scope* scope;
        std::string objectPath;
    };

    /// The entry's "name", checked before anything uses it.
    std::string nameOf(const json& entry, const std::string& path) const {
        if (!entry.contains("name")) return "GameObject";
        const json& name = entry["name"];
        if (!name.is_string()) fail(path, "'name' must be text, not " + shortDump(name));
        return name.get<std::string>();
    }

    // For an instance this runs twice on the same object, first with the template root's entry and
    // then with the instance's. Only keys that are present change anything, so what the instance
    // leaves out keeps the template's value. Unknown keys are refused before the first change.
    void applyHeader(GameObject& o, const json& entry, const std::string& here, std::set<std::string> allowed) {
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!allowed.contains(it.key())) fail(here, "unknown key '" + excerpt(it.key()) + "'");
        if (entry.contains("tag")) {
            if (!entry["tag"].is_string()) fail(here, "'tag' must be text, not " + shortDump(entry["tag"]));
            o.tag = entry["tag"].get<std::string>();
        }
        if (entry.contains("layer")) {
            // A layer that is not text becomes -1, joining names that give a negative result in
            // the one failure below.
            const int layer = entry["layer"].is_string() ? layers::fromName(entry["layer"].get<std::string>()) : -1;
            if (layer < 0) fail(here, "unknown layer " + shortDump(entry["layer"]));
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
        // The order of the tests matters: type and size are settled before the elements are
        // indexed, and the failure throws before any conversion to float.
        if (!v.is_array() || v.size() != 3 || !isFiniteFloat(v[0]) || !isFiniteFloat(v[1]) || !isFiniteFloat(v[2]))
            fail(here, std::string("'") + key + "' must be [x, y, z] of finite numbers, not " + shortDump(v));
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    // Only attaches the component; its values wait in the queue, because a reference among them
    // may name an object not built yet.
    void addComponent(GameObject& o, const json& c, const Scope& scope, const std::string& here) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            fail(here, "a component entry needs a \"type\"");
        const std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = scene_.runtime().registry.find(typeName);
        if (!type) fail(here, "unknown component " + excerpt(typeName));
        Component* made = o.addComponent(*type);
        pending_.push_back({made, &c, &scope, here});
    }

    GameObject& buildInstance(const json& entry, Transform* parent, Scope& outer, const std::string& path, int level) {
        // No object exists yet, so failures up to the template's load are reported under the name
        // the entry asks for.
        const std::string named = path.empty() ? nameOf(entry, path) : path + "/" + nameOf(entry, path);
        if (!entry["template"].is_string()) fail(named, "'template' must be a path, not " + shortDump(entry["template"]));
        std::string why;
        // Loading can run the template's check, which builds it in a scratch scene with a builder
        // of its own, so object counts there do not add to this one.
        auto source = scene_.runtime().assets.load<Template>("template", entry["template"].get<std::string>(), why);
        if (!source) fail(named, "'template': " + why);  // the template's own message names its file
        auto inner = std::make_unique<Scope>();
        inner->isTemplate = true;
        Scope& scope = *inner;
        keepScope(std::move(inner));
        // An instance of a template with a root and two children counts 1 on entry, 0 here, then 3
        // after the build below.
        --built_;  // the template's root is this entry's object
        // Path and level are passed on unchanged, as the template's root stands in this entry's
        // place. That root may itself be an instance, which leads back here with another scope.
        GameObject& o = build(source->root, parent, scope, path, level);
        scope.roots.push_back(&o);
        if (entry.contains("name")) o.name = nameOf(entry, path);
        const std::string here = path.empty() ? o.name : path + "/" + o.name;
        // Must follow the build, or the template's own header would overwrite the instance's.
        // "components" and "children" are not accepted on an instance.
        applyHeader(o, entry, here, {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "set"});
        // Paths in "set" are written in the outer file, so they resolve from its roots and not
        // from inside the template.
        if (entry.contains("set")) applyOverrides(o, entry["set"], outer, here);
        return o;
    }

    void applyOverrides(GameObject& o, const json& set, const Scope& outer, const std::string& here) {
        if (!set.is_object()) fail(here, "'set' must map component types to fields");
        for (auto it = set.begin(); it != set.end(); ++it) {
            Component* target = nullptr;
            // The loop does not stop at a match: if the root carries two components of this type,
            // the later one gets the fields.
            for (auto& c : o.components())
                if (c->type().name == it.key()) target = c.get();
            if (!target) fail(here, "'set' names " + excerpt(it.key()) + ", which the template's root does not carry");
            if (!it.value().is_object()) fail(here, "'set' of " + excerpt(it.key()) + " must be an object");
            pending_.push_back({target, &it.value(), &outer, here});
        }
    }

    Scene& scene_;
    std::string file_;
    std::vector<PendingFields> pending_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::size_t built_ = 0;  // objects made so far, counted against limits::kObjects
    GameObject* first_ = nullptr;
};

// Gives a path relative to the assets folder, such as "scenes/Calle.json", and the file's full
// path when it lies outside or no relative form exists. Templates keep this text as their path,
// and the self-containment test compares it.
std::string displayName(const Assets& assets, const std::filesystem::path& file) {
    const auto rel = file.lexically_relative(assets.resolve(""));
    return excerpt(rel.empty() || rel.native().starts_with("..") ? file.string() : rel.generic_string(), 120);
}

bool readJson(const Assets& assets, const std::filesystem::path& file, json& out, std::string& error) {
    return readJsonFile(file, displayName(assets, file), out, error);
}

/// Runs one load, turning whatever it throws into its one line.
template <class Fn>
bool guarded(const std::string& file, std::string& error, Fn&& load) {
    try {
        // LoadFailure derives from std::exception, so its handler has to come first or its
        // finished message would be wrapped and shortened.
        load();
    } catch (const LoadFailure& e) {
        error = e.what();
        return false;
    } catch (const std::exception& e) {
        error = file + ": cannot be loaded (" + excerpt(e.what(), 80) + ")";
        return false;
    }
    return true;
}

}  // namespace

bool loadSceneFile(Scene& scene, const std::filesystem::path& file, std::string& error) {
    // Declared outside the lambda so that it outlives the builder, whose queue points into it.
    json data;
    if (!readJson(scene.runtime().assets, file, data, error)) return false;
    const std::string name = displayName(scene.runtime().assets, file);
    return guarded(name, error, [&] {
        ObjectBuilder builder(scene, name);
        if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array())
            throw LoadFailure(name + ": a scene file holds {\"objects\": [...]}");
        auto scope = std::make_unique<Scope>();
        Scope& s = *scope;
        builder.keepScope(std::move(scope));
        for (const json& entry : data["objects"]) s.roots.push_back(&builder.build(entry, nullptr, s, "", 0));
        // Waits for the whole loop, so a field on the first root can refer to the last one.
        builder.applyFields();
    });
}

bool populateSceneByName(Scene& scene) {
    std::string error;
    // The name becomes part of a file path below, so it is tested before being joined to the
    // folder.
    if (!isSceneName(scene.name())) {
        errorLog("\"" + excerpt(scene.name()) + "\" is no scene name: scenes are named without folders or leading dots");
        return false;
    }
    const auto file = scene.runtime().assets.resolve("scenes/" + scene.name() + ".json");
    if (!scene.runtime().assets.holds(file)) {
        debugLog("scenes/" + scene.name() + ".json: a link that leads out of the assets folder");
        return false;
    }
    if (loadSceneFile(scene, file, error)) return true;
    errorLog(error);
    return false;
}

namespace {

GameObject& buildTemplate(ObjectBuilder& builder, const Template& source, Transform* parent) {
    auto scope = std::make_unique<Scope>();
    scope->isTemplate = true;
    Scope& s = *scope;
    builder.keepScope(std::move(scope));
    GameObject& root = builder.build(source.root, parent, s, "", 0);
    // Has to precede applyFields(): with no root in the scope, every reference in the template
    // would resolve to null.
    s.roots.push_back(&root);
    builder.applyFields();
    return root;
}

/// A finite [x, y, z] under `key` of a template's root, or zero.
Vec3 rootVector(const json& root, const char* key) {
    if (!root.is_object() || !root.contains(key)) return Vec3{0};
    const json& v = root[key];
    if (!v.is_array() || v.size() != 3 || !isFiniteFloat(v[0]) || !isFiniteFloat(v[1]) || !isFiniteFloat(v[2])) return Vec3{0};
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

std::string rootName(const Template& source) {
    const json& r = source.root;
    return r.is_object() && r.contains("name") && r["name"].is_string() ? r["name"].get<std::string>() : "GameObject";
}

}  // namespace

GameObject& instantiate(Scene& scene, const Template& source, Vec3 position, Quat rotation, Transform* parent) {
    ObjectBuilder builder(scene, source.path);
    GameObject* made = nullptr;
    std::string error;
    const bool built = guarded(source.path, error, [&] { made = &buildTemplate(builder, source, parent); });
    if (!built) {
        // Only a template that skipped its check gets here. The game goes on without the clone:
        // what was half built goes, and the caller gets an empty object that goes too.
        warningLog(error);
        // Nothing was made if the failure came before the first object, and then there is nothing
        // to remove.
        if (GameObject* partial = builder.firstObject()) scene.destroy(*partial);
        made = &scene.createObject(rootName(source), parent);
        // The object is still renamed, moved and returned after this call, so the code depends on
        // destroy() not freeing it at once.
        scene.destroy(*made);
    }
    made->name += "(Clone)";
    // The given pose replaces the root's position and rotation in world terms, whatever the
    // parent. The scale from the template stays.
    made->transform().setPosition(position);
    made->transform().setRotation(rotation);
    return *made;
}

GameObject& instantiate(Scene& scene, const Template& source) {
    return instantiate(scene, source, rootVector(source.root, "position"), eulerDegrees(rootVector(source.root, "rotation")));
}

void registerTemplateAssets(Assets& assets) {
    // The templates whose check is under way, to catch one that contains itself.
    auto loading = std::make_shared<std::set<std::string>>();
    assets.registerKind("template", [&assets, loading](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
        auto t = std::make_shared<Template>();
        t->path = displayName(assets, file);
        if (!assets.owner()) {
            error = t->path + ": templates are checked by a runtime, and these assets belong to none";
            return nullptr;
        }
        if (!readJson(assets, file, t->root, error)) return nullptr;
        // With A containing B and B containing A, the second request for A finds it still listed.
        // Its entry is left in place because the outer check of A removes it.
        if (!loading->insert(t->path).second) {
            error = t->path + ": the template contains itself";
            return nullptr;
        }
        // Each check under way has one entry, so the size is the current nesting depth. This check
        // erases its own entry before giving up, or later loads would count it.
        if (loading->size() > static_cast<std::size_t>(limits::kTemplateLevels)) {
            loading->erase(t->path);
            error = t->path + ": templates nest deeper than " + std::to_string(limits::kTemplateLevels) + " levels";
            return nullptr;
        }
        // Built once, in a scene of the assets' own runtime that never runs.
        Scene scratch(*assets.owner(), "template check");
        scratch.makeInert();
        ObjectBuilder builder(scratch, t->path);
        // Copied because a failed build resets t, and the path is still needed to erase the entry.
        const std::string path = t->path;
        if (!guarded(path, error, [&] { buildTemplate(builder, *t, nullptr); })) t.reset();
        loading->erase(path);
        return t;
    });
}

GameObject* findByPath(Scene& scene, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& o : scene.objects()) {
        // Only roots that are not destroyed can match the head. Unlike Scope::resolve(), the first
        // match decides: if it lacks the rest of the path, the result is null.
        if (o->destroyed() || o->transform().parent() || o->name != head) continue;
        if (slash == std::string_view::npos) return o.get();
        Transform* t = o->transform().find(std::string(path.substr(slash + 1)));
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace engine
