/*
 * Checks the short-key table in both directions, from key to action and from action to its keys
 * and name, and the form in which a key is shown.
 */
#include "editor/short_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace curvella {
namespace {

TEST(ShortKeys, ShownAsTheListWritesThem) {
  const struct {
    const char* key;
    const char* shown;
  } cases[] = {
      {"Enter", "ENTER"},
      {"Esc", "ESC"},
      {"Ctrl+Del", "Ctrl+DEL"},
      {"Ctrl++", "Ctrl+'+'"},
      {"Ctrl+=", "Ctrl+'='"},
      {"Ctrl+-", "Ctrl+'-'"},
      {"Ctrl+X", "Ctrl+X"},
      {"Shift+Ins", "Shift+INS"},
      {"F1", "F1"},
      {"Ctrl+Shift+Z", "Ctrl+Shift+Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownKey(c.key), c.shown) << c.key;
}

TEST(ShortKeys, EachKeyHasOneActionAndEachActionOneName) {
  std::set<std::string_view> keys;
  std::map<KeyAction, std::string_view> names;
  for (const ShortKey& k : ShortKeys) {
    EXPECT_TRUE(keys.insert(k.key).second) << k.key << " twice";
    // emplace keeps the first description stored for an action, so a second key such as Ctrl+Y for
    // Redo is compared with the name that came with the first.
    const auto named = names.emplace(k.action, k.description).first;
    EXPECT_EQ(named->second, k.description) << k.key;
    EXPECT_EQ(ActionOfKey(k.key), k.action) << k.key;
  }
  EXPECT_EQ(ActionOfKey("Ctrl+Shift+N"), std::nullopt);
}

TEST(ShortKeys, AnActionWithSeveralKeysHasThemAll) {
  // The order of the keys counts, since vectors compare element by element.
  EXPECT_EQ(KeysOf(KeyAction::Redo), (std::vector<std::string_view>{"Ctrl+Shift+Z", "Ctrl+Y"}));
  EXPECT_EQ(KeysOf(KeyAction::ZoomIn), (std::vector<std::string_view>{"Ctrl++", "Ctrl+="}));
  EXPECT_EQ(KeysOf(KeyAction::Exit), (std::vector<std::string_view>{"Ctrl+Q"}));
  EXPECT_EQ(DescriptionOf(KeyAction::SaveAs), "Save As");
}

}  // namespace
}  // namespace curvella
