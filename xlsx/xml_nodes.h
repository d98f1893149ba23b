#pragma once

#include <pugixml.hpp>

#include <string_view>

// Element lookup in the package's XML parts, which may bind any prefix to a namespace.
namespace xlsx {

// "x:row" -> "row", "row" -> "row".
std::string_view local_name(const pugi::xml_node& node);

bool is_element(const pugi::xml_node& node, std::string_view local);

// The first child element with that local name, or a null node.
pugi::xml_node child_named(const pugi::xml_node& parent, std::string_view local);

} // namespace xlsx
