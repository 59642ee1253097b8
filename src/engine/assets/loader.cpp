/*
 * Turns a parsed value tree into live objects, parent before children. Builder walks the nodes:
 * placement first, then components through the type registry, then children, with a separate
 * context for each use of a file. References and event bindings are only queued on the context
 * during the walk; BuildRoot runs them once the tree stands and activates the root last. Objects
 * remember the file and node they were made from, which is what Instantiate builds from again.
 */
#include "engine/assets/loader.hpp"

#include <array>

#include "engine/assets/build_context.hpp"
#include "engine/assets/codec.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"

namespace eng {

namespace {

// What an object built from content remembers of its origin.
struct ObjectSource {
  // Owns the value tree that node points into, so node stays valid as long as this source is kept.
  std::shared_ptr<const ObjectTemplate> file;
  const Value* node = nullptr;
};

constexpr std::array<std::string_view, 8> kObjectKeys = {"name",       "active",   "position", "rotation",
                                                         "scale",      "components", "children", "use"};

class Builder {
 public:
  Builder(World& world, const BuildOptions& options) : world_(world), options_(options) {}

  // The order matters: build inactive, run the deferred calls, then activate. A reference may name
  // an object that comes later in the tree, so no queue runs before the whole tree exists.
  Object& BuildRoot(const std::shared_ptr<const ObjectTemplate>& file, const Value& node) {
    auto& ctx = NewContext(*file);
    bool active = true;
    Object& root = BuildNode(ctx, file, node, options_.parent, options_.scene, &active);
    try {
      for (auto& c : contexts_) c->RunDeferred();
    } catch (...) {
      world_.Destroy(root);
      throw;
    }
    if (options_.activate) root.SetActive(active);
    return root;
  }

 private:
  // Contexts are held by pointer because deferred calls keep references to them while this vector
  // grows.
  BuildContext& NewContext(const ObjectTemplate& file) {
    contexts_.push_back(std::make_unique<BuildContext>(world_, file.File().generic_string()));
    return *contexts_.back();
  }

  // Builds `node` (and, through `use:`, the file it names) under `parent`. The new object is left inactive when
  // `rootActive` is given (it receives the file's flag), else it takes its own flag at once: its subtree is still
  // inactive because the root is.
  Object& BuildNode(BuildContext& ctx, const std::shared_ptr<const ObjectTemplate>& file, const Value& node,
                    Object* parent, Scene* scene, bool* rootActive) {
    node.AllowOnlyKeys(kObjectKeys);
    const Value* use = node.Find("use");
    if (use) {
      if (!options_.resolveUse) throw use->Error(use->AsString(), "'use' is not available here");
      auto used = options_.resolveUse(use->AsString());
      auto& usedCtx = NewContext(*used);
      // The used file's root is built in full first, under its own context. Fill then lays this
      // node's keys over the same object and adds its components and children to those already
      // there.
      Object& obj = BuildNode(usedCtx, used, used->Root(), parent, scene, rootActive);
      return Fill(ctx, file, node, obj, rootActive, Over::UsedFile);
    }

    const Value* name = node.Find("name");
    Object& obj = world_.CreateObject(name ? name->AsString() : std::string("Object"), parent, scene);
    obj.SetActive(false);
    obj.SetSource(std::make_shared<ObjectSource>(ObjectSource{file, &node}));
    return Fill(ctx, file, node, obj, rootActive);
  }

  // Gives a new object its placement, components and children from `node`; a fault removes it again.
  // What a node's placement lands on: a new object, or the root of a file it uses (whose own values stand
  // where the node says nothing, its active flag included).
  enum class Over { NewObject, UsedFile };

  Object& Fill(BuildContext& ctx, const std::shared_ptr<const ObjectTemplate>& file, const Value& node, Object& obj,
               bool* rootActive, Over over = Over::NewObject) {
    try {
      // Parents are filled before their children, so the first object to arrive is the top of the
      // file. When that node has a use key, one object is the root of both contexts.
      if (!ctx.HasRoot()) ctx.SetRoot(obj);
      ApplyPlacement(ctx, node, obj, rootActive, over);
      ctx.SetCurrent(obj);
      BuildComponentsAndChildren(ctx, file, node, obj);
    } catch (...) {
      // Each level destroys its own object and rethrows, so a fault deep in the tree unwinds up to
      // the root.
      world_.Destroy(obj);
      throw;
    }
    return obj;
  }

