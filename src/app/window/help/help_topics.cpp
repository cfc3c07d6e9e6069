/*
 * Finds the help page for a search text by scanning the topic table.
 */
#include "app/window/help/help_topics.h"

#include <algorithm>
#include <cctype>

namespace curvella {

namespace {

bool ContainsNoCase(std::string_view text, std::string_view part) {
  const auto hit = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
    // tolower is undefined for negative values, which a plain char can hold.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return hit != text.end();
}

}  // namespace

std::string_view FindHelpPage(std::string_view keyword) {
  if (keyword.empty()) return HelpContentsPage;
  // Table order breaks ties: "setup" gives axis_setup.html, although Range Setup matches too.
  for (const HelpTopic& topic : HelpTopics)
    if (ContainsNoCase(topic.keyword, keyword)) return topic.page;
  return HelpContentsPage;
}

}  // namespace curvella
