/*
 * Finds XML nodes by the name after their prefix: child_named relies on is_element, which relies
 * on local_name.
 */
#include "xlsx/xml_nodes.h"

namespace xlsx {

std::string_view local_name(const pugi::xml_node& node) {
    std::string_view name = node.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool is_element(const pugi::xml_node& node, std::string_view local) {
    return node.type() == pugi::node_element && local_name(node) == local;
}

// Looks only at direct children; a null parent has none and gives a null node.
pugi::xml_node child_named(const pugi::xml_node& parent, std::string_view local) {
    for (pugi::xml_node child : parent.children())
        if (is_element(child, local))
            return child;
    return {};
}

} // namespace xlsx
