/*
 * Turns the JSON text of a rig, and of the rigs it is based on, into one checked Rig. ReadRig
 * folds the chain of bases into a single JSON object, then reads bones, slots, animations and
 * skins in that order, since each step looks up or collects names for the next. Names become
 * indices on the way, and the first mistake stops the reading with an error that carries the path
 * of entries down to it.
 */
#include "engine/skeleton/rig_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/toolchain.h"

namespace korva {
namespace {

using RigJson = nlohmann::ordered_json;

// Depth 0 is the rig or animation asked for, so eight steps of inheritance pass and a ninth
// throws.
constexpr int kMaxInheritance = 8;  // Of "base" and of "like"; anything deeper goes in a circle.

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Puts the entry's name before whatever `work` throws.
template <class Work>
void Within(std::string_view entry, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // The JSON library's exceptions become std::runtime_error here too. Nested calls build a path
    // from the outside in, such as "rigs/hero.json: bone arm: the name is taken".
    Fail("{}: {}", entry, error.what());
  }
}

// A misspelt member would otherwise be ignored without a word.
void AllowOnly(const RigJson& object, std::initializer_list<std::string_view> members) {
  if (!object.is_object()) Fail("an object is expected");
  for (const auto& [member, value] : object.items()) {
    if (ranges::find(members, member) == members.end()) Fail("unknown member \"{}\"", member);
  }
}

// A missing member reads as null, on which contains() is false and loops run zero times, so calls
// can be nested or looped over directly. The result refers into `object` or to the static null, so
// `object` must outlive it.
const RigJson& Optional(const RigJson& object, const std::string& member) {
  static const RigJson kAbsent;
  return object.contains(member) ? object[member] : kAbsent;
}

int Known(int index, std::string_view kind, std::string_view name) {
  if (index == Rig::kNone) Fail("unknown {} \"{}\"", kind, name);
  return index;
}

// Loads the base first, already merged with its own bases, and lays this rig's members over it.
// Bones, slots and the folder replace the base's whole; skins and animations are merged entry by
// entry.
RigJson WithBases(const std::string& name, const RigTextSource& source, int depth) {
  if (depth > kMaxInheritance) Fail("it is its own base");
  RigJson own = RigJson::parse(source(name), nullptr, true, /*ignore_comments=*/true);
  AllowOnly(own, {"base", "folder", "bones", "slots", "skins", "animations"});
  if (!own.contains("base")) return own;
  RigJson merged;
  const std::string base = own["base"];
  Within("base " + base, [&] { merged = WithBases(base, source, depth + 1); });
  for (const auto& [member, value] : own.items()) {
    if (member == "skins") {
      // This deep update keeps null values, which merge_patch would delete: a null picture must
      // survive, since ReadSkin takes it as an attachment that shows nothing.
      merged[member].update(value, /*merge_objects=*/true);
    } else if (member == "animations") {
      for (const auto& [animationName, animation] : value.items()) {
        RigJson& inherited = merged[member][animationName];
        // An animation that is "like" its own name extends the base's animation of that name. Its
        // "like" is removed, or WithLikes would later follow the animation to itself and fail.
        if (inherited.is_object() && Optional(animation, "like") == animationName) {
          animation.erase("like");
          inherited.merge_patch(animation);
        } else {
          inherited = std::move(animation);
        }
      }
    } else {
      merged[member] = std::move(value);
    }
  }
  return merged;
}

// Resolves the far end of the chain first, then patches each nearer animation over it. Nested
// objects merge, a list of keys replaces the inherited list whole, and null removes a member:
// {"bones": {"arm": null}} drops what the arm inherits.
RigJson WithLikes(const RigJson& animations, const std::string& name, int depth) {
  if (depth > kMaxInheritance) Fail("it is like itself");
  if (!animations.contains(name)) Fail("unknown animation \"{}\"", name);
  const RigJson& own = animations[name];
  if (!own.contains("like")) return own;
  RigJson merged = WithLikes(animations, own["like"], depth + 1);
  merged.merge_patch(own);
  return merged;
}

Color ReadColor(const std::string& text) {
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    Fail("\"{}\" is not #RRGGBB or #RRGGBBAA", text);
  }
  // "#FF800080" is read as 0xFF800080: the upper 24 bits give the colour FF8000, and the low byte
  // 0x80 gives the alpha 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(rgba) : Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

RigTransform ReadTransform(const RigJson& json) {
  return {{json.value("x", 0.0f), json.value("y", 0.0f)},
          json.value("rotation", 0.0f),
          {json.value("scaleX", 1.0f), json.value("scaleY", 1.0f)}};
}

Ease ReadEase(const std::string& name) {
  if (const auto ease = ParseEnum<Ease>(name)) return *ease;
  Fail("unknown ease \"{}\"", name);
}

// Keys are [time, `values` values, optional ease].
template <class Value, class ReadValue>
void ReadTimeline(const RigJson& keys, int target, size_t values, std::vector<Rig::Timeline<Value>>& timelines,
                  ReadValue&& readValue) {
  Rig::Timeline<Value> timeline{target, {}};
  for (const RigJson& json : keys) {
    // With two values, [0.5, 10, 20] has 3 members and keeps the ease a Key starts with; a fourth
    // member must name an ease.
    if (!json.is_array() || json.size() < values + 1 || json.size() > values + 2) Fail("bad key {}", json.dump());
    Rig::Key<Value> key{json[0], readValue(json)};
    // The first time may not be below 0 and later ones may not fall, but two keys may share a
    // time.
    if (key.time < (timeline.keys.empty() ? 0 : timeline.keys.back().time)) Fail("key {} is out of order", json.dump());
    if (json.size() == values + 2) key.ease = ReadEase(json.back());
    timeline.keys.push_back(key);
  }
  // A target without keys gets no timeline, so each one stored has at least one key.
  if (!timeline.keys.empty()) timelines.push_back(std::move(timeline));
}

// A name gets the next free index when a slot or key first mentions it, and the same index from
// then on. Null gives kNone, which is how a key hides a slot's picture.
int ReadAttachment(const RigJson& json, Rig& rig) {
  if (json.is_null()) return Rig::kNone;
  const std::string name = json;
  const auto index = ranges::find(rig.attachments, name) - rig.attachments.begin();
  if (index == std::ssize(rig.attachments)) rig.attachments.push_back(name);
  return static_cast<int>(index);
}

void ReadBone(const RigJson& json, Rig& rig) {
  AllowOnly(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "settle"});
  Rig::Bone bone{json.at("name"), Rig::kNone, ReadTransform(json), json.value("settle", 0.0f)};
  if (rig.FindBone(bone.name) != Rig::kNone) Fail("the name is taken");
  if (json.contains("parent")) {
    const std::string parent = json["parent"];
    // Only bones read so far can be found, so a parent has a lower index than its children and no
    // bone can descend from itself.
    bone.parent = Known(rig.FindBone(parent), "(or later) parent", parent);
  }
  rig.bones.push_back(std::move(bone));
}

