#include "editor/short_keys.h"

#include <cctype>

namespace curvella {

std::optional<KeyAction> ActionOfKey(std::string_view key) {
  for (const ShortKey& k : ShortKeys)
    if (k.key == key) return k.action;
  return std::nullopt;
}

std::vector<std::string_view> KeysOf(KeyAction action) {
  std::vector<std::string_view> keys;
  for (const ShortKey& k : ShortKeys)
    if (k.action == action) keys.push_back(k.key);
  return keys;
}

std::string_view DescriptionOf(KeyAction action) {
  for (const ShortKey& k : ShortKeys)
    if (k.action == action) return k.description;
  return {};
}

std::string ShownKey(std::string_view key) {
  // The key itself may be a +: the modifiers end at the last + before the
  // final character.
  const std::size_t cut = key.size() > 1 ? key.rfind('+', key.size() - 2) : std::string_view::npos;
  const std::size_t nameAt = cut == std::string_view::npos ? 0 : cut + 1;
  std::string shown(key.substr(0, nameAt));
  const std::string_view name = key.substr(nameAt);
  if (name.size() == 1 && !std::isalnum(static_cast<unsigned char>(name[0]))) {
    shown += '\'';
    shown += name;
    shown += '\'';
    return shown;
  }
  for (char c : name) shown += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return shown;
}

}  // namespace curvella
