#pragma once

#include <map>
#include <string>
#include <vector>

namespace luminar::bake {

/// An XML element as a plain value. Text between elements is a child without a tag.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes = {};
    std::vector<Element> children = {};
    std::string text = {};

    /// The root element. Throws with the line of the first mistake.
    static Element Parse(const std::string& xml);

    std::string Attribute(const std::string& name, const std::string& fallback = "") const;
    double Number(const std::string& name, double fallback = 0) const;
    std::string ToXml() const;
};

/// The number that is the whole of `text`. Throws when it is anything else.
double ParseNumber(const std::string& text);

}  // namespace luminar::bake