void ReadSlot(const RigJson& json, Rig& rig) {
  AllowOnly(json, {"name", "bone", "attachment", "x", "y", "rotation", "scaleX", "scaleY", "color"});
  const std::string name = json.at("name"), bone = json.at("bone");
  if (rig.FindSlot(name) != Rig::kNone) Fail("the name is taken");
  rig.slots.push_back({name, Known(rig.FindBone(bone), "bone", bone), ReadAttachment(Optional(json, "attachment"), rig),
                       ReadTransform(json).ToAffine(), ReadColor(json.value("color", "#FFFFFF"))});
}

void ReadAnimation(const std::string& name, const RigJson& json, Rig& rig) {
  AllowOnly(json, {"like", "duration", "bones", "slots"});
  Rig::Animation& animation = rig.animations.emplace_back();
  animation.name = name;
  animation.duration = json.at("duration");
  if (animation.duration <= 0) Fail("the duration must be above 0");
  for (const auto& [boneName, lines] : Optional(json, "bones").items()) {
    const int bone = Known(rig.FindBone(boneName), "bone", boneName);
    Within("bone " + boneName, [&, &lines = lines] {
      AllowOnly(lines, {"position", "rotation", "scale"});
      const auto pair = [](const RigJson& key) { return Vec2{key[1].get<float>(), key[2].get<float>()}; };
      ReadTimeline(Optional(lines, "position"), bone, 2, animation.positions, pair);
      ReadTimeline(Optional(lines, "scale"), bone, 2, animation.scales, pair);
      ReadTimeline(Optional(lines, "rotation"), bone, 1, animation.rotations,
                   [](const RigJson& key) { return key[1].get<float>(); });
    });
  }
  for (const auto& [slotName, lines] : Optional(json, "slots").items()) {
    const int slot = Known(rig.FindSlot(slotName), "slot", slotName);
    Within("slot " + slotName, [&, &lines = lines] {
      AllowOnly(lines, {"attachment", "color"});
      ReadTimeline(Optional(lines, "color"), slot, 1, animation.colors,
                   [](const RigJson& key) { return ReadColor(key[1]); });
      ReadTimeline(Optional(lines, "attachment"), slot, 1, animation.attachments,
                   [&](const RigJson& key) { return ReadAttachment(key[1], rig); });
    });
  }
}

