/*
 * Checks which page FindHelpPage picks for a search keyword, over a table of keyword and page
 * pairs.
 */
#include "app/window/help/help_topics.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

TEST(HelpTopics, KeywordsFindTheirPagesByPartialSearch) {
  // Case does not matter ("RANGE" finds range_setup.html), and an empty or unknown keyword such as
  // "Printing" falls back to index.html.
  const struct {
    std::string_view keyword, page;
  } cases[] = {
      {"Axis Setup", "axis_setup.html"},     {"Range Setup", "range_setup.html"}, {"Calculations", "calculations.html"},
      {"Value Table", "value_table.html"},   {"Rotate", "rotate.html"},           {"Matrix", "matrix.html"},
      {"value", "value_table.html"},         {"RANGE", "range_setup.html"},       {"", "index.html"},
      {"Points of Interest", "points.html"}, {"points", "points.html"},           {"Printing", "index.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindHelpPage(c.keyword), c.page) << c.keyword;
}

}  // namespace
}  // namespace curvella