  void ApplyPlacement(BuildContext& ctx, const Value& node, Object& obj, bool* rootActive, Over over) {
    if (auto* v = node.Find("name")) obj.SetName(v->AsString());
    if (auto* v = node.Find("position")) {
      Vec3 p;
      Codec<Vec3>::Read(*v, p, ctx);
      obj.SetLocalPosition(p);
    }
    if (auto* v = node.Find("rotation")) obj.SetLocalRotation(v->AsFloat());
    if (auto* v = node.Find("scale")) {
      Vec3 s{1, 1, 1};
      // One number scales x and y: 2 gives (2, 2, 1). For [2, 3] the Vec3 codec returns z as 0,
      // which would flatten the object, so z is put back to 1, giving (2, 3, 1).
      if (v->GetKind() == Value::Kind::Number) {
        s = {v->AsFloat(), v->AsFloat(), 1};
      } else {
        Codec<Vec3>::Read(*v, s, ctx);
        if (v->List().size() == 2) s.z = 1;
      }
      obj.SetLocalScale(s);
    }
    // If the used file says active: false and this node is silent, the false stands; going on
    // would switch a child back on.
    if (over == Over::UsedFile && !node.Find("active")) return;
    // A root's flag is only stored here, for BuildRoot to apply last; other objects take theirs at
    // once.
    const bool active = node.Find("active") ? node.Get("active").AsBool() : (rootActive ? *rootActive : true);
    if (rootActive)
      *rootActive = active;
    else
      obj.SetActive(active);
  }

  void BuildComponentsAndChildren(BuildContext& ctx, const std::shared_ptr<const ObjectTemplate>& file,
                                  const Value& node, Object& obj) {
    if (auto* comps = node.Find("components"))
      for (const Value& entry : comps->List()) AddComponent(ctx, entry, obj);
    if (auto* children = node.Find("children"))
      for (const Value& child : children->List()) {
        BuildNode(ctx, file, child, &obj, nullptr, nullptr);
        // Building the child moved the context's current object to it, so it is set back here.
        ctx.SetCurrent(obj);
      }
  }

  void AddComponent(BuildContext& ctx, const Value& entry, Object& obj) {
    const auto map = entry.Map();
    if (map.size() != 1) throw entry.Error("", "a component is written as { TypeName: { fields } }");
    const auto& typeEntry = map[0];
    const TypeInfo* info = TypeRegistry::Instance().Find(typeEntry.key);
    // Plain records are registered without addTo, so they are refused here like unknown names.
    if (!info || !info->addTo) throw typeEntry.Error("unknown component type '" + typeEntry.key + "'");
    Component& c = info->addTo(obj);
    // Field readers cast this void pointer straight back to the registered type, so it must come
    // from cast, not from the Component address.
    void* instance = info->cast(c);
    if (!typeEntry.value.IsNull()) ReadRecordFields(*info, instance, typeEntry.value, ctx);
  }