// Fills the pictures in step with rig.attachments, so one index serves both. The skin's own table
// goes before the default skin's, and an attachment in neither is its own picture name.
void ReadSkin(const std::string& name, const RigJson& json, Rig& rig) {
  const RigJson& own = Optional(Optional(json, "skins"), name);
  const RigJson& fallback = Optional(Optional(json, "skins"), "default");
  const std::string folder = json.at("folder");
  Rig::Skin& skin = rig.skins.emplace_back(Rig::Skin{name, {}});
  for (const std::string& attachment : rig.attachments) {
    const RigJson& table = own.contains(attachment) ? own : fallback;
    std::string picture = attachment;
    if (table.contains(attachment)) picture = table[attachment].is_null() ? "" : table[attachment].get<std::string>();
    // An empty name stays empty, for no picture, and a name with a slash is taken as it stands.
    // Otherwise, with the folder "hero", "hat" becomes "hero/hat".
    skin.pictures.push_back(picture.empty() || picture.find('/') != picture.npos ? picture : folder + "/" + picture);
  }
}

}  // namespace

Rig ReadRig(const std::string& name, const RigTextSource& source) {
  Rig rig;
  rig.name = name;
  Within("rigs/" + name + ".json", [&] {
    const RigJson json = WithBases(name, source, 0);
    for (const RigJson& bone : json.at("bones"))
      Within("bone " + bone.value("name", "?"), [&] { ReadBone(bone, rig); });
    for (const RigJson& slot : json.at("slots"))
      Within("slot " + slot.value("name", "?"), [&] { ReadSlot(slot, rig); });
    const RigJson& animations = Optional(json, "animations");
    for (const auto& entry : animations.items()) {
      Within("animation " + entry.key(),
             [&] { ReadAnimation(entry.key(), WithLikes(animations, entry.key(), 0), rig); });
    }
    // Last, when every attachment name is known.
    Within("skin default", [&] { ReadSkin("default", json, rig); });
    // The default skin was read above even if the file does not list it, so it has index 0, which
    // Skeleton relies on for an empty skin name.
    for (const auto& entry : Optional(json, "skins").items()) {
      if (entry.key() != "default") Within("skin " + entry.key(), [&] { ReadSkin(entry.key(), json, rig); });
    }
  });
  return rig;
}

}  // namespace korva