  World& world_;
  const BuildOptions& options_;
  std::vector<std::unique_ptr<BuildContext>> contexts_;
};

}  // namespace

// Fields the map leaves out keep the values they had. A reader may queue a later write to its
// field, so instance must stay at its address until the deferred calls have run.
void ReadRecordFields(const TypeInfo& info, void* instance, const Value& value, BuildContext& ctx) {
  for (const auto& entry : value.Map()) {
    const FieldInfo* field = info.FindField(entry.key);
    if (!field) throw entry.Error("unknown field '" + entry.key + "' of " + info.name);
    field->read(instance, entry.value, ctx);
  }
}

void* FindComponentOf(const TypeInfo& info, Object& object, const Value& at) {
  // Components are tried in the object's order; cast is a dynamic_cast, so a derived type matches
  // too.
  for (auto& c : object.Components())
    if (c->Alive())
      if (void* p = info.cast(*c)) return p;
  throw at.Error(object.Name(), "object '" + object.Name() + "' has no " + info.name);
}

// Checks the keys at once but leaves the names for later, since the target may not be built yet.
void ReadEvent(const Value& value, Event& out, BuildContext& ctx) {
  out.Clear();
  for (const Value& call : value.List()) {
    call.AllowOnlyKeys({"target", "call", "arg"});
    const Value& target = call.Get("target");
    const Value& what = call.Get("call");
    const Value* arg = call.Find("arg");
    // The event and the values are captured by reference and must live until RunDeferred; arg is a
    // copied pointer and may be null.
    ctx.Defer([&out, &target, &what, arg, &ctx] {
      const std::string& spec = what.AsString();
      // Splits at the first dot: "Door.Open" gives type "Door" and operation "Open".
      const size_t dot = spec.find('.');
      if (dot == std::string::npos) throw what.Error(spec, "write the call as Type.Operation");
      const std::string typeName = spec.substr(0, dot), opName = spec.substr(dot + 1);
      const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
      if (!info) throw what.Error(typeName, "unknown component type '" + typeName + "'");
      const OperationInfo* op = info->FindOperation(opName);
      if (!op) throw what.Error(opName, typeName + " has no operation '" + opName + "'");
      Object& obj = ctx.ResolveObject(target);
      Component* comp = nullptr;
      for (auto& c : obj.Components())
        if (c->Alive() && info->cast(*c)) comp = c.get();
      if (!comp) throw target.Error(obj.Name(), "object '" + obj.Name() + "' has no " + typeName);
      BoundArg bound;
      using Takes = OperationInfo::Takes;
      // Operations that take an object or a finger get them from EventArgs when the event fires,
      // so an arg in content is refused for them.
      const bool needsArg = op->takes == Takes::Int || op->takes == Takes::Float || op->takes == Takes::Bool ||
                            op->takes == Takes::Text;
      if (needsArg && !arg) throw what.Error(opName, spec + " needs an 'arg'");
      if (!needsArg && arg) throw arg->Error(opName, spec + " takes no 'arg'");
      // The type stored must match the std::get in the operation's wrapper, or the call would
      // throw std::bad_variant_access when the event fires.
      switch (op->takes) {
        case Takes::Int: bound = arg->AsInt(); break;
        case Takes::Float: bound = arg->AsFloat(); break;
        case Takes::Bool: bound = arg->AsBool(); break;
        case Takes::Text: bound = arg->AsString(); break;
        default: break;
      }
      out.Bind({Handle<Component>(comp), spec, std::move(bound), op->invoke});
    });
  }
}

void Codec<Vec2>::Read(const Value& v, Vec2& out, BuildContext&) {
  if (v.IsMap()) {
    v.AllowOnlyKeys({"x", "y"});
    out = {v.Get("x").AsFloat(), v.Get("y").AsFloat()};
    return;
  }
  const auto l = v.List();
  if (l.size() != 2) throw v.Error("", "expected [x, y]");
  out = {l[0].AsFloat(), l[1].AsFloat()};
}

void Codec<Vec3>::Read(const Value& v, Vec3& out, BuildContext&) {
  const auto l = v.List();
  if (l.size() != 2 && l.size() != 3) throw v.Error("", "expected [x, y] or [x, y, z]");
  out = {l[0].AsFloat(), l[1].AsFloat(), l.size() == 3 ? l[2].AsFloat() : 0.f};
}

void Codec<Color>::Read(const Value& v, Color& out, BuildContext&) {
  const std::string& s = v.AsString();
  if (!Color::Parse(s.c_str(), out)) throw v.Error(s, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
}

Object& BuildFromTemplate(World& world, const std::shared_ptr<const ObjectTemplate>& tmpl,
                          const BuildOptions& options) {
  Builder b(world, options);
  return b.BuildRoot(tmpl, tmpl->Root());
}

std::shared_ptr<const ObjectTemplate> SourceTemplateOf(const Object& object) {
  auto src = std::static_pointer_cast<const ObjectSource>(object.Source());
  return src ? src->file : nullptr;
}

Object* Instantiate(World& world, const Object& original, const BuildOptions& options) {
  auto src = std::static_pointer_cast<const ObjectSource>(original.Source());
  if (!src || !src->file) return nullptr;
  Builder b(world, options);
  // Builds from the stored node, not from the original's present state, so changes made since then
  // are not copied. The node may sit below its file's root; the copy is then the root of its
  // context.
  Object& copy = b.BuildRoot(src->file, *src->node);
  return &copy;
}

}  // namespace eng
